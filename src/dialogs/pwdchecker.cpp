/*
 * Judges a new password against its confirmation and hint. evaluate() runs the single-property
 * tests and records each outcome in a PasswordVerdict, adding translated messages for a failed
 * match or hint rule; allHold() then reduces the verdict to one answer. The tests are static and
 * work on UTF-16 code units, so callers can also use them singly.
 */
#include "dialogs/pwdchecker.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{
// Empty text gives false for every predicate.
template <typename Pred> bool containsAny(const QString &text, Pred pred)
{
    return std::any_of(text.cbegin(), text.cend(), pred);
}
} // namespace

bool PasswordVerdict::allHold() const
{
    // The rules start out false, so a verdict that evaluate() has not filled does not pass.
    return std::all_of(rules.cbegin(), rules.cend(), [](bool b) { return b; });
}

bool PwdChecker::containsLowCaseChar(const QString &text)
{
    return containsAny(text, [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); });
}

bool PwdChecker::containsUpCaseChar(const QString &text)
{
    return containsAny(text, [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
}

bool PwdChecker::containsDigit(const QString &text)
{
    return containsAny(text, [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool PwdChecker::isSpecialChar(QChar c)
{
    static const QString set = QStringLiteral(";,:_=+|/?^&!.@$#*()%~<>{}");
    return c.unicode() < 128 && set.contains(c);
}

bool PwdChecker::containsSpecialChar(const QString &text)
{
    return containsAny(text, &PwdChecker::isSpecialChar);
}

bool PwdChecker::containsMultibyte(const QString &text)
{
    return containsAny(text, [](QChar c) { return c.unicode() >= 0x80; });
}

bool PwdChecker::hintRuleHolds(const QString &password, const QString &hint)
{
    return hint.isEmpty() || password != hint;
}

QString PwdChecker::passwordsDoNotMatchText()
{
    // Qt finds the translation by context and source text together, so changing either loses it.
    return QCoreApplication::translate("MainWindowClass", "Passwords do not match");
}

QString PwdChecker::hintSameAsPasswordText()
{
    return QCoreApplication::translate("MainWindowClass", "Password hint cannot be the same as the password");
}

bool PwdChecker::isDerivable(const QString &text)
{
    // Looser than the Plain rule: "é" (0xE9) passes here but fails there.
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

QString PwdChecker::useEnglishCharactersText()
{
    return QCoreApplication::translate("MainWindowClass", "Please use English characters");
}

PasswordVerdict PwdChecker::evaluate(const QString &password, const QString &confirmation, const QString &hint)
{
    PasswordVerdict v;
    // Seven units are the minimum: "Abcde1" (6) fails, "Abcde1!" (7) holds.
    v.rules[PasswordVerdict::Length] = password.size() > 6;
    const bool lower = containsLowCaseChar(password);
    const bool upper = containsUpCaseChar(password);
    v.rules[PasswordVerdict::Letters] = lower && upper;
    v.rules[PasswordVerdict::Digit] = containsDigit(password);
    v.rules[PasswordVerdict::Special] = containsSpecialChar(password);
    v.rules[PasswordVerdict::Match] = password == confirmation;
    // While either field is still empty the rule can fail, but without a message.
    if (!v.rules[PasswordVerdict::Match] && !password.isEmpty() && !confirmation.isEmpty())
        v.matchMessage = passwordsDoNotMatchText();
    // Holds for an empty password too; the Length rule rejects that one.
    v.rules[PasswordVerdict::Plain] = !containsMultibyte(password);
    v.rules[PasswordVerdict::Hint] = hintRuleHolds(password, hint);
    if (!v.rules[PasswordVerdict::Hint])
        v.hintMessage = hintSameAsPasswordText();
    return v;
}

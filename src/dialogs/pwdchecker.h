#pragma once

#include <QString>

#include <array>

// The verdict on a new password, its confirmation and its hint under the seven password rules.
struct PasswordVerdict
{
    enum Rule
    {
        Length,  // more than 6 UTF-16 code units
        Letters, // an ASCII lower-case and an ASCII upper-case letter
        Digit,   // an ASCII digit
        Special, // one of the special characters
        Match,   // confirmation equal to the password
        Plain,   // every code unit below 128
        Hint,    // hint empty or different from the password (case-sensitive)
        RuleCount
    };
    std::array<bool, RuleCount> rules{};
    QString matchMessage; // shown under the confirmation; empty when there is nothing to say
    QString hintMessage;  // shown under the hint

    bool holds(Rule r) const { return rules[r]; }
    bool allHold() const;
};

// Tests of single password properties, and the one evaluation both password dialogs use.
class PwdChecker
{
public:
    PwdChecker() = delete;

    static bool containsLowCaseChar(const QString &text);
    static bool containsUpCaseChar(const QString &text);
    static bool containsDigit(const QString &text);
    static bool containsSpecialChar(const QString &text);
    static bool containsMultibyte(const QString &text);
    // False when the key derivation cannot tell the text from others: it takes Latin-1 bytes, so every
    // character beyond them becomes "?" ("пароль" and "??????" give one key). Such a text is no password.
    static bool isDerivable(const QString &text);
    static bool isSpecialChar(QChar c);

    static PasswordVerdict evaluate(const QString &password, const QString &confirmation, const QString &hint);
    static bool hintRuleHolds(const QString &password, const QString &hint);

    static QString passwordsDoNotMatchText();
    static QString hintSameAsPasswordText();
    static QString useEnglishCharactersText();
};

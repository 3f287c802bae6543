#include "window/menumnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QString>
#include <QVariant>

namespace
{
// Set on an action whose icon text is its text without the bracketed letter.
const char *const kPlainIconText = "brelwickPlainIconText";

// Letters that a keyboard types with Alt in the text's own script, and digits; the ideographic and syllabic
// scripts have none a user presses alone. Never a mark: a length or sound mark ("ー"), an accent, a sign that
// only modifies the letter before it.
bool typeable(QChar c)
{
    if (c.isDigit())
        return c.unicode() < 128;
    if (!c.isLetter() || c.category() == QChar::Letter_Modifier)
        return false;
    switch (c.script())
    {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
    case QChar::Script_Common:
    case QChar::Script_Inherited:
        return false;
    default:
        return true;
    }
}

// The English words of the entry's object name ("actionDeleteItem" -> "DeleteItem"): the bracketed letter
// then matches the English menus' where it can.
QString nameHint(const QAction *action)
{
    QString name = action->menu() ? action->menu()->objectName() : action->objectName();
    for (const char *prefix : {"action", "menu"})
        if (name.startsWith(QLatin1String(prefix)))
            name.remove(0, int(qstrlen(prefix)));
    return name;
}

QString strippedBrackets(QString text)
{
    // A bracketed letter of an earlier pass: "ファイル(&F)".
    if (text.size() >= 4 && text.endsWith(QLatin1Char(')')) && text.at(text.size() - 4) == QLatin1Char('(') &&
        text.at(text.size() - 3) == QLatin1Char('&'))
        text.chop(4);
    return text;
}
} // namespace

namespace MenuMnemonics
{
QString plainText(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i)
    {
        if (text.at(i) == QLatin1Char('&'))
        {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                plain += QLatin1Char('&');
            ++i;
            if (i >= text.size())
                break;
        }
        plain += text.at(i);
    }
    return plain;
}

void assign(const QList<QAction *> &entries)
{
    QSet<QChar> taken;
    QList<QAction *> waiting;
    for (QAction *action : entries)
    {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        waiting << action;
    }
    // First the letters of the texts themselves, word starts before the rest; then brackets for the others.
    QList<QAction *> bracketed;
    for (QAction *action : waiting)
    {
        const QString plain = plainText(strippedBrackets(action->text()));
        int chosen = -1;
        for (int pass = 0; pass < 2 && chosen < 0; ++pass)
        {
            for (int i = 0; i < plain.size(); ++i)
            {
                const QChar c = plain.at(i);
                const bool wordStart = i == 0 || !plain.at(i - 1).isLetterOrNumber();
                if ((pass == 0 && !wordStart) || !typeable(c) || taken.contains(c.toLower()))
                    continue;
                chosen = i;
                break;
            }
        }
        if (chosen < 0)
        {
            bracketed << action;
            continue;
        }
        taken.insert(plain.at(chosen).toLower());
        QString text = plain;
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Each "&" before the chosen letter became two.
        const int shift = plain.leftRef(chosen).count(QLatin1Char('&'));
        text.insert(chosen + shift, QLatin1Char('&'));
        if (text != action->text())
            action->setText(text);
        // An earlier language's bracketed form fixed the icon text: it follows the text again.
        if (action->property(kPlainIconText).toBool())
        {
            action->setProperty(kPlainIconText, false);
            action->setIconText(QString());
        }
    }
    for (QAction *action : bracketed)
    {
        const QString plain = plainText(strippedBrackets(action->text()));
        QChar letter;
        const QString hint = nameHint(action) + QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (QChar c : hint)
        {
            if (c.unicode() < 128 && c.isLetter() && !taken.contains(c.toLower()))
            {
                letter = c.toUpper();
                break;
            }
        }
        QString text = plain;
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (!letter.isNull())
        {
            taken.insert(letter.toLower());
            text += QStringLiteral("(&") + letter + QLatin1Char(')');
        }
        if (text != action->text())
            action->setText(text);
        // The bracketed letter belongs to the menus: buttons and tool buttons of the action, and their names
        // for screen readers, show the text alone.
        action->setProperty(kPlainIconText, true);
        if (action->iconText() != plain)
            action->setIconText(plain);
    }
}

void keep(QMenuBar *bar)
{
    assign(bar->actions());
    const QList<QMenu *> menus = bar->findChildren<QMenu *>();
    for (QMenu *menu : menus)
    {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { assign(menu->actions()); });
    }
}
} // namespace MenuMnemonics

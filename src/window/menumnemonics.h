#pragma once

#include <QList>
#include <QString>

class QAction;
class QMenuBar;

// Alt+letter for every entry of the menu bar and its menus, in whatever language the texts are: a letter of
// the entry's own text where one is free in its menu, otherwise a Latin letter in brackets after the text
// ("ファイル(&F)"), as Japanese, Chinese and Korean programs do. No two entries of one menu share a letter.
namespace MenuMnemonics
{
// Gives the entries their letters now, dropping letters they had.
void assign(const QList<QAction *> &entries);
// Gives the menu bar's titles their letters now and each menu (submenus too) its letters whenever it opens.
// Once per menu bar; after a change of language assign() gives the titles theirs again.
void keep(QMenuBar *bar);
// The text without its mnemonic marks ("&&" stays a literal "&").
QString plainText(const QString &text);
} // namespace MenuMnemonics

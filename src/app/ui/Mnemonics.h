#pragma once
// Alt+letter access for menus: every item of a menu (and every menu of the
// menu bar) gets a letter of its own, as a German desktop program has them.
// Items name their usual letter (With); items without one, or whose letter
// another item of the same menu took already, get the first free letter of
// their text, preferring the first letters of its words.

#include <QList>
#include <QString>

class QAction;

class TMnemonics {
public:
    // The text with '&' before the first occurrence of the letter (any case);
    // unchanged when the text does not contain it (a translated text).
    static QString With(const QString& text, QChar letter);
    // Makes the mnemonics of one menu's items unique and complete. Visible
    // items are served before hidden ones; separators get none.
    static void Complete(const QList<QAction*>& actions);
    // The mnemonic letter of a text (lower case), or a null QChar.
    static QChar LetterOf(const QString& text);
};

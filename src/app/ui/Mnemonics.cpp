#include "app/ui/Mnemonics.h"

#include <QAction>
#include <QSet>

#include <algorithm>

QString TMnemonics::With(const QString& text, QChar letter) {
    const qsizetype at = text.indexOf(letter, 0, Qt::CaseInsensitive);
    // Text already holding any '&' is returned unchanged, so an existing mnemonic is never
    // doubled.
    if (at < 0 || text.contains(QLatin1Char('&')))
        return text;
    QString marked = text;
    marked.insert(at, QLatin1Char('&'));
    return marked;
}

QChar TMnemonics::LetterOf(const QString& text) {
    // The loop stops before the last character, so a trailing '&' yields no letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i; // "&&" is a literal ampersand
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

void TMnemonics::Complete(const QList<QAction*>& actions) {
    QList<QAction*> order;
    for (QAction* action : actions)
        if (!action->isSeparator() && !action->text().isEmpty())
            order << action;
    // Visible items move ahead of hidden ones, so they choose letters first; the stable partition
    // keeps menu order within each group.
    std::stable_partition(order.begin(), order.end(), [](QAction* a) { return a->isVisible(); });

    QSet<QChar> used;
    QList<QAction*> open;
    for (QAction* action : order) {
        const QChar letter = LetterOf(action->text());
        if (!letter.isNull() && !used.contains(letter)) {
            used.insert(letter);
            continue;
        }
        if (!letter.isNull()) {
            // Taken by an earlier item: this one chooses again.
            QString plain = action->text();
            // The clashing marker is removed, so the item goes on to the open items as plain text.
            plain.remove(plain.indexOf(QLatin1Char('&')), 1);
            action->setText(plain);
        }
        open << action;
    }
    for (QAction* action : open) {
        const QString text = action->text();
        QList<qsizetype> candidates;
        // Word-initial letters come first, then every other letter or digit in text order. For
        // example, with 'd' taken, "Datei öffnen" gets its mnemonic on 'ö'.
        for (qsizetype i = 0; i < text.size(); ++i) // first letters of the words
            if (text[i].isLetter() && (i == 0 || !text[i - 1].isLetter()))
                candidates << i;
        for (qsizetype i = 0; i < text.size(); ++i) // then any letter or digit
            if (text[i].isLetterOrNumber() && !candidates.contains(i))
                candidates << i;
        for (qsizetype i : candidates) {
            const QChar letter = text[i].toLower();
            // Letters are compared in lower case, so 'D' and 'd' count as the same mnemonic.
            if (used.contains(letter) || text[i] == QLatin1Char('&'))
                continue;
            used.insert(letter);
            QString marked = text;
            marked.insert(i, QLatin1Char('&'));
            action->setText(marked);
            break;
        }
    }
}

#pragma once
// The text of a field value as the pages and grids show it and as the user
// types it, in the program's language: dates in the language's day, month,
// year order with its separator ("01.02.2024" in German), numbers with its
// decimal separator ("7,49"), no group separators. The program's language is
// the application's default QLocale, set at start from the settings. The
// table layer itself keeps its language-neutral text form (TField).

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>

class TField;

class TFieldText {
public:
    // The date format of the language with two-digit day and month and a
    // four-digit year ("dd.MM.yyyy", "dd/MM/yyyy", "MM/dd/yyyy" …).
    static QString DateFormat(const QLocale& locale = QLocale());
    // The separator and the order of the date's parts: 'd', 'M', 'y'.
    static QChar DateSeparator(const QLocale& locale = QLocale());
    static QString DateOrder(const QLocale& locale = QLocale());
    // A typed date: the parts in the language's order, one or two digits
    // for day and month, four digits for the year. Invalid otherwise.
    static QDate ParseDate(const QString& text, const QLocale& locale = QLocale());

    // A stored value (as TField::Value or TAdsTable::ReadFields give it) as
    // text. Empty for NULL.
    static QString Display(const TField& field, const QVariant& value, const QLocale& locale = QLocale());
    static QString Display(const TField& field, const QLocale& locale = QLocale());

    // Puts typed text into the field (an empty text clears it). A text that is
    // no value of the field's type throws EMovarixError with a message for
    // the user naming the field by its caption; the field is left unchanged.
    static void Assign(TField& field, const QString& text, const QString& caption,
                       const QLocale& locale = QLocale());
};

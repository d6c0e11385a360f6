/*
 * Converts between stored field values and the text the user sees and types, following the short
 * date format of the given locale. DateOrder and DateSeparator read that format. DateFormat and
 * ParseDate build on both, so a displayed date can be typed back in the same layout. Display
 * chooses the text by the field's type. Assign checks typed text before setting it, and throws a
 * message naming the field's caption when the text does not fit.
 */
#include "catalogue/FieldText.h"

#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "store/Field.h"

#include <cmath>

QString TFieldText::DateOrder(const QLocale& locale) {
    QString order;
    // Only the first 'd', 'M' and 'y' count, so a German "dd.MM.yy" gives "dMy" and a US "M/d/yy"
    // gives "Mdy".
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        const QChar part = c == QLatin1Char('d') ? QLatin1Char('d')
                           : c == QLatin1Char('M') ? QLatin1Char('M')
                           : c == QLatin1Char('y') ? QLatin1Char('y')
                                                   : QChar();
        if (!part.isNull() && !order.contains(part))
            order += part;
    }
    // A format lacking one of the three parts falls back to day, month, year.
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

QChar TFieldText::DateSeparator(const QLocale& locale) {
    // The first '.', '/' or '-' of the format is the separator; a format with none of them gives
    // '.'.
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat))
        if (c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-'))
            return c;
    return QLatin1Char('.');
}

QString TFieldText::DateFormat(const QLocale& locale) {
    QStringList parts;
    // For "Mdy" with '/' this builds "MM/dd/yyyy".
    for (const QChar part : DateOrder(locale))
        parts << (part == QLatin1Char('d') ? QStringLiteral("dd") : part == QLatin1Char('M') ? QStringLiteral("MM")
                                                                                          : QStringLiteral("yyyy"));
    return parts.join(DateSeparator(locale));
}

QDate TFieldText::ParseDate(const QString& text, const QLocale& locale) {
    const QStringList parts = text.trimmed().split(DateSeparator(locale));
    const QString order = DateOrder(locale);
    // Anything other than three parts, such as "1.2" or "1.2.2024.5", gives an invalid date.
    if (parts.size() != 3)
        return QDate();
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString& digits = parts[i];
        bool ok = false;
        const int value = digits.toInt(&ok);
        const bool isYear = order[i] == QLatin1Char('y');
        // A sign is refused even though toInt accepts it. The year must have exactly four digits,
        // day and month one or two: in "dMy" order "1.2.2024" is 1 February 2024, while "01.02.24"
        // is refused.
        if (!ok || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')) ||
            (isYear ? digits.size() != 4 : digits.isEmpty() || digits.size() > 2))
            return QDate();
        (order[i] == QLatin1Char('d') ? day : order[i] == QLatin1Char('M') ? month : year) = value;
    }
    // QDate is invalid for an impossible day, so "31.02.2024" still gives an invalid date.
    return QDate(year, month, day);
}

QString TFieldText::Display(const TField& field, const QLocale& locale) {
    return Display(field, field.Value(), locale);
}

QString TFieldText::Display(const TField& field, const QVariant& value, const QLocale& locale) {
    // A NULL or missing value shows as empty text, whatever the type.
    if (!value.isValid() || value.isNull())
        return QString();
    switch (field.DataType()) {
    case TFieldType::Date:
        return value.toDate().toString(DateFormat(locale));
    case TFieldType::CurDouble:
        // Currency uses the field's decimals, or 2 when it sets none.
        return locale.toString(value.toDouble(), 'f', field.Decimals() > 0 ? field.Decimals() : 2);
    case TFieldType::Double: {
        QString text = locale.toString(value.toDouble(), 'f', field.Decimals() > 0 ? field.Decimals() : 6);
        // Without set decimals the six-digit text is trimmed in German: 7.5 gives "7,500000",
        // which becomes "7,5". 3.0 becomes "3," and then "3".
        if (field.Decimals() <= 0 && text.contains(locale.decimalPoint())) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(locale.decimalPoint()))
                text.chop(locale.decimalPoint().size());
        }
        return text;
    }
    case TFieldType::Integer:
    case TFieldType::ShortInt:
    case TFieldType::AutoInc:
        // All integer types are widened to qlonglong, so the locale formats them the same way.
        return locale.toString(value.toLongLong());
    default:
        return field.TextOf(value);
    }
}

void TFieldText::Assign(TField& field, const QString& text, const QString& caption, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    // Char and Memo keep empty text as a value through SetAsString below. Every other type is
    // cleared to NULL.
    if (trimmed.isEmpty() && field.DataType() != TFieldType::Char && field.DataType() != TFieldType::Memo)
        return field.Clear();
    // refuse always throws, so the SetValue after each check is reached only for accepted text.
    auto refuse = [&](const QString& expected) {
        throw EMovarixError(Tr("„%1“ kann nicht im Feld „%2“ gespeichert werden: erwartet wird %3.")
                                .arg(trimmed, caption.trimmed(), expected));
    };
    bool ok = false;
    switch (field.DataType()) {
    case TFieldType::Date: {
        const QDate date = ParseDate(trimmed, locale);
        if (!date.isValid())
            refuse(Tr("ein Datum wie %1").arg(QDate(2024, 2, 1).toString(DateFormat(locale))));
        return field.SetValue(date);
    }
    case TFieldType::Integer:
    case TFieldType::AutoInc: {
        const int value = locale.toInt(trimmed, &ok);
        if (!ok)
            refuse(Tr("eine ganze Zahl"));
        return field.SetValue(value);
    }
    case TFieldType::ShortInt: {
        const int value = locale.toInt(trimmed, &ok);
        // Values outside the 16-bit range, such as 40000, are refused before SetValue.
        if (!ok || value < -32768 || value > 32767)
            refuse(Tr("eine ganze Zahl von -32768 bis 32767"));
        return field.SetValue(value);
    }
    case TFieldType::CurDouble:
    case TFieldType::Double: {
        const double value = locale.toDouble(trimmed, &ok);
        // The locale parse and the finiteness check together refuse text that gives no finite
        // number.
        if (!ok || !std::isfinite(value))
            refuse(Tr("eine Zahl wie %1").arg(locale.toString(7.49, 'f', 2)));
        return field.SetValue(value);
    }
    default:
        try {
            // Char, Memo and the other types get the untrimmed text. Their conversion errors are
            // turned into the user message with the field's caption.
            field.SetAsString(text);
        } catch (const EMovarixError&) {
            refuse(Tr("ein Wert dieses Feldes"));
        }
    }
}

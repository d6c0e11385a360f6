/*
 * Checks and shapes typed dates for a three-part order such as "dMy". Split breaks the text into
 * digit parts. validate refuses what cannot become a date, rewrites the text with the one
 * separator and keeps the cursor behind the same digits. fixup completes a finished but short
 * text, and DateOf and TextOf convert between complete text and QDate. Part lengths come from
 * PartLength: two digits for day and month, four for the year.
 */
#include "controls/ui/DateValidator.h"

namespace {

// The separators accepted while typing; validate replaces each one by separator_.
bool IsSeparator(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char(',') ||
           c == QLatin1Char(' ');
}

} // namespace

TDateValidator::TDateValidator(const QString& order, QChar separator, QObject* parent)
    : QValidator(parent), order_(order.size() == 3 ? order : QStringLiteral("dMy")), separator_(separator) {}

bool TDateValidator::Split(const QString& input, QStringList* parts) const {
    parts->clear();
    parts->append(QString());
    for (const QChar c : input) {
        // Only ASCII digits count; any other character that is not a separator makes Split fail.
        if (c.isDigit() && c.unicode() < 128) {
            // A part that is full passes further digits on to the next one.
            if (parts->size() < 3 && parts->last().size() >= PartLength(int(parts->size()) - 1))
                parts->append(QString());
            parts->last() += c;
        } else if (IsSeparator(c)) {
            // Two separators in a row leave an empty part between them.
            parts->append(QString());
        } else {
            return false;
        }
        // A third separator makes a fourth part, and the whole text is refused.
        if (parts->size() > 3)
            return false;
    }
    return true;
}

QValidator::State TDateValidator::validate(QString& input, int& pos) const {
    // Whitespace-only text is cleared as well.
    if (input.trimmed().isEmpty()) {
        input.clear();
        pos = 0;
        return Acceptable; // an empty date box is an empty date
    }
    QStringList parts;
    if (!Split(input, &parts))
        return Invalid;
    for (int i = 0; i < int(parts.size()); ++i) {
        const QString& part = parts[i];
        if (part.size() > PartLength(i))
            return Invalid;
        const int value = part.toInt();
        // Ranges are checked only for two-digit parts, since a single digit can still grow: a day
        // of "3" is kept, "32" or "00" is refused at the keystroke.
        if (part.size() == 2 && order_[i] == QLatin1Char('d') && (value < 1 || value > 31))
            return Invalid;
        if (part.size() == 2 && order_[i] == QLatin1Char('M') && (value < 1 || value > 12))
            return Invalid;
    }

    // The cursor stays behind the same number of digits (and behind a
    // separator the user has just typed).
    int digitsBefore = 0;
    // Example: typing "010" gives the text "01.0" with 3 digits before the cursor; the loop below
    // passes '0', '1', '.', '0' and stops at 4, behind the inserted separator.
    for (int i = 0; i < pos && i < input.size(); ++i)
        if (input[i].isDigit())
            ++digitsBefore;
    const bool afterSeparator = pos > 0 && pos <= input.size() && IsSeparator(input[pos - 1]);
    const QString text = parts.join(separator_);
    int newPos = 0;
    for (int seen = 0; newPos < text.size() && seen < digitsBefore; ++newPos)
        if (text[newPos].isDigit())
            ++seen;
    // Example: "01." gives the text "01."; the digit count stops the cursor at 2, and this step
    // moves it behind the '.' that was just typed.
    if (afterSeparator && newPos < text.size() && text[newPos] == separator_)
        ++newPos;
    input = text;
    pos = newPos;

    // Acceptable needs DateOf: a four-digit year and a real day, so "31.02.2024" stays
    // Intermediate.
    return DateOf(input).isValid() ? Acceptable : Intermediate;
}

void TDateValidator::fixup(QString& input) const {
    QStringList parts;
    // Texts without exactly three parts are left as they are.
    if (!Split(input, &parts) || parts.size() != 3)
        return;
    for (int i = 0; i < 3; ++i) {
        QString& part = parts[i];
        if (order_[i] == QLatin1Char('y')) {
            if (part.size() == 2) {
                // Two year digits: the nearest year not more than 20 years ahead.
                const int thisYear = QDate::currentDate().year();
                // Example: were thisYear 2030, "45" gives 2045, not beyond 2050, and "60" gives
                // 2060, beyond it, so 1960.
                int year = thisYear / 100 * 100 + part.toInt();
                if (year > thisYear + 20)
                    year -= 100;
                part = QString::number(year);
            }
        } else if (part.size() == 1) {
            // An empty part stays empty, so DateOf still finds no date.
            part.prepend(QLatin1Char('0'));
        }
    }
    input = parts.join(separator_);
}

QDate TDateValidator::DateOf(const QString& text) const {
    // Splits only at separator_; validate has already turned the other typed separators into it.
    const QStringList parts = text.trimmed().split(separator_);
    if (parts.size() != 3)
        return QDate();
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts[i];
        const bool isYear = order_[i] == QLatin1Char('y');
        // The year must have exactly four digits, day and month one or two, so "1.2.2024" is a
        // date and "1.2.24" is not until fixup.
        if (isYear ? part.size() != 4 : part.isEmpty() || part.size() > 2)
            return QDate();
        for (const QChar c : part)
            if (!c.isDigit() || c.unicode() >= 128)
                return QDate();
        (order_[i] == QLatin1Char('d') ? day : order_[i] == QLatin1Char('M') ? month : year) = part.toInt();
    }
    // An impossible combination such as February 30 gives an invalid QDate.
    return QDate(year, month, day);
}

QString TDateValidator::TextOf(const QDate& date) const {
    if (!date.isValid())
        return QString();
    QStringList parts;
    for (const QChar part : order_)
        parts << (part == QLatin1Char('d')   ? QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'))
                  : part == QLatin1Char('M') ? QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'))
                                             : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
    return parts.join(separator_);
}

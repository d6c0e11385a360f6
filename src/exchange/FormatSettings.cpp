/*
 * Turns QLocale date and time formats into picture syntax and gathers the locale's separators,
 * currency symbol and AM/PM texts into a TFormatSettings. FromLocale() first widens the short
 * date's year to four digits and takes the date and time separators from the Qt formats. It then
 * converts all four formats with PictureFromQtFormat(), which walks a format in runs of equal
 * characters and maps each run to a picture code.
 */
#include "exchange/FormatSettings.h"

namespace {

// The first character of a format that is neither a letter nor a quote: the
// separator the format uses between its parts.
QString FirstSeparator(const QString& format, const QString& fallback) {
    // Quotes switch literal text on and off. Letters and spaces are skipped, so "dd.MM.yyyy" gives
    // "." and "h:mm AP" gives ":"; a format made only of letters gives the fallback.
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && !c.isLetter() && !c.isSpace())
            return QString(c);
    }
    return fallback;
}

int RunLength(const QString& text, int at) {
    // The length of the run of equal characters starting at `at`, never less than 1; "yyyy" at 0
    // gives 4. The caller must pass at < text.size().
    int n = 1;
    while (at + n < text.size() && text[at + n] == text[at])
        ++n;
    return n;
}

} // namespace

QString TFormatSettings::PictureFromQtFormat(const QString& qtFormat) {
    QString out;
    const QString f = qtFormat;
    for (int i = 0; i < f.size();) {
        const QChar c = f[i];
        // A quoted run is copied up to its closing quote, with '' inside turned into one quote,
        // and then wrapped in double quotes: 'o''clock' gives "o'clock".
        if (c == QLatin1Char('\'')) {
            // Qt literal text; '' is a single quote.
            int j = i + 1;
            QString literal;
            while (j < f.size()) {
                if (f[j] == QLatin1Char('\'')) {
                    if (j + 1 < f.size() && f[j + 1] == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += f[j++];
            }
            // A bare '' outside any literal leaves the loop with an empty literal, so it is mapped
            // to a single quote here.
            if (j == i + 1 && j < f.size() && f[j] == QLatin1Char('\''))
                literal = QStringLiteral("'");
            if (!literal.isEmpty())
                out += QLatin1Char('"') + literal + QLatin1Char('"');
            // Skips the closing quote; when there is none, j equals size and i goes past the end,
            // which ends the loop.
            i = j + 1;
            continue;
        }
        // Whole runs map at once. "MMMMM" is capped to "mmmm", a y run of 1–2 gives "yy" and of 3
        // or more gives "yyyy". Minutes become n because m means month in the picture syntax.
        const int n = RunLength(f, i);
        switch (c.unicode()) {
        case 'd':
            out += QString(qMin(n, 4), QLatin1Char('d'));
            break;
        case 'M':
            out += QString(qMin(n, 4), QLatin1Char('m'));
            break;
        case 'y':
            out += n >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
            break;
        case 'h':
        case 'H':
            out += n >= 2 ? QStringLiteral("hh") : QStringLiteral("h");
            break;
        case 'm':
            out += n >= 2 ? QStringLiteral("nn") : QStringLiteral("n");
            break;
        case 's':
            out += n >= 2 ? QStringLiteral("ss") : QStringLiteral("s");
            break;
        case 'z':
            out += n >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
            break;
        case 'A':
        case 'a':
            // AP / ap / A / a
            if (i + 1 < f.size() && (f[i + 1] == QLatin1Char('P') || f[i + 1] == QLatin1Char('p'))) {
                out += QStringLiteral("am/pm");
                i += 2;
                continue;
            }
            out += QStringLiteral("am/pm");
            break;
        // The t run is dropped, so "HH:mm t" leaves "hh:nn " and the trailing space is trimmed at
        // the end.
        case 't': // time zone: not in the picture syntax
            break;
        default:
            // Other letters are quoted so they print literally; digits and punctuation are copied
            // as they stand.
            if (c.isLetter())
                out += QLatin1Char('"') + QString(n, c) + QLatin1Char('"');
            else
                out += QString(n, c);
            break;
        }
        i += n;
    }
    return out.trimmed();
}

// Each unquoted run of y, whatever its length, becomes "yyyy", so "d.M.y" gives "d.M.yyyy". Quote
// characters are copied and switch quoting on and off.
QString TFormatSettings::WithFourDigitYear(const QString& qtFormat) {
    QString out;
    bool quoted = false;
    for (int i = 0; i < qtFormat.size();) {
        const QChar c = qtFormat[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        if (quoted || c != QLatin1Char('y')) {
            out += c;
            ++i;
            continue;
        }
        int n = 0;
        while (i + n < qtFormat.size() && qtFormat[i + n] == QLatin1Char('y'))
            ++n;
        out += QStringLiteral("yyyy");
        i += n;
    }
    return out;
}

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale) {
    TFormatSettings s;
    s.locale = locale;
    s.decimalSeparator = locale.decimalPoint();
    s.thousandSeparator = locale.groupSeparator();
    s.currencySymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    // Linux locales give the short date a two-digit year ("dd.MM.yy"), which
    // makes 1927 and 2027 the same date in every file written with it.
    const QString shortDate = WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    // The separators come from the widened short date and the short time; "/" and ":" are used
    // when a format has no separator character.
    s.dateSeparator = FirstSeparator(shortDate, QStringLiteral("/"));
    s.timeSeparator = FirstSeparator(shortTime, QStringLiteral(":"));
    s.shortDateFormat = PictureFromQtFormat(shortDate);
    // Long formats are converted without widening the year.
    s.longDateFormat = PictureFromQtFormat(locale.dateFormat(QLocale::LongFormat));
    s.shortTimeFormat = PictureFromQtFormat(shortTime);
    s.longTimeFormat = PictureFromQtFormat(locale.timeFormat(QLocale::LongFormat));
    s.timeAMString = locale.amText();
    s.timePMString = locale.pmText();
    return s;
}

TFormatSettings TFormatSettings::System() {
    return FromLocale(QLocale::system());
}

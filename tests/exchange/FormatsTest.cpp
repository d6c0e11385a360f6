// Picture formatting of numbers and dates, and the standard formats.

#include "ExportTestSupport.h"

#include "exchange/PictureFormat.h"
#include "exchange/VFormats.h"

namespace {

// One case for a number picture: the picture and value, with the text expected under German
// settings and under US English settings; `name` becomes the suffix of the generated test name.
struct TNumberCase {
    const char* name;
    const char* picture;
    double value;
    const char* german;  // "," decimal, "." thousands
    const char* english; // "." decimal, "," thousands
};

// Worked examples: 1234567 through "#,###,##0" groups by three, with the locale's separator in
// place of the picture's ",". The "#,###,###0.00" case gives the same text as "#,###,##0.00", so
// that irregular grouping still groups by three. A "#" alone prints nothing for zero. The second
// section formats negatives without their sign, and the third is used for zero. -0.001 rounds to
// "0.00" with no minus. An empty picture gives the shortest form, 2.5.
const TNumberCase kNumberCases[] = {
    {"grouped_integer", "#,###,##0", 1234567, "1.234.567", "1,234,567"},
    {"grouped_small", "#,###,##0", 42, "42", "42"},
    {"grouped_zero", "#,###,##0", 0, "0", "0"},
    {"grouped_negative", "#,###,##0", -1234, "-1.234", "-1,234"},
    {"float_two_places", "#,###,##0.00", 1234.5, "1.234,50", "1,234.50"},
    {"float_rounds", "#,###,##0.00", 2.345678, "2,35", "2.35"},
    {"float_fallback_picture", "#,###,###0.00", 1234567.891, "1.234.567,89", "1,234,567.89"},
    {"currency_suffix", "00.00\xE2\x82\xAC", 12.5, "12,50\xE2\x82\xAC", "12.50\xE2\x82\xAC"},
    {"currency_pads", "00.00\xE2\x82\xAC", 5, "05,00\xE2\x82\xAC", "05.00\xE2\x82\xAC"},
    {"plain_zero_places", "0", 41.6, "42", "42"},
    {"optional_decimals", "0.##", 5, "5", "5"},
    {"optional_decimals_shown", "0.##", 5.25, "5,25", "5.25"},
    {"hash_only_zero", "#", 0, "", ""},
    {"negative_section", "0.00;(0.00)", -3.5, "(3,50)", "(3.50)"},
    {"zero_section", "0;-0;\"none\"", 0, "none", "none"},
    {"quoted_literal", "\"Nr. \"000", 7, "Nr. 007", "Nr. 007"},
    {"negative_rounds_to_zero", "0.00", -0.001, "0,00", "0.00"},
    {"inner_literal", "00-00", 1234, "12-34", "12-34"},
    {"empty_picture", "", 2.5, "2,5", "2.5"},
};

class NumberPicture : public ::testing::TestWithParam<TNumberCase> {};

// Each case runs under both settings, so the separators must come from the settings passed in and
// never from the picture itself.
TEST_P(NumberPicture, FormatsWithTheLocaleSeparators) {
    const TNumberCase& c = GetParam();
    const QString picture = QString::fromUtf8(c.picture);
    EXPECT_EQ(TPictureFormat::FormatFloat(picture, c.value, GermanSettings()), QString::fromUtf8(c.german));
    TFormatSettings english = TFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TPictureFormat::FormatFloat(picture, c.value, english), QString::fromUtf8(c.english));
}

// The name lambda turns each `name` into the test name, so names must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NumberPicture, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One case for a date picture: the picture and the text it must give for the fixed moment built in
// the test.
struct TDateCase {
    const char* name;
    const char* picture;
    const char* expected;
};

// 24 December 2003, 15:07:09.045 (a Wednesday), German settings.
const TDateCase kDateCases[] = {
    {"day_month_year", "dd.mm.yyyy", "24.12.2003"},
    {"short_forms", "d.m.yy", "24.12.03"},
    {"month_names", "d. mmmm yyyy", "24. Dezember 2003"},
    {"short_month_name", "mmm", "Dez."},
    {"day_name", "dddd", "Mittwoch"},
    {"minutes_after_hours", "hh:mm", "15:07"},
    {"minutes_n", "hh:nn:ss", "15:07:09"},
    {"milliseconds", "zzz", "045"},
    {"twelve_hour", "h:nn am/pm", "3:07 pm"},
    {"separators_from_locale", "dd/mm/yyyy", "24.12.2003"},
    {"quoted_text", "\"Tag\" d", "Tag 24"},
    {"case_insensitive", "DD.MM.YYYY", "24.12.2003"},
};

class DatePicture : public ::testing::TestWithParam<TDateCase> {};

TEST_P(DatePicture, Formats) {
    const TDateCase& c = GetParam();
    // Every case formats this one moment. Its 45 ms give "045" under "zzz". "mm" after "hh" is
    // read as minutes, not month. "/" is replaced by the German date separator ".".
    const QDateTime value(QDate(2003, 12, 24), QTime(15, 7, 9, 45));
    EXPECT_EQ(TPictureFormat::FormatDateTime(QString::fromUtf8(c.picture), value, GermanSettings()),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DatePicture, ::testing::ValuesIn(kDateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Qt's "MM" becomes "mm" and Qt's minute "mm" becomes "nn". "AP" becomes "am/pm", and
// single-quoted text becomes double-quoted.
TEST(FormatSettings, QtFormatsBecomePictures) {
    EXPECT_EQ(TFormatSettings::PictureFromQtFormat(QStringLiteral("dd.MM.yy")), QStringLiteral("dd.mm.yy"));
    EXPECT_EQ(TFormatSettings::PictureFromQtFormat(QStringLiteral("HH:mm:ss")), QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(TFormatSettings::PictureFromQtFormat(QStringLiteral("h:mm AP")), QStringLiteral("h:nn am/pm"));
    EXPECT_EQ(TFormatSettings::PictureFromQtFormat(QStringLiteral("d 'de' MMMM")), QStringLiteral("d \"de\" mmmm"));
    // The locale's short date, printed through its picture, reads as Qt
    // prints it, but always with its century: a two-digit year reads back
    // 01.01.1927 as 2027 and 1850 as 1950.
    const QLocale german(QLocale::German, QLocale::Germany);
    const TFormatSettings s = TFormatSettings::FromLocale(german);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const TFormatSettings u = TFormatSettings::FromLocale(us);
    // The German expectation is built by Qt from the locale's own short format with the year
    // widened, so the check follows the locale data rather than a fixed string.
    for (const QDate date : {QDate(2004, 1, 2), QDate(1927, 1, 1), QDate(1850, 12, 31)}) {
        const QDateTime at(date, QTime(0, 0));
        EXPECT_EQ(TPictureFormat::FormatDateTime(s.shortDateFormat, at, s),
                  german.toString(date, TFormatSettings::WithFourDigitYear(german.dateFormat(QLocale::ShortFormat))));
        // This check stays valid if the locale's pattern changes: the full four-digit year must
        // end the text, e.g. "1850".
        EXPECT_TRUE(TPictureFormat::FormatDateTime(s.shortDateFormat, at, s).endsWith(QString::number(date.year())));
        // US short dates print month/day/year without leading zeros, e.g. 1/2/2004 for 2 January
        // 2004.
        EXPECT_EQ(TPictureFormat::FormatDateTime(u.shortDateFormat, at, u),
                  QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year()));
    }
    // Only the unquoted "yy" is widened; the quoted 'yy' stays as it is.
    EXPECT_EQ(TFormatSettings::WithFourDigitYear(QStringLiteral("d 'yy' M yy")), QStringLiteral("d 'yy' M yyyy"));
    // These German separators are the ones the number cases above expect.
    EXPECT_EQ(s.decimalSeparator, QStringLiteral(","));
    EXPECT_EQ(s.thousandSeparator, QStringLiteral("."));
    EXPECT_EQ(s.currencySymbol, QStringLiteral("\u20AC"));
}

TEST(VFormats, DefaultsComeFromTheRegionalSettings) {
    TVFormats formats(GermanSettings());
    EXPECT_EQ(formats.IntegerFormat(), QStringLiteral("#,###,##0"));
    EXPECT_EQ(formats.FloatFormat(), QStringLiteral("#,###,##0.00"));
    EXPECT_EQ(formats.CurrencyFormat(), QStringLiteral("00.00\u20AC"));
    EXPECT_EQ(formats.DateFormat(), GermanSettings().shortDateFormat);
    EXPECT_EQ(formats.TimeFormat(), GermanSettings().shortTimeFormat);
    // The default date-time picture joins the short date and the short time with one space.
    EXPECT_EQ(formats.DateTimeFormat(), GermanSettings().shortDateFormat + " " + GermanSettings().shortTimeFormat);
    EXPECT_EQ(formats.BooleanTrue(), QStringLiteral("True"));
    EXPECT_EQ(formats.BooleanFalse(), QStringLiteral("False"));
}

TEST(VFormats, EmptyValuesTakeTheirFallbacks) {
    TVFormats formats(GermanSettings());
    formats.SetIntegerFormat(QString());
    formats.SetFloatFormat(QString());
    formats.SetCurrencyFormat(QString());
    formats.SetDateFormat(QString());
    formats.SetTimeFormat(QString());
    formats.SetDateTimeFormat(QString());
    formats.SetBooleanTrue(QString());
    EXPECT_EQ(formats.IntegerFormat(), QStringLiteral("#,###,##0"));
    // The float fallback is the irregular picture, which formats like the default one, as the
    // number cases show.
    EXPECT_EQ(formats.FloatFormat(), QStringLiteral("#,###,###0.00"));
    EXPECT_EQ(formats.CurrencyFormat(), QStringLiteral("00.00\u20AC"));
    EXPECT_EQ(formats.DateFormat(), GermanSettings().shortDateFormat);
    EXPECT_EQ(formats.TimeFormat(), GermanSettings().shortTimeFormat);
    // With both set empty, the date-time fallback is the date picture alone.
    EXPECT_EQ(formats.DateTimeFormat(), GermanSettings().shortDateFormat); // no time part
    EXPECT_EQ(formats.BooleanTrue(), QString());                           // no fallback

    // Assign takes over the formats and also the settings: a copy built from default settings ends
    // up with the German ",".
    TVFormats copy(TFormatSettings{});
    copy.Assign(formats);
    EXPECT_EQ(copy.DateTimeFormat(), formats.DateTimeFormat());
    EXPECT_EQ(copy.Settings().decimalSeparator, QStringLiteral(","));
}

} // namespace

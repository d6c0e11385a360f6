#pragma once
// Which template file a list of a kind is printed with, by the language
// setting: "ReportFilm.rtm", "ReportMusic.rtm", "ReportData.rtm" for
// German, "…_eng.rtm" for English, "…_fra.rtm" for French ("France"), all
// in the program folder. Any other language ("Nederlands" among them) uses
// the German files. The program ships the nine files; one missing from the
// program folder is copied there before its first use, and one that is
// there (the user may have changed it) is never replaced.

#include "catalogue/DvdKind.h"
#include "printing/ReportLanguage.h"

#include <QByteArray>
#include <QString>

class TReportTemplates {
public:
    // The value of "Language" (any case) as a template language.
    static TReportLanguage LanguageOf(const QString& setting);
    static QString FileName(TDvdKind kind, TReportLanguage language);
    // The template file in the program folder for the setting and kind,
    // copied there from the shipped ones when missing. Throws
    // EMovarixError when the copy cannot be written.
    static QString Prepare(const QString& programFolder, const QString& languageSetting, TDvdKind kind);
    // The shipped template's bytes.
    static QByteArray Shipped(TDvdKind kind, TReportLanguage language);
};

/*
 * Finds the template file for a language setting and list kind, and makes sure it is in the
 * program folder. Prepare maps the setting with LanguageOf and builds the name with FileName. Only
 * when no file or link of that name is there does it fetch the compiled-in bytes with Shipped and
 * write them.
 */
#include "printing/ReportTemplates.h"

#include "printing/ReportError.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

// The shipped templates are compiled into the library; a static library's
// resources are registered on first use.
static void InitShippedTemplates() {
    Q_INIT_RESOURCE(reports);
}

TReportLanguage TReportTemplates::LanguageOf(const QString& setting) {
    // Upper-casing makes the match case-blind, so "france" and "France" both give French; every
    // other value, the empty one included, falls through to German.
    const QString upper = setting.toUpper();
    if (upper == QLatin1String("ENGLISH"))
        return TReportLanguage::English;
    if (upper == QLatin1String("FRANCE"))
        return TReportLanguage::French;
    return TReportLanguage::German;
}

QString TReportTemplates::FileName(TDvdKind kind, TReportLanguage language) {
    static const char* const kinds[] = {"Film", "Music", "Data"};
    // Both arrays are indexed by the enum's value, so their order must follow the declaration
    // order of TDvdKind and TReportLanguage; for example, Music with English gives
    // "ReportMusic_eng.rtm".
    static const char* const suffixes[] = {"", "_eng", "_fra"};
    return QStringLiteral("Report%1%2.rtm")
        .arg(QLatin1String(kinds[int(kind)]), QLatin1String(suffixes[int(language)]));
}

QByteArray TReportTemplates::Shipped(TDvdKind kind, TReportLanguage language) {
    // The resource must be registered before the ":/reports/" path can be opened.
    InitShippedTemplates();
    QFile file(QStringLiteral(":/reports/") + FileName(kind, language));
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("The program's report template %1 is missing").arg(FileName(kind, language)));
    return file.readAll();
}

QString TReportTemplates::Prepare(const QString& programFolder, const QString& languageSetting, TDvdKind kind) {
    const TReportLanguage language = LanguageOf(languageSetting);
    const QString path = programFolder + FileName(kind, language);
    // exists() follows links, so a link whose target is gone reports false; the isSymLink test
    // keeps such a link from being overwritten by the shipped copy.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        TTextFile::WriteAtomically(path, Shipped(kind, language));
    return path;
}

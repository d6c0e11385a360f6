/*
 * Holds the fixed table of export targets and builds a configured writer for a chosen target from
 * a TExportSettings. All() owns a function-local static vector that Find() and Keys() walk in the
 * same order, so a pointer returned by Find() stays valid for the rest of the program.
 * MakeWriter() picks the writer class by the target's key and applies the format's own options
 * first. It then applies the common title, header, footer and column-header settings. The field
 * list and user formats are left to an OnBeginExport callback that runs when the export starts.
 */
#include "exchange/ExportTargets.h"

#include "exchange/VASCIIExport.h"
#include "exchange/VClipboardExport.h"
#include "exchange/VDBFExport.h"
#include "exchange/VExcelExport.h"
#include "exchange/VHTMLExport.h"
#include "exchange/VLaTeXExport.h"
#include "exchange/VRTFExport.h"
#include "exchange/VSQLExport.h"
#include "exchange/VXMLExport.h"
#include "platform/MovarixError.h"

#include <QFileInfo>

namespace {

// The settings shared by the page-style writers; HTML and text add esTitle on top, and other
// targets pick their own subsets.
constexpr unsigned kPage = esHeader | esFooter | esColHeaders | esUserFormats;

// The HTML colour template by its display name, or a template file.
void ApplyTemplate(TVHTMLExport& html, const QString& choice) {
    // A choice ending in ".htf", in any case, is taken as a file path, so "Blue.HTF" goes this
    // way; every other choice must be a template display name.
    if (choice.endsWith(QLatin1String(".htf"), Qt::CaseInsensitive)) {
        // A missing file raises EMovarixError, which MakeWriter lets pass to its caller; the
        // half-built writer is then freed by its unique_ptr.
        if (!QFileInfo::exists(choice))
            throw EMovarixError(QStringLiteral("Template file not found: %1").arg(choice));
        html.LoadTemplate(choice);
        html.SetHTMLTemplate(TVHTMLExport::THTMLTemplate::htCustom);
        return;
    }
    // The position of a name in TemplateNames() is cast straight to THTMLTemplate, so the i-th
    // name selects enumerator i; the match ignores case.
    const QStringList names = TVHTMLExport::TemplateNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(choice, Qt::CaseInsensitive) == 0) {
            html.SetHTMLTemplate(TVHTMLExport::THTMLTemplate(i));
            return;
        }
    }
    // Nothing matched: the message lists every accepted name, joined with ", ".
    throw EMovarixError(
        QStringLiteral("The HTML template must be one of %1 or a .htf file").arg(names.join(QStringLiteral(", "))));
}

// Shared by the txt, csv, dif and slk targets, which differ only in the ASCII export type.
std::unique_ptr<TVASCIIExport> AsciiWriter(TVASCIIExport::TASCIIExportType type) {
    auto writer = std::make_unique<TVASCIIExport>();
    writer->SetExportType(type);
    return writer;
}

} // namespace

const std::vector<TExportTarget>& TExportTargets::All() {
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks the captions for translation in
    // the "Movarix" context and leaves them untranslated here. The clipboard row has an empty
    // extension, which is what IsClipboard() tests. The DBF row uses none of the settings.
    static const std::vector<TExportTarget> targets = {
        {QT_TRANSLATE_NOOP("Movarix", "MS Excel"), "xls", "xls", "Microsoft Excel files (*.xls)", kPage},
        {QT_TRANSLATE_NOOP("Movarix", "MS Word"), "doc", "doc", "Microsoft Word files (*.doc)", kPage},
        {QT_TRANSLATE_NOOP("Movarix", "RTF"), "rtf", "rtf", "RTF files (*.rtf)", kPage},
        {QT_TRANSLATE_NOOP("Movarix", "HTML"), "html", "html", "HTML files (*.html *.htm)", kPage | esTitle | esHtml},
        {QT_TRANSLATE_NOOP("Movarix", "Text Datei"), "txt", "txt", "Text files (*.txt)", kPage | esTitle},
        {QT_TRANSLATE_NOOP("Movarix", "CSV Datei"), "csv", "csv", "CSV files (*.csv)", esColHeaders | esUserFormats},
        {QT_TRANSLATE_NOOP("Movarix", "DIF Datei"), "dif", "dif", "DIF files (*.dif)", esTitle | esColHeaders | esUserFormats},
        {QT_TRANSLATE_NOOP("Movarix", "SYLK Datei"), "slk", "slk", "SYLK files (*.slk)", esColHeaders | esUserFormats},
        {QT_TRANSLATE_NOOP("Movarix", "LaTeX"), "tex", "tex", "LaTeX files (*.tex)", kPage},
        {QT_TRANSLATE_NOOP("Movarix", "SQL"), "sql", "sql", "SQL files (*.sql)", esHeader | esFooter | esSql},
        {QT_TRANSLATE_NOOP("Movarix", "Zwischenablage"), "clipboard", "", "", kPage | esTitle},
        {QT_TRANSLATE_NOOP("Movarix", "XML"), "xml", "xml", "XML files (*.xml)", esColHeaders | esUserFormats},
        {QT_TRANSLATE_NOOP("Movarix", "DBF (Dbase/FoxPro)"), "dbf", "dbf", "DBF files (*.dbf)", 0},
    };
    return targets;
}

// Linear search comparing the key without regard to case, so "CSV" finds the csv row; the pointer
// points into the static vector.
const TExportTarget* TExportTargets::Find(const QString& key) {
    for (const TExportTarget& target : All())
        if (key.compare(QLatin1String(target.key), Qt::CaseInsensitive) == 0)
            return &target;
    return nullptr;
}

QStringList TExportTargets::Keys() {
    QStringList keys;
    // Keys come out in the dialog's order, the same order as All().
    for (const TExportTarget& target : All())
        keys << QLatin1String(target.key);
    return keys;
}

std::unique_ptr<TVExport> TExportTargets::MakeWriter(const TExportTarget& target, const TExportSettings& settings) {
    using TASCII = TVASCIIExport::TASCIIExportType;
    const QLatin1String key(target.key);
    std::unique_ptr<TVExport> writer;
    // The writer class is chosen by comparing key strings.
    if (key == QLatin1String("xls")) {
        auto excel = std::make_unique<TVExcelExport>();
        excel->ExcelOptions().SetRowHeaderFontColor(TExcelOptions::TExcelColor::eclBlue);
        writer = std::move(excel);
    } else if (key == QLatin1String("doc") || key == QLatin1String("rtf")) {
        writer = std::make_unique<TVRTFExport>();
    } else if (key == QLatin1String("html")) {
        auto html = std::make_unique<TVHTMLExport>();
        // The header is cleared before the template is applied, so an HTML export has no header
        // lines unless headerGiven sets them further down.
        html->Header().clear();
        // An empty choice keeps the writer's own template; ApplyTemplate may throw from here.
        if (!settings.htmlTemplate.isEmpty())
            ApplyTemplate(*html, settings.htmlTemplate);
        html->SetMaxRecords(settings.maxRecords);
        html->SetGenerateIndex(settings.indexPage);
        // cssFile is read only for an external style sheet; otherwise it is ignored.
        if (settings.cssExternal) {
            html->SetUsingCSS(TVHTMLExport::TUsingCSS::usExternal);
            html->SetCSSFileName(settings.cssFile);
        }
        writer = std::move(html);
    } else if (key == QLatin1String("txt")) {
        writer = AsciiWriter(TASCII::etTxt);
    } else if (key == QLatin1String("csv")) {
        writer = AsciiWriter(TASCII::etCSV);
    } else if (key == QLatin1String("dif")) {
        writer = AsciiWriter(TASCII::etDIF);
    } else if (key == QLatin1String("slk")) {
        writer = AsciiWriter(TASCII::etSYLK);
    } else if (key == QLatin1String("tex")) {
        writer = std::make_unique<TVLaTeXExport>();
    } else if (key == QLatin1String("sql")) {
        auto sql = std::make_unique<TVSQLExport>();
        // The SQL options are copied as given, with no checks here.
        sql->SetTableName(settings.tableName);
        sql->SetCreateTableStatement(settings.createTable);
        sql->SetCommitRecCount(settings.commitEvery);
        sql->SetCommitAfterScript(settings.commitAfter);
        sql->SetCommitStatement(settings.commitStatement);
        sql->SetNullString(settings.nullString);
        writer = std::move(sql);
    } else if (key == QLatin1String("xml")) {
        writer = std::make_unique<TVXMLExport>();
    } else if (key == QLatin1String("dbf")) {
        writer = std::make_unique<TVDBFExport>();
    } else {
        // Every key not matched above falls through to here, the "clipboard" key included, and
        // gets a fixed-layout clipboard writer.
        auto clipboard = std::make_unique<TVClipboardExport>();
        clipboard->SetExportType(TVClipboardExport::TExportType::etFixed);
        writer = std::move(clipboard);
    }

    // The Given flags separate "keep the writer's default" from "replace it". With titleGiven set
    // and an empty title, the title is cleared; with titleGiven unset, it is left alone.
    if (settings.titleGiven)
        writer->SetTitle(settings.title);
    if (settings.headerGiven)
        writer->Header() = settings.headerLines;
    if (settings.footerGiven)
        writer->Footer() = settings.footerLines;
    // Applied to every writer, whatever the target's esColHeaders bit says.
    writer->SetColHeaders(settings.colHeaders);
    // The field choice and the user formats go in as the run begins, as the
    // export dialog's begin handler sets them; the SQL writer takes no formats.
    const bool sql = key == QLatin1String("sql");
    // The lambda captures copies of the lists, so the writer no longer needs the settings after
    // this returns. Each run overwrites ExportedFields, even with an empty list. Assigning the
    // handler replaces any OnBeginExport the writer already had.
    writer->OnBeginExport = [fields = settings.fields, formats = settings.userFormats, sql](TVExport& sender) {
        sender.ExportedFields() = fields;
        if (!sql)
            sender.UserFormats() = formats;
    };
    return writer;
}

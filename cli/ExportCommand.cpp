// export: runs one export writer over the catalogue in natural order, as the
// export dialog does, and reports the number of records written. The targets,
// their writers and the settings each one uses come from TExportTargets.

#include "CliCommand.h"
#include "CliSession.h"

#include "catalogue/CatalogueSchema.h"
#include "catalogue/DatabaseUtils.h"
#include "exchange/AdsExportDataSet.h"
#include "exchange/ExportTargets.h"
#include "exchange/VExport.h"
#include "exchange/VHTMLExport.h"
#include "platform/Translate.h"
#include "store/AdsTable.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>

namespace {

// One option of the command: its name, whether it takes a value, the
// setting it belongs to (0: every target) and its explanation.
struct TExportOption {
    // FindOption compares this text with a whole command-line word, so only the exact spelling is
    // recognised; a form such as "--out=x" is reported as unexpected.
    const char* name;
    // Only the help lists read this placeholder; Parse decides in its own branch for each option
    // whether the next word is taken as a value.
    const char* value; // null: a flag
    // Converted to TExportSetting for the check against the target; 0 skips that check in Parse
    // and keeps the option out of the per-format lists of the help.
    unsigned setting;
    const char* explanation;
};

// One table serves three readers: FindOption, which decides which words Parse accepts; the check
// of the given options against the target; and both lists of PrintExportHelp, which follow this
// order. A new entry also needs its own branch in Parse to set anything.
const TExportOption kOptions[] = {
    {"--format", "FORMAT", 0, "the target format (see the list above); required"},
    {"--out", "FILE", 0, "the file to write; required except for clipboard"},
    {"--fields", "F1,F2,...", 0, "the fields to write, in the table's order (default: every non-blob field)"},
    {"--filter", "EXPR", 0, "only the records for which EXPR holds (see movarix-cli help list)"},
    {"--title", "T", esTitle, "the title above the table"},
    {"--header-line", "L", esHeader, "a line above the table (repeat for more lines)"},
    {"--footer-line", "L", esFooter, "a line below the table (repeat for more lines)"},
    {"--no-col-headers", nullptr, esColHeaders, "no row of column captions"},
    {"--user-format", "FIELD=FORMAT", esUserFormats, "a value format for one field, e.g. Price=#,##0.00 (repeatable)"},
    {"--max-records", "N", esHtml, "at most N records per page, the pages linked (0: one page)"},
    {"--index-page", nullptr, esHtml, "an index page that links the pages"},
    {"--css-external", "[FILE]", esHtml, "the style sheet in a file of its own (default: beside the page)"},
    {"--template", "NAME|FILE.htf", esHtml, "a colour template by name (Classic, Gray, ...) or from a file"},
    {"--table-name", "NAME", esSql, "the table the statements insert into"},
    {"--create-table", nullptr, esSql, "a CREATE TABLE statement first"},
    {"--commit-every", "N", esSql, "a commit statement after every N records"},
    {"--commit-after", nullptr, esSql, "a commit statement at the end"},
};

// Parse builds this. When Parse returns, target is non-null, and out is empty exactly when the
// target is the clipboard.
struct TExportCall {
    const TExportTarget* target = nullptr;
    QString out;
    QString filter;
    TExportSettings settings;
    QStringList given; // the options given, for the check against the target
};

// Accepts 0 and any positive int. Negative numbers, empty text and text that is not a number all
// raise a usage error that names the option, so "--commit-every -5" fails while "--commit-every 0"
// gives 0.
int NumberOf(const QString& option, const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        throw EUsage(option + QStringLiteral(" needs a number"));
    return value;
}

// Linear search over kOptions; returns null for any word that is not an option name, which Parse
// reports as unexpected.
const TExportOption* FindOption(const QString& word) {
    for (const TExportOption& option : kOptions)
        if (word == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// Walks the words once, applying each option as it is met. Options with one value keep the last
// one given, and list options append. The checks that need the target run only after the loop, so
// --format may appear anywhere among the words.
TExportCall Parse(const QStringList& words) {
    TExportCall call;
    TExportSettings& s = call.settings;
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // A loose value is rejected here as well. For example, in "--out a b" the word "b" reaches
        // this check and fails.
        if (!FindOption(word))
            throw EUsage(QStringLiteral("unexpected ") + word);
        // Recorded before any value is consumed, so given holds only option names and never their
        // values.
        call.given << word;
        // The lambda advances i itself, and the loop's ++i then moves past the value. With
        // ["--out","x.pdf"], i is 0 at the option, value() returns words[1] and sets i to 1, and
        // the loop continues at 2.
        auto value = [&]() -> QString {
            if (i + 1 >= words.size())
                throw EUsage(word + QStringLiteral(" needs a value"));
            // The next word is taken even when it starts with "--". In "--title --out", the title
            // becomes "--out".
            return words[++i];
        };
        if (word == QLatin1String("--format")) {
            const QString key = value();
            // Find returns null for an unknown key. The error then lists every key.
            call.target = TExportTargets::Find(key);
            if (!call.target)
                throw EUsage(QStringLiteral("--format must be one of ") + TExportTargets::Keys().join(QStringLiteral(", ")));
        } else if (word == QLatin1String("--out")) {
            call.out = value();
        } else if (word == QLatin1String("--fields")) {
            // Empty pieces are dropped and spaces trimmed, so "Title, ,Year" gives Title and Year.
            // A repeated --fields adds to the list rather than replacing it.
            for (const QString& name : value().split(QLatin1Char(','), Qt::SkipEmptyParts))
                s.fields << name.trimmed();
        } else if (word == QLatin1String("--filter")) {
            call.filter = value();
        } else if (word == QLatin1String("--title")) {
            s.title = value();
            // Records that the option was given, apart from its text, which may be empty.
            s.titleGiven = true;
        } else if (word == QLatin1String("--header-line")) {
            s.headerLines << value();
            s.headerGiven = true;
        } else if (word == QLatin1String("--footer-line")) {
            s.footerLines << value();
            s.footerGiven = true;
        } else if (word == QLatin1String("--no-col-headers")) {
            s.colHeaders = false;
        } else if (word == QLatin1String("--user-format")) {
            const QString entry = value();
            // Only the presence of '=' is checked here, so "Price=" passes.
            if (!entry.contains(QLatin1Char('=')))
                throw EUsage(QStringLiteral("--user-format needs FIELD=FORMAT"));
            s.userFormats << entry;
        } else if (word == QLatin1String("--max-records")) {
            s.maxRecords = NumberOf(word, value());
        } else if (word == QLatin1String("--index-page")) {
            s.indexPage = true;
        } else if (word == QLatin1String("--css-external")) {
            s.cssExternal = true;
            // The value is optional. The next word becomes the file only when one exists and does
            // not start with "--", so "--css-external --index-page" leaves cssFile empty.
            if (i + 1 < words.size() && !words[i + 1].startsWith(QLatin1String("--")))
                s.cssFile = words[++i];
        } else if (word == QLatin1String("--template")) {
            s.htmlTemplate = value();
            // A name ending in ".htf", in any case, is accepted without looking for the file. Any
            // other name must match a template name, ignoring case.
            if (!s.htmlTemplate.endsWith(QLatin1String(".htf"), Qt::CaseInsensitive) &&
                !TVHTMLExport::TemplateNames().contains(s.htmlTemplate, Qt::CaseInsensitive))
                throw EUsage(QStringLiteral("--template must be one of %1 or a .htf file")
                                 .arg(TVHTMLExport::TemplateNames().join(QStringLiteral(", "))));
        } else if (word == QLatin1String("--table-name")) {
            s.tableName = value();
        } else if (word == QLatin1String("--create-table")) {
            s.createTable = true;
        } else if (word == QLatin1String("--commit-every")) {
            s.commitEvery = NumberOf(word, value());
        } else if (word == QLatin1String("--commit-after")) {
            s.commitAfter = true;
        }
    }
    // Checked after the loop, once every word has been read.
    if (!call.target)
        throw EUsage(QStringLiteral("--format is required"));
    // Together with the next check, this means exactly one of the two holds: a file target has
    // --out, and the clipboard target has none.
    if (call.out.isEmpty() && !call.target->IsClipboard())
        throw EUsage(QStringLiteral("--out is required"));
    if (!call.out.isEmpty() && call.target->IsClipboard())
        throw EUsage(QStringLiteral("--out is not used by the clipboard format"));
    // An option the target's writer does not use would be silently lost.
    for (const QString& word : call.given) {
        // Cannot be null, because every word in given already passed FindOption during the loop.
        const TExportOption* option = FindOption(word);
        // For example, --table-name (esSql) given with a target whose writer does not use esSql
        // fails here. Options with setting 0 are never refused.
        if (option->setting && !call.target->Uses(TExportSetting(option->setting)))
            throw EUsage(QStringLiteral("%1 is not used by the %2 format").arg(word, QLatin1String(call.target->key)));
    }
    return call;
}

// Every name of --fields must be a field of the table.
void CheckFields(const TAdsTable& table, const QStringList& fields) {
    // Runs only after the table is open, because the names can be checked only against its fields.
    for (const QString& name : fields)
        if (!table.FindField(name))
            throw EUsage(QStringLiteral("--fields: %1 is not a field of the catalogue (movarix-cli info lists them)")
                             .arg(name));
}

// The X11 and Wayland clipboards are owned by a process: the text lives as
// long as its owner. A detached copy of this tool holds it until another
// program takes the clipboard over (or a clipboard manager saves it when the
// holder ends), at most an hour.
void KeepClipboardText() {
    const QString platform = QGuiApplication::platformName();
    // On these platforms a note is printed and nothing is handed on.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        PrintError(QStringLiteral("note: the %1 platform has no clipboard shared with other programs; the text "
                                  "ends with this process")
                       .arg(platform));
        return;
    }
    // Auto-remove is off, so the file outlives this process. The holder deletes it once it has
    // read it.
    QTemporaryFile file;
    file.setAutoRemove(false);
    // The text read back is what the writer just put on the clipboard. It is written as UTF-8 to
    // match fromUtf8 in CmdClipboardHold. A failure to open, write or flush the file ends the
    // hand-over.
    if (!file.open() || file.write(QGuiApplication::clipboard()->text().toUtf8()) < 0 || !file.flush()) {
        PrintError(QStringLiteral("note: the clipboard text could not be handed on; it ends with this process"));
        return;
    }
    // Closed before the child starts, so the child reads the complete contents.
    file.close();
    // Starts this same executable with the clipboard-hold command and the file name. Being
    // detached, the child keeps running after this process exits.
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("clipboard-hold"), file.fileName()})) {
        // With no holder started, nothing else would delete the file.
        QFile::remove(file.fileName());
        PrintError(QStringLiteral("note: the clipboard text could not be handed on; it ends with this process"));
    }
}

} // namespace

// Prints two lists. First, for each target, the options with a non-zero setting that its writer
// uses, or "-" when there are none. Second, every option with its placeholder.
void PrintExportHelp() {
    PrintLine(QStringLiteral("\nFormats (--format) and the options each one takes beyond --format, --out, --fields "
                             "and --filter:"));
    for (const TExportTarget& target : TExportTargets::All()) {
        QStringList names;
        for (const TExportOption& option : kOptions)
            if (option.setting && target.Uses(TExportSetting(option.setting)))
                names << QLatin1String(option.name);
        // A negative width in arg pads on the right. A 3-letter key is followed by 8 spaces to
        // fill 11 columns, and the caption is padded to 20.
        PrintLine(QStringLiteral("  %1%2%3")
                      .arg(QLatin1String(target.key), -11)
                      .arg(QString::fromUtf8(target.caption), -20)
                      .arg(names.isEmpty() ? QStringLiteral("-") : names.join(QLatin1Char(' '))));
    }
    PrintLine(QStringLiteral("\nOptions:"));
    for (const TExportOption& option : kOptions) {
        const QString name = QLatin1String(option.name) +
                             (option.value ? QLatin1Char(' ') + QLatin1String(option.value) : QString());
        PrintLine(QStringLiteral("  %1  %2").arg(name, -28).arg(QLatin1String(option.explanation)));
    }
}

// The order matters. Usage errors come from Parse before any catalogue is needed, --fields can be
// checked only once the table is open, and the filter is set before the data set wraps the table.
int CmdExport(TCliContext& context) {
    // With no arguments, prints the usage and the help and exits with 0.
    if (context.args.isEmpty()) {
        PrintLine(QStringLiteral("usage: movarix-cli export --format FORMAT --out FILE [options]"));
        PrintExportHelp();
        return 0;
    }
    const TExportCall call = Parse(context.args);
    RequireCatalogue(context.folders);
    std::unique_ptr<TVExport> writer = TExportTargets::MakeWriter(*call.target, call.settings);

    TAdsTable table;
    // When the catalogue table cannot be opened, the command ends with exit code 1 and nothing is
    // written.
    if (!TDatabaseUtils::OpenTable(table, TTableType::ADT, context.folders.ProgramFolder(), true, false, QString(),
                                   QLatin1String(TCatalogueSchema::TableName), context.ui))
        return 1;
    CheckFields(table, call.settings.fields);
    // An empty --filter leaves the table unfiltered. Otherwise the expression is passed to the
    // table unchanged.
    if (!call.filter.isEmpty()) {
        table.SetFilter(call.filter);
        table.SetFiltered(true);
    }
    // Holds a pointer to table. Both are locals that live until Execute has returned.
    TAdsExportDataSet data(&table);

    writer->SetDataset(&data);
    // The clipboard target gets no file name.
    if (!call.target->IsClipboard())
        writer->SetFileName(call.out);
    // An empty handler, so whatever the writer hands to the shell has no effect from the command
    // line.
    writer->SetShellHandler([](const QString&, const QString&) {});
    int exported = 0;
    // The count reported comes from these callbacks, one per record written, not from the table's
    // record count.
    writer->OnRecordExported = [&exported](TVExport&, int) { ++exported; };
    writer->Execute();
    // Runs after Execute, once the writer has filled the clipboard.
    if (call.target->IsClipboard())
        KeepClipboardText();
    // The translated text marks the number with %d, so replace is used rather than arg. With 12
    // records, "%d" becomes "12".
    PrintLine(QCoreApplication::translate("Movarix", "%d Sätze wurden exportiert!").replace(QLatin1String("%d"), QString::number(exported)));
    // Printed only when the writer replaced characters, and on the error stream. The exit code
    // stays 0.
    if (writer->ReplacedCharacters() > 0)
        PrintError(QCoreApplication::translate("Movarix", "%d Zeichen ohne Entsprechung im Zeichensatz Windows-1252 wurden als \"?\" geschrieben.")
                       .replace(QLatin1String("%d"), QString::number(writer->ReplacedCharacters())));
    return 0;
}

// The hidden command that KeepClipboardText starts. It reads the text, deletes the file, takes the
// clipboard and runs an event loop until it loses the clipboard or an hour passes.
int CmdClipboardHold(TCliContext& context) {
    if (context.args.size() != 1)
        throw EUsage(QStringLiteral("clipboard-hold needs one file"));
    QFile file(context.args.front());
    // An unreadable file ends the command with 1 and no message.
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // The file is removed before the clipboard is taken, so it is gone however the hold ends.
    file.remove();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // Ends when another program owns the clipboard, or after an hour; Qt
    // hands the text to a running clipboard manager as the holder ends.
    QObject::connect(clipboard, &QClipboard::changed, qApp, [clipboard](QClipboard::Mode mode) {
        // The own setText also emits changed, but then ownsClipboard is still true. Changes to the
        // selection are ignored, so only losing the main clipboard ends the holder.
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    // 3600 × 1000 ms is one hour.
    QTimer::singleShot(3600 * 1000, qApp, &QCoreApplication::quit);
    // Blocks until one of the two quit calls above runs.
    QCoreApplication::exec();
    return 0;
}

#pragma once
// The export targets: the thirteen choices of the export dialog (and the
// formats of movarix-cli export), each with its writer, the file extension
// and save filter, and which of the export settings the writer uses. Both
// front ends describe an export as a TExportSettings and let this table
// make and set up the writer, so neither holds format logic of its own.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TVExport;

// The settings of one export beyond the data set and file name.
struct TExportSettings {
    QStringList fields;       // the fields to write; empty: the writer's default
    QString title;            // with titleGiven: replaces the writer's title
    bool titleGiven = false;
    QStringList headerLines;  // with headerGiven: replaces the writer's header lines
    bool headerGiven = false;
    QStringList footerLines;  // with footerGiven: replaces the writer's footer lines
    bool footerGiven = false;
    bool colHeaders = true;   // a row of column captions
    QStringList userFormats;  // "Field=format" entries
    // HTML
    int maxRecords = 0;       // records per page; 0: one page
    bool indexPage = false;   // an index page linking the pages
    bool cssExternal = false; // the style sheet in a file of its own
    QString cssFile;          // its name (empty: beside the page)
    QString htmlTemplate;     // a colour template by name, or a .htf file
    // SQL
    QString tableName;
    bool createTable = false;
    int commitEvery = 0;      // a commit statement after so many records; 0: none
    bool commitAfter = false; // a commit statement at the end
    QString commitStatement = QStringLiteral("COMMIT WORK;");
    QString nullString = QStringLiteral("NULL");
};

// Which settings a target's writer uses; a front end refuses the others.
enum TExportSetting : unsigned {
    esTitle = 1u << 0,
    esHeader = 1u << 1,
    esFooter = 1u << 2,
    esColHeaders = 1u << 3,
    esUserFormats = 1u << 4,
    esHtml = 1u << 5, // max records, index page, style sheet, template
    esSql = 1u << 6,  // table name, create table, commits
};

struct TExportTarget {
    const char* caption;   // the dialog's radio item ("MS Excel")
    const char* key;       // the command-line name ("xls")
    const char* extension; // default extension without dot; empty for the clipboard
    const char* filter;    // the save dialog's filter
    unsigned settings;     // TExportSetting bits the writer uses

    bool IsClipboard() const { return *extension == '\0'; }
    bool Uses(TExportSetting setting) const { return (settings & setting) != 0; }
};

class TExportTargets {
public:
    // The targets in the dialog's order.
    static const std::vector<TExportTarget>& All();
    // The target of a command-line name (any case), or null.
    static const TExportTarget* Find(const QString& key);
    // The command-line names, in order.
    static QStringList Keys();

    // A writer for the target, set up as the export dialog sets it up and
    // then with the given settings (the fields and user formats go in when
    // the run begins, as the dialog does). Throws EMovarixError for an HTML
    // template that is neither a known name nor an existing .htf file.
    static std::unique_ptr<TVExport> MakeWriter(const TExportTarget& target, const TExportSettings& settings);
};

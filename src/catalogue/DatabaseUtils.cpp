/*
 * Opens ADT tables and rebuilds a missing index file on them, with the messages the user sees on
 * failure. Two scope guards keep paired calls together: the table's views stay paused while its
 * settings change and the open runs, and the status window closes however the rebuild ends.
 * RebuildIndexFile goes through OpenTable twice. The first open is exclusive, to create the index
 * tags. The second is shared, for the program afterwards.
 */
#include "catalogue/DatabaseUtils.h"

#include "catalogue/IndexDefinition.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsError.h"
#include "store/AdsTable.h"

#include <QFileInfo>

namespace {

// Suspends the updates of the table's views for a scope.
class TControlsPause {
public:
    // EnableControls runs in the destructor, so the views resume even when Open throws an error
    // that OpenTable does not catch.
    explicit TControlsPause(TAdsTable& table) : table_(table) { table_.DisableControls(); }
    ~TControlsPause() { table_.EnableControls(); }

private:
    TAdsTable& table_;
};

// Closes the status window however the scope ends.
class TStatusWindow {
public:
    TStatusWindow(TUserInterface& ui, const QString& text) : ui_(ui) { ui_.StatusShow(text, false, false); }
    ~TStatusWindow() { ui_.StatusClose(); }

private:
    TUserInterface& ui_;
};

} // namespace

bool TDatabaseUtils::OpenTable(TAdsTable& table, TTableType type, const QString& folder, bool readOnly,
                               bool exclusive, const QString& password, const QString& tableName, TUserInterface& ui) {
    // Passing nullptr drops the reason of a table-layer failure; only the false result remains.
    return OpenTable(table, type, folder, readOnly, exclusive, password, tableName, ui, nullptr);
}

bool TDatabaseUtils::OpenTable(TAdsTable& table, TTableType, const QString& folder, bool readOnly, bool exclusive,
                               const QString& password, const QString& tableName, TUserInterface& ui,
                               TOpenFailure* failure) {
    // Checked before Close, so a missing file leaves the table open as it was.
    if (!QFileInfo::exists(folder + tableName)) {
        ui.MessageBox(Tr("Datenbank nicht vorhanden"),
                      Tr("Datenbank ") + folder + tableName + Tr(" ist nicht vorhanden !"),
                      TUserInterface::TDialogKind::Information);
        return false;
    }
    // Closed first, because folder, name, exclusive and read-only mode are set before the next
    // Open.
    table.Close();
    THourglass hourglass(ui);
    table.SetDatabaseName(folder);
    table.SetTableName(tableName);
    TControlsPause pause(table);
    table.SetExclusive(exclusive);
    table.SetReadOnly(readOnly);
    try {
        table.Open();
        // With a password the table is opened and then closed again. The thrown error goes through
        // the same catch below, so *failure receives the "Encrypted tables are not supported"
        // message and that error's code.
        if (!password.isEmpty()) {
            table.Close();
            throw EAdsError(QStringLiteral("Encrypted tables are not supported"));
        }
    } catch (const EAdsError& error) {
        // failure may be null. The false result is returned either way.
        if (failure) {
            failure->message = error.Message();
            failure->code = error.Code();
        }
        return false;
    }
    return true;
}

bool TDatabaseUtils::RebuildIndexFile(TAdsTable& table, TTableType type, const QString& folder,
                                      const QStringList& indexDefinitions, const QString& indexFileName,
                                      TUserInterface& ui) {
    // An existing index file ends the call at once with true, without closing or reopening the
    // table.
    if (QFileInfo::exists(folder + indexFileName))
        return true;
    THourglass hourglass(ui);
    // The name is read before Close, because both reopens below need it.
    const QString tableName = table.TableName();
    table.Close();
    // Opened writable and exclusive (readOnly false, exclusive true) so the index tags can be
    // created.
    if (!OpenTable(table, type, folder, false, true, QString(), tableName, ui)) {
        ui.ShowMessage(Tr("Fehler beim exclusive Öffnen der ") + folder + tableName + QStringLiteral(" !"));
        return false;
    }
    try {
        TStatusWindow status(ui, Tr("Baue Index neu auf, bitte warten Sie...."));
        // Each definition line is parsed and created in list order. An error stops at that tag and
        // goes to the catch below.
        for (const QString& line : indexDefinitions)
            table.CreateIndex(TIndexDefinition::Parse(line).ToIndexDef());
    } catch (...) {
        // No half-built index file is left behind: the next start builds it
        // again from the beginning.
        table.Close();
        TAdsTable::DeleteIndexFile(folder + tableName);
        // The error is rethrown, and the table is left closed.
        throw;
    }
    table.Close();
    // Reopened shared, so the table is active for the program again after the exclusive build.
    if (!OpenTable(table, type, folder, false, false, QString(), tableName, ui)) {
        ui.ShowMessage(Tr("Fehler beim shareable Öffnen der ") + folder + tableName + QStringLiteral(" !"));
        return false;
    }
    return true;
}

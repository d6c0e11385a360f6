/*
 * Gets the catalogue table ready at start. Prepare creates the table file when it is missing,
 * opens it shared (read-only when the medium refuses writes), appends the fields of each schema
 * upgrade an older table lacks, and checks or rebuilds the index file, in that order, under a
 * creation lock on the table path. AddNewFields leaves the table closed, so every upgrade is
 * followed by OpenShared; openFailure_ carries the last open failure's message to ShowOpenError.
 */
#include "catalogue/CatalogueStore.h"

#include "catalogue/CatalogueSchema.h"
#include "catalogue/DatabaseUtils.h"
#include "catalogue/IndexDefinition.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsError.h"
#include "store/AdsTable.h"
#include "store/CreationLock.h"

#include <QDir>
#include <QFileInfo>

TCatalogueStore::TCatalogueStore(TAdsTable& table, const QString& programFolder, TUserInterface& ui)
    : table_(table), programFolder_(programFolder), ui_(ui) {}

QString TCatalogueStore::TablePath() const {
    return programFolder_ + QLatin1String(TCatalogueSchema::TableName);
}

bool TCatalogueStore::ErzeugeDatenbank(const QString& folder, const QString& tableName) {
    // Trailing double slashes are trimmed to one and a missing slash is added, so "data//" and
    // "data" both become "data/".
    QString path = folder;
    while (path.endsWith(QLatin1String("//")))
        path.chop(1);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (folder.isEmpty() || !QDir().mkpath(path))
        throw EMovarixError(Tr("Das Verzeichnis kann nicht erstellt werden"));

    // The table is closed and its name cleared before the new file is made; controls are enabled
    // again on both the failure and the success path.
    table_.DisableControls();
    table_.Close();
    table_.SetTableName(QString());
    try {
        TAdsTable::CreateTable(path + tableName, TCatalogueSchema::CreationList());
    } catch (const EAdsError& error) {
        ui_.ErrorBox(Tr("Fehler beim Erzeugen der Datenbank !"), error.Message());
        ui_.Dialog(Tr("Kann Datenbank ") + path + tableName +
                       Tr(" nicht erzeugen, bitte System-Administrator informieren!"),
                   TUserInterface::TDialogKind::Warning);
        table_.EnableControls();
        return false;
    }
    table_.EnableControls();
    return true;
}

void TCatalogueStore::IndexFilePruefen(TAdsTable& table, const QStringList& indexDefinitions,
                                       const QString& indexFileName, const QString& folder) {
    // When the index file exists and the table is open with it, it is kept only if every defined
    // tag name is present (case-insensitive); if the table is not open, nothing is rebuilt.
    if (QFileInfo::exists(folder + indexFileName)) {
        bool complete = table.Active() && table.HasIndexFile();
        const QStringList present = table.IndexNames();
        for (const QString& line : indexDefinitions)
            if (!present.contains(TIndexDefinition::Parse(line).name, Qt::CaseInsensitive))
                complete = false;
        if (complete || !table.Active())
            return;
        // A set with tags missing cannot serve the views: build it anew.
        table.Close();
        // The index file is deleted under the table's name, and the rebuild below starts from
        // nothing.
        TAdsTable::DeleteIndexFile(folder + table.TableName());
    }
    table.Close();
    TDatabaseUtils::RebuildIndexFile(table, TTableType::ADT, folder, indexDefinitions, indexFileName, ui_);
    // After a failed exclusive open the table still asks for exclusive
    // access; the start goes on with the table shared, as everywhere else.
    table.SetExclusive(false);
    table.SetActive(true);
}

// A substring test: marker "Foo" also matches a field named "FooBar", and case must agree.
bool TCatalogueStore::DVDTableUpToDate(const QString& marker) const {
    for (int i = 0; i < table_.FieldCount(); ++i)
        if (table_.Fields(i).FieldName().contains(marker, Qt::CaseSensitive))
            return true;
    return false;
}

void TCatalogueStore::AddNewFields() {
    // Applies only the upgrade of the first marker the table lacks; earlier markers are assumed
    // present.
    QString firstMissing;
    for (const QString& marker : TCatalogueSchema::MarkerFields()) {
        if (!DVDTableUpToDate(marker)) {
            firstMissing = marker;
            break;
        }
    }
    const TCatalogueSchema::TUpgrade upgrade = TCatalogueSchema::UpgradeFor(firstMissing);
    // The table stays closed after the restructure; the caller has to reopen it.
    table_.Close();
    THourglass hourglass(ui_);
    try {
        TAdsTable::RestructureAppend(TablePath(), upgrade.fieldList);
    } catch (const EMovarixError&) {
        throw EMovarixError(Tr("Fehler beim updaten der Datenbank!"));
    }
}

bool TCatalogueStore::OpenShared() {
    TOpenFailure failure;
    if (TDatabaseUtils::OpenTable(table_, TTableType::ADT, programFolder_, false, false, QString(),
                                  QLatin1String(TCatalogueSchema::TableName), ui_, &failure))
        return true;
    // Only a read-only-media failure earns a second try with the first flag set; any other failure
    // is final.
    if (failure.code == TAdsTable::ErrorReadOnlyMedia &&
        TDatabaseUtils::OpenTable(table_, TTableType::ADT, programFolder_, true, false, QString(),
                                  QLatin1String(TCatalogueSchema::TableName), ui_, &failure)) {
        // Viewing, searching and exporting need no writes.
        ui_.TimedNotice(Tr("Hinweis"),
                        Tr("Der Katalog liegt auf einem schreibgeschützten Datenträger oder in einem "
                           "schreibgeschützten Ordner und ist nur zum Ansehen, Suchen und Exportieren geöffnet."),
                        5);
        return true;
    }
    // Kept so ShowOpenError can add the reason under the path.
    openFailure_ = failure.message;
    return false;
}

void TCatalogueStore::ShowOpenError() {
    QString text = Tr("Fehler beim Öffnen von ") + TablePath() + QStringLiteral(" !");
    if (!openFailure_.isEmpty())
        text += QLatin1Char('\n') + openFailure_;
    ui_.ShowMessage(text);
}

bool TCatalogueStore::UpgradeTable(QStringList* gridColumnsToAppend) {
    if (table_.ReadOnly())
        return true; // an old table on read-only media is shown as it is
    // Markers are handled in schema order; since AddNewFields picks the first missing one, each
    // pass applies the upgrade of the marker tested here, once earlier passes have added theirs.
    for (const QString& marker : TCatalogueSchema::MarkerFields()) {
        if (DVDTableUpToDate(marker))
            continue;
        ui_.ShowMessage(Tr("Drücken Sie OK, um die Datenbank jetzt anzupassen....bitte haben Sie etwas Geduld..."));
        const TCatalogueSchema::TUpgrade upgrade = TCatalogueSchema::UpgradeFor(marker);
        AddNewFields();
        if (!OpenShared()) {
            ShowOpenError();
            return false;
        }
        // Each upgrade's grid columns are appended in the same order as the upgrades ran.
        if (gridColumnsToAppend)
            *gridColumnsToAppend += upgrade.gridColumns;
        ui_.ShowMessage(Tr("Datenbank aktualisiert und erneut geöffnet !"));
    }
    return true;
}

bool TCatalogueStore::Prepare(QStringList* gridColumnsToAppend) {
    // Programs starting at once on one folder: the first creates, upgrades
    // and indexes the catalogue; the others wait here and find it done.
    TCreationLock creation(TablePath());
    if (!QFileInfo::exists(TablePath())) {
        if (!ErzeugeDatenbank(programFolder_, QLatin1String(TCatalogueSchema::TableName)))
            return false;
        ui_.ShowMessage(Tr("Neue Datenbank erzeugt !"));
    }
    {
        // The hourglass covers only the open; it ends before any upgrade messages appear.
        THourglass hourglass(ui_);
        ui_.ProcessEvents();
        if (!OpenShared()) {
            ShowOpenError();
            return false;
        }
    }
    if (!UpgradeTable(gridColumnsToAppend))
        return false;
    // A read-only table's index file is neither checked nor rebuilt, as a rebuild would need
    // writes.
    if (!table_.ReadOnly())
        IndexFilePruefen(table_, TCatalogueSchema::IndexDefinitions(),
                         QLatin1String(TCatalogueSchema::IndexFileName), programFolder_);
    return true;
}

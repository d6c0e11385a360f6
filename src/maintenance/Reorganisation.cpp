/*
 * Runs the reorganisation in a fixed order: confirm, store any pending edit, note the view, open
 * exclusively, pack, reopen shared, restore the view and rebuild the full-text index. A failed
 * exclusive open, pack or shared reopen ends with the table open shared again where possible, an
 * open-error message and false. A failed index rebuild still returns true.
 */
#include "maintenance/Reorganisation.h"

#include "catalogue/DatabaseUtils.h"
#include "fulltext/FullTextIndexer.h"
#include "maintenance/TableViewState.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsTable.h"

namespace {

const QString kTableName = QStringLiteral("DVD.ADT");

} // namespace

TReorganisation::TReorganisation(TAdsTable& table, const QString& programFolder, TUserInterface& ui,
                                 TFullTextIndexer* indexer)
    : table_(table), programFolder_(programFolder), ui_(ui), indexer_(indexer) {}

bool TReorganisation::OpenCatalogue(bool exclusive) {
    return TDatabaseUtils::OpenTable(table_, TTableType::ADT, programFolder_, false, exclusive, QString(), kTableName,
                                     ui_);
}

bool TReorganisation::Reorganisieren1Click() {
    if (!ui_.Confirm(Tr("Achtung, das Reorganisieren kann länger daueren, fortfahren ?")))
        return false;
    if (table_.Active())
        table_.CheckBrowseMode(); // a record being typed is stored, not dropped by the close (EAbort: refused)
    // Taken before the exclusive open, while the table still shows the user's index, filter and
    // record.
    const TTableViewState view(table_);
    ui_.SetHourglass(true);
    table_.DisableControls();
    bool packed = false;
    if (OpenCatalogue(true)) {
        try {
            table_.Pack();
            packed = true;
        } catch (const EMovarixError& error) {
            ui_.ErrorBox(QString(), error.Message());
        }
    }
    if (packed && OpenCatalogue(false)) {
        // false moves to the first record: packing renumbered the records, so the old number would
        // point elsewhere.
        view.Restore(table_, false);
        table_.EnableControls();
        bool indexed = true;
        if (indexer_) {
            try {
                indexed = indexer_->FTSCreateNew();
            } catch (const EMovarixError& error) {
                ui_.ErrorBox(QString(), error.Message());
                indexed = false;
            }
        }
        ui_.SetHourglass(false);
        // The table is packed even if indexing failed, so true is returned; only the "Fertig"
        // message is left out.
        if (indexed)
            ui_.ShowMessage(Tr("Fertig"));
        return true;
    }
    ui_.SetHourglass(false);
    // Reopens the table shared when it is closed or still exclusive. An unpacked table returns to
    // its old record; a packed one goes to the first.
    if (!table_.Active() || table_.Exclusive()) {
        if (OpenCatalogue(false))
            view.Restore(table_, !packed);
    }
    table_.EnableControls();
    ui_.ShowMessage(Tr("Fehler beim Öffnen von ") + programFolder_ + kTableName + QStringLiteral(" !"));
    return false;
}

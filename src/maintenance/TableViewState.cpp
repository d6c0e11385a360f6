/*
 * Remembers a table's index, filter, filter switch and record number while it is open, and applies
 * them to the table after it is reopened; Restore does nothing on a closed table.
 */
#include "maintenance/TableViewState.h"

#include "platform/MovarixError.h"
#include "store/AdsTable.h"

TTableViewState::TTableViewState(const TAdsTable& table) {
    if (!table.Active())
        return;
    indexName_ = table.IndexName();
    filter_ = table.Filter();
    filtered_ = table.Filtered();
    recno_ = table.RecNo();
}

void TTableViewState::Restore(TAdsTable& table, bool keepRecord) const {
    if (!table.Active())
        return;
    try {
        if (!indexName_.isEmpty())
            table.SetIndexName(indexName_);
        if (!filter_.isEmpty())
            table.SetFilter(filter_);
        table.SetFiltered(filtered_);
        // With keepRecord, the table returns to the old record, or to the first when that record
        // is gone. A record number of 0 or less leaves the position where the open put it.
        if (keepRecord && recno_ > 0 && !table.GotoRecNo(recno_))
            table.First();
        if (!keepRecord)
            table.First();
    } catch (const EMovarixError&) {
        // The view is a convenience; the table is open all the same.
    }
}

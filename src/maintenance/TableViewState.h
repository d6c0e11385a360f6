#pragma once
// TTableViewState: what a view of the catalogue table is (index tag, filter,
// current record), kept while the maintenance commands close and reopen the
// table, so that the window shows the same kind in the same order afterwards.
// Closing the table forgets all of it.

#include <QString>

class TAdsTable;

class TTableViewState {
public:
    explicit TTableViewState(const TAdsTable& table);
    // Puts the view back on the open table; the record only when keepRecord
    // (after a pack the record numbers have changed). Never throws: a tag
    // the reopened table lacks leaves natural order.
    void Restore(TAdsTable& table, bool keepRecord) const;

private:
    QString indexName_;
    QString filter_;
    bool filtered_ = false;
    qint64 recno_ = 0;
};

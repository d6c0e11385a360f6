/*
 * Presents the table's current view as a grid model with the columns of a TColumnList. recnos_
 * holds the record numbers of the view, one per row. Whole records are read lazily into the rows_
 * cache, and memo texts one at a time into memos_. ViewChanged reloads everything, and
 * RecordChanged drops only the current record's cached values. Edits go through setData: it moves
 * to the record, edits, posts, then forgets that record's cached values.
 */
#include "catalogue/GridModel.h"

#include "catalogue/FieldText.h"
#include "platform/MovarixError.h"
#include "store/AdsTable.h"


namespace {
// Cache capacities in cost units. Entries are inserted with the default cost of 1, so at most 512
// records and 1024 memo texts stay cached.
constexpr int kCachedRows = 512;
constexpr int kCachedMemos = 1024;
}

TGridModel::TGridModel(TAdsTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), rows_(kCachedRows), memos_(kCachedMemos) {
    // A new view (filter, order, reopen) invalidates the row list, the column mapping and both
    // caches. A change of one record only refreshes that row.
    connect(&table_, &TAdsTable::ViewChanged, this, &TGridModel::Reload);
    connect(&table_, &TAdsTable::RecordChanged, this, &TGridModel::RefreshCurrent);
    Reload();
}

void TGridModel::SetColumns(const QList<TColumnDef>& columns) {
    beginResetModel();
    columns_ = columns;
    MapColumnsToFields();
    endResetModel();
}

void TGridModel::MapColumnsToFields() {
    fieldOfColumn_.clear();
    for (const TColumnDef& column : columns_) {
        // A column whose field is missing, or any column while the table is closed, maps to -1 and
        // shows nothing.
        const TField* field = table_.Active() ? table_.FindField(column.field) : nullptr;
        fieldOfColumn_.push_back(field ? field->Index() : -1);
    }
}

void TGridModel::Reload() {
    beginResetModel();
    rows_.clear();
    memos_.clear();
    // A closed table gives no rows, so the grid is empty rather than reading from it.
    recnos_ = table_.Active() ? table_.ViewRecNos() : std::vector<qint64>();
    MapColumnsToFields();
    endResetModel();
}

void TGridModel::RefreshCurrent() {
    // With the table closed, recno 0 matches no row, so nothing is emitted.
    const qint64 recno = table_.Active() ? table_.RecNo() : 0;
    rows_.remove(recno);
    ForgetMemos(recno);
    const int row = RowOf(recno);
    if (row >= 0 && !columns_.isEmpty())
        emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
}

qint64 TGridModel::RecNoAt(int row) const {
    // 0 stands for no record; the callers test for it before reading.
    return row >= 0 && row < int(recnos_.size()) ? recnos_[size_t(row)] : 0;
}

int TGridModel::RowOf(qint64 recno) const {
    // A linear search over the view, run once per refresh or edit.
    for (size_t i = 0; i < recnos_.size(); ++i)
        if (recnos_[i] == recno)
            return int(i);
    return -1;
}

int TGridModel::ColumnOf(const QString& field) const {
    for (int i = 0; i < int(columns_.size()); ++i)
        if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TGridModel::IsMemoColumn(int column) const {
    const int field = FieldIndex(column);
    return field >= 0 && table_.Active() && table_.Fields(field).DataType() == TFieldType::Memo;
}

const TField* TGridModel::FieldAt(int column) const {
    const int field = FieldIndex(column);
    return field >= 0 && table_.Active() ? &table_.Fields(field) : nullptr;
}

int TGridModel::rowCount(const QModelIndex& parent) const {
    // The model is flat: no index has children.
    return parent.isValid() ? 0 : int(recnos_.size());
}

int TGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

int TGridModel::FieldIndex(int column) const {
    return column >= 0 && column < int(fieldOfColumn_.size()) ? fieldOfColumn_[size_t(column)] : -1;
}

const std::vector<QVariant>* TGridModel::Row(int row) const {
    const qint64 recno = RecNoAt(row);
    // A row outside the view reads nothing.
    if (recno == 0)
        return nullptr;
    if (!rows_.contains(recno)) {
        // The whole record is read once and then served from the cache for every column of the
        // row.
        rows_.insert(recno, new std::vector<QVariant>(table_.ReadRecord(recno))); // the cache owns it
    }
    return rows_.object(recno);
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !table_.Active())
        return QVariant();
    const int field = FieldIndex(index.column());
    if (field < 0)
        return QVariant();
    const TFieldDef& def = table_.Fields(field).Def();
    // Alignment is answered for every role-independent field type before the value is read, so
    // painting alignment needs no record read.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(table_.Fields(field).Alignment() | Qt::AlignVCenter);
    // Memo text is read alone through MemoText, not as part of the cached record.
    if (def.type == TFieldType::Memo)
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(MemoText(index.row(), field)) : QVariant();
    if (def.IsBlob()) {
        // Pictures are not read for painting; a grid shows a marker.
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("(Memo)")) : QVariant();
    }
    const std::vector<QVariant>* values = Row(index.row());
    if (!values || values->empty())
        return QVariant();
    const QVariant& value = (*values)[size_t(field)];
    // A logical field is shown only as a check box, with no text.
    if (def.type == TFieldType::Logical) {
        if (role == Qt::CheckStateRole)
            return value.toBool() ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    // An invalid value shows as empty text instead of no data.
    if (!value.isValid())
        return QString();
    // Dates and numbers in the program's language, as the pages show them.
    return TFieldText::Display(table_.Fields(field), value);
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < int(columns_.size()) ? QVariant(columns_[section].title) : QVariant();
    // The vertical header numbers rows from 1.
    return QVariant(section + 1);
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int field = FieldIndex(index.column());
    if (field < 0 || !table_.Active())
        return flags;
    const TField& f = table_.Fields(field);
    // Auto-increment, read-only and non-memo blob fields are selectable but not editable.
    if (f.DataType() == TFieldType::AutoInc || f.ReadOnly() || (f.IsBlob() && f.DataType() != TFieldType::Memo))
        return flags;
    return flags | (f.DataType() == TFieldType::Logical ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool TGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int field = FieldIndex(index.column());
    // Only cells that flags marks editable or checkable accept a change.
    if (!index.isValid() || field < 0 || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const qint64 recno = RecNoAt(index.row());
    // setData works on the table's current record, so the table is first moved to the row's
    // record.
    if (!table_.GotoRecNo(recno))
        return false;
    TField& target = table_.Fields(field);
    try {
        table_.Edit();
        if (role == Qt::CheckStateRole)
            target.SetAsBoolean(value.toInt() == Qt::Checked);
        else if (role == Qt::EditRole)
            TFieldText::Assign(target, value.toString(), columns_[index.column()].title);
        else
            return false;
        // Post runs only when the assignment succeeded; a thrown error skips it.
        table_.Post();
    } catch (const EAbort&) {
        // The record rules refused and have said why.
        if (table_.State() == TAdsTable::TState::Edit)
            table_.Cancel();
        return false;
    } catch (const EMovarixError& error) {
        if (table_.State() == TAdsTable::TState::Edit)
            table_.Cancel();
        emit EditFailed(error.Message());
        return false;
    }
    // The stale cached values are dropped before dataChanged, so the repaint reads the posted
    // record.
    rows_.remove(recno);
    ForgetMemos(recno);
    emit dataChanged(index, index);
    return true;
}

QString TGridModel::MemoText(int row, int field) const {
    const qint64 recno = RecNoAt(row);
    if (recno == 0)
        return QString();
    // The current record's memo comes from its field, so the grid shows the value being edited
    // rather than a cached one.
    if (recno == table_.RecNo())
        return table_.Fields(field).AsString();
    const TMemoKey key(recno, field);
    if (const QString* text = memos_.object(key))
        return *text;
    std::vector<QVariant> values;
    // A failed read caches an empty text, so it is not read again until the record's memos are
    // forgotten.
    const QString text = table_.ReadFields(recno, {field}, values) ? table_.Fields(field).TextOf(values[0]) : QString();
    memos_.insert(key, new QString(text)); // the cache owns it
    return text;
}

void TGridModel::ForgetMemos(qint64 recno) {
    // Every mapped field of the record is removed, including -1 keys, which match no stored entry.
    for (int field : fieldOfColumn_)
        memos_.remove(TMemoKey(recno, field));
}

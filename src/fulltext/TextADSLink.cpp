/*
 * Implements the text link over the catalogue table. The lowest and highest record numbers are
 * read straight from the number tag, so the cursor is not moved. Walks run in record-number order
 * inside a batch that saves and restores the index, filter, current record and controls. Each
 * record's selected fields are fed to the word parser. ResolveFields caches the positions of the
 * configured fields and rebuilds them when the names or the table's fields change. Most operations
 * first call RequireActive, which raises TextDatasetClosed on a closed table.
 */
#include "fulltext/TextADSLink.h"

#include "fulltext/Quelvan.h"
#include "fulltext/WordParser.h"
#include "platform/Ansi.h"
#include "store/AdsTable.h"
#include "store/Field.h"

TrbTextADSLink::TrbTextADSLink(TAdsTable& table) : table_(table) {}

bool TrbTextADSLink::Active() const {
    return table_.Active();
}

void TrbTextADSLink::BeginReads() {
    if (table_.Active())
        table_.BeginReads();
}

void TrbTextADSLink::EndReads() {
    table_.EndReads();
}

void TrbTextADSLink::RequireActive() const {
    if (!table_.Active())
        EQuelvan::Raise(EQuelvan::TextDatasetClosed);
}

QStringList TrbTextADSLink::TableFieldNames() const {
    RequireActive();
    QStringList names;
    for (int i = 0; i < table_.FieldCount(); ++i)
        names << table_.Fields(i).FieldName();
    return names;
}

void TrbTextADSLink::PruneFieldNames() {
    RequireActive();
    QStringList kept;
    for (const QString& name : FieldNames())
        if (table_.FindField(name))
            kept << name;
    SetFieldNames(kept);
}

// The tag is matched to IndexFieldName without regard to case. An empty result means there is no
// such tag; callers then fall back to walking in natural order.
QString TrbTextADSLink::NumberTagName() const {
    for (const QString& tag : table_.IndexNames())
        if (tag.compare(IndexFieldName(), Qt::CaseInsensitive) == 0)
            return tag;
    return QString();
}

// Any pending edit is stored first, and controls are disabled before the filter and index change.
// The filter is switched off so the walk sees every record. If a switch throws, LeaveNumberOrder
// restores what was already changed and re-enables controls before the rethrow, so controls never
// stay disabled.
TrbTextADSLink::TSavedView TrbTextADSLink::EnterNumberOrder() {
    RequireActive();
    table_.CheckBrowseMode();
    TSavedView saved;
    saved.active = true;
    saved.indexName = table_.IndexName();
    saved.filtered = table_.Filtered();
    saved.recno = table_.RecNo();
    table_.DisableControls();
    try {
        if (saved.filtered)
            table_.SetFiltered(false);
        table_.SetIndexName(NumberTagName());
    } catch (...) {
        LeaveNumberOrder(saved);
        throw;
    }
    return saved;
}

void TrbTextADSLink::LeaveNumberOrder(const TSavedView& saved) {
    // If the table was closed meanwhile, there is no view left to restore, so only the controls
    // are re-enabled.
    if (!table_.Active()) {
        table_.EnableControls();
        return;
    }
    try {
        table_.SetIndexName(saved.indexName);
        if (saved.filtered)
            table_.SetFiltered(true);
        // A saved record number of 0 (no current record), or a record that can no longer be
        // reached, puts the cursor on the first record instead.
        if (saved.recno == 0 || !table_.GotoRecNo(saved.recno))
            table_.First();
    } catch (...) {
        table_.EnableControls();
        throw;
    }
    table_.EnableControls();
}

// Answers nullopt when the table has no records. It answers 0 when the order yields no record but
// records exist, or when the field cannot be read. Otherwise it answers the field's integer, read
// from the first or last record in tag order.
std::optional<int> TrbTextADSLink::ReadEnd(bool last) {
    RequireActive();
    // A pending edit is stored first, as a walk would store it.
    table_.CheckBrowseMode();
    TField* field = table_.FindField(IndexFieldName());
    // The end of record-number order is read from the tag (or the record
    // numbers) directly: the user's view is neither left nor rebuilt.
    qint64 recno = 0;
    if (field) {
        const QString tag = NumberTagName();
        recno = last ? table_.LastRecNo(tag) : table_.FirstRecNo(tag);
    }
    // Whether there is any record is asked only when the order has none (a
    // tag whose condition leaves every record out).
    if (recno == 0 && !table_.HasRecords())
        return std::nullopt;
    // Reached only when records exist, so an empty table that lacks the field answers nullopt
    // instead of raising.
    if (!field)
        EQuelvan::Raise(EQuelvan::MissingIndexFieldName);
    std::vector<QVariant> values;
    if (recno == 0 || !table_.ReadFields(recno, {field->Index()}, values))
        return 0; // what the field of no record reads as
    return field->IntegerOf(values.front());
}

std::optional<int> TrbTextADSLink::ReadMinIndex() {
    return ReadEnd(false);
}

std::optional<int> TrbTextADSLink::ReadMaxIndex() {
    return ReadEnd(true);
}

// Nested calls do nothing: only the outermost batch saves the view, so the first saved view is the
// one restored.
void TrbTextADSLink::BeginBatch() {
    if (batch_.active)
        return;
    batch_ = EnterNumberOrder();
}

void TrbTextADSLink::EndBatch() {
    if (!batch_.active)
        return;
    // batch_ is cleared before restoring, so the link is out of batch even if LeaveNumberOrder
    // throws.
    const TSavedView saved = batch_;
    batch_ = {};
    LeaveNumberOrder(saved);
}

void TrbTextADSLink::First() {
    RequireActive();
    table_.First();
}

void TrbTextADSLink::Next() {
    RequireActive();
    table_.Next();
}

void TrbTextADSLink::Last() {
    RequireActive();
    table_.Last();
}

bool TrbTextADSLink::Eof() const {
    RequireActive();
    // A record number of 0 means there is no current record, which also counts as the end.
    return table_.Eof() || table_.RecNo() == 0;
}

void TrbTextADSLink::LocateFrom(int value) {
    RequireActive();
    TField* field = table_.FindField(IndexFieldName());
    if (!field)
        EQuelvan::Raise(EQuelvan::MissingIndexFieldName);
    // This is a linear walk from the first record that stops on the first number not below value.
    // It relies on the batch's number order. For example, with numbers 3, 5 and 9 and value 6, it
    // stops on 9.
    for (table_.First(); !table_.Eof() && field->AsInteger() < value; table_.Next()) {
    }
}

std::vector<int> TrbTextADSLink::ExistingIndexValues(const std::vector<int>& values) {
    RequireActive();
    const QString tag = NumberTagName();
    // Without a number tag, it falls back to the base class's locate-and-compare walk.
    if (tag.isEmpty())
        return TrbTextLink::ExistingIndexValues(values);
    // A pending edit is stored first, as a walk would store it.
    table_.CheckBrowseMode();
    std::vector<int> existing;
    for (int value : values)
        if (table_.SeekRecNo(tag, {value}) != 0)
            existing.push_back(value);
    return existing;
}

void TrbTextADSLink::ForEachIndexValue(const std::function<void(int value)>& onValue) {
    RequireActive();
    // A pending edit is stored first, as a walk would store it.
    table_.CheckBrowseMode();
    TField* field = table_.FindField(IndexFieldName());
    if (!field) {
        // A walk asks for the number only when there is a record.
        if (table_.HasRecords())
            EQuelvan::Raise(EQuelvan::MissingIndexFieldName);
        return;
    }
    table_.ScanFields(NumberTagName(), {field->Index()},
                      [&](qint64, const std::vector<QVariant>& values) { onValue(field->IntegerOf(values.front())); });
}

int TrbTextADSLink::IndexValue() const {
    RequireActive();
    TField* field = table_.FindField(IndexFieldName());
    if (!field)
        EQuelvan::Raise(EQuelvan::MissingIndexFieldName);
    return field->AsInteger();
}

void TrbTextADSLink::ResolveFields() {
    const QStringList tableNames = TableFieldNames();
    // Both lists are compared, so renaming the configured fields or changing the table's structure
    // forces a rebuild. Names the table lacks are skipped, so fieldIndexes_ may be shorter than
    // FieldNames().
    if (resolvedFor_ == FieldNames() && resolvedTable_ == tableNames)
        return;
    fieldIndexes_.clear();
    for (const QString& name : FieldNames())
        if (TField* field = table_.FindField(name))
            fieldIndexes_.push_back(field->Index());
    resolvedFor_ = FieldNames();
    resolvedTable_ = tableNames;
}

void TrbTextADSLink::ProcessRecord(const TrbWordParser& parser, const TIndexWord& index) {
    RequireActive();
    ResolveFields();
    for (int fieldIndex : fieldIndexes_) {
        const TField& field = table_.Fields(fieldIndex);
        if (field.IsNull())
            continue;
        // Text and blob types are parsed for words, Raw is skipped, and any other type is turned
        // into its string, converted to ANSI bytes, and indexed as one word.
        switch (field.DataType()) {
        case TFieldType::Char:
        case TFieldType::Memo:
        case TFieldType::Image:
        case TFieldType::Binary:
            parser.ProcessText(field.AsBytes(), index);
            break;
        case TFieldType::Raw:
            break; // fixed bytes are not text
        default:
            parser.ProcessSingleWord(TAnsi::FromUnicode(field.AsString()), index);
            break;
        }
    }
    // Runs once the record's fields are parsed, with the record's number from IndexValue.
    CallAfterProcess(IndexValue());
}

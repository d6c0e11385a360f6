/*
 * Implements the words link on a TAdsTable. Open checks the named columns and binds them to
 * pointers. The build steps create, index and reopen the table, and the row methods pass cursor
 * moves and field writes on to the table. SplitRecord spreads a stored bit record over rbCount,
 * rbSize, rbBytes, an optional rbChar and rbBlob, and ReadRecord joins it back. The row methods
 * use the column pointers that LookUpColumns binds and Close clears, so Open must succeed first;
 * on a closed table RequireActive raises WordsDatasetClosed.
 */
#include "fulltext/WordsADSLink.h"

#include "fulltext/BitRecord.h"
#include "fulltext/CharCodec.h"
#include "fulltext/Quelvan.h"
#include "platform/Ansi.h"
#include "store/AdsTable.h"
#include "store/Field.h"

#include <QFile>

#include <algorithm>

namespace {

// Converts the stored bytes to a QString, because the table's key look-ups (FindKey, FindNearest)
// take text values.
QString TextOf(QByteArrayView bytes) {
    return TAnsi::ToUnicode(bytes.data(), bytes.size());
}

// Used for rbReverse: the word "WORD" gives "DROW".
QByteArray Reversed(QByteArrayView word) {
    QByteArray out = word.toByteArray();
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

TrbWordsADSLink::TrbWordsADSLink(TAdsTable& table) : table_(table) {}

// Builds name,type,size entries separated by semicolons, in the header's column order. With sizes
// 20, 5 and 28 and neither segment nor reverse column, it gives
// "rbWord,Char,20;rbCount,Integer,4;rbLike,Char,5;rbSize,Integer,4;rbBytes,Raw,28;rbBlob,Blob,9".
// It never creates rbChar.
QString TrbWordsADSLink::ColumnDefinition() const {
    QString def = QStringLiteral("rbWord,Char,%1;").arg(WordFieldSize());
    if (Segmented())
        def += QStringLiteral("rbSegment,ShortInt,2;");
    if (ReverseField())
        def += QStringLiteral("rbReverse,Char,%1;").arg(WordFieldSize());
    def += QStringLiteral("rbCount,Integer,4;");
    if (LikeFieldSize() > 0)
        def += QStringLiteral("rbLike,Char,%1;").arg(LikeFieldSize());
    def += QStringLiteral("rbSize,Integer,4;");
    if (BytesFieldSize() > 0)
        def += QStringLiteral("rbBytes,Raw,%1;").arg(BytesFieldSize());
    def += QStringLiteral("rbBlob,Blob,9");
    return def;
}

bool TrbWordsADSLink::Active() const {
    return table_.Active();
}

void TrbWordsADSLink::RequireActive() const {
    if (!table_.Active())
        EQuelvan::Raise(EQuelvan::WordsDatasetClosed);
}

void TrbWordsADSLink::Open() {
    if (table_.TableName().isEmpty())
        EQuelvan::Raise(EQuelvan::InvalidWordsDataSet);
    if (!table_.Active()) {
        // Errors of this engine pass unchanged; any other table-layer error from opening becomes
        // InvalidWordsDataSet.
        try {
            table_.Open();
        } catch (const EQuelvan&) {
            throw;
        } catch (const EMovarixError&) {
            // A file the table layer cannot open is no words table.
            EQuelvan::Raise(EQuelvan::InvalidWordsDataSet);
        }
    }
    // Columns are looked up even when the table was already open, so the pointers always belong to
    // the table now open.
    LookUpColumns();
    // The word index is selected only when it exists; otherwise the table stays in natural order
    // and FindWord falls back to scanning.
    if (HasIndex(WordIndexName))
        table_.SetIndexName(QLatin1String(WordIndexName));
}

void TrbWordsADSLink::Close() {
    // Dropping the column pointers keeps any later row access from reaching fields of a closed
    // table. The properties mark is reset because only PrepareBuild may set it.
    columns_ = {};
    propertiesRowAbsent_ = false;
    if (table_.Active())
        table_.Close();
}

void TrbWordsADSLink::LookUpColumns() {
    TColumns c;
    c.word = table_.FindField(QStringLiteral("rbWord"));
    c.segment = table_.FindField(QStringLiteral("rbSegment"));
    c.reverse = table_.FindField(QStringLiteral("rbReverse"));
    c.count = table_.FindField(QStringLiteral("rbCount"));
    c.like = table_.FindField(QStringLiteral("rbLike"));
    c.size = table_.FindField(QStringLiteral("rbSize"));
    c.bytes = table_.FindField(QStringLiteral("rbBytes"));
    c.chars = table_.FindField(QStringLiteral("rbChar"));
    c.blob = table_.FindField(QStringLiteral("rbBlob"));
    // rbBytes is optional, but when it is present it must be Raw, because record bytes are written
    // to it unchanged.
    const bool bytesUsable = !c.bytes || c.bytes->DataType() == TFieldType::Raw;
    // The table is closed before raising, so a failed Open leaves nothing active and no columns
    // bound.
    if (!c.word || !c.count || !c.size || !c.blob || !c.blob->IsBlob() || !bytesUsable) {
        table_.Close();
        EQuelvan::Raise(EQuelvan::InvalidWordsDataSet);
    }
    columns_ = c;
    // Segmentation is taken from the opened table and replaces any value set before.
    SetSegmented(c.segment != nullptr);
    bytesSize_ = c.bytes ? c.bytes->Size() : 0;
    charSize_ = c.chars ? c.chars->Size() : 0;
    // The build's link keeps the sizes it was given for the next table it
    // creates; the others report the table's.
    if (!SizesWritable())
        TakeSizes(c.word->Size(), c.like ? c.like->Size() : 0, bytesSize_, charSize_, c.reverse != nullptr);
}

bool TrbWordsADSLink::HasIndex(const char* name) const {
    // Index names are compared without case.
    return table_.IndexNames().contains(QLatin1String(name), Qt::CaseInsensitive);
}

QString TrbWordsADSLink::MemoFilePath() const {
    QString path = table_.FullPath();
    // Drops the last four characters (the extension, e.g. ".ADT"), so "FTS.ADT" gives "FTS.ADM".
    path.chop(4);
    return path + QStringLiteral(".ADM");
}

// ---------------------------------------------------------------- build steps

void TrbWordsADSLink::PrepareBuild() {
    // Closes first so that the Open below reopens the table with the exclusive flag set.
    Close();
    table_.SetExclusive(true);
    // CreateDataSet defaults to true: unless a parameter says otherwise, a build starts from an
    // empty table.
    const bool create = Params().Flag(TrbParams::CreateDataSet, true);
    if (create) {
        TAdsTable::DeleteTable(table_.FullPath());
        QFile::remove(MemoFilePath()); // a missing file counts as deleted
        TAdsTable::CreateTable(table_.FullPath(), ColumnDefinition(), /*durable*/ false);
    }
    Open();
    // Only a newly created table is known to lack the properties row; a reused table must still be
    // searched by WriteProperties.
    propertiesRowAbsent_ = create;
    if (Params().Flag(TrbParams::AddWordIndex, true) && Params().Flag(TrbParams::AddWordIndexAtStart, false))
        CreateWordIndex();
    // Rows are appended in natural order while building.
    table_.SetIndexName(QString());
}

void TrbWordsADSLink::CreateWordIndex() {
    if (HasIndex(WordIndexName))
        return;
    // In a segmented table the key is word then segment, so FindWord can seek a (word, segment)
    // pair.
    const QString key = Segmented() ? QStringLiteral("rbWord;rbSegment") : QStringLiteral("rbWord");
    table_.CreateIndex({QLatin1String(WordIndexName), key, QString(), true});
}

// Each index is skipped when it already exists, so the call can be repeated. rbLike is keyed on
// rbLike then rbWord, so rows sharing a sound-alike key come in word order.
void TrbWordsADSLink::AddIndexes() {
    RequireActive();
    if (Params().Flag(TrbParams::AddWordIndex, true))
        CreateWordIndex();
    if (columns_.like && Params().Flag(TrbParams::AddLikeIndex, true) && !HasIndex(LikeIndexName))
        table_.CreateIndex({QLatin1String(LikeIndexName), QStringLiteral("rbLike;rbWord"), QString(), false});
    if (columns_.reverse && Params().Flag(TrbParams::AddReverseIndex, true) && !HasIndex(ReverseIndexName))
        table_.CreateIndex({QLatin1String(ReverseIndexName), QStringLiteral("rbReverse"), QString(), false});
}

void TrbWordsADSLink::FinishBuild() {
    // The closing Open selects the word index again when it exists.
    Close();
    table_.SetExclusive(false);
    Open();
}

void TrbWordsADSLink::DiscardTable() {
    // Exclusive use is given up before the files are deleted, which leaves the link in its normal,
    // non-build state.
    Close();
    table_.SetExclusive(false);
    TAdsTable::DeleteTable(table_.FullPath());
    QFile::remove(MemoFilePath());
}

void TrbWordsADSLink::BeginWrites() {
    RequireActive();
    // Inside a transaction the indexer holds for the whole record update,
    // the writes join it: the indexer commits, or rolls back when the error
    // that ends the update reaches it.
    joined_ = table_.InTransaction();
    if (!joined_)
        table_.BeginTransaction();
}

void TrbWordsADSLink::EndWrites(bool commit) {
    // A joined transaction belongs to the caller, so only the flag is cleared and nothing is
    // committed here.
    if (joined_) {
        joined_ = false;
        return;
    }
    // With no transaction open, the call returns without doing anything.
    if (!table_.InTransaction())
        return;
    if (commit)
        table_.Commit();
    else
        table_.Rollback();
}

void TrbWordsADSLink::BeginReads() {
    if (table_.Active())
        table_.BeginReads();
}

void TrbWordsADSLink::EndReads() {
    table_.EndReads();
}

// ---------------------------------------------------------------- rows

void TrbWordsADSLink::SetIndexMode(TIndexMode mode) {
    RequireActive();
    // Word mode falls back to natural order when the word index is missing. Like and Reverse raise
    // instead, because they need both the column and its index.
    switch (mode) {
    case TIndexMode::Word:
        table_.SetIndexName(HasIndex(WordIndexName) ? QLatin1String(WordIndexName) : QString());
        break;
    case TIndexMode::Like:
        if (!columns_.like || !HasIndex(LikeIndexName))
            EQuelvan::Raise(EQuelvan::LikeNotAvailable);
        table_.SetIndexName(QLatin1String(LikeIndexName));
        break;
    case TIndexMode::Reverse:
        if (!columns_.reverse || !HasIndex(ReverseIndexName))
            EQuelvan::Raise(EQuelvan::ReverseNotAvailable);
        table_.SetIndexName(QLatin1String(ReverseIndexName));
        break;
    }
}

bool TrbWordsADSLink::FindWord(QByteArrayView word, int segment) {
    RequireActive();
    // Any other current index, or none, is switched to the word index; without that index the
    // lookup becomes a linear scan.
    if (table_.IndexName().compare(QLatin1String(WordIndexName), Qt::CaseInsensitive) != 0) {
        if (!HasIndex(WordIndexName))
            return ScanForWord(word, segment);
        table_.SetIndexName(QLatin1String(WordIndexName));
    }
    QVariantList key{TextOf(word)};
    // The segment joins the key only for a segmented table and segment >= 0. The word alone then
    // matches the first row of that word in word;segment order.
    if (columns_.segment && segment >= 0)
        key.append(segment);
    return table_.FindKey(key);
}

bool TrbWordsADSLink::ScanForWord(QByteArrayView word, int segment) {
    // Walks every row from First and compares the rbWord bytes. On a miss it goes back to the
    // starting record, but only when RecNo was positive; otherwise the cursor stays at Eof.
    const qint64 before = table_.RecNo();
    for (table_.First(); !table_.Eof(); table_.Next()) {
        if (Word() != word)
            continue;
        if (!columns_.segment || segment < 0 || Segment() == segment)
            return true;
    }
    if (before > 0)
        table_.GotoRecNo(before);
    return false;
}

void TrbWordsADSLink::FindPrefix(QByteArrayView prefix) {
    RequireActive();
    // Positions in whatever index SetIndexMode selected last.
    table_.FindNearest({TextOf(prefix)});
}

void TrbWordsADSLink::First() {
    RequireActive();
    table_.First();
}

void TrbWordsADSLink::Next() {
    RequireActive();
    table_.Next();
}

void TrbWordsADSLink::Prior() {
    RequireActive();
    table_.Prior();
}

bool TrbWordsADSLink::Eof() const {
    RequireActive();
    return table_.Eof();
}

void TrbWordsADSLink::Insert() {
    RequireActive();
    table_.Insert();
}

void TrbWordsADSLink::Edit() {
    RequireActive();
    table_.Edit();
}

void TrbWordsADSLink::Delete() {
    RequireActive();
    table_.Delete();
}

void TrbWordsADSLink::Cancel() {
    RequireActive();
    table_.Cancel();
}

void TrbWordsADSLink::Post() {
    RequireActive();
    // The state must be read before Post, because posting leaves insert state; it decides which
    // counter goes up.
    const bool inserting = table_.State() == TAdsTable::TState::Insert;
    table_.Post();
    inserting ? CountInsert() : CountEdit();
    CallAfterPost();
}

void TrbWordsADSLink::SetWord(QByteArrayView word) {
    RequireActive();
    columns_.word->SetAsBytes(word.toByteArray());
    // The reversed word is written along with the word, so callers never set rbReverse themselves.
    if (columns_.reverse)
        columns_.reverse->SetAsBytes(Reversed(word));
}

void TrbWordsADSLink::SetSegment(int segment) {
    RequireActive();
    if (columns_.segment)
        columns_.segment->SetAsInteger(segment);
}

void TrbWordsADSLink::SetLike(QByteArrayView key) {
    RequireActive();
    if (columns_.like)
        columns_.like->SetAsBytes(key.toByteArray());
}

// The first bytesSize_ bytes go to rbBytes, up to Capacity(charSize_) following bytes go to rbChar
// (text-coded), and the rest goes to rbBlob. rbCount comes from the record header, and rbSize
// holds the full length. For example, with bytesSize_ 28 a 10-byte record fills rbBytes with its
// 10 bytes plus 18 zero bytes. Without an rbBytes column, bytesSize_ is 0 and nothing goes there.
TrbWordsADSLink::TRowParts TrbWordsADSLink::SplitRecord(QByteArrayView stored) const {
    const TrbBitRecord::THeader header = TrbBitRecord::ReadHeader(stored);
    const qsizetype size = stored.size();
    const qsizetype inBytes = std::min<qsizetype>(size, bytesSize_);
    const qsizetype inChars = std::min<qsizetype>(size - inBytes, TrbCharCodec::Capacity(charSize_));
    TRowParts parts;
    parts.count = static_cast<int>(header.count);
    parts.size = static_cast<int>(size);
    if (columns_.bytes) {
        parts.bytes = stored.first(inBytes).toByteArray();
        parts.bytes.resize(bytesSize_, '\0');
    }
    if (columns_.chars)
        parts.chars = TrbCharCodec::Encode(stored.sliced(inBytes, inChars));
    // A shorter record than before leaves no stale blob behind.
    parts.blob = stored.sliced(inBytes + inChars).toByteArray();
    return parts;
}

// Fills the current row, which must be in insert or edit state; Post must follow to store it.
void TrbWordsADSLink::WriteRecord(QByteArrayView stored) {
    RequireActive();
    const TRowParts parts = SplitRecord(stored);
    columns_.count->SetAsInteger(parts.count);
    columns_.size->SetAsInteger(parts.size);
    if (columns_.bytes)
        columns_.bytes->SetAsBytes(parts.bytes);
    if (columns_.chars)
        columns_.chars->SetAsBytes(parts.chars);
    columns_.blob->SetAsBytes(parts.blob);
}

void TrbWordsADSLink::AppendRow(QByteArrayView word, int segment, QByteArrayView like, QByteArrayView stored) {
    RequireActive();
    // The values PostRow's setters put into a freshly inserted record.
    const TRowParts parts = SplitRecord(stored);
    // The values are placed by field index, so the vector follows the table's field order. Fields
    // not set stay as null QVariants.
    rowValues_.assign(size_t(table_.FieldCount()), QVariant());
    const auto put = [this](TField* field, const QVariant& value) {
        if (field)
            rowValues_[field->Index()] = value;
    };
    const QByteArray wordBytes = word.toByteArray();
    put(columns_.word, columns_.word->ValueOfBytes(wordBytes));
    if (columns_.reverse)
        put(columns_.reverse, columns_.reverse->ValueOfBytes(Reversed(word)));
    // put skips the segment when the table has no rbSegment column.
    put(columns_.segment, segment);
    if (columns_.like)
        put(columns_.like, columns_.like->ValueOfBytes(like.toByteArray()));
    put(columns_.count, parts.count);
    put(columns_.size, parts.size);
    if (columns_.bytes)
        put(columns_.bytes, columns_.bytes->ValueOfBytes(parts.bytes));
    if (columns_.chars)
        put(columns_.chars, columns_.chars->ValueOfBytes(parts.chars));
    put(columns_.blob, columns_.blob->ValueOfBytes(parts.blob));
    table_.AppendRecord(rowValues_);
    // Counts the row as an insert and fires the after-post event, as Post does for PostRow.
    CountInsert();
    CallAfterPost();
}

QByteArray TrbWordsADSLink::Word() const {
    RequireActive();
    return columns_.word->AsBytes();
}

int TrbWordsADSLink::Segment() const {
    RequireActive();
    return columns_.segment ? columns_.segment->AsInteger() : 0;
}

int TrbWordsADSLink::Count() const {
    RequireActive();
    return columns_.count->AsInteger();
}

int TrbWordsADSLink::Size() const {
    RequireActive();
    return columns_.size->AsInteger();
}

QByteArray TrbWordsADSLink::ReadRecord(qsizetype capacity) const {
    RequireActive();
    const int size = columns_.size->AsInteger();
    const QByteArray bytes = columns_.bytes ? columns_.bytes->AsBytes() : QByteArray();
    const QByteArray blob = columns_.blob->AsBytes();
    // Without rbChar, JoinFromRow reassembles the record from rbBytes and the blob, checking it
    // against `capacity`.
    if (!columns_.chars)
        return TrbBitRecord::JoinFromRow(size, bytes, blob, bytesSize_, capacity);
    // With an "rbChar" column the record is rbBytes, then the decoded
    // characters, then the blob.
    const int charCapacity = TrbCharCodec::Capacity(charSize_);
    // Both values are clamped to be non-negative. For example, size 100 with bytesSize_ 28 and a
    // char capacity of 48 gives inBytes 28 and inChars 48, leaving 24 bytes in the blob.
    const int inBytes = std::min(std::max(size, 0), bytesSize_);
    const int inChars = std::min(std::max(size - inBytes, 0), charCapacity);
    const QByteArray chars = TrbCharCodec::Decode(columns_.chars->AsBytes());
    // Decoded text shorter than the characters the size calls for means the row is inconsistent.
    if (chars.size() < inChars)
        EQuelvan::Raise(EQuelvan::InvalidBlockSize);
    QByteArray front = bytes.first(std::min<qsizetype>(bytes.size(), inBytes));
    // Padding to bytesSize_ puts the characters at the same offset SplitRecord took them from.
    front.resize(bytesSize_, '\0');
    front.append(chars.first(inChars));
    // The characters act as a longer "rbBytes" column.
    return TrbBitRecord::JoinFromRow(size, front, blob, bytesSize_ + inChars, capacity);
}

// ---------------------------------------------------------------- properties

TrbIndexProperties TrbWordsADSLink::ReadProperties(std::optional<int>* minIndex) {
    RequireActive();
    // The properties row is always looked up under segment 0.
    if (!FindWord(PropertiesWord(), 0))
        EQuelvan::Raise(EQuelvan::PropertiesNotFound);
    const TrbIndexProperties properties = TrbPropertiesBlock::Read(columns_.blob->AsBytes());
    if (minIndex) {
        // A NULL rbCount means the table does not record the lowest record number, so the caller
        // gets an empty optional.
        if (columns_.count->IsNull())
            minIndex->reset();
        else
            *minIndex = columns_.count->AsInteger();
    }
    return properties;
}

void TrbWordsADSLink::WriteProperties(const TrbIndexProperties& properties, std::optional<int> minIndex) {
    RequireActive();
    // When the build created the table, the search is skipped and a new row is inserted directly.
    if (!propertiesRowAbsent_ && FindWord(PropertiesWord(), 0)) {
        table_.Edit();
    } else {
        table_.Insert();
        SetWord(PropertiesWord());
        SetSegment(0);
    }
    if (minIndex)
        columns_.count->SetAsInteger(*minIndex);
    else
        columns_.count->Clear();
    // rbSize 0 marks the row as carrying no bit record; the block goes into rbBlob alone.
    columns_.size->SetAsInteger(0);
    columns_.blob->SetAsBytes(TrbPropertiesBlock::Write(properties));
    Post();
    // From now on the row exists, so later saves find and edit it.
    propertiesRowAbsent_ = false;
}

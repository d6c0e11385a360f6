/*
 * Implements the update engine's steps on the words table. Each public event brackets its work
 * with BeginStep, which checks the cache and links, opens the words table and reads the properties
 * row when needed, and EndStep, which clears the Updating state bit on success and on failure
 * alike. LocateRecord turns the current record number into a segment and a bit, SwitchSegment
 * writes out and drops the cached rows when that segment changes, and ChangeWordBit loads, changes
 * and writes or deletes one word's row. The capture steps fill wordSet_ with marks that the apply
 * steps then turn into bit changes, run through InOneTransaction.
 */
#include "fulltext/Update.h"

#include "fulltext/BitRecord.h"
#include "fulltext/EngineListener.h"
#include "fulltext/EngineState.h"
#include "fulltext/PropertiesBlock.h"
#include "fulltext/Quelvan.h"
#include "fulltext/SoundAlike.h"
#include "fulltext/TextLink.h"
#include "fulltext/WordsLink.h"

#include <algorithm>

namespace {

// Passed to the cache's Resize at the start of every step.
constexpr int kUpdateBuckets = 5000;
// LocateRecord raises InvalidParameter for any segment above this.
constexpr int kMaxSegmentNumber = 32767; // "rbSegment" is a 16-bit column

} // namespace

TrbUpdate::TrbUpdate() = default;
TrbUpdate::~TrbUpdate() = default;

// The listener hears only real changes, with the new state first and the previous one second.
void TrbUpdate::SetState(int state) {
    if (state == state_)
        return;
    const int previous = state_;
    state_ = state;
    if (listener_)
        listener_->StateChanged(state_, previous);
}

// Only turning delayed writes off writes the pending rows, and only while the words table is open;
// turning them on writes nothing.
void TrbUpdate::SetDelayedWrites(bool value) {
    if (delayedWrites_ && !value && cache_ && wordsLink_ && wordsLink_->Active())
        WriteChanges();
    delayedWrites_ = value;
}

// ---------------------------------------------------------------- steps

void TrbUpdate::BeginStep() {
    // These checks come before the Updating bit is set, so a missing part raises without a state
    // change; failures after it go through the catch, which clears the bit again before
    // rethrowing.
    if (!cache_)
        EQuelvan::Raise(EQuelvan::CacheNotAssigned);
    if (!textLink_)
        EQuelvan::Raise(EQuelvan::TextLinkNotAssigned);
    if (!wordsLink_)
        EQuelvan::Raise(EQuelvan::WordsLinkNotAssigned);
    SetState(state_ | TrbEngineState::Updating);
    try {
        if (!textLink_->Active())
            EQuelvan::Raise(EQuelvan::TextDatasetClosed);
        if (!wordsLink_->Active())
            wordsLink_->Open();
        if (!wordsLink_->PropertiesRead())
            ReadProperties();
        cache_->Resize(kUpdateBuckets);
    } catch (...) {
        EndStep();
        throw;
    }
}

void TrbUpdate::EndStep() {
    SetState(state_ & ~TrbEngineState::Updating);
}

void TrbUpdate::ReadProperties() {
    // Receives the lowest record number stored with the index, or nullopt when there is none; it
    // is pinned on the text link below.
    std::optional<int> minIndex;
    const TrbIndexProperties properties = wordsLink_->ReadProperties(&minIndex);
    // A segment size of 0 passes this check (0 % 16 is 0) and means unsegmented; 20 fails it.
    if (properties.segmentSize < 0 || properties.segmentSize % 16 != 0 || properties.fieldNames.isEmpty())
        EQuelvan::Raise(EQuelvan::PropertiesNotFound); // not a block a build wrote
    parser_.SetMinWordLen(properties.minWordLen);
    parser_.SetOmitList(properties.omitList);
    parser_.SetWordDelims(properties.wordDelims);
    parser_.SetWordFieldSize(wordsLink_->WordFieldSize());
    if (segmentSize_ != properties.segmentSize) {
        // Cached rows belong to the old segmentation.
        WriteChanges();
        cache_->Clear();
        currentSegment_ = -1;
    }
    segmentSize_ = properties.segmentSize;
    properties_ = properties;
    textLink_->SetFieldNames(properties.fieldNames);
    if (!properties.indexFieldName.isEmpty())
        textLink_->SetIndexFieldName(properties.indexFieldName);
    // With no stored number this unpins an earlier pin, so FixMinIndex fixes the number when the
    // first record is indexed.
    textLink_->PinMinIndex(minIndex);
    wordsLink_->SetPropertiesRead(true);
    // The stop words are those of the index just read (a rebuild may have
    // changed them); marks of a step in progress stay.
    for (auto it = wordSet_.begin(); it != wordSet_.end();)
        it = it.value() == MarkNone ? wordSet_.erase(it) : std::next(it);
    EnterOmitWords();
}

void TrbUpdate::EnterOmitWords() {
    // Keys are folded so that they match the parser's folded words; insert replaces any existing
    // mark, so an omit word marked by a step in progress becomes a stop word.
    for (const QByteArray& word : parser_.OmitList())
        wordSet_.insert(TrbWordParser::Fold(word), MarkNone);
}

// The set only grows; the cache is told the current size on every call.
void TrbUpdate::EnsureBits(int bits) {
    if (bits > bits_.Size())
        bits_.Resize(bits);
    cache_->SetWorkingBits(bits_.Size());
}

// Example: the catalogue's lowest number is now 12 and a new record has 7, so 7 is written to the
// properties row and pinned. ResetIndexes makes MinIndex read the table again instead of a cached
// value.
void TrbUpdate::FixMinIndex(int value) {
    if (textLink_->MinIndexPinned())
        return;
    // The lowest number the catalogue holds now, not a remembered one.
    textLink_->ResetIndexes();
    const int lowest = std::min(textLink_->MinIndex(), value);
    wordsLink_->WriteProperties(properties_, lowest);
    textLink_->PinMinIndex(lowest);
}

// On failure the word set goes back to this copy, and EndWrites(false) is tried even when the
// commit itself threw.
template <typename TStep> void TrbUpdate::InOneTransaction(TStep step) {
    const QHash<QByteArray, int> wordSetBefore = wordSet_;
    wordsLink_->BeginWrites();
    try {
        step();
        wordsLink_->EndWrites(true);
    } catch (...) {
        try {
            wordsLink_->EndWrites(false);
        } catch (...) {
            // The rollback of a failed commit: the table keeps its old rows.
        }
        // Cached rows may hold changes the rollback undid.
        cache_->Clear();
        currentSegment_ = -1;
        wordSet_ = wordSetBefore;
        throw;
    }
}

// Example: MinIndex 100, segment size 1024, value 2150 gives position 2050, segment 2 and bit 2050
// - 2048 = 2; unsegmented, the segment is 0 and the bit is the position. The range is computed in
// 64 bits so that a MaxIndex near the int limit cannot overflow.
void TrbUpdate::LocateRecord() {
    const int value = textLink_->IndexValue();
    const int minIndex = textLink_->MinIndex();
    if (value < minIndex)
        EQuelvan::Raise(EQuelvan::DictionaryInvalidated);
    textLink_->RaiseMaxIndex(value);
    const qint64 range = qint64(textLink_->MaxIndex()) - minIndex + 1;
    const qint64 position = qint64(value) - minIndex;
    const int segment = Segmented() ? int(position / segmentSize_) : 0;
    if (segment > kMaxSegmentNumber)
        EQuelvan::Raise(EQuelvan::InvalidParameter);
    // Example: MaxIndex 5000 with MinIndex 100 gives a range of 4901, so a segment size of 1024
    // asks for 1024 bits.
    EnsureBits(int(Segmented() ? std::min<qint64>(range, segmentSize_) : std::min<qint64>(range, TrbBitSet::MaxSize)));
    recordValue_ = value;
    segment_ = segment;
    bit_ = int(position - qint64(segment) * (Segmented() ? segmentSize_ : 0));
}

void TrbUpdate::SwitchSegment() {
    if (segment_ == currentSegment_)
        return;
    WriteChanges();
    cache_->Clear();
    currentSegment_ = segment_;
}

// Only stop words are left afterwards.
void TrbUpdate::DropMarkedWords() {
    for (auto it = wordSet_.begin(); it != wordSet_.end();)
        it = it.value() != MarkNone ? wordSet_.erase(it) : std::next(it);
}

// ---------------------------------------------------------------- events

void TrbUpdate::PrepareInsert() {
    // The words of an insert are handled in ApplyRecord.
    phase_ = TPhase::InsertPending;
}

// Marks the words of the current record as its old words.
void TrbUpdate::CaptureCurrentWords() {
    // FixMinIndex runs before LocateRecord so that the position is taken from the fixed lowest
    // number. Only words not already in the set get MarkOld, so stop words keep MarkNone; the
    // words table is not touched here.
    BeginStep();
    try {
        FixMinIndex(textLink_->IndexValue());
        LocateRecord();
        DropMarkedWords();
        textLink_->ProcessRecord(parser_, [this](const QByteArray& word) {
            if (!wordSet_.contains(word))
                wordSet_.insert(word, MarkOld);
        });
    } catch (...) {
        EndStep();
        throw;
    }
    EndStep();
}

void TrbUpdate::CaptureOldText() {
    phase_ = TPhase::OldTextCaptured;
    CaptureCurrentWords();
}

void TrbUpdate::CaptureDelete() {
    // A delete during an edit keeps the edit's phase, and ApplyDelete then does nothing.
    if (phase_ == TPhase::OldTextCaptured)
        return;
    phase_ = TPhase::DeleteCaptured;
    CaptureCurrentWords();
}

void TrbUpdate::ApplyRecord() {
    BeginStep();
    try {
        // On failure phase_ stays as the step left it (ApplyingEdit after an edit) and the word
        // set is restored, so a repeated ApplyRecord runs the same comparison again.
        InOneTransaction([this] { ApplyRecordWords(); });
    } catch (...) {
        EndStep();
        throw;
    }
    phase_ = TPhase::Idle;
    EndStep();
}

void TrbUpdate::ApplyRecordWords() {
    FixMinIndex(textLink_->IndexValue());
    LocateRecord();
    SwitchSegment();
    if (phase_ == TPhase::OldTextCaptured)
        phase_ = TPhase::ApplyingEdit;
    // In the Idle and DeleteCaptured phases the handler below ignores every word, so the step only
    // locates the record.
    if (phase_ != TPhase::ApplyingEdit)
        DropMarkedWords();
    const TPhase phase = phase_;
    textLink_->ProcessRecord(parser_, [this, phase](const QByteArray& word) {
        if (phase != TPhase::ApplyingEdit && phase != TPhase::InsertPending)
            return;
        auto it = wordSet_.find(word);
        // A word already present is a stop word, a repeat within the new text, or (during an edit)
        // an old word that stays; none of these changes a bit.
        if (it != wordSet_.end()) {
            if (phase == TPhase::ApplyingEdit && it.value() != MarkNone)
                it.value() = MarkNew; // in the old text and in the new one: no change
            return;
        }
        wordSet_.insert(word, MarkNew);
        ChangeWordBit(word, true);
    });
    // Words still marked old were not in the new text. They are collected first because the hash
    // cannot be changed while it is being iterated.
    if (phase_ == TPhase::ApplyingEdit) {
        QList<QByteArray> gone;
        for (auto it = wordSet_.cbegin(); it != wordSet_.cend(); ++it)
            if (it.value() == MarkOld)
                gone << it.key();
        for (const QByteArray& word : gone) {
            wordSet_.remove(word);
            ChangeWordBit(word, false);
        }
    }
}

// recordValue_, segment_ and bit_ come from the LocateRecord of CaptureDelete.
void TrbUpdate::ApplyDelete() {
    if (phase_ != TPhase::DeleteCaptured)
        return;
    BeginStep();
    try {
        // The position of a record is its number minus the lowest number;
        // removing that lowest record would shift every position unless the
        // index fixed it when it was built.
        if (recordValue_ == textLink_->MinIndex() && !textLink_->MinIndexPinned())
            EQuelvan::Raise(EQuelvan::DictionaryInvalidated);
        InOneTransaction([this] {
            SwitchSegment();
            QList<QByteArray> gone;
            for (auto it = wordSet_.cbegin(); it != wordSet_.cend(); ++it)
                if (it.value() == MarkOld)
                    gone << it.key();
            for (const QByteArray& word : gone) {
                wordSet_.remove(word);
                ChangeWordBit(word, false);
            }
        });
    } catch (...) {
        EndStep();
        throw;
    }
    phase_ = TPhase::Idle;
    EndStep();
}

// BeginStep reads the properties again because the flag is cleared first.
void TrbUpdate::Refresh() {
    if (wordsLink_)
        wordsLink_->SetPropertiesRead(false);
    BeginStep();
    EndStep();
}

void TrbUpdate::Reset() {
    if (cache_ && wordsLink_ && wordsLink_->Active()) {
        try {
            WriteChanges();
        } catch (...) {
            // The reset goes on: it is what recovers from a failed step.
        }
    }
    if (cache_)
        cache_->Clear();
    bits_ = TrbBitSet();
    currentSegment_ = -1;
    if (textLink_) {
        textLink_->ResetIndexes();
        textLink_->PinMinIndex(std::nullopt);
    }
    if (wordsLink_)
        wordsLink_->SetPropertiesRead(false);
}

// Rows are written but kept in the cache; an exception from WriteWord stops the walk and reaches
// the caller.
void TrbUpdate::WriteChanges() {
    if (!cache_ || !wordsLink_)
        return;
    cache_->Iterate(
        [this](const QByteArray& word, TrbCache::TRecord* record, bool&) {
            if (record && record->unwritten)
                WriteWord(word, *record);
            return true;
        },
        /*clear*/ false);
}

void TrbUpdate::FlushCache() {
    WriteChanges();
    if (cache_)
        cache_->Clear();
    currentSegment_ = -1;
}

// ---------------------------------------------------------------- rows

void TrbUpdate::LoadRow(const QByteArray& word, TrbCache::TRecord& record) {
    (void)word;
    // Reads the row the words link is on, so FindWord must have found it first.
    const QByteArray stored = wordsLink_->ReadRecord();
    const TrbBitRecord::THeader header = TrbBitRecord::ReadHeader(stored);
    // A row may hold bits of records above the current range (records
    // deleted at the top): the working size grows to take them, within the
    // segment.
    qint64 needed = header.compressed ? qint64(header.last) + 1 : qint64(header.size - 8) * 8;
    const qint64 limit = Segmented() ? segmentSize_ : qint64(TrbBitSet::MaxSize);
    if (header.compressed && needed > limit)
        EQuelvan::Raise(EQuelvan::DecompressBufferTooSmall);
    needed = std::min(needed, limit);
    if (needed > bits_.Size())
        EnsureBits(int(needed));
    if (record.bits.Size() != bits_.Size())
        record.bits.Resize(bits_.Size());
    TrbBitRecord::Decompress(stored, record.bits);
}

// Current edits the row the link is on, Missing inserts one with its sound-alike key, segment and
// word, and Unknown looks the row up first. A failure cancels the edit, ignores errors of the
// cancel and rethrows with the record still unwritten.
void TrbUpdate::WriteWord(const QByteArray& word, TrbCache::TRecord& record, TRowKnown known) {
    const QByteArray stored = TrbCache::StoredForm(record);
    try {
        if (known == TRowKnown::Current ||
            (known == TRowKnown::Unknown && wordsLink_->FindWord(word, currentSegment_))) {
            wordsLink_->Edit();
        } else {
            wordsLink_->Insert();
            wordsLink_->SetLike(TrbSoundAlike::Key(word));
            wordsLink_->SetSegment(currentSegment_);
            wordsLink_->SetWord(word);
        }
        wordsLink_->WriteRecord(stored);
        wordsLink_->Post();
    } catch (...) {
        try {
            wordsLink_->Cancel();
        } catch (...) {
        }
        throw;
    }
    record.unwritten = false;
    if (listener_)
        listener_->RowPosted();
}

void TrbUpdate::ChangeWordBit(const QByteArray& word, bool set) {
    // The memory check runs first, so rows it evicts are written before this word's record is
    // looked up.
    cache_->MemoryCheck(TrbCache::TEngineKind::Update,
                        [this](const QByteArray& evicted, TrbCache::TRecord& record) { WriteWord(evicted, record); });
    if (wordSet_.value(word, -1) == MarkNone)
        return; // a stop word
    const TrbCache::TLookup found = cache_->LookUpForChange(word, TrbCache::NoSeenMark, true);
    // Other lookup outcomes change nothing.
    if (found.found != TrbCache::TFound::Working)
        return;
    TrbCache::TRecord& record = *found.record;
    bool rowFound = false;
    if (found.isNew) {
        try {
            rowFound = wordsLink_->FindWord(word, currentSegment_);
            if (rowFound)
                LoadRow(word, record);
        } catch (...) {
            // A row that cannot be read stays as it is; the cache forgets it.
            cache_->Remove(word);
            throw;
        }
        // The row was never stored and the bit is being cleared, so there is nothing to change.
        if (!rowFound && !set) {
            // Nothing stored, nothing to clear (the record was never indexed
            // under this word).
            cache_->Remove(word);
            return;
        }
    }
    // A record sized before the bit set grew is widened to the current size.
    if (bit_ >= record.bits.Size())
        record.bits.Resize(bits_.Size());
    record.bits.Assign(bit_, set);
    // With no bit left the row is deleted; a row already in the cache is looked up again so that
    // the link is on it.
    if (record.bits.First() < 0) {
        cache_->Remove(word);
        if (found.isNew ? rowFound : wordsLink_->FindWord(word, currentSegment_))
            wordsLink_->Delete();
        return;
    }
    if (delayedWrites_) {
        record.unwritten = true;
        return;
    }
    try {
        // A row looked up just now need not be looked up again: the link is
        // still on it (or it is known to be missing).
        const TRowKnown known =
            !found.isNew ? TRowKnown::Unknown : rowFound ? TRowKnown::Current : TRowKnown::Missing;
        WriteWord(word, record, known);
    } catch (...) {
        // Kept as unwritten, the change is written by a later flush.
        record.unwritten = true;
        throw;
    }
}

/*
 * Builds the full-text index in one pass over the catalogue. Start checks the links and the cache,
 * and BuildIndex prepares the words table and a bit set one segment wide. Run walks the records in
 * index order and sets each word's bit for the record's position; at each segment boundary
 * WriteCacheOut turns the cached words into rows. A build that completes saves its properties and
 * adds the word indexes. A cancelled or failed one discards the table and restores the cache's
 * memory limit; every state change goes through SetState, so the listener sees each transition.
 */
#include "fulltext/Make.h"

#include "fulltext/Cache.h"
#include "fulltext/EngineListener.h"
#include "fulltext/EngineState.h"
#include "fulltext/PropertiesBlock.h"
#include "fulltext/Quelvan.h"
#include "fulltext/SoundAlike.h"
#include "fulltext/TextLink.h"
#include "fulltext/WordsLink.h"

#include <algorithm>

namespace {

// Bucket counts handed to the cache's Reset when a build starts.
constexpr int kBuildBuckets = 10000;
constexpr int kMaxBuckets = 50000;

} // namespace

TrbMake::TrbMake() = default;
TrbMake::~TrbMake() = default;

void TrbMake::SetSegmentSize(int value) {
    // Rounds up to a multiple of 16, so 1000 gives (1000 + 15) / 16 * 16 = 1008; the upper bound
    // keeps value + 15 within int.
    if (value <= 0 || value > 2147483632)
        segmentSize_ = Unsegmented;
    else
        segmentSize_ = (value + 15) / 16 * 16;
}

void TrbMake::SetFirstSegment(int value) {
    // A value above the current last segment is silently ignored, so widening the range upward
    // needs SetLastSegment first.
    if (value >= 0 && value <= lastSegment_ && value <= MaxLastSegment)
        firstSegment_ = value;
}

void TrbMake::SetLastSegment(int value) {
    // A value below the current first segment is silently ignored.
    if (value >= firstSegment_ && value <= MaxLastSegment)
        lastSegment_ = value;
}

void TrbMake::SetState(int state) {
    // An unchanged state reaches no listener, so StateChanged always reports a real transition.
    if (state == state_)
        return;
    const int previous = state_;
    state_ = state;
    if (listener_)
        listener_->StateChanged(state_, previous);
}

void TrbMake::RequestCancel() {
    SwitchOn(TrbEngineState::CancelRequested);
    // The parser is told as well, so a record being parsed stops early rather than at the next
    // loop check.
    parser_.SetStopRequested(true);
}

bool TrbMake::CancelRequested() const {
    return (state_ & TrbEngineState::CancelRequested) != 0;
}

void TrbMake::EnterOmitWords() {
    for (const QByteArray& word : parser_.OmitList())
        cache_->AddOmitWord(TrbWordParser::Fold(word)); // duplicates are ignored
}

void TrbMake::Start() {
    // A new build starts from exactly "active": a cancel left over from an
    // earlier run is gone.
    SetState(TrbEngineState::Active);
    parser_.SetStopRequested(false);
    // A cache is required unless the parameter is switched off; only after every check passes is a
    // private cache created for the build.
    if (!cache_ && params_.Flag(TrbParams::CacheRequired, true))
        EQuelvan::Raise(EQuelvan::CacheNotAssigned);
    if (!textLink_)
        EQuelvan::Raise(EQuelvan::TextLinkNotAssigned);
    if (!wordsLink_)
        EQuelvan::Raise(EQuelvan::WordsLinkNotAssigned);
    if (textLink_->FieldNames().isEmpty())
        EQuelvan::Raise(EQuelvan::NoFieldNamesSpecified);
    if (!textLink_->Active())
        EQuelvan::Raise(EQuelvan::TextDatasetClosed);
    if (!cache_) {
        ownCache_ = std::make_unique<TrbCache>();
        cache_ = ownCache_.get();
    }
}

void TrbMake::BuildIndex() {
    recordsProcessed_ = 0;
    try {
        Start();
    } catch (...) {
        SetState(0);
        throw;
    }
    // Saved because the build may raise the cache's memory limit; it is put back on every exit.
    const qint64 configuredLimit = cache_->MemoryLimitBytes();
    bool tableTouched = false;
    bool batchOpen = false;
    try {
        wordsLink_->SetSegmented(Segmented());
        wordsLink_->ResetCounters();
        // Set before PrepareBuild, so that a failure inside it still discards the table.
        tableTouched = true;
        wordsLink_->PrepareBuild();
        parser_.SetWordFieldSize(wordsLink_->WordFieldSize());

        textLink_->ResetIndexes();
        textLink_->PinMinIndex(std::nullopt);
        textLink_->PruneFieldNames();
        textLink_->BeginBatch();
        batchOpen = true;
        minIndex_ = textLink_->MinIndex();
        maxIndex_ = textLink_->MaxIndex();
        // For records 5..2004 the range is 2000, so the bit set holds min(2000, 1008) = 1008 bits
        // with segments of 1008; an empty catalogue (max < min) gives 0 bits.
        const qint64 range = qint64(maxIndex_) - minIndex_ + 1;
        bits_ = TrbBitSet(int(std::clamp<qint64>(range, 0, segmentSize_)));
        cache_->Reset(kBuildBuckets, kMaxBuckets);
        cache_->SetWorkingBits(bits_.Size());

        Run();

        SwitchOff(TrbEngineState::Active);
        const bool cancelled = CancelRequested();
        // Only a completed build writes properties, and it does so before the batch on the
        // catalogue ends.
        if (!cancelled)
            SaveProperties();
        batchOpen = false;
        textLink_->EndBatch();
        if (cancelled) {
            wordsLink_->DiscardTable();
        } else {
            SwitchOn(TrbEngineState::Indexing);
            wordsLink_->AddIndexes();
            SwitchOff(TrbEngineState::Indexing);
            wordsLink_->FinishBuild();
        }
    } catch (...) {
        // Leave the catalogue as it was and no half-built index behind.
        cache_->Clear();
        cache_->SetMemoryLimitBytes(configuredLimit);
        if (batchOpen) {
            try {
                textLink_->EndBatch();
            } catch (...) {
            }
        }
        if (tableTouched) {
            try {
                wordsLink_->EndWrites(false);
                wordsLink_->DiscardTable();
            } catch (...) {
            }
        }
        SetState(0);
        throw;
    }
    cache_->Clear();
    // The limit a build raised is for that build only.
    cache_->SetMemoryLimitBytes(configuredLimit);
    // Keeps only the cancel bit, so the caller can still tell that the build was cancelled.
    SetState(state_ & TrbEngineState::CancelRequested);
}

void TrbMake::Run() {
    SwitchOn(TrbEngineState::Building);
    EnterOmitWords();
    // The cache already holds the omit words, so a segment has words to write only when the count
    // rises above this.
    const int omitEntries = cache_->WordCount();
    textLink_->First();
    // Skipping to a first segment: with minIndex 1, firstSegment 2 and size 1008, the walk starts
    // at 1 + 2 * 1008 = 2017.
    if (Segmented() && firstSegment_ > 0)
        textLink_->LocateFrom(int(std::min<qint64>(qint64(minIndex_) + qint64(firstSegment_) * segmentSize_,
                                                    0x7fffffff)));
    int currentSegment = -1;
    while (!textLink_->Eof() && !CancelRequested()) {
        if (counterLimit_ > 0 && recordsProcessed_ >= counterLimit_)
            break;
        const int value = textLink_->IndexValue();
        const qint64 position = qint64(value) - minIndex_;
        // Any value outside the range read at the start means the catalogue changed under the
        // build, and the build raises rather than set a wrong bit.
        if (position < 0 || position > maxIndex_ - qint64(minIndex_))
            EQuelvan::Raise(EQuelvan::DictionaryInvalidated); // the order does not hold
        // Position 2100 with size 1008 is segment 2 and bit 2100 - 2016 = 84.
        const int segment = Segmented() ? int(position / segmentSize_) : 0;
        if (segment > lastSegment_)
            break;
        ++recordsProcessed_;
        // The cache counter at the record's start lets the lookup tell whether this record already
        // set a word's bit; it is taken again after a write-out, which may move the counter.
        seenMark_ = cache_->Counter();
        if (segment != currentSegment) {
            // On the first record the cache holds only omit words, so segment -1 is never written.
            if (cache_->WordCount() > omitEntries)
                WriteCacheOut(currentSegment);
            currentSegment = segment;
            seenMark_ = cache_->Counter();
        }
        currentBit_ = int(position - qint64(segment) * segmentSize_);
        textLink_->ProcessRecord(parser_, [this](const QByteArray& word) { IndexWord(word); });
        textLink_->Next();
        if (listener_)
            listener_->ProcessEvents();
    }
    // A cancelled build writes no final segment; its table is discarded anyway.
    if (cache_->WordCount() > omitEntries && !CancelRequested())
        WriteCacheOut(currentSegment);
    SwitchOff(TrbEngineState::Building);
}

void TrbMake::IndexWord(const QByteArray& word) {
    const TrbCache::TLookup found = cache_->LookUpForChange(word, seenMark_, true);
    if (found.found != TrbCache::TFound::Working)
        return; // a stop word, or this record set its bit already
    found.record->bits.Set(currentBit_);
    cache_->MemoryCheck(TrbCache::TEngineKind::Build);
}

void TrbMake::WriteCacheOut(int segment) {
    // Building is swapped for Writing while the rows go out, then restored.
    SetState((state_ & ~TrbEngineState::Building) | TrbEngineState::Writing);
    wordsLink_->BeginWrites();
    cache_->Iterate(
        [&](const QByteArray& word, TrbCache::TRecord* record, bool& remove) {
            if (CancelRequested())
                return false;
            // Entries without a record give no row.
            if (!record)
                return true;
            // Each row carries the word, its segment, its sound-alike key and the stored form of
            // its bits.
            const QByteArray like = TrbSoundAlike::Key(word);
            const QByteArray stored = TrbCache::StoredForm(*record);
            if (bulkWrites_)
                wordsLink_->AppendRow(word, segment, like, stored);
            else
                wordsLink_->PostRow(word, segment, like, stored);
            if (listener_)
                listener_->RowPosted();
            remove = true;
            return true;
        },
        /*clear*/ true);
    wordsLink_->EndWrites(true);
    // The stop words must keep being ignored in the next segment.
    EnterOmitWords();
    SetState((state_ & ~TrbEngineState::Writing) | TrbEngineState::Building);
}

void TrbMake::SaveProperties() {
    if (!params_.Flag(TrbParams::SaveProperties, true) || !wordsLink_->Params().Flag(TrbParams::SaveProperties, true))
        return;
    TrbIndexProperties properties;
    properties.fieldNames = textLink_->FieldNames();
    properties.indexFieldName = textLink_->IndexFieldName();
    properties.minWordLen = parser_.MinWordLen();
    for (const QByteArray& word : parser_.OmitList())
        properties.omitList << TrbWordParser::Fold(word);
    // An unsegmented build is recorded with segment size 0.
    properties.segmentSize = Segmented() ? segmentSize_ : 0;
    properties.wordDelims = parser_.WordDelims();
    properties.ansi = true;
    properties.phrasePairs = false;
    // An empty catalogue fixes no record numbers yet.
    std::optional<int> min;
    if (maxIndex_ >= minIndex_)
        min = minIndex_;
    wordsLink_->WriteProperties(properties, min);
}

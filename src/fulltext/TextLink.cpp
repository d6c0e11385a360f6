/*
 * Base text link. It caches the lowest and highest record numbers, looked up once from the
 * assigned handlers or the subclass's readers. It also gives walking fallbacks for the existence
 * check and for listing numbers, built on the batch, locate and navigation calls.
 */
#include "fulltext/TextLink.h"

// The cached bounds were read from the old field, so a different name (ignoring case) drops them.
void TrbTextLink::SetIndexFieldName(const QString& name) {
    if (name.compare(indexFieldName_, Qt::CaseInsensitive) != 0)
        ResetIndexes();
    indexFieldName_ = name;
}

void TrbTextLink::LookUpIndexes() {
    // For each end, an assigned handler takes precedence over the reader. A missing end records
    // min 0 and max -1, an empty range.
    if (minIndex_ && maxIndex_)
        return;
    std::optional<int> low = onMinIndex_ ? std::optional<int>(onMinIndex_()) : ReadMinIndex();
    std::optional<int> high = onMaxIndex_ ? std::optional<int>(onMaxIndex_()) : ReadMaxIndex();
    if (!low || !high) {
        minIndex_ = 0;
        maxIndex_ = -1;
    } else {
        minIndex_ = *low;
        maxIndex_ = *high;
    }
}

int TrbTextLink::MinIndex() {
    // A pinned minimum overrides the looked-up one.
    if (pinnedMin_)
        return *pinnedMin_;
    LookUpIndexes();
    return *minIndex_;
}

int TrbTextLink::MaxIndex() {
    LookUpIndexes();
    return *maxIndex_;
}

// This only ever raises the bound. With a maximum of 10, a value of 12 makes it 12, while 8 leaves
// it at 10.
void TrbTextLink::RaiseMaxIndex(int value) {
    LookUpIndexes();
    if (value > *maxIndex_)
        maxIndex_ = value;
}

void TrbTextLink::PinMinIndex(std::optional<int> value) {
    pinnedMin_ = value;
}

void TrbTextLink::ResetIndexes() {
    minIndex_.reset();
    maxIndex_.reset();
}

std::vector<int> TrbTextLink::ExistingIndexValues(const std::vector<int>& values) {
    std::vector<int> existing;
    BeginBatch();
    try {
        for (int value : values) {
            LocateFrom(value);
            if (!Eof() && IndexValue() == value)
                existing.push_back(value);
        }
    } catch (...) {
        // EndBatch runs on both the throw and normal paths, so the view is always restored.
        EndBatch();
        throw;
    }
    EndBatch();
    return existing;
}

void TrbTextLink::ForEachIndexValue(const std::function<void(int value)>& onValue) {
    BeginBatch();
    try {
        for (First(); !Eof(); Next())
            onValue(IndexValue());
    } catch (...) {
        EndBatch();
        throw;
    }
    EndBatch();
}

#include "fulltext/FullTextIndexer.h"

#include "fulltext/BitRecord.h"
#include "fulltext/EngineListener.h"
#include "fulltext/Quelvan.h"
#include "fulltext/SoundAlike.h"
#include "fulltext/WordDelims.h"
#include "platform/UserInterface.h"

#include "catalogue/CatalogueSession.h"
#include "store/CreationLock.h"

#include <QFile>
#include <QThread>

QStringList TFullTextIndexer::IndexedFieldNames() {
    return {QStringLiteral("AgeReleasing"), QStringLiteral("ArtQuality"),   QStringLiteral("Director"),
            QStringLiteral("FilmFormat"),   QStringLiteral("Group"),        QStringLiteral("MusicProducer"),
            QStringLiteral("NotesData"),    QStringLiteral("NotesFilm"),    QStringLiteral("NotesMore"),
            QStringLiteral("NotesMusic"),   QStringLiteral("NotesOther"),   QStringLiteral("Owner"),
            QStringLiteral("Path"),         QStringLiteral("Producer"),     QStringLiteral("Publisher"),
            QStringLiteral("RESERVE1"),     QStringLiteral("RESERVE2"),     QStringLiteral("RESERVE3"),
            QStringLiteral("Script"),       QStringLiteral("Series"),       QStringLiteral("ShortDescription"),
            QStringLiteral("Source"),       QStringLiteral("TechQuality"),  QStringLiteral("Title"),
            QStringLiteral("UD1"),          QStringLiteral("UD2"),          QStringLiteral("UD3"),
            QStringLiteral("UD4"),          QStringLiteral("UD5")};
}

TFullTextIndexer::TFullTextIndexer(TAdsTable& catalogue, const QString& programFolder, TUserInterface& ui)
    : catalogue_(catalogue), folder_(programFolder), ui_(ui), makeText_(catalogue), updateText_(catalogue),
      makeWords_(tableFts_), updateWords_(tableFts_) {
    tableFts_.SetDatabaseName(folder_);
    tableFts_.SetTableName(QLatin1String(WordsTableName));

    accept_.SetNumericLimit(1);

    QStringList subFields = IndexedFieldNames();
    subFields.removeAll(QStringLiteral("NotesData"));
    makeText_.SetFieldNames(IndexedFieldNames());
    updateText_.SetSubFieldNames(subFields);

    make_.SetCache(&cache_);
    make_.SetTextLink(&makeText_);
    make_.SetWordsLink(&makeWords_);
    make_.Parser().SetMinWordLen(ProgramMinWordLen);
    make_.Parser().SetWordDelims(TrbWordDelims::ProgramCaret());
    make_.Parser().SetOnAcceptWord([this](const QByteArray& word) { return AcceptWord(word); });

    update_.SetCache(&cache_);
    update_.SetTextLink(&updateText_);
    update_.SetWordsLink(&updateWords_);
    update_.Parser().SetOnAcceptWord([this](const QByteArray& word) { return AcceptWord(word); });
    search_.SetOnAcceptWord([this](const QByteArray& word) { return AcceptWord(word); });
    // Equal change counters prove the words table holds every posted change:
    // exact queries are then answered without reading the records.
    search_.SetOnIndexCurrent([this] { return IsOpen() && catalogue_.Active() && !IsBehind(); });
    // The search reads through the update engine's links; the match table
    // "FTSMatch.adt" takes up to 500 matches.
    search_.SetTextLink(&updateText_);
    search_.SetWordsLink(&updateWords_);
    tableMatch_.SetDatabaseName(folder_);
    tableMatch_.SetTableName(QStringLiteral("FTSMatch.adt"));
    matchMaker_.SetDataSet(&tableMatch_);
    matchMaker_.SetSearcher(&search_);
    matchMaker_.SetFieldNames(TrbMatchMaker::ProgramFieldNames());
    matchMaker_.SetMatchLimit(500);
    // A record update that posted rows beeps once (ApplyRecord).
    updateWords_.SetAfterPost([this] { rowsPosted_ = true; });
}

TFullTextIndexer::~TFullTextIndexer() {
    try {
        Close();
    } catch (...) {
        // Nothing can be reported from a destructor; the index is derived data.
    }
}

bool TFullTextIndexer::AcceptWord(const QByteArray& word) {
    accept_.SetWord(word);
    return accept_.Accept();
}

QString TFullTextIndexer::WordsTablePath() const {
    return folder_ + QLatin1String(WordsTableName);
}

void TFullTextIndexer::SetBuildListener(TrbEngineListener* listener) {
    buildListener_ = listener;
    make_.SetListener(listener);
    if (listener)
        makeText_.SetAfterProcess([listener](int value) { listener->RecordProcessed(value); });
    else
        makeText_.SetAfterProcess({});
}

void TFullTextIndexer::OpenWordsTable() {
    wordsStamp_ = -1;
    // A catalogue opened only for viewing (read-only media) is searched
    // through a words table opened the same way.
    tableFts_.SetReadOnly(catalogue_.Active() && catalogue_.ReadOnly());
    // The update link looks its columns up again: a build reopened the table.
    updateWords_.Close();
    updateWords_.Open();
    updateWords_.SetPropertiesRead(false);
}

void TFullTextIndexer::OpenAtStart() {
    if (catalogue_.Active() && !catalogue_.ReadOnly() && catalogue_.HasRecords() && !IndexExists())
        BuildIndexIfMissing(ProgramSegmentSize);
    if (!IndexExists() || IsOpen())
        return;
    try {
        OpenWordsTable();
    } catch (const EQuelvan& error) {
        if (error.Code() != EQuelvan::InvalidWordsDataSet || !catalogue_.Active())
            throw;
        // Another program may be building it just now: once its build is
        // done the table opens; only a table that still does not is rebuilt.
        TCreationLock creation(WordsTablePath());
        try {
            OpenWordsTable();
        } catch (const EQuelvan& again) {
            if (again.Code() != EQuelvan::InvalidWordsDataSet)
                throw;
            DeleteAndBuild();
            return;
        }
    }
    if (catalogue_.ReadOnly() || tableFts_.ReadOnly())
        return;
    // A words table without the properties row a build writes is as
    // unusable as a damaged one.
    if (catalogue_.Active() && !HasProperties()) {
        TCreationLock creation(WordsTablePath());
        if (!HasProperties()) {
            DeleteAndBuild();
            return;
        }
    }
    // Another program may be between its post and its index update: give
    // it a moment before taking the words table for one left behind.
    for (int wait = 0; wait < 10 && IsBehind(); ++wait)
        QThread::msleep(100);
    if (IsBehind()) {
        TCreationLock creation(WordsTablePath());
        if (IsBehind())
            DeleteAndBuild();
    }
}

bool TFullTextIndexer::HasProperties() {
    try {
        const TrbIndexProperties properties = updateWords_.ReadProperties();
        // What the engines accept as a block a build wrote.
        return properties.segmentSize >= 0 && properties.segmentSize % 16 == 0 && !properties.fieldNames.isEmpty();
    } catch (const EQuelvan& error) {
        if (error.Code() == EQuelvan::PropertiesNotFound)
            return false;
        throw;
    }
}

template <typename TStep> auto TFullTextIndexer::RebuildingOnMissingProperties(TStep step) {
    try {
        return step();
    } catch (const EQuelvan& error) {
        if (error.Code() != EQuelvan::PropertiesNotFound || !catalogue_.Active() || !IsOpen() || HasProperties())
            throw;
    }
    FTSCreateNew();
    ++rebuilds_;
    return step();
}

qint64 TFullTextIndexer::CatalogueChanges() const {
    return catalogue_.Counter(QLatin1String(TCatalogueSession::ChangeCounter));
}

bool TFullTextIndexer::IsBehind() const {
    if (!IsOpen() || !catalogue_.Active())
        return false;
    return tableFts_.Counter(QLatin1String(WordsChangeCounter)) != CatalogueChanges();
}

QList<TFullTextIndexer::TWordRow> TFullTextIndexer::WordRows(const QByteArray& word) {
    QList<TWordRow> rows;
    if (!IsOpen() || word == TrbWordsLink::PropertiesWord())
        return rows;
    TrbWordsADSLink& link = updateWords_;
    link.SetIndexMode(TrbWordsLink::TIndexMode::Word);
    if (!link.FindWord(word))
        return rows;
    for (; !link.Eof() && link.Word() == word; link.Next()) {
        const TrbBitRecord::THeader header = TrbBitRecord::ReadHeader(link.ReadRecord());
        TWordRow row;
        row.segment = link.Segment();
        row.count = link.Count();
        row.size = link.Size();
        row.type = header.compressed ? header.type : 0;
        row.first = header.first;
        row.last = header.last;
        rows << row;
    }
    return rows;
}

QList<std::pair<QByteArray, QByteArray>> TFullTextIndexer::IndexWords(const QByteArray& text) {
    QList<std::pair<QByteArray, QByteArray>> words;
    TrbWordParser& parser = make_.Parser();
    parser.SetWordFieldSize(makeWords_.WordFieldSize());
    parser.ProcessText(text, [&words](const QByteArray& word) { words.append({word, TrbSoundAlike::Key(word)}); });
    return words;
}

void TFullTextIndexer::Close() {
    if (IsOpen()) {
        update_.WriteChanges();
        update_.FlushCache();
    }
    updateWords_.Close();
}

bool TFullTextIndexer::FTSCreateNew() {
    TCreationLock creation(WordsTablePath());
    return DeleteAndBuild();
}

bool TFullTextIndexer::DeleteAndBuild() {
    update_.Reset();
    updateWords_.Close();
    const QString path = WordsTablePath();
    QString memoPath = path;
    memoPath.chop(4);
    memoPath += QStringLiteral(".ADM");
    if (QFile::exists(path) && !QFile::remove(path))
        return false;
    if (QFile::exists(memoPath) && !QFile::remove(memoPath))
        return false;
    try {
        TAdsTable::DeleteTable(path); // the index file and what SQLite keeps beside it
    } catch (const EMovarixError&) {
        return false;
    }
    BuildIndex(ProgramSegmentSize);
    return true;
}

bool TFullTextIndexer::IsOpen() const {
    return tableFts_.Active();
}

bool TFullTextIndexer::IndexExists() const {
    return QFile::exists(WordsTablePath());
}

void TFullTextIndexer::BuildIndex(int segmentSize) {
    // Changes the update engine still holds go into the old table first.
    update_.Reset();
    updateWords_.Close();
    // What the build reads of the catalogue includes every change counted
    // so far; changes posted while it runs are counted after it.
    const qint64 changes = catalogue_.Active() ? CatalogueChanges() : 0;
    make_.SetSegmentSize(segmentSize);
    // Every segment: a build that stopped early would leave records
    // unsearchable although they plainly contain the words.
    make_.SetLastSegment(TrbMake::MaxLastSegment);
    make_.BuildIndex();
    if (IndexExists()) {
        OpenWordsTable();
        tableFts_.SetCounter(QLatin1String(WordsChangeCounter), changes);
    }
}

void TFullTextIndexer::BuildIndexIfMissing(int segmentSize) {
    TCreationLock creation(WordsTablePath());
    if (!IndexExists())
        BuildIndex(segmentSize);
    else if (!IsOpen())
        OpenWordsTable();
}

void TFullTextIndexer::PrepareInsert() {
    deferred_.reset();
    update_.PrepareInsert();
}

void TFullTextIndexer::CaptureOldText() {
    deferred_.reset();
    if (!IsOpen())
        return;
    try {
        update_.CaptureOldText();
    } catch (const EMovarixError& error) {
        // The edit goes on; the post adds the new text's words and then
        // reports the error.
        update_.PrepareInsert();
        deferred_ = error;
    }
}

void TFullTextIndexer::ApplyRecord() {
    try {
        ApplyRecordOnce();
    } catch (const EMovarixError& error) {
        if (error.Code() != EQuelvan::DecompressBufferTooSmall)
            throw;
        // A stored row larger than the engine's buffer for it: rows and
        // settings cached before another program's write. One reset reads
        // them anew; a second failure is a real one and goes to the caller.
        Reset();
        ApplyRecordOnce();
    }
}

void TFullTextIndexer::ApplyRecordOnce() {
    rowsPosted_ = false;
    const int rebuildsBefore = rebuilds_;
    try {
        // A missing properties row is found inside the transaction; the
        // rebuild runs after its rollback, and the update again after that.
        RebuildingOnMissingProperties([this] { ApplyRecordInTransaction(); });
    } catch (...) {
        deferred_.reset();
        throw;
    }
    // A build after the post holds the record's stored text: an error of
    // collecting its old words no longer matters.
    if (rebuilds_ != rebuildsBefore)
        deferred_.reset();
    if (rowsPosted_)
        ui_.Beep();
    if (deferred_) {
        const EMovarixError error = *deferred_;
        deferred_.reset();
        throw error;
    }
}

void TFullTextIndexer::ApplyRecordInTransaction() {
    if (!IsOpen())
        OpenWordsTable();
    // Other programs change the same word rows: wait for the words table's
    // write lock, then work on rows read under it. The record's rows, its
    // properties and the change counter commit together or not at all.
    try {
        tableFts_.BeginTransaction();
    } catch (const EMovarixError& error) {
        if (error.Code() != TAdsTable::ErrorTableReplaced)
            throw;
        // Another program built the words table anew: take the new one.
        update_.Reset();
        OpenWordsTable();
        tableFts_.BeginTransaction();
    }
    try {
        // Cached rows and properties are good only while no other program
        // has written since this one did.
        if (tableFts_.ChangeStamp() != wordsStamp_)
            update_.Reset();
        update_.ApplyRecord();
        if (catalogue_.Active() && tableFts_.Counter(QLatin1String(WordsChangeCounter)) < CatalogueChanges())
            tableFts_.AddToCounter(QLatin1String(WordsChangeCounter), 1);
        const qint64 stamp = tableFts_.ChangeStamp(); // what this commit leaves
        tableFts_.Commit();
        wordsStamp_ = stamp;
    } catch (...) {
        if (tableFts_.InTransaction())
            tableFts_.Rollback();
        wordsStamp_ = -1;
        update_.Reset(); // the cache may hold rows of the rolled-back writes
        throw;
    }
}

void TFullTextIndexer::Reset() {
    update_.Reset();
}

void TFullTextIndexer::Refresh() {
    if (!IsOpen())
        return;
    try {
        update_.Refresh();
    } catch (const EMovarixError&) {
        // A delete or a kind switch must not fail because of the index. The
        // properties stay unread, so the next post reads them again and
        // reports the error after its record is stored.
        updateWords_.SetPropertiesRead(false);
    }
}

void TFullTextIndexer::ResetSearch() {
    search_.ResetSearch();
}

int TFullTextIndexer::Search(const QString& text, qint64* elapsedMs) {
    if (!IsOpen())
        return 0;
    search_.SetSearchFor(text);
    RebuildingOnMissingProperties([this] {
        search_.ResetSearch();
        search_.Search();
    });
    if (elapsedMs)
        *elapsedMs = search_.Elapsed();
    return search_.Count();
}

qint64 TFullTextIndexer::MakeMatches() {
    matchMaker_.MakeMatches();
    return matchMaker_.Elapsed();
}

QList<int> TFullTextIndexer::MatchRowNumbers() {
    QList<int> numbers;
    if (!tableMatch_.Active())
        return numbers;
    tableMatch_.SetIndexName(QString());
    TField& number = tableMatch_.FieldByName(QStringLiteral("FTSNo"));
    for (tableMatch_.First(); !tableMatch_.Eof() && !tableMatch_.IsEmpty(); tableMatch_.Next())
        numbers << number.AsInteger();
    return numbers;
}

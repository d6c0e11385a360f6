/*
 * Builds full-text word indexes over a test catalogue through TFullTextIndexer and checks what
 * lands in the words table FTS.ADT. The checks cover exact row bytes, the properties row, each
 * word's record set compared with the fixture's Reference, and byte-identical files from two write
 * paths. TIndexFixture supplies the catalogue, the folder and the ui. Each test adds records,
 * calls BuildIndex with a segment size, then reads the result through TrbWordsADSLink, StoredIndex
 * or file dumps. Further tests cover cancelling through an engine listener, missing parts reported
 * before any work, segment size rounding, rebuilding with FTSCreateNew and recovery from a damaged
 * table.
 */
#include "QuelvanCode.h"
#include "IndexFixture.h"

#include "fulltext/BitRecord.h"
#include "fulltext/EngineListener.h"
#include "fulltext/EngineState.h"
#include "fulltext/FullTextIndexer.h"
#include "fulltext/Make.h"
#include "fulltext/PropertiesBlock.h"
#include "fulltext/Quelvan.h"
#include "fulltext/WordDelims.h"
#include "fulltext/WordsADSLink.h"
#include "store/Field.h"
#include "support/SqliteFileDump.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace {


// Every word row's stored bytes by (word, segment).
std::map<std::pair<QByteArray, int>, QByteArray> RowsOf(TIndexFixture& fx) {
    // Opens its own table and link on FTS.ADT in the fixture's folder, independent of the
    // indexer's link, and skips the properties row so only word rows are compared.
    TAdsTable table;
    table.SetDatabaseName(fx.folder.Path());
    table.SetTableName(QStringLiteral("FTS.ADT"));
    TrbWordsADSLink link(table);
    link.Open();
    // Keying by (word, segment) gives an ordered snapshot, so the rows of two builds compare with
    // a single ==.
    std::map<std::pair<QByteArray, int>, QByteArray> rows;
    for (link.First(); !link.Eof(); link.Next())
        if (link.Word() != TrbWordsLink::PropertiesWord())
            rows[{link.Word(), link.Segment()}] = link.ReadRecord();
    return rows;
}

class BuildTest : public ::testing::Test {
protected:
    TIndexFixture fx;
    TFullTextIndexer indexer{fx.catalogue, fx.folder.Path(), fx.ui};
};

// There are 1009 records and the segment size is held as 1008, so the first 1008 records fall in
// segment 0 and the 1009th is the only record of segment 1.
TEST_F(BuildTest, GoldenRowsForOneRecordAndForAFullSegment) {
    fx.catalogue.BeginTransaction();
    fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien Predator")}});
    for (int i = 1; i < 1009; ++i)
        fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien")}});
    fx.catalogue.Commit();
    indexer.BuildIndex(TFullTextIndexer::ProgramSegmentSize);
    // The program's segment size is held as 1008, the multiple of 16 that
    // SegmentSizeRoundsUpToSixteen expects for 1000.
    EXPECT_EQ(indexer.Make().SegmentSize(), 1008);
    ASSERT_TRUE(indexer.IsOpen());

    TrbWordsADSLink& link = indexer.WordsLink();
    // PREDATOR occurs only in the first record, so its segment 0 row counts one record. Size
    // equals the length of the expected bytes: 20 here and 22 for ALIEN.
    ASSERT_TRUE(link.FindWord("PREDATOR", 0));
    EXPECT_EQ(link.Size(), 20);
    EXPECT_EQ(link.Count(), 1);
    EXPECT_TRUE(indexer.TableFTS().FieldByName(QStringLiteral("rbBlob")).AsBytes().isEmpty());
    EXPECT_EQ(link.ReadRecord(), QByteArray::fromHex("ffffffff180000000000000000000000" "01000000"));

    // Every record of segment 0: 126 bytes of 255 run-length encoded as FE FF.
    ASSERT_TRUE(link.FindWord("ALIEN", 0));
    EXPECT_EQ(link.Size(), 22);
    EXPECT_EQ(link.Count(), 1008);
    EXPECT_EQ(link.ReadRecord(), QByteArray::fromHex("10fcffff" "1a000000" "00000000" "ef030000" "05000000" "feff"));
    // The 1009th record starts segment 1.
    ASSERT_TRUE(link.FindWord("ALIEN", 1));
    EXPECT_EQ(link.Count(), 1);
    EXPECT_EQ(link.ReadRecord(), QByteArray::fromHex("ffffffff180000000000000000000000" "01000000"));
}

TEST_F(BuildTest, ThePropertiesRowRecordsTheBuildsSettings) {
    const int first = fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien")}});
    fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Predator")}});
    // Segment size 1000 is asked for, and the properties row stores it as 1008.
    indexer.BuildIndex(1000);
    std::optional<int> minIndex;
    // ReadProperties also fills minIndex through the pointer, and it must equal the number
    // AddRecord returned for the first record.
    const TrbIndexProperties properties = indexer.WordsLink().ReadProperties(&minIndex);
    QStringList fields = TFullTextIndexer::IndexedFieldNames();
    fields.removeAll(QStringLiteral("NotesData")); // the catalogue has no such field
    EXPECT_EQ(properties.fieldNames, fields);
    EXPECT_EQ(properties.version, 2120);
    EXPECT_EQ(properties.indexFieldName, QStringLiteral("FTSNO"));
    EXPECT_EQ(properties.minWordLen, 3);
    EXPECT_EQ(properties.segmentSize, 1008);
    EXPECT_EQ(properties.wordDelims, TrbWordDelims::ProgramCaret());
    EXPECT_TRUE(properties.omitList.isEmpty());
    EXPECT_EQ(minIndex, first);
}

struct TSegmentCase {
    const char* name;
    int segmentSize;
    int records;
};
// Lets gtest print a case by its name in failure messages.
void PrintTo(const TSegmentCase& c, std::ostream* os) {
    *os << c.name;
}

class BuildReferenceTest : public ::testing::TestWithParam<TSegmentCase> {};

// Each parameter gets a fresh fixture and indexer. After the whole-map comparison, the loop names
// each word whose record set differs, because the == check alone only says that the maps differ.
TEST_P(BuildReferenceTest, EveryWordHoldsExactlyTheRecordsThatContainIt) {
    TIndexFixture fx;
    TFullTextIndexer indexer(fx.catalogue, fx.folder.Path(), fx.ui);
    fx.AddGeneratedRecords(GetParam().records, 11);
    indexer.BuildIndex(GetParam().segmentSize);
    const TWordRecords reference = fx.Reference();
    // More than 30 distinct words keep the comparison from being trivial.
    ASSERT_GT(reference.size(), 30u);
    const TWordRecords stored = fx.StoredIndex();
    EXPECT_EQ(stored.size(), reference.size());
    EXPECT_TRUE(stored == reference);
    for (const auto& [word, records] : reference)
        if (stored.count(word) == 0 || stored.at(word) != records)
            ADD_FAILURE() << "differs: " << word.constData();
    EXPECT_EQ(indexer.Make().RecordsProcessed(), GetParam().records);
    EXPECT_EQ(fx.Beeps(), 0); // a build does not beep
}

// With 300 records, size 16 gives many segments, 1000 gives one segment and 0 is unsegmented. With
// 5000 records at 1008 per segment, five segments are needed.
INSTANTIATE_TEST_SUITE_P(Segments, BuildReferenceTest,
                         ::testing::Values(TSegmentCase{"Segments16", 16, 300},
                                           TSegmentCase{"OneSegment", 1000, 300},
                                           TSegmentCase{"Unsegmented", 0, 300},
                                           // Records far beyond position 2016 are indexed too.
                                           TSegmentCase{"FiveThousandRecords", 1000, 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds twice with the same records, the second time with a 1 KB cache limit, and requires the
// stored rows to be identical.
TEST_F(BuildTest, ATinyMemoryLimitGivesTheSameRows) {
    fx.AddGeneratedRecords(300, 5);
    indexer.BuildIndex(1000);
    const auto rows = RowsOf(fx);
    indexer.Cache().SetMemoryLimit(1); // 1 KB: compress and raise all the time
    indexer.BuildIndex(1000);
    EXPECT_EQ(RowsOf(fx), rows);
    EXPECT_EQ(indexer.Cache().MemoryLimit(), 1); // the raised limit was for that build
    // A peak above 1024 bytes shows the cache held more than the 1 KB limit during that build.
    EXPECT_GT(indexer.Cache().PeakBytes(), 1024);
}

// What the words table answers: the record numbers in each tag's order, and
// the row a seek on the word tag reaches for every (word, segment).
QStringList AnswersOf(TIndexFixture& fx) {
    // The answers are kept as strings, so the table and tag state after two builds compares with
    // ==. Keys are gathered only while walking the word tag. The seeks run after all tags are
    // walked, and each FindWord moves the table's cursor, so RecNo reads the row it found, or -1
    // is recorded when the seek fails.
    TAdsTable table;
    table.SetDatabaseName(fx.folder.Path());
    table.SetTableName(QStringLiteral("FTS.ADT"));
    TrbWordsADSLink link(table);
    link.Open();
    QStringList answers;
    std::vector<std::pair<QByteArray, int>> keys;
    for (const QString& tag : table.IndexNames()) {
        table.SetIndexName(tag);
        QStringList order;
        for (table.First(); !table.Eof(); table.Next()) {
            order << QString::number(table.RecNo());
            if (tag == QLatin1String(TrbWordsADSLink::WordIndexName))
                keys.emplace_back(link.Word(), link.Segment());
        }
        answers << tag + QLatin1Char(':') + order.join(QLatin1Char(','));
    }
    for (const auto& [word, segment] : keys) {
        answers << QStringLiteral("%1/%2:%3")
                       .arg(QString::fromLatin1(word.toHex()))
                       .arg(segment)
                       .arg(link.FindWord(word, segment) ? table.RecNo() : -1);
    }
    return answers;
}

struct TWritePathCase {
    const char* name;
    int segmentSize;
    int records;
    bool wordIndexAtStart; // tag entries written with every row instead of once at the end
};

class BuildWritePathTest : public ::testing::TestWithParam<TWritePathCase> {
protected:
    TIndexFixture fx;
    TFullTextIndexer indexer{fx.catalogue, fx.folder.Path(), fx.ui};
};

// Builds once with bulk writes off and once with them on. The indexer is closed after each build
// so both files are complete on disk. The test then compares SqliteFileDump of the table file and
// its index file, and AnswersOf, between the two runs.
TEST_P(BuildWritePathTest, OneStepRowsEqualFieldByFieldRowsInEveryByte) {
    const TWritePathCase& c = GetParam();
    fx.AddGeneratedRecords(c.records, 11);
    // A deleted record leaves a gap in the positions.
    fx.catalogue.First();
    // First and then MoveBy(3) deletes the fourth record, so its position stays empty in both
    // builds.
    fx.catalogue.MoveBy(3);
    fx.catalogue.Delete();
    if (c.wordIndexAtStart)
        indexer.MakeWordsLink().Params().SetLines({TrbParams::AddWordIndexAtStart + QStringLiteral("=T")});
    const QString adt = indexer.WordsTablePath();
    const QString adi = TAdsTable::IndexFileOf(adt);

    indexer.Make().SetBulkWrites(false);
    indexer.BuildIndex(c.segmentSize);
    indexer.Close();
    const QStringList rowByRowRecords = SqliteFileDump(adt);
    const QStringList rowByRowTags = SqliteFileDump(adi);
    const QStringList rowByRowAnswers = AnswersOf(fx);
    // More than 100 dump lines ensure the comparison covers a real table.
    ASSERT_GT(rowByRowRecords.size(), 100);

    indexer.Make().SetBulkWrites(true);
    indexer.BuildIndex(c.segmentSize);
    indexer.Close();
    EXPECT_EQ(SqliteFileDump(adt), rowByRowRecords);
    EXPECT_EQ(SqliteFileDump(adi), rowByRowTags);
    EXPECT_EQ(AnswersOf(fx), rowByRowAnswers);
    // Besides equal bytes, the second build must still hold exactly the reference's records for
    // each word.
    EXPECT_EQ(fx.StoredIndex(), fx.Reference());
}

// With 250 records at 64 per segment, FourSegments needs segments 0 to 3; 64 is already a multiple
// of 16 and is kept.
INSTANTIATE_TEST_SUITE_P(WritePaths, BuildWritePathTest,
                         ::testing::Values(TWritePathCase{"FourSegments", 64, 250, false},
                                           TWritePathCase{"Unsegmented", 0, 250, false},
                                           TWritePathCase{"WordIndexAtStart", 64, 250, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets the catalogue's index, filter and cursor before building. Afterwards each must be as before
// with controls enabled, while the index must still cover the records the filter hides.
TEST_F(BuildTest, TheCataloguesViewIsPutBack) {
    fx.AddGeneratedRecords(50, 3);
    for (const char* title : {"Alien", "Predator", "Matrix"})
        fx.AddRecord({{QStringLiteral("Title"), QLatin1String(title)}, {QStringLiteral("Owner"), QStringLiteral("Meyer")}});
    fx.catalogue.SetIndexName(QStringLiteral("TitleFilm"));
    fx.catalogue.SetFilter(QStringLiteral("Owner=Meyer"));
    fx.catalogue.SetFiltered(true);
    fx.catalogue.First();
    fx.catalogue.Next();
    const qint64 recno = fx.catalogue.RecNo();
    const int count = fx.catalogue.RecordCount();
    ASSERT_GT(count, 1);
    ASSERT_LT(count, 50);
    indexer.BuildIndex(1000);
    EXPECT_EQ(fx.catalogue.IndexName(), QStringLiteral("TitleFilm"));
    EXPECT_TRUE(fx.catalogue.Filtered());
    EXPECT_EQ(fx.catalogue.RecordCount(), count);
    EXPECT_EQ(fx.catalogue.RecNo(), recno);
    EXPECT_FALSE(fx.catalogue.ControlsDisabled());
    // The filter did not limit what was indexed.
    EXPECT_TRUE(fx.StoredIndex() == fx.Reference());
}

// Logs every state change, counts processed records and posted rows, and asks make to cancel on
// the records-th record. With -1 the count starts at 1 and never equals it, so the listener only
// watches.
class TCancelAfter : public TrbEngineListener {
public:
    TCancelAfter(TrbMake& make, int records) : make_(make), records_(records) {}
    void StateChanged(int state, int) override { states << state; }
    void RecordProcessed(int) override {
        if (++seen == records_)
            make_.RequestCancel();
    }
    void RowPosted() override { ++rows; }
    QList<int> states;
    int seen = 0;
    int rows = 0;

private:
    TrbMake& make_;
    int records_;
};

// Cancelling at the 10th of 100 records must stop before another record is reported, leave no
// index and no open link, keep the CancelRequested flag, and leave the catalogue's cursor and
// record count unchanged.
TEST_F(BuildTest, ACancelledBuildLeavesNoIndexThatLooksComplete) {
    fx.AddGeneratedRecords(100, 4);
    TCancelAfter cancel(indexer.Make(), 10);
    indexer.SetBuildListener(&cancel);
    const qint64 recno = fx.catalogue.RecNo();
    indexer.BuildIndex(16);
    EXPECT_FALSE(indexer.IndexExists());
    EXPECT_FALSE(indexer.IsOpen());
    EXPECT_EQ(cancel.seen, 10);
    EXPECT_TRUE(indexer.Make().State() & TrbEngineState::CancelRequested);
    EXPECT_EQ(fx.catalogue.RecNo(), recno);
    EXPECT_EQ(fx.catalogue.TotalRecordCount(), 100);

    // The next build starts clean and runs to the end.
    indexer.SetBuildListener(nullptr);
    TCancelAfter watch(indexer.Make(), -1);
    indexer.SetBuildListener(&watch);
    indexer.BuildIndex(16);
    EXPECT_TRUE(indexer.IsOpen());
    EXPECT_EQ(watch.seen, 100);
    EXPECT_EQ(watch.rows, indexer.MakeWordsLink().RowsInserted() - 1); // all but the properties row
    ASSERT_FALSE(watch.states.isEmpty());
    // The states must begin with Active, pass through Building and Writing while Active, include
    // Indexing and end at 0.
    EXPECT_EQ(watch.states.first(), TrbEngineState::Active);
    EXPECT_TRUE(watch.states.contains(TrbEngineState::Active | TrbEngineState::Building));
    EXPECT_TRUE(watch.states.contains(TrbEngineState::Active | TrbEngineState::Writing));
    EXPECT_TRUE(watch.states.contains(TrbEngineState::Indexing));
    EXPECT_EQ(watch.states.last(), 0);
    EXPECT_TRUE(fx.StoredIndex() == fx.Reference());
}

// TrbMake checks its parts in this order: cache, text link, words link, then field names. Each
// BuildIndex call fails with the first missing part. A text link on the catalogue with no field
// names set gives NoFieldNamesSpecified. State stays 0 and no index file appears.
TEST_F(BuildTest, MissingPartsAreReportedBeforeAnythingIsTouched) {
    TrbMake make;
    EXPECT_EQ(CodeOf([&] { make.BuildIndex(); }), EQuelvan::CacheNotAssigned);
    make.SetCache(&indexer.Cache());
    EXPECT_EQ(CodeOf([&] { make.BuildIndex(); }), EQuelvan::TextLinkNotAssigned);
    make.SetTextLink(&indexer.MakeTextLink());
    EXPECT_EQ(CodeOf([&] { make.BuildIndex(); }), EQuelvan::WordsLinkNotAssigned);
    make.SetWordsLink(&indexer.MakeWordsLink());
    TrbTextADSLink empty(fx.catalogue);
    make.SetTextLink(&empty);
    EXPECT_EQ(CodeOf([&] { make.BuildIndex(); }), EQuelvan::NoFieldNamesSpecified);
    EXPECT_EQ(make.State(), 0);
    EXPECT_FALSE(indexer.IndexExists());
}

// 1000 rounds to 1008 and 17 to 32. 0 and negative values mean Unsegmented. 2147483632 is the
// largest multiple of 16 an int holds and is kept, while 2147483633 would round past INT_MAX and
// becomes Unsegmented.
TEST_F(BuildTest, SegmentSizeRoundsUpToSixteen) {
    TrbMake make;
    const std::pair<int, int> cases[] = {{1000, 1008}, {1, 16}, {16, 16}, {17, 32}, {0, TrbMake::Unsegmented},
                                         {-5, TrbMake::Unsegmented}, {2147483632, 2147483632},
                                         {2147483633, TrbMake::Unsegmented}};
    for (const auto& [value, held] : cases) {
        make.SetSegmentSize(value);
        EXPECT_EQ(make.SegmentSize(), held) << value;
    }
}

// OpenAtStart builds the index because none exists. An empty FTS.ADM is then created to check that
// FTSCreateNew removes it. Predator, added after the first build, is found only because
// FTSCreateNew rebuilt the index.
TEST_F(BuildTest, FTSCreateNewReplacesTheWordsTable) {
    fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien")}});
    indexer.OpenAtStart(); // no index yet: built at start
    ASSERT_TRUE(indexer.IsOpen());
    ASSERT_TRUE(indexer.WordsLink().FindWord("ALIEN", 0));
    QFile memo(fx.folder.File(QStringLiteral("FTS.ADM")));
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly)); // a leftover memo file goes too
    memo.close();
    fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Predator")}});
    ASSERT_TRUE(indexer.FTSCreateNew());
    EXPECT_FALSE(QFile::exists(fx.folder.File(QStringLiteral("FTS.ADM"))));
    EXPECT_TRUE(indexer.IsOpen());
    EXPECT_TRUE(indexer.WordsLink().FindWord("PREDATOR", 0));
    EXPECT_TRUE(fx.StoredIndex() == fx.Reference());
}

// 1010 records at size 1008 fill segment 0 with positions 0 to 1007. Segment 1 gets the remaining
// two records, positions 0 and 1. The row type differs between the full row and the two-record
// row.
TEST_F(BuildTest, WordRowsAndIndexWordsShowWhatABuildStores) {
    fx.catalogue.BeginTransaction();
    for (int i = 0; i < 1010; ++i)
        fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien")}});
    fx.catalogue.Commit();
    indexer.BuildIndex(1000);
    const QList<TFullTextIndexer::TWordRow> rows = indexer.WordRows("ALIEN");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].segment, 0);
    EXPECT_EQ(rows[0].count, 1008);
    EXPECT_EQ(rows[0].size, 22);
    EXPECT_EQ(rows[0].type, 5);
    EXPECT_EQ(rows[0].first, 0);
    EXPECT_EQ(rows[0].last, 1007);
    EXPECT_EQ(rows[1].segment, 1);
    EXPECT_EQ(rows[1].count, 2);
    EXPECT_EQ(rows[1].type, 1);
    EXPECT_EQ(rows[1].last, 1);
    EXPECT_TRUE(indexer.WordRows("PREDATOR").isEmpty());
    EXPECT_TRUE(indexer.WordRows(TrbWordsLink::PropertiesWord()).isEmpty());

    using TWord = std::pair<QByteArray, QByteArray>;
    // IndexWords splits on the delimiters, upper-cases each byte (\xfc becomes \xdc) and pairs
    // each word with a second key. C is shorter than the minimum length, and HDTV and 2001 are
    // refused, so none of the three appear.
    EXPECT_EQ(indexer.IndexWords("Blade-Runner C:\\Filme\\Alien.avi HDTV 2001 M\xfcller"),
              (QList<TWord>{{"BLADE", "BL300"}, {"RUNNER", "RU560"}, {"FILME", "FI450"}, {"ALIEN", "AL500"},
                            {"AVI", "AV000"}, {"M\xdcLLER", "MU460"}}));
}

// The table file is overwritten with 4096 'x' bytes, so opening a link fails with
// InvalidWordsDataSet. OpenAtStart must still end with an open index equal to the reference and
// the catalogue's one record intact.
TEST_F(BuildTest, ADamagedWordsTableIsBuiltAnewAtStart) {
    fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien")}});
    QFile file(indexer.WordsTablePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    TrbWordsADSLink link(indexer.TableFTS());
    EXPECT_EQ(CodeOf([&] { link.Open(); }), EQuelvan::InvalidWordsDataSet);
    indexer.OpenAtStart();
    EXPECT_TRUE(indexer.IsOpen());
    EXPECT_TRUE(fx.StoredIndex() == fx.Reference());
    EXPECT_EQ(fx.catalogue.TotalRecordCount(), 1);
}

} // namespace

// The match maker over a real catalogue, a real index and a real search:
// the match table is recreated per call and holds copies of the matches.

#include "IndexFixture.h"

#include "fulltext/FullTextIndexer.h"
#include "fulltext/MatchMaker.h"
#include "fulltext/Quelvan.h"
#include "fulltext/Search.h"
#include "store/Field.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The fixture builds the indexer from fx, and C++ initialises members in declaration order, so fx
// must stay declared above indexer.
class MatchMakerTest : public ::testing::Test {
protected:
    // The search reads through the indexer's two links, and the maker writes its rows into
    // FTSMatch.adt in the fixture's folder. The maker takes its matches from search, so each test
    // runs Find before MakeMatches.
    MatchMakerTest() {
        search.SetTextLink(&indexer.TextLink());
        search.SetWordsLink(&indexer.WordsLink());
        matchTable.SetDatabaseName(fx.folder.Path());
        matchTable.SetTableName(QStringLiteral("FTSMatch.adt"));
        maker.SetDataSet(&matchTable);
        maker.SetSearcher(&search);
        maker.SetFieldNames(TrbMatchMaker::ProgramFieldNames());
        maker.SetMatchLimit(500);
    }
    // ResetSearch comes first, so one fixture can run several queries in turn, each starting
    // afresh.
    void Find(const QString& query) {
        search.ResetSearch();
        search.SetSearchFor(query);
        search.Search();
    }
    // Walks the match table from First to Eof and collects FTSNo, so a test can compare both which
    // records were copied and their row order.
    std::vector<int> Rows() {
        std::vector<int> numbers;
        for (matchTable.First(); !matchTable.Eof(); matchTable.Next())
            numbers.push_back(matchTable.FieldByName(QStringLiteral("FTSNo")).AsInteger());
        return numbers;
    }

    TIndexFixture fx;
    TFullTextIndexer indexer{fx.catalogue, fx.folder.Path(), fx.ui};
    TrbSearch search;
    TAdsTable matchTable;
    TrbMatchMaker maker;
};

TEST_F(MatchMakerTest, CopiesTheMatchesInNavigationOrderWithTheirFields) {
    // Records a and c contain "alien" and the Predator record does not, so the expected rows are
    // {a, c} in the order the records were added.
    const int a = fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien")},
                                {QStringLiteral("NotesFilm"), QStringLiteral("Ripley")},
                                {QStringLiteral("Genre"), QStringLiteral("SciFi")}});
    fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Predator")}});
    const int c = fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Aliens")},
                                {QStringLiteral("ShortDescription"), QStringLiteral("alien again")}});
    indexer.BuildIndex(1000);
    Find(QStringLiteral("alien"));
    maker.MakeMatches();
    EXPECT_EQ(Rows(), (std::vector<int>{a, c}));
    EXPECT_EQ(maker.RowsWritten(), 2);
    // Genre is missing because only the maker's field list is copied. Rank is missing because no
    // rank mode was set on the search.
    EXPECT_EQ(matchTable.FieldCount(), 53);
    EXPECT_EQ(matchTable.FindField(QStringLiteral("Genre")), nullptr); // not copied
    EXPECT_EQ(matchTable.FindField(QStringLiteral("Rank")), nullptr);  // no ranking
    EXPECT_EQ(matchTable.FieldByName(QStringLiteral("FTSNo")).DataType(), TFieldType::Integer);
    matchTable.First();
    EXPECT_EQ(matchTable.FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Alien"));
    EXPECT_EQ(matchTable.FieldByName(QStringLiteral("NotesFilm")).AsString(), QStringLiteral("Ripley"));
    EXPECT_TRUE(matchTable.FieldByName(QStringLiteral("FilmDVD")).AsBoolean());

    // The next search recreates the table.
    Find(QStringLiteral("predator"));
    // A second MakeMatches leaves exactly one row, so the two earlier rows are gone and were not
    // kept alongside.
    maker.MakeMatches();
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(MatchMakerTest, WritesAtMostMatchLimitRows) {
    // The 600 inserts run in one transaction. The search finds all 600, and the limit of 500 set
    // in the constructor cuts what is written.
    fx.catalogue.BeginTransaction();
    for (int i = 0; i < 600; ++i)
        fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("alien %1").arg(i)}});
    fx.catalogue.Commit();
    indexer.BuildIndex(1000);
    Find(QStringLiteral("alien"));
    EXPECT_EQ(search.Count(), 600);
    // Even with SetTransactions(100), exactly 500 rows must arrive in ascending FTSNo order,
    // starting at the search's lowest match.
    maker.SetTransactions(100);
    maker.MakeMatches();
    const auto rows = Rows();
    EXPECT_EQ(rows.size(), 500u);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    EXPECT_EQ(rows.front(), search.MinIndex());
}

TEST_F(MatchMakerTest, RanksGoIntoTheRankColumnAndAcceptCanSkip) {
    const int once = fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("alien")}});
    const int twice = fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("alien")},
                                    {QStringLiteral("NotesFilm"), QStringLiteral("alien")}});
    const int skipped = fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("alien skip")}});
    indexer.BuildIndex(1000);
    // With rmCount, the record that has "alien" in both Title and NotesFilm scores 2 and comes
    // before the one with a single hit. The handler receives the catalogue table and rejects the
    // skipped record by its FTSNo.
    search.SetRankMode(TrbSearch::rmCount);
    Find(QStringLiteral("alien"));
    maker.SetOnAcceptRecord([&](TAdsTable& catalogue) {
        return catalogue.FieldByName(QStringLiteral("FTSNo")).AsInteger() != skipped;
    });
    maker.MakeMatches();
    EXPECT_EQ(Rows(), (std::vector<int>{twice, once}));
    // The Rank column is appended after all copied fields, as the last column.
    EXPECT_EQ(matchTable.Fields(matchTable.FieldCount() - 1).FieldName(), QStringLiteral("Rank"));
    matchTable.First();
    EXPECT_EQ(matchTable.FieldByName(QStringLiteral("Rank")).AsInteger(), 2);
    // Pointing the rank at Title, a column that is already copied, must make MakeMatches throw
    // EQuelvan with code 30478. FAIL catches the case where it returns normally.
    maker.SetRankFieldName(QStringLiteral("Title"));
    try {
        maker.MakeMatches();
        FAIL();
    } catch (const EQuelvan& e) {
        EXPECT_EQ(e.Code(), 30478);
    }
}

TEST_F(MatchMakerTest, ARecordDeletedAfterTheSearchIsLeftOut) {
    const int a = fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("alien")}});
    const int b = fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("alien")}});
    indexer.BuildIndex(1000);
    Find(QStringLiteral("alien"));
    // Clearing the index name makes First land on a, the first record added. That record is
    // deleted after the search has already listed it.
    fx.catalogue.SetIndexName(QString());
    fx.catalogue.First();
    fx.catalogue.Delete();
    maker.MakeMatches();
    EXPECT_EQ(Rows(), (std::vector<int>{b}));
    (void)a;
}

// The match table read without moving the catalogue (no accept handler)
// holds what the walk through the catalogue (a handler that takes every
// record) writes: every field of every row, the rank, the limit and a record
// deleted since the search.
TEST_F(MatchMakerTest, TheTagReadWritesWhatTheWalkWrites) {
    std::vector<int> numbers;
    for (int i = 0; i < 40; ++i) {
        // The fixed seed gives the same 40 generated records on every run. Title is then
        // overwritten so that every record matches "alien".
        std::map<QString, QVariant> values = TIndexFixture::GeneratedRecord(20261213u, i);
        values[QStringLiteral("Title")] = QStringLiteral("Grüße %1 alien").arg(i);
        if (i % 3 == 0)
            values[QStringLiteral("NotesFilm")] = QStringLiteral("alien € ß ").repeated(i + 1);
        if (i % 4 == 1) {
            values[QStringLiteral("DVDCount")] = i;
            values[QStringLiteral("Price")] = 9.95 + i;
            values[QStringLiteral("Date")] = QDate(1927 + i, 1 + i % 12, 1 + i % 28);
            // The explicit length of 24 keeps the embedded zero bytes. Because i % 4 == 1, i is
            // never 0, so the blob is never empty; i = 5 gives 120 bytes.
            values[QStringLiteral("Picture")] = QByteArray("\xff\xd8 not a real picture \x00\x01", 24).repeated(i);
        }
        if (i % 5 == 2)
            values[QStringLiteral("IsAvailable")] = true;
        numbers.push_back(fx.AddRecord(values));
    }
    indexer.BuildIndex(1000);
    search.SetRankMode(TrbSearch::rmCount);
    Find(QStringLiteral("alien"));
    ASSERT_EQ(search.Count(), 40);
    // Deleted after the search: both ways leave it out.
    fx.catalogue.SetIndexName(QStringLiteral("FTSNO"));
    ASSERT_TRUE(fx.catalogue.FindKey({numbers[7]}));
    fx.catalogue.Delete();

    // Captures every column of every row as QVariant in table order. Each MakeMatches recreates
    // the table, so the result must be taken before the next run.
    auto table = [&] {
        std::vector<std::vector<QVariant>> rows;
        for (matchTable.First(); !matchTable.Eof(); matchTable.Next()) {
            std::vector<QVariant> row;
            for (int f = 0; f < matchTable.FieldCount(); ++f)
                row.push_back(matchTable.Fields(f).Value());
            rows.push_back(row);
        }
        return rows;
    };
    for (int limit : {500, 25}) {
        SCOPED_TRACE(limit);
        maker.SetMatchLimit(limit);
        maker.SetOnAcceptRecord(nullptr);
        maker.MakeMatches();
        const auto read = table();
        maker.SetOnAcceptRecord([](TAdsTable&) { return true; });
        maker.MakeMatches();
        const auto walked = table();
        // With a limit of 500, all 39 remaining records are written; with 25, the limit cuts the
        // rows to 25.
        EXPECT_EQ(read.size(), size_t(std::min(limit, 39)));
        ASSERT_EQ(read.size(), walked.size());
        for (size_t r = 0; r < read.size(); ++r)
            for (size_t f = 0; f < read[r].size(); ++f)
                EXPECT_EQ(read[r][f], walked[r][f])
                    << "row " << r << ", " << matchTable.Fields(int(f)).FieldName().toStdString();
    }
}

} // namespace

// Queries the index answers alone against the same queries with every
// candidate checked against the records' text: random catalogues (words of
// every length class, umlauts and ß, short, omitted and refused words,
// numbers), random edits and deletes, every logic, record for record. And
// the proof of currency: a record changed behind the index (its change
// counted, its words not) makes every search check the candidates again.

#include "IndexFixture.h"

#include "catalogue/CatalogueSession.h"
#include "fulltext/FullTextIndexer.h"
#include "fulltext/Search.h"
#include "store/Field.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

const char* const kWords[] = {
    "Müller", "MÜLLER", "Mueller", "Straße", "Strasse", "Größe", "Köln", "Café", "über", "Ärger",
    // 19, 20, 21 and 40+ characters sharing their first 20
    "Abcdefghijklmnopqrs", "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrstu", "Abcdefghijklmnopqrstx",
    "AbcdefghijklmnopqrstuvwxyzabcdefghijklmnXYZ",
    // numbers and words the acceptance rules refuse
    "2001", "1984", "MP3", "HDTV", "DVD", "AAAAA",
    // short and omitted words
    "IV", "of", "x", "3D", "the", "and",
    // plain words
    "Alien", "Predator", "Blade", "Runner", "night", "river", "Meyer", "Maier", "Matrix", "Trek",
};
constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

QString Text(std::mt19937& random, int words) {
    static const char* const separators[] = {" ", ", ", "-", ". ", "\r\n"};
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            text += QString::fromUtf8(separators[random() % 5]);
        text += QString::fromUtf8(kWords[random() % kWordCount]);
    }
    return text;
}

QString QueryWord(std::mt19937& random) {
    QString word = QString::fromUtf8(kWords[random() % kWordCount]);
    switch (random() % 6) {
    case 0:
        return word.toLower();
    case 1:
        return word.left(1 + int(random() % word.size())) + QLatin1Char('*');
    case 2:
        if (word.size() > 2)
            word[1] = QLatin1Char('?');
        return word;
    default:
        return word;
    }
}

// A catalogue whose record rules keep the index current and count every
// posted change, as the catalogue session does.
class TCountedCatalogue {
public:
    explicit TCountedCatalogue(const QList<QByteArray>& omit) {
        indexer.Make().Parser().SetOmitList(omit);
        fx.catalogue.OnPostLocked = [](TAdsTable& table) {
            table.AddToCounter(QLatin1String(TCatalogueSession::ChangeCounter), 1);
        };
        fx.catalogue.BeforeInsert = [this](TAdsTable&) { indexer.PrepareInsert(); };
        fx.catalogue.BeforeEdit = [this](TAdsTable&) { indexer.CaptureOldText(); };
        fx.catalogue.AfterPost = [this](TAdsTable&) {
            if (indexing && indexer.IsOpen())
                indexer.ApplyRecord();
        };
        fx.catalogue.AfterDelete = [this](TAdsTable&) {
            indexer.Refresh();
            indexer.ResetSearch();
        };
    }
    ~TCountedCatalogue() {
        fx.catalogue.OnPostLocked = fx.catalogue.BeforeInsert = fx.catalogue.BeforeEdit = fx.catalogue.AfterPost =
            fx.catalogue.AfterDelete = nullptr;
    }

    bool Seek(int number) {
        fx.catalogue.SetIndexName(QStringLiteral("FTSNo"));
        return fx.catalogue.FindKey({number});
    }
    void Edit(int number, const QString& field, const QString& text) {
        ASSERT_TRUE(Seek(number));
        fx.catalogue.Edit();
        fx.catalogue.FieldByName(field).SetAsString(text);
        fx.catalogue.Post();
    }
    // The matches and whether the index alone answered.
    std::pair<std::set<int>, bool> Search(const QString& query, TrbSearchLogic logic, bool checkAlways) {
        TrbSearch& search = indexer.SearchEngine();
        search.SetSearchLogic(logic);
        search.SetSearchOptions(checkAlways ? TrbSearch::soCheckAlways : 0);
        indexer.Search(query, nullptr);
        const QList<int> numbers = search.MatchNumbers();
        search.SetSearchOptions(0);
        return {{numbers.begin(), numbers.end()}, search.AnsweredFromIndex()};
    }

    TIndexFixture fx;
    TFullTextIndexer indexer{fx.catalogue, fx.folder.Path(), fx.ui};
    bool indexing = true;
};

const TrbSearchLogic kLogics[] = {slAnd, slOr, slNot, slLike, slPhrase, slNear};
const char* const kLogicNames[] = {"and", "or", "not", "like", "phrase", "near"};

std::vector<QString> Queries(std::mt19937& random, int count) {
    std::vector<QString> queries;
    for (int i = 0; i < count; ++i) {
        QStringList words;
        for (int k = 1 + int(random() % 3); k > 0; --k)
            words << QueryWord(random);
        queries.push_back(words.join(QLatin1Char(' ')));
    }
    return queries;
}

} // namespace

TEST(IndexAnswerTest, TheIndexAloneAnswersWhatTheCheckedSearchAnswers) {
    const QList<QByteArray> omit{"THE", "AND"};
    for (unsigned seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        TCountedCatalogue live(omit);
        std::mt19937 random(seed);
        live.indexer.BuildIndex(TFullTextIndexer::ProgramSegmentSize);
        ASSERT_TRUE(live.indexer.IsOpen());
        std::vector<int> numbers;
        for (int i = 0; i < 60; ++i) {
            std::map<QString, QVariant> values{{QStringLiteral("Title"), Text(random, 1 + int(random() % 4))}};
            if (random() % 2)
                values[QStringLiteral("NotesFilm")] = Text(random, 3 + int(random() % 15));
            if (random() % 3 == 0)
                values[QStringLiteral("Director")] = Text(random, 2);
            numbers.push_back(live.fx.AddRecord(values));
        }
        const std::vector<QString> queries = Queries(random, 40);

        int fromIndex = 0;
        auto compareAll = [&](const char* phase) {
            for (const QString& query : queries)
                for (size_t l = 0; l < std::size(kLogics); ++l) {
                    const auto [fast, answered] = live.Search(query, kLogics[l], false);
                    const auto [checked, checkedAnswered] = live.Search(query, kLogics[l], true);
                    EXPECT_FALSE(checkedAnswered);
                    EXPECT_EQ(fast, checked) << phase << ": " << kLogicNames[l] << " \"" << query.toStdString() << "\"";
                    fromIndex += answered ? 1 : 0;
                    if (kLogics[l] == slPhrase || kLogics[l] == slNear) {
                        EXPECT_FALSE(answered) << "phrase and near read the words' places in the text";
                    }
                }
        };
        compareAll("after the import");
        for (int i = 0; i < 40; ++i) {
            const size_t at = random() % numbers.size();
            if (i % 5 == 4) {
                ASSERT_TRUE(live.Seek(numbers[at]));
                live.fx.catalogue.Delete();
                numbers.erase(numbers.begin() + qsizetype(at));
            } else {
                live.Edit(numbers[at], i % 2 ? QStringLiteral("Title") : QStringLiteral("NotesFilm"),
                          Text(random, 1 + int(random() % 6)));
            }
        }
        ASSERT_FALSE(live.indexer.IsBehind());
        compareAll("after edits and deletes");
        // Most queries are answered by the index alone (not every one: short
        // words under all-words, words as long as the word field).
        EXPECT_GT(fromIndex, int(queries.size()) * 2) << "the index answered too few queries to compare";
    }
}

TEST(IndexAnswerTest, ARecordChangedBehindTheIndexIsCheckedAgain) {
    TCountedCatalogue live({});
    live.indexer.BuildIndex(TFullTextIndexer::ProgramSegmentSize);
    const int alien = live.fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien Predator")}});
    const int blade = live.fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Blade Runner")}});
    ASSERT_FALSE(live.indexer.IsBehind());
    EXPECT_EQ(live.Search(QStringLiteral("alien"), slAnd, false), std::make_pair(std::set<int>{alien}, true));

    // The post is counted, its words never reach the index (a program that
    // ended between the two).
    live.indexing = false;
    live.Edit(alien, QStringLiteral("Title"), QStringLiteral("Matrix"));
    live.indexing = true;
    ASSERT_TRUE(live.indexer.IsBehind());

    const struct {
        const char* query;
        TrbSearchLogic logic;
        std::set<int> expected;
    } cases[] = {
        {"alien", slAnd, {}},
        {"alien blade", slOr, {blade}},
        {"alien", slNot, {alien, blade}},
        {"predator", slLike, {}},
        {"ali*", slAnd, {}},
    };
    for (const auto& c : cases) {
        const auto [found, answered] = live.Search(QString::fromUtf8(c.query), c.logic, false);
        EXPECT_EQ(found, c.expected) << c.query;
        EXPECT_FALSE(answered) << c.query;
    }
    // Without the proof the index's stale answer would have been taken.
    live.indexer.SearchEngine().SetOnIndexCurrent([] { return true; });
    EXPECT_EQ(live.Search(QStringLiteral("alien"), slAnd, false), std::make_pair(std::set<int>{alien}, true));
}

TEST(IndexAnswerTest, DeletedRecordsLeaveTheIndexAnswer) {
    TCountedCatalogue live({});
    live.indexer.BuildIndex(TFullTextIndexer::ProgramSegmentSize);
    std::vector<int> numbers;
    for (int i = 0; i < 5; ++i)
        numbers.push_back(live.fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien %1").arg(i)}}));
    // Deletes leave the words' rows as they are; the first and the last
    // record change the range of positions.
    for (int number : {numbers[0], numbers[2], numbers[4]}) {
        ASSERT_TRUE(live.Seek(number));
        live.fx.catalogue.Delete();
    }
    EXPECT_EQ(live.Search(QStringLiteral("alien"), slAnd, false),
              std::make_pair(std::set<int>{numbers[1], numbers[3]}, true));
    EXPECT_EQ(live.Search(QStringLiteral("predator"), slNot, false),
              std::make_pair(std::set<int>{numbers[1], numbers[3]}, true));
    // A record added after the deletes exists again for the kept positions.
    const int added = live.fx.AddRecord({{QStringLiteral("Title"), QStringLiteral("Alien again")}});
    EXPECT_EQ(live.Search(QStringLiteral("alien"), slOr, false),
              std::make_pair(std::set<int>{numbers[1], numbers[3], added}, true));
}

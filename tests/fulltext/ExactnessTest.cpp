// Search exactness: generated catalogues kept current by imports, edits and
// deletes, every logic's result compared with a plain scan of the records'
// text by a small reference matcher of this file; and the faults that scan
// once found, as named regressions.
//
// The reference reads each record's field values as text and works from the
// word rules alone: the program's delimiters, upper-casing, the 40-byte run
// cap, the 20-byte word field, the minimum length, the omit list and the
// acceptance rules (the last through TrbAccept, the rule component the index
// uses). It never touches the words table or the engines.

#include "IndexFixture.h"

#include "fulltext/Accept.h"
#include "fulltext/FullTextIndexer.h"
#include "fulltext/Quelvan.h"
#include "fulltext/Search.h"
#include "fulltext/SearchWildCard.h"
#include "fulltext/SoundAlike.h"
#include "platform/Ansi.h"
#include "store/Field.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>

namespace {

using TWords = QList<QByteArray>;   // one field's words in text order
using TFields = QList<TWords>;      // a record's fields
using TRecords = std::map<int, TFields>;

constexpr int kFieldSize = 20;
constexpr int kRunCap = 40;
constexpr int kNearWord = 8;

// ------------------------------------------------------------ reference matcher

class TReference {
public:
    explicit TReference(QList<QByteArray> omit) : omit_(std::move(omit)) { accept_.SetNumericLimit(1); }

    static bool IsDelimiter(unsigned char b, bool query) {
        static const QByteArray printable = " ,.;:?![]{}()<>/+-*=\\|_&#%$@^~`\"'";
        if (b < 32)
            return true;
        if (query && (b == '*' || b == '?'))
            return false;
        return printable.contains(char(b));
    }
    static QByteArray Upper(QByteArray bytes) {
        for (char& c : bytes) {
            const unsigned char b = static_cast<unsigned char>(c);
            if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
                c = char(b - 32);
            else if (b == 0x9A || b == 0x9C || b == 0x9E)
                c = char(b - 16);
            else if (b == 0xFF)
                c = char(0x9F);
        }
        return bytes;
    }
    static TWords Split(const QByteArray& bytes, bool query) {
        TWords words;
        QByteArray word;
        auto flush = [&] {
            if (!word.isEmpty())
                words << word.left(kRunCap);
            word.clear();
        };
        for (char c : Upper(bytes)) {
            if (IsDelimiter(static_cast<unsigned char>(c), query))
                flush();
            else
                word += c;
        }
        flush();
        return words;
    }
    // A query as typed: composed form, and a character the code page lacks
    // separates words.
    static TWords QueryWords(const QString& query) {
        QByteArray bytes;
        for (QChar ch : query.normalized(QString::NormalizationForm_C)) {
            const unsigned char b = TAnsi::ByteOf(ch.unicode());
            bytes += (b == '?' && ch != QLatin1Char('?')) ? ' ' : char(b);
        }
        return Split(bytes, true);
    }

    // Whether the index holds the word (by its first 20 bytes).
    bool Indexable(const QByteArray& word) {
        const QByteArray cut = word.left(kFieldSize);
        if (cut.size() < 3 || omit_.contains(cut))
            return false;
        accept_.SetWord(cut);
        return accept_.Accept();
    }
    // Whether the search looks the query word up in the index.
    bool Used(const QByteArray& q, TrbSearchLogic logic) {
        const QByteArray cut = q.left(kFieldSize);
        if (logic == slLike)
            return true;
        const bool wild = cut.contains('*') || cut.contains('?');
        if ((cut.size() < 3 && !cut.contains('*')) || omit_.contains(cut))
            return false;
        if (wild)
            return true;
        accept_.SetWord(cut);
        return accept_.Accept();
    }
    // Whether the record word counts as the query word.
    bool Counts(const QByteArray& w, const QByteArray& q, TrbSearchLogic logic) {
        if (logic == slLike)
            return Indexable(w) &&
                   TrbSoundAlike::Key(w.left(kFieldSize)) == TrbSoundAlike::Key(q.left(kFieldSize));
        if (!q.contains('*') && !q.contains('?'))
            return w == q; // a plain word, in full
        // A pattern is matched against the words of the index, as they are
        // stored (cut to the word field).
        return Indexable(w) && WildMatch(w.left(kFieldSize), q.left(kFieldSize));
    }
    // '*' any run, '?' one character, whole word.
    static bool WildMatch(QByteArrayView w, QByteArrayView p) {
        if (p.isEmpty())
            return w.isEmpty();
        if (p.front() == '*')
            return WildMatch(w, p.sliced(1)) || (!w.isEmpty() && WildMatch(w.sliced(1), p));
        return !w.isEmpty() && (p.front() == '?' || p.front() == w.front()) && WildMatch(w.sliced(1), p.sliced(1));
    }

    bool Matches(const TFields& record, const TWords& query, TrbSearchLogic logic) {
        std::vector<bool> used;
        bool anyUsed = false;
        for (const QByteArray& q : query) {
            used.push_back(Used(q, logic));
            anyUsed = anyUsed || used.back();
        }
        auto holds = [&](int i) {
            for (const TWords& field : record)
                for (const QByteArray& w : field)
                    if (Counts(w, query[i], logic))
                        return true;
            return false;
        };
        const int n = int(query.size());
        switch (logic) {
        case slOr:
        case slNot: {
            bool any = false;
            for (int i = 0; i < n && !any; ++i)
                any = used[size_t(i)] && holds(i);
            return logic == slOr ? any : !any;
        }
        case slPhrase:
            if (!anyUsed)
                return false;
            for (const TWords& field : record)
                for (qsizetype s = 0; s + n <= field.size(); ++s) {
                    bool all = true;
                    for (int k = 0; k < n && all; ++k) {
                        const QByteArray& w = field[s + k];
                        const QByteArray& q = query[k];
                        all = Counts(w, q, logic) && (q.contains('*') || w.size() == q.size());
                    }
                    if (all)
                        return true;
                }
            return false;
        case slNear:
            if (!anyUsed)
                return false;
            for (const TWords& field : record)
                for (qsizetype p = 0; p < field.size(); ++p) {
                    bool all = true;
                    for (int i = 0; i < n && all; ++i) {
                        bool seen = false;
                        for (qsizetype b = std::max<qsizetype>(0, p - kNearWord + 1); b <= p && !seen; ++b)
                            seen = Counts(field[b], query[i], logic);
                        all = seen;
                    }
                    if (all)
                        return true;
                }
            return false;
        default:
            if (!anyUsed)
                return false;
            for (int i = 0; i < n; ++i)
                if (!holds(i))
                    return false;
            return true;
        }
    }

private:
    QList<QByteArray> omit_;
    TrbAccept accept_;
};

// The records' words, read from their field values as text.
TRecords ReadRecords(TAdsTable& table) {
    QStringList names = TFullTextIndexer::IndexedFieldNames();
    names.removeAll(QStringLiteral("NotesData"));
    TRecords records;
    const QString saved = table.IndexName();
    table.SetIndexName(QString());
    for (table.First(); !table.Eof() && !table.IsEmpty(); table.Next()) {
        TFields fields;
        for (const QString& name : names) {
            const TField* field = table.FindField(name);
            if (!field || field->IsNull())
                continue;
            const QByteArray bytes = TAnsi::FromUnicode(field->AsString());
            if (field->DataType() == TFieldType::Char || field->DataType() == TFieldType::Memo)
                fields << TReference::Split(bytes, false);
            else if (!bytes.isEmpty())
                fields << TWords{TReference::Upper(bytes).left(kRunCap)};
        }
        records[table.FieldByName(QStringLiteral("FTSNo")).AsInteger()] = fields;
    }
    table.SetIndexName(saved);
    return records;
}

// ------------------------------------------------------------ catalogue with its rules

// The catalogue's events drive the indexer as the program's record rules do.
class TLiveCatalogue {
public:
    explicit TLiveCatalogue(QList<QByteArray> omit = {}) {
        indexer.Make().Parser().SetOmitList(omit);
        fx.catalogue.BeforeInsert = [this](TAdsTable&) { indexer.PrepareInsert(); };
        fx.catalogue.BeforeEdit = [this](TAdsTable&) { indexer.CaptureOldText(); };
        fx.catalogue.AfterPost = [this](TAdsTable& table) {
            if (table.TotalRecordCount() > 0 && !indexer.IndexExists())
                indexer.BuildIndex(TFullTextIndexer::ProgramSegmentSize);
            if (!indexer.IsOpen())
                return;
            try {
                indexer.ApplyRecord();
            } catch (const EMovarixError& e) {
                if (e.Code() != EQuelvan::DecompressBufferTooSmall)
                    throw;
                indexer.Reset();
                indexer.ApplyRecord();
            }
        };
        fx.catalogue.AfterDelete = [this](TAdsTable&) {
            if (indexer.IsOpen()) {
                indexer.Refresh();
                indexer.ResetSearch();
            }
        };
    }
    ~TLiveCatalogue() {
        fx.catalogue.BeforeInsert = {};
        fx.catalogue.BeforeEdit = {};
        fx.catalogue.AfterPost = {};
        fx.catalogue.AfterDelete = {};
    }

    int Add(const QString& title, const QString& notes = QString()) {
        std::map<QString, QVariant> values{{QStringLiteral("Title"), title}};
        if (!notes.isEmpty())
            values[QStringLiteral("NotesFilm")] = notes;
        return fx.AddRecord(values);
    }
    bool Seek(int number) {
        fx.catalogue.SetIndexName(QStringLiteral("FTSNo"));
        return fx.catalogue.FindKey({number});
    }
    void Edit(int number, const QString& field, const QVariant& value) {
        ASSERT_TRUE(Seek(number));
        fx.catalogue.Edit();
        fx.catalogue.FieldByName(field).SetValue(value);
        fx.catalogue.Post();
    }
    void Delete(int number) {
        ASSERT_TRUE(Seek(number));
        fx.catalogue.Delete();
    }
    std::set<int> Search(const QString& query, TrbSearchLogic logic) {
        TrbSearch& search = indexer.SearchEngine();
        search.SetSearchLogic(logic);
        indexer.Search(query, nullptr);
        const QList<int> numbers = search.MatchNumbers();
        return {numbers.begin(), numbers.end()};
    }

    TIndexFixture fx;
    TFullTextIndexer indexer{fx.catalogue, fx.folder.Path(), fx.ui};
};

std::set<int> Numbers(TLiveCatalogue& live, const std::vector<QString>& titles) {
    std::set<int> out;
    TAdsTable& table = live.fx.catalogue;
    table.SetIndexName(QString());
    for (table.First(); !table.Eof() && !table.IsEmpty(); table.Next())
        for (const QString& title : titles)
            if (table.FieldByName(QStringLiteral("Title")).AsString() == title)
                out.insert(table.FieldByName(QStringLiteral("FTSNo")).AsInteger());
    return out;
}

// ------------------------------------------------------------ differential test

const char* const kVocabulary[] = {
    // umlauts and accents, composed and as their base letters; ß and ss
    "Müller", "Mueller", "MÜLLER", "Mull", "Mumie", "Müll", "Café", "Cafe", "Élan", "elan", "Straße",
    "Strasse", "Größe", "Grösse", "Zürich", "naïve", "Ärger", "Arger", "Ölfilm",
    // 19, 20, 21 and 40 characters, sharing their first 20
    "Abcdefghijklmnopqrs", "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrstu", "Abcdefghijklmnopqrstx",
    "Abcdefghijklmnopqrstuvwxyzabcdefghijklmn", "AbcdefghijklmnopqrstuvwxyzabcdefghijklmnXYZ",
    // numbers and words the acceptance rules refuse
    "2001", "1984", "MP3", "R2D2", "HDTV", "Köln", "AAAAA", "DVD",
    // short words and omitted words
    "IV", "of", "x", "3D", "the", "and",
    // characters outside Windows-1252
    "Москва", "東京", "Ωmega", "Straßeж",
    // plain words
    "Alien", "Predator", "Star", "Trek", "night", "river", "Blade", "Runner", "Meyer", "Maier",
};
constexpr int kVocabularySize = int(sizeof(kVocabulary) / sizeof(kVocabulary[0]));

QString RandomText(std::mt19937& random, int words) {
    static const char* const separators[] = {" ", " ", ", ", "-", ". ", "\r\n", "/"};
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            text += QString::fromUtf8(separators[random() % 7]);
        text += QString::fromUtf8(kVocabulary[random() % kVocabularySize]);
    }
    return text;
}

// Queries: vocabulary words in other spellings (lower case, decomposed
// umlauts), prefixes with wildcards, one-character wildcards.
QString RandomQueryWord(std::mt19937& random) {
    QString word = QString::fromUtf8(kVocabulary[random() % kVocabularySize]);
    switch (random() % 8) {
    case 0:
        return word.toLower();
    case 1:
        return word.normalized(QString::NormalizationForm_D);
    case 2:
        return word.left(1 + int(random() % std::max<qsizetype>(1, word.size()))) + QLatin1Char('*');
    case 3:
        if (word.size() > 2)
            word[1] = QLatin1Char('?');
        return word;
    case 4:
        return QLatin1Char('*') + word.right(3);
    default:
        return word;
    }
}

TEST(ExactnessTest, EveryLogicFindsWhatAPlainScanOfTheTextFinds) {
    const QList<QByteArray> omit{"THE", "AND"};
    TLiveCatalogue live(omit);
    TReference reference(omit);
    std::mt19937 random(4711);
    const TrbSearchLogic logics[] = {slAnd, slOr, slNot, slPhrase, slNear, slLike};
    const char* const logicNames[] = {"and", "or", "not", "phrase", "near", "like"};

    // The index built over the empty catalogue, as at the first start.
    live.indexer.BuildIndex(TFullTextIndexer::ProgramSegmentSize);
    ASSERT_TRUE(live.indexer.IsOpen());

    std::vector<QString> queries;
    for (int i = 0; i < 45; ++i) {
        QStringList words;
        const int count = 1 + int(random() % 3);
        for (int k = 0; k < count; ++k)
            words << RandomQueryWord(random);
        queries.push_back(words.join(QLatin1Char(' ')));
    }
    // Whole phrases taken from the records' text.
    for (int i = 0; i < 10; ++i)
        queries.push_back(RandomText(random, 2));

    auto compareAll = [&](const char* phase) {
        const TRecords records = ReadRecords(live.fx.catalogue);
        int compared = 0;
        int nonEmpty = 0;
        for (const QString& query : queries) {
            const TWords words = TReference::QueryWords(query);
            for (size_t l = 0; l < std::size(logics); ++l) {
                std::set<int> expected;
                for (const auto& [number, fields] : records)
                    if (reference.Matches(fields, words, logics[l]))
                        expected.insert(number);
                const std::set<int> found = live.Search(query, logics[l]);
                ++compared;
                nonEmpty += expected.empty() ? 0 : 1;
                EXPECT_EQ(found, expected) << phase << ": " << logicNames[l] << " \"" << query.toStdString() << "\"";
            }
        }
        // The queries exercise the catalogue, not only empty answers.
        EXPECT_GT(nonEmpty, compared / 10) << phase;
    };

    // Import: records added one by one through the record rules.
    std::vector<int> numbers;
    for (int i = 0; i < 50; ++i)
        numbers.push_back(live.Add(RandomText(random, 1 + int(random() % 4)),
                                   random() % 2 ? RandomText(random, 3 + int(random() % 12)) : QString()));
    compareAll("after the import");

    // Edits and deletes, the lowest record among the deleted.
    live.Delete(numbers.front());
    numbers.erase(numbers.begin());
    for (int i = 0; i < 40; ++i) {
        const size_t at = random() % numbers.size();
        if (i % 5 == 4) {
            live.Delete(numbers[at]);
            numbers.erase(numbers.begin() + qsizetype(at));
        } else if (i % 2) {
            live.Edit(numbers[at], QStringLiteral("Title"), RandomText(random, 1 + int(random() % 4)));
        } else {
            live.Edit(numbers[at], QStringLiteral("NotesFilm"), RandomText(random, int(random() % 10)));
        }
    }
    for (int i = 0; i < 5; ++i)
        numbers.push_back(live.Add(RandomText(random, 3)));
    compareAll("after edits and deletes");

    // A rebuild answers the same.
    live.indexer.FTSCreateNew();
    compareAll("after a rebuild");
}

// ------------------------------------------------------------ regressions

// Rows are ordered by their folded word: a prefix scan must not stop at the
// first row spelt differently from the prefix.
TEST(ExactnessRegression, WildcardPrefixesCrossUmlautsAndAccents) {
    TLiveCatalogue live;
    live.Add(QStringLiteral("Mull"));
    live.Add(QStringLiteral("Müller"));
    live.Add(QStringLiteral("Mumie"));
    live.Add(QStringLiteral("Élan"));
    live.Add(QStringLiteral("Elster"));
    live.Add(QStringLiteral("Größe"));
    live.Add(QStringLiteral("Grossmut"));
    const struct {
        const char* query;
        std::vector<QString> titles;
    } cases[] = {
        {"mu*", {QStringLiteral("Mull"), QStringLiteral("Mumie")}},
        {"mü*", {QStringLiteral("Müller")}},
        {"é*", {QStringLiteral("Élan")}},
        {"e*", {QStringLiteral("Elster")}},
        {"grö*", {QStringLiteral("Größe")}},
        {"gr*", {QStringLiteral("Größe"), QStringLiteral("Grossmut")}},
        {"m?ller", {QStringLiteral("Müller")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(live.Search(QString::fromUtf8(c.query), slAnd), Numbers(live, c.titles)) << c.query;
}

// An index built over an empty catalogue fixes the lowest record number with
// the first record it indexes; deleting that record shifts nothing.
TEST(ExactnessRegression, DeletingTheFirstRecordAfterAnEmptyBuildShiftsNothing) {
    TLiveCatalogue live;
    live.indexer.BuildIndex(TFullTextIndexer::ProgramSegmentSize);
    const int first = live.Add(QStringLiteral("Alien"));
    const int second = live.Add(QStringLiteral("Predator"));
    const int third = live.Add(QStringLiteral("Matrix Alien"));
    live.Delete(first);
    EXPECT_EQ(live.Search(QStringLiteral("predator"), slAnd), std::set<int>{second});
    EXPECT_EQ(live.Search(QStringLiteral("alien"), slAnd), std::set<int>{third});
    // Later edits write at the right positions.
    live.Edit(second, QStringLiteral("Title"), QStringLiteral("Predator Matrix"));
    EXPECT_EQ(live.Search(QStringLiteral("matrix"), slAnd), (std::set<int>{second, third}));
    // The deleted record's bits stay until a rebuild, at its own position.
    EXPECT_EQ(live.fx.StoredIndex(),
              (TWordRecords{{"ALIEN", {first, third}}, {"MATRIX", {second, third}}, {"PREDATOR", {second}}}));
}

// A query word is compared in full; only patterns compare the stored 20.
TEST(ExactnessRegression, WordsLongerThanTheWordFieldMatchOnlyInFull) {
    TLiveCatalogue live;
    const int exact = live.Add(QStringLiteral("Abcdefghijklmnopqrstuvwxy"));
    const int sibling = live.Add(QStringLiteral("Abcdefghijklmnopqrstzzzz"));
    const int twenty = live.Add(QStringLiteral("Abcdefghijklmnopqrst"));
    EXPECT_EQ(live.Search(QStringLiteral("abcdefghijklmnopqrstuvwxy"), slAnd), std::set<int>{exact});
    EXPECT_EQ(live.Search(QStringLiteral("abcdefghijklmnopqrst"), slAnd), std::set<int>{twenty});
    EXPECT_EQ(live.Search(QStringLiteral("abcdefghijklmnopqrst*"), slAnd), (std::set<int>{exact, sibling, twenty}));
    EXPECT_EQ(live.Search(QStringLiteral("\"abcdefghijklmnopqrstuvwxy\""), slExpression), std::set<int>{exact});
    EXPECT_EQ(live.Search(QStringLiteral("abcdefghijklmnopqrstuvwxy"), slOr), std::set<int>{exact});
    EXPECT_EQ(live.Search(QStringLiteral("abcdefghijklmnopqrstuvwxy"), slNot), (std::set<int>{sibling, twenty}));
}

// Numbers, words without vowels: the index refuses them, the check requires
// them, and they never empty an all-words search.
TEST(ExactnessRegression, RefusedWordsAreRequiredNotLookedUp) {
    TLiveCatalogue live;
    const int odyssey = live.Add(QStringLiteral("Odyssey 2001"));
    live.Add(QStringLiteral("Odyssey 2010"));
    const int hdtv = live.Add(QStringLiteral("Nature HDTV"));
    live.Add(QStringLiteral("Nature"));
    const int koeln = live.Add(QStringLiteral("Dom Köln"));
    EXPECT_EQ(live.Search(QStringLiteral("odyssey 2001"), slAnd), std::set<int>{odyssey});
    EXPECT_EQ(live.Search(QStringLiteral("HDTV nature"), slAnd), std::set<int>{hdtv});
    EXPECT_EQ(live.Search(QStringLiteral("köln dom"), slAnd), std::set<int>{koeln});
    // Only refused words: nothing to look up, as with only short words.
    EXPECT_EQ(live.Search(QStringLiteral("2001"), slAnd), std::set<int>{});
}

// A character the index cannot hold separates words; it is never the
// one-character wildcard. Decomposed umlauts are composed first.
TEST(ExactnessRegression, CharactersOutsideTheCodePageNeverActAsWildcards) {
    TLiveCatalogue live;
    const int mueller = live.Add(QStringLiteral("Müller Moskau"));
    const int alien = live.Add(QStringLiteral("Alien Москва"));
    live.Add(QStringLiteral("Abc Moskau"));
    // "Ю" would have become "?": one any character after ALIE.
    EXPECT_EQ(live.Search(QStringLiteral("alieЮ"), slAnd), std::set<int>{});
    EXPECT_EQ(live.Search(QStringLiteral("Москва alien"), slAnd), std::set<int>{alien});
    EXPECT_EQ(live.Search(QStringLiteral("Москва"), slAnd), std::set<int>{});
    EXPECT_EQ(live.Search(QStringLiteral("东京"), slOr), std::set<int>{});
    EXPECT_EQ(live.Search(QString::fromUtf8("Mu\xCC\x88ller"), slAnd), std::set<int>{mueller});
    // Invalid UTF-8 arrives as replacement characters.
    EXPECT_EQ(live.Search(QString::fromUtf8("moskau \xFF\xFE"), slAnd).size(), 2u);
}

// "a near b near c": all three words within the near window.
TEST(ExactnessRegression, NearChains) {
    TLiveCatalogue live;
    const int all = live.Add(QStringLiteral("Blade Runner Scott"));
    live.Add(QStringLiteral("Blade Runner"), QStringLiteral("Scott"));
    live.Add(QStringLiteral("Blade one two three four five six seven eight nine Runner Scott"));
    EXPECT_EQ(live.Search(QStringLiteral("blade near runner near scott"), slExpression), std::set<int>{all});
    EXPECT_EQ(live.Search(QStringLiteral("alien or blade near runner near scott"), slExpression), std::set<int>{all});
    try {
        live.Search(QStringLiteral("blade near runner near"), slExpression);
        ADD_FAILURE() << "a chain ending in near is incomplete";
    } catch (const EMovarixError& error) {
        EXPECT_EQ(error.Code(), EQuelvan::MissingString);
    }
}

// One record with very many distinct words: one beep, rows written in one
// transaction, the index equal to the text.
TEST(ExactnessRegression, ARecordOfManyWordsIsOneUpdateWithOneBeep) {
    TLiveCatalogue live;
    live.Add(QStringLiteral("Alien"));
    QStringList words;
    for (int i = 0; i < 3000; ++i) {
        QString word = QStringLiteral("wo");
        for (int n = i; n > 0 || word.size() == 2; n /= 20)
            word += QChar(u"abdefgiklmnoprstuvyz"[n % 20]);
        words << word;
    }
    live.fx.ui.calls.clear();
    const int many = live.Add(QStringLiteral("Many"), words.join(QLatin1Char(' ')));
    EXPECT_EQ(live.fx.Beeps(), 1);
    live.fx.ui.calls.clear();
    // Half the words go (their rows are deleted), one comes.
    live.Edit(many, QStringLiteral("NotesFilm"), words.mid(1500).join(QLatin1Char(' ')) + QStringLiteral(" Predator"));
    EXPECT_EQ(live.fx.Beeps(), 1);
    EXPECT_TRUE(live.fx.StoredIndex() == live.fx.Reference());
}

} // namespace

/*
 * Runs the catalogue session against a fresh catalogue in a temporary folder: disc numbering from
 * the settings file, refusal of empty new records, reference numbers, per-kind views and orders,
 * filters, copy and paste, index notifications, schema upgrades, column and value list files, and
 * semicolon imports. The fixture opens a new session on the Film kind for each test, and some
 * tests call Start again for each case, so every case begins with an empty folder. Records are
 * added as the UI does, with Insert, field setters and Post. Results are read from the current
 * record, from a walk through the view, or from the calls the recording user interface kept.
 */
#include "platform/ZebINI.h"
#include "catalogue/CatalogueIndexer.h"
#include "catalogue/CatalogueSchema.h"
#include "catalogue/CatalogueSession.h"
#include "catalogue/CatalogueStatus.h"
#include "catalogue/ColumnList.h"
#include "catalogue/Datenbank.h"
#include "catalogue/ValueLists.h"
#include "exchange/SemicolonImport.h"
#include "platform/MovarixError.h"
#include "platform/TextFile.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable column lists in failure messages.
inline void PrintTo(const TColumnDef& column, std::ostream* out) {
    *out << column.ToLine().toStdString();
}

namespace {

// The message the session shows when it refuses to post a new record; EmptyNewRecordsAreRefused
// expects exactly this one message.
const QString kRefused = QStringLiteral("Wichtige Felder sind noch leer, Daten eingeben oder Neuanlage abbrechen !");

// Each test gets its own folder, settings file, recording UI and open session; SetUp leaves the
// session on the Film kind.
class CatalogueSessionTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A fresh catalogue and settings file in the test's folder.
    void Start() {
        // The old session is released before its catalogue files are deleted, so a new session can
        // open on the same folder; tests with several cases call Start again for each one.
        session.reset();
        for (const QString& name : QDir(folder.Path()).entryList(QDir::Files))
            QFile::remove(folder.File(name));
        // Calls from the previous case are dropped here, and the calls made by Open are dropped
        // after it, so a test sees only its own.
        ui.calls.clear();
        settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        session = std::make_unique<TCatalogueSession>(folder.Path(), settings, ui);
        // A failed ASSERT in this void helper returns only from Start; the calling test keeps
        // running.
        ASSERT_TRUE(session->Open());
        ui.calls.clear();
        ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    }

    TAdsTable& Table() { return session->TableDVD(); }

    // Inserts as the "+" button does, sets the values, posts.
    void Add(TDvdKind kind, std::initializer_list<std::pair<const char*, QString>> values) {
        if (session->CurrentKind() != kind) {
            ASSERT_TRUE(session->SelectKind(kind));
        }
        // The fields are set in list order on the inserted record, so an explicit DVDNo replaces
        // any proposed number; a post the session refuses throws out of Add.
        Table().Insert();
        for (const auto& [name, value] : values)
            Table().FieldByName(QString::fromLatin1(name)).SetAsString(value);
        Table().Post();
    }

    // Reads the named field of the current record as text; an unset disc number reads as an empty
    // string.
    QString Current(const char* field) { return Table().FieldByName(QString::fromLatin1(field)).AsString(); }

    QStringList ViewColumn(const char* field) {
        QStringList values;
        // The IsEmpty check ends the walk at once on an empty view; the cursor is left past the
        // last record.
        for (Table().First(); !Table().Eof() && !Table().IsEmpty(); Table().Next())
            values << Current(field);
        return values;
    }

    // The folder is declared before settings, whose initializer uses its path, because members are
    // built in declaration order. The session is declared last, so it is destroyed before the
    // settings and UI it was given.
    TTempFolder folder;
    TRecordingUserInterface ui;
    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    std::unique_ptr<TCatalogueSession> session;
};

// With gap search on, the proposal is the smallest number from 0 that no film record uses: film 0,
// 1, 2, 4 with music 3 gives "3". Empty and letter numbers count as 0, so "", "abc", "1" give "2".
// With manual numbering nothing is proposed, yet the counter still goes from 1 to 2.
TEST_F(CatalogueSessionTest, DiscNumbersFollowTheSettings) {
    const struct {
        const char* name;
        bool automatic;
        bool gaps;
        QStringList film;     // disc numbers of the film records already there
        QStringList music;    // and of the music records
        QString expected;     // disc number of the next new film record
        int lastAfterPost;    // "LastDVDNo" afterwards
    } cases[] = {
        {"first automatic number", true, false, {}, {}, "2", 2},
        {"manual numbering still counts", false, false, {}, {}, "", 2},
        {"gap search starts at 0", true, true, {"1", "2", "4"}, {}, "0", 0},
        {"gap after 0", true, true, {"0", "1", "2", "4"}, {"3"}, "3", 3},
        {"other kinds do not count", true, true, {"0", "2"}, {"1"}, "1", 1},
        {"empty and letters are 0", true, true, {"", "abc", "1"}, {}, "2", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        settings.INIWriteBool(QStringLiteral("Main"), QStringLiteral("DVDNrInc"), c.automatic);
        settings.INIWriteBool(QStringLiteral("Main"), QStringLiteral("LueckenNutzen"), c.gaps);
        settings.INIDeleteKey(QStringLiteral("Main"), QStringLiteral("LastDVDNo"));
        for (const QString& no : c.music)
            Add(TDvdKind::Music, {{"Title", QStringLiteral("m")}, {"DVDNo", no}});
        for (const QString& no : c.film)
            Add(TDvdKind::Film, {{"Title", QStringLiteral("f")}, {"DVDNo", no}});
        // The setup posts moved the stored counter. Removing it and setting the session's last
        // number to 1 makes every case propose from the same start; without gaps that gives 1 + 1
        // = "2".
        settings.INIDeleteKey(QStringLiteral("Main"), QStringLiteral("LastDVDNo"));
        session->SetLastDiscNumber(1);

        // Insert proposes the number and fills the Film kind's defaults: FilmDVD on, MusicDVD off,
        // THX set.
        Table().Insert();
        EXPECT_EQ(Current("DVDNo"), c.expected);
        EXPECT_TRUE(Table().FieldByName(QStringLiteral("FilmDVD")).AsBoolean());
        EXPECT_FALSE(Table().FieldByName(QStringLiteral("MusicDVD")).AsBoolean());
        EXPECT_FALSE(Table().FieldByName(QStringLiteral("THX")).IsNull());
        Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("new"));
        Table().Post();
        // The default of -1 tells a missing key apart from every expected value, 0 included.
        EXPECT_EQ(settings.INIReadInteger(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), -1), c.lastAfterPost);
    }
}

// The first Add took 2 from a fresh counter, so the next proposal is 3. Letters typed over it are
// stored unchanged, and the counter keeps the proposed 3.
TEST_F(CatalogueSessionTest, NextNumbersCountOnAndLettersLeaveTheLastNumber) {
    settings.INIWriteBool(QStringLiteral("Main"), QStringLiteral("DVDNrInc"), true);
    Add(TDvdKind::Film, {{"Title", QStringLiteral("a")}});
    Table().Insert();
    EXPECT_EQ(Current("DVDNo"), QStringLiteral("3"));
    Table().FieldByName(QStringLiteral("DVDNo")).SetAsString(QStringLiteral("A-17"));
    Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("b"));
    Table().Post();
    EXPECT_EQ(Current("DVDNo"), QStringLiteral("A-17")); // stored as typed
    EXPECT_EQ(settings.INIReadInteger(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), -1), 3);
}

TEST_F(CatalogueSessionTest, EmptyNewRecordsAreRefused) {
    Table().Insert();
    Table().FieldByName(QStringLiteral("Group")).SetAsString(QStringLiteral("Gruppe"));
    Table().FieldByName(QStringLiteral("NotesFilm")).SetAsString(QStringLiteral("note"));
    Table().FieldByName(QStringLiteral("DVDNo")).SetAsString(QStringLiteral("5"));
    // The Title is missing, so the post throws EAbort although other fields are filled; the record
    // stays in Insert, to be completed or cancelled.
    EXPECT_THROW(Table().Post(), EAbort);
    EXPECT_EQ(ui.Messages(), QStringList{kRefused});
    EXPECT_EQ(Table().State(), TAdsTable::TState::Insert);
    Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("only a title"));
    Table().Post();
    EXPECT_EQ(Table().RecordCount(), 1);
    // An edited record passes unchecked.
    Table().Edit();
    Table().FieldByName(QStringLiteral("Title")).Clear();
    Table().Post();
    // A kind switch with a refused record stays on the old kind.
    Table().Insert();
    // SelectKind reports the refused record by returning false.
    EXPECT_FALSE(session->SelectKind(TDvdKind::Music));
    EXPECT_EQ(session->CurrentKind(), TDvdKind::Film);
}

// A reference number is day, month, year, hour, minute, second and hundredths, with two digits
// each and four for the year: 381 ms gives 38, and 9 ms gives 00.
TEST_F(CatalogueSessionTest, ReferenceNumbersAreTimeStampsMadeAgainWhenEqual) {
    EXPECT_EQ(TCatalogueSession::ReferenceNumber(QDateTime(QDate(2026, 12, 9), QTime(16, 5, 7, 381))),
              QStringLiteral("0912202616050738"));
    EXPECT_EQ(TCatalogueSession::ReferenceNumber(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 9))),
              QStringLiteral("0201202603040500"));

    // The first Add reads 381 ms and gets ...38. The second reads 389 ms, which gives the same
    // ...38, so the clock is read again and 439 ms gives ...43. That makes three readings.
    QList<QDateTime> moments = {QDateTime(QDate(2026, 12, 9), QTime(16, 5, 7, 381)),
                                QDateTime(QDate(2026, 12, 9), QTime(16, 5, 7, 389)),
                                QDateTime(QDate(2026, 12, 9), QTime(16, 5, 7, 439))};
    int asked = 0;
    session->SetClock([&] { return moments.at(asked++); });
    Add(TDvdKind::Film, {{"Title", QStringLiteral("one")}});
    Add(TDvdKind::Film, {{"Title", QStringLiteral("two")}});
    EXPECT_EQ(asked, 3); // the second insert took the time twice
    EXPECT_EQ(Current("RefNr_DVD"), QStringLiteral("0912202616050743"));
    EXPECT_EQ(session->LastReference(), QStringLiteral("0912202616050743"));
}

TEST_F(CatalogueSessionTest, KindsAreViewsOrderedByDiscNumberOrTitle) {
    for (const char* no : {"10", "2", "", "abc"})
        Add(TDvdKind::Film, {{"Title", QStringLiteral("t%1").arg(QLatin1String(no))}, {"DVDNo", QString::fromLatin1(no)}});
    // The FilmDVD flag "T" makes this music record appear in the film view as well.
    Add(TDvdKind::Music, {{"Title", QStringLiteral("both")}, {"FilmDVD", QStringLiteral("T")}});
    ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    EXPECT_EQ(session->SavedIndexName(), QStringLiteral("DVDNoFilm"));
    // Numbers sort by value, so 2 comes before 10; empty and letter numbers come first, since they
    // count as 0.
    EXPECT_EQ(ViewColumn("DVDNo"), (QStringList{"", "abc", "", "2", "10"}));
    // A column-title click switches to that column's index and saves it; the lowercase "title"
    // still selects TitleFilm.
    session->TitleClick(QStringLiteral("title"));
    EXPECT_EQ(session->SavedIndexName(), QStringLiteral("TitleFilm"));
    // Titles sort as text, so "t10" comes before "t2".
    EXPECT_EQ(ViewColumn("Title"), (QStringList{"both", "t", "t10", "t2", "tabc"}));
    // Owner has no index, so a five-second notice is shown and the order stays unchanged.
    session->TitleClick(QStringLiteral("Owner"));
    EXPECT_EQ(ui.calls.mid(ui.calls.size() - 2),
              (QStringList{"notice caption: Hinweis (5 s)",
                           "notice: Angeklicktes Feld ist nicht indiziert, Sortierung nicht umgeschaltet !"}));
    EXPECT_EQ(Table().IndexName(), QStringLiteral("TitleFilm"));
    ASSERT_TRUE(session->SelectKind(TDvdKind::Music));
    EXPECT_EQ(ViewColumn("Title"), QStringList{"both"});
    ASSERT_TRUE(session->SelectKind(TDvdKind::Data));
    EXPECT_TRUE(Table().IsEmpty());
}

TEST_F(CatalogueSessionTest, SwitchingKindsEndsAFilterWithANotice) {
    Add(TDvdKind::Film, {{"Title", QStringLiteral("a")}, {"InternFilter", QStringLiteral("7")}});
    Add(TDvdKind::Film, {{"Title", QStringLiteral("b")}});
    Table().SetIndexName(QStringLiteral("InternFilterFilm"));
    Table().SetFilter(QStringLiteral("InternFilter=7"));
    Table().SetFiltered(true);
    EXPECT_EQ(Table().RecordCount(), 1);
    ui.calls.clear();
    // Switching kinds turns the filter off, tells the user once, and puts the new kind on its disc
    // number index.
    ASSERT_TRUE(session->SelectKind(TDvdKind::Music));
    EXPECT_FALSE(Table().Filtered());
    EXPECT_EQ(ui.Messages(),
              QStringList{QStringLiteral("Wechsel des DVD-Typs (Film, Musik, Daten) , zuvor gesetzter Filter abgeschaltet!")});
    EXPECT_EQ(Table().IndexName(), QStringLiteral("DVDNoMusic"));

    // Filter-Reset returns to the saved order with every record of the kind.
    ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    session->TitleClick(QStringLiteral("Title"));
    Table().SetIndexName(QStringLiteral("InternFilterFilm"));
    Table().SetFiltered(true);
    // The filter was set under another index after the title click saved TitleFilm. FilterReset
    // returns to the saved index and shows both records.
    session->FilterReset();
    EXPECT_EQ(Table().IndexName(), QStringLiteral("TitleFilm"));
    EXPECT_EQ(ViewColumn("Title"), (QStringList{"a", "b"}));
}

TEST_F(CatalogueSessionTest, CopyAndPasteAcrossKinds) {
    // With nothing copied, Paste only shows a message. Copy on an empty view refuses as well.
    session->Paste();
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("Kopieren Sie erst einen Satz !")});
    EXPECT_TRUE(Table().IsEmpty());
    session->Copy();
    EXPECT_EQ(ui.Messages().last(), QStringLiteral("Es existieren noch keine Datensätze zum Kopieren !"));

    Add(TDvdKind::Film, {{"Title", QStringLiteral("Alien")}, {"DVDNo", QStringLiteral("7")},
                         {"NotesFilm", QStringLiteral("Ripley")}, {"Price", QStringLiteral("9.99")}});
    const QString reference = Current("RefNr_DVD");
    session->Copy();
    ASSERT_TRUE(session->SelectKind(TDvdKind::Music));
    ui.calls.clear();
    // The copy is pasted while the music view is shown. It stays a film record, so the music view
    // remains empty.
    session->Paste();
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("Satz eingefügt !")});
    EXPECT_TRUE(Table().IsEmpty()); // the pasted record is a film record

    ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    Table().SetIndexName(QStringLiteral("FTSNo"));
    // LastPastedFtsNo finds the pasted record through the FTSNo index.
    ASSERT_TRUE(Table().FindKey({session->LastPastedFtsNo()}));
    EXPECT_EQ(Current("Title"), QStringLiteral("Alien"));
    EXPECT_EQ(Current("DVDNo"), QStringLiteral("7"));
    // The reference number is copied as it was, not made anew.
    EXPECT_EQ(Current("RefNr_DVD"), reference);
    EXPECT_EQ(Current("NotesFilm"), QStringLiteral("Ripley"));
    EXPECT_FALSE(Table().FieldByName(QStringLiteral("MusicDVD")).AsBoolean());
    // The pasted record gets the next FTSNo, 2.
    EXPECT_EQ(Table().FieldByName(QStringLiteral("FTSNo")).AsInteger(), 2);
    EXPECT_EQ(Table().RecordCount(), 2);
}

// The full-text index as the record rules see it: every call recorded; an
// ApplyRecord may be made to fail (the index's own retry lies inside it).
class TRecordingIndexer : public TCatalogueIndexer {
public:
    // Every override appends its name, so tests can compare the order of the calls.
    QStringList calls;
    // IsOpen and IndexExists both report this flag.
    bool open = true;
    int failuresLeft = 0;
    bool IsOpen() const override { return open; }
    bool IndexExists() const override { return open; }
    void BuildIndex(int segmentSize) override { calls << QStringLiteral("BuildIndex %1").arg(segmentSize); }
    void PrepareInsert() override { calls << QStringLiteral("PrepareInsert"); }
    void CaptureOldText() override { calls << QStringLiteral("CaptureOldText"); }
    void ApplyRecord() override {
        calls << QStringLiteral("ApplyRecord");
        // The count goes down on every call: with 1, the first ApplyRecord throws, and later calls
        // pass because the count goes on below zero.
        if (failuresLeft-- > 0)
            throw EMovarixError(QStringLiteral("Decompress buffer too small"), 30470);
    }
    void Reset() override { calls << QStringLiteral("Reset"); }
    void Refresh() override { calls << QStringLiteral("Refresh"); }
    void ResetSearch() override { calls << QStringLiteral("ResetSearch"); }
};

TEST_F(CatalogueSessionTest, RecordRulesTellTheIndexWhatChanged) {
    TRecordingIndexer indexer;
    session->SetIndexer(&indexer);
    // A new record prepares an insert at Insert and is applied at Post.
    Add(TDvdKind::Film, {{"Title", QStringLiteral("a")}});
    EXPECT_EQ(indexer.calls, (QStringList{"PrepareInsert", "ApplyRecord"}));

    indexer.calls.clear();
    // An edit captures the old text at Edit and applies the record at Post.
    Table().Edit();
    Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("b"));
    Table().Post();
    session->SetSearchRunning(true);
    Table().Edit(); // a search marking records captures nothing
    session->SetMarking(true);
    Table().Post(); // and applies nothing
    session->SetSearchRunning(false);
    session->SetMarking(false);
    // A delete refreshes the index and resets the search, with no ApplyRecord.
    Table().Delete();
    EXPECT_EQ(indexer.calls, (QStringList{"CaptureOldText", "ApplyRecord", "Refresh", "ResetSearch"}));

    // A pasted record is applied again once its copied values are written.
    Add(TDvdKind::Film, {{"Title", QStringLiteral("c")}});
    session->Copy();
    indexer.calls.clear();
    // The paste inserts (PrepareInsert, ApplyRecord), then edits to write the copied values
    // (CaptureOldText, ApplyRecord).
    session->Paste();
    EXPECT_EQ(indexer.calls, (QStringList{"PrepareInsert", "ApplyRecord", "CaptureOldText", "ApplyRecord"}));

    // A failure of the index reaches the user as what it is: the record is
    // stored, only its words are missing; the post itself succeeds. The
    // session does not retry: that is the index's own business.
    indexer.failuresLeft = 1;
    indexer.calls.clear();
    ui.calls.clear();
    Add(TDvdKind::Film, {{"Title", QStringLiteral("d")}});
    EXPECT_EQ(indexer.calls, (QStringList{"PrepareInsert", "ApplyRecord"}));
    EXPECT_EQ(Current("Title"), QStringLiteral("d"));
    EXPECT_EQ(Table().State(), TAdsTable::TState::Browse);
    // The user sees the session's text and the index's own error, joined by " | ".
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("error: Der Datensatz wurde gespeichert, aber der Volltext-Index "
                                                 "konnte nicht aktualisiert werden. | Decompress buffer too small")))
        << ui.calls.join(QLatin1Char('\n')).toStdString();
    // The local indexer is detached before it goes out of scope, because the fixture's session
    // outlives this test body.
    session->SetIndexer(nullptr);
}

TEST_F(CatalogueSessionTest, UpgradeAppendsItsColumnsToTheFilmListTheUserSees) {
    // A new catalogue gains THX at its first start; that writes no layout:
    // the film grid shows its 28 default columns with their German titles.
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("GridFilm.txt"))));
    // With no GridFilm.txt, ForKind falls back to the default list.
    EXPECT_EQ(TColumnList::ForKind(TDvdKind::Film, folder.Path()), TColumnList::DefaultList(TDvdKind::Film));

    auto line = [](const char* text) { return TColumnDef::Parse(QString::fromUtf8(text)); };
    const QList<TColumnDef> mine = {line("Title\t30\tTitel"), line("Anamorph\t8\tAna")};
    const struct {
        const char* name;
        QStringList missing;        // fields the older table lacks
        bool savedLayout;           // the user saved a film layout before
        QList<TColumnDef> expected; // GridFilm.txt afterwards
    } cases[] = {
        {"defaults, no sound format", {"SoundFormat", "US-Ratings", "Genre", "Anamorph"}, false,
         TColumnList::DefaultList(TDvdKind::Film) +
             QList<TColumnDef>{line("SoundFormat\t20\tSoundformat"), line("Genre\t20\tGenre"), line("THX\t20\tTHX")}},
        {"defaults, no THX", {}, false, TColumnList::DefaultList(TDvdKind::Film) + QList<TColumnDef>{line("THX\t20\tTHX")}},
        {"saved layout, no Anamorph", {"Anamorph"}, true, mine + QList<TColumnDef>{line("THX\t20\tTHX")}},
    };
    for (const auto& c : cases) {
        session.reset();
        for (const QString& name : QDir(folder.Path()).entryList(QDir::Files))
            QFile::remove(folder.File(name));
        // The table is made from the schema's definitions minus the missing fields; each
        // definition starts with the field name, before its first comma.
        QStringList items = TCatalogueSchema::CreationList().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        items.removeIf([&](const QString& item) { return c.missing.contains(item.section(QLatin1Char(','), 0, 0).trimmed()); });
        TAdsTable::CreateTable(folder.File(QStringLiteral("DVD.ADT")), items.join(QLatin1Char(';')));
        if (c.savedLayout)
            TColumnList::SaveFile(folder.File(QStringLiteral("GridFilm.txt")), mine);
        // Open finds the older table and upgrades it.
        session = std::make_unique<TCatalogueSession>(folder.Path(), settings, ui);
        ASSERT_TRUE(session->Open()) << c.name;
        // Open writes GridFilm.txt in every case. Without a saved layout, the defaults are written
        // and the restored SoundFormat and Genre are appended, US-Ratings and Anamorph are not,
        // and THX comes last. A saved layout gets only THX appended, although Anamorph is missing
        // from the table.
        const auto saved = TColumnList::LoadFile(folder.File(QStringLiteral("GridFilm.txt")));
        ASSERT_TRUE(saved.has_value()) << c.name;
        EXPECT_EQ(*saved, c.expected) << c.name;
    }
}

TEST(ColumnListTest, DefaultListsAndFiles) {
    // Each kind has its own default column count: 28, 26 and 20.
    EXPECT_EQ(TColumnList::DefaultList(TDvdKind::Film).size(), 28);
    EXPECT_EQ(TColumnList::DefaultList(TDvdKind::Music).size(), 26);
    EXPECT_EQ(TColumnList::DefaultList(TDvdKind::Data).size(), 20);
    EXPECT_EQ(TColumnList::DefaultList(TDvdKind::Music).last().ToLine(), QStringLiteral("NotesFilm\t10\tSänger/Band/Crew"));
    EXPECT_EQ(TColumnList::DefaultList(TDvdKind::Film)[0].ToLine(), QStringLiteral("DVDNo\t5\tDVDNr."));

    TTempFolder folder;
    const QString path = folder.File(QStringLiteral("GridMusic.txt"));
    EXPECT_FALSE(TColumnList::LoadFile(path).has_value());
    // "Title\t5\tT\n" is exactly 10 bytes; such a file counts as no file, so ForKind falls back to
    // the defaults.
    TTextFile::WriteAtomically(path, QByteArray("Title\t5\tT\n")); // exactly 10 bytes: ignored
    EXPECT_FALSE(TColumnList::LoadFile(path).has_value());
    EXPECT_EQ(TColumnList::ForKind(TDvdKind::Music, folder.Path()), TColumnList::DefaultList(TDvdKind::Music));
    const QList<TColumnDef> mine = {{"Title", 30, "Titel", ""}, {"Genre", 12, "Gattung", ""}};
    TColumnList::SaveFile(path, mine);
    EXPECT_EQ(TColumnList::ForKind(TDvdKind::Music, folder.Path()), mine);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Name, width and title are written tab-separated, each line ending in CRLF; the empty fourth
    // member adds nothing.
    EXPECT_EQ(file.readAll(), QByteArray("Title\t30\tTitel\r\nGenre\t12\tGattung\r\n"));
}

TEST(ValueListTest, EnterExitAndTheirFiles) {
    TTempFolder folder;
    TValueLists lists;
    TValueList& group = *lists.Find(QStringLiteral("Group"), TDvdKind::Film);
    // Before Enter the page items are empty; Enter fills in the default entry.
    EXPECT_TRUE(group.PageItems().isEmpty());
    group.Enter(folder.Path());
    EXPECT_EQ(group.PageItems(), QStringList{QStringLiteral("Gruppe")});
    EXPECT_EQ(group.GridItems(), QStringList{QStringLiteral("Gruppe")});
    // Exit returns whether it changed the list; an item already present writes no file.
    EXPECT_FALSE(group.Exit(folder.Path(), QStringLiteral("Gruppe"))); // an existing item writes nothing
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("FilmBoxGroup.txt"))));
    // A new item is appended, and the whole list is written to the kind's file.
    EXPECT_TRUE(group.Exit(folder.Path(), QStringLiteral("Krimi")));
    EXPECT_EQ(TTextFile::ReadLines(folder.File(QStringLiteral("FilmBoxGroup.txt"))), (QStringList{"Gruppe", "Krimi"}));
    // "krimi" replaces "Krimi" in both the list and the file: a change in letter case alone counts
    // as a change.
    EXPECT_TRUE(group.CloseUp(folder.Path(), QString(), QStringLiteral("krimi"))); // letter case counts
    EXPECT_EQ(group.GridItems(), (QStringList{"Gruppe", "krimi"}));
    EXPECT_EQ(TTextFile::ReadLines(folder.File(QStringLiteral("FilmBoxGroup.txt"))), (QStringList{"Gruppe", "krimi"}));

    // Music qualities keep to their own file; file names match without case.
    TValueList& musicTech = *lists.Find(QStringLiteral("TechQuality"), TDvdKind::Music);
    // The music quality list starts with the shared grades.
    EXPECT_EQ(musicTech.PageItems(), TValueLists::Grades());
    musicTech.Exit(folder.Path(), QStringLiteral("7 (Kratzer)"));
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("MusicBoxTechQuali.txt"))));
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("FilmBoxTechQuali.txt"))));
    // The renamed upper-case file must still be found by LoadAtStart.
    QFile::rename(folder.File(QStringLiteral("MusicBoxTechQuali.txt")), folder.File(QStringLiteral("MUSICBOXTECHQUALI.TXT")));

    // The film sound box's new value reaches the music sound box at the next start.
    lists.Find(QStringLiteral("SoundFormat"), TDvdKind::Film)->Exit(folder.Path(), QStringLiteral("Atmos"));
    TValueLists next;
    next.LoadAtStart(folder.Path());
    EXPECT_TRUE(next.Find(QStringLiteral("SoundFormat"), TDvdKind::Music)->PageItems().contains(QStringLiteral("Atmos")));
    EXPECT_EQ(next.Find(QStringLiteral("TechQuality"), TDvdKind::Music)->PageItems().last(), QStringLiteral("7 (Kratzer)"));
    // The Data kind's group list has no default entries.
    EXPECT_EQ(next.Find(QStringLiteral("Group"), TDvdKind::Data)->PageItems(), QStringList());
}

TEST_F(CatalogueSessionTest, ImportsSemicolonLines) {
    // Writes the bytes as import.txt, imports them into the current kind, and returns the number
    // of lines imported.
    auto import = [&](const QStringList& fields, const QByteArray& bytes) {
        const QString path = folder.File(QStringLiteral("import.txt"));
        TTextFile::WriteAtomically(path, bytes);
        return TSemicolonImport(*session, fields).Run(path);
    };
    ASSERT_TRUE(session->SelectKind(TDvdKind::Music));
    // CRLF and LF both end a line. "12,50" reads as 12.5, and "wahr" and "falsch" read as true and
    // false. A short line leaves its later fields null, and an extra value is ignored.
    EXPECT_EQ(import({"Title", "Price", "FilmDVD"}, "Alien;12,50;wahr\r\nBrazil\nSolaris;;falsch;extra\r\n"), 3);
    Table().SetIndexName(QStringLiteral("FTSNo"));
    ASSERT_TRUE(Table().FindKey({1}));
    EXPECT_EQ(Current("Title"), QStringLiteral("Alien"));
    EXPECT_DOUBLE_EQ(Table().FieldByName(QStringLiteral("Price")).AsFloat(), 12.5);
    EXPECT_TRUE(Table().FieldByName(QStringLiteral("FilmDVD")).AsBoolean());
    // MusicDVD is set because the music kind is shown during the import.
    EXPECT_TRUE(Table().FieldByName(QStringLiteral("MusicDVD")).AsBoolean()); // the kind shown
    ASSERT_TRUE(Table().FindKey({2}));
    EXPECT_TRUE(Table().FieldByName(QStringLiteral("Price")).IsNull());
    EXPECT_TRUE(Table().FieldByName(QStringLiteral("FilmDVD")).IsNull());
    ASSERT_TRUE(Table().FindKey({3}));
    // An empty price value gives 0, whereas a missing one (Brazil) leaves the field null.
    EXPECT_DOUBLE_EQ(Table().FieldByName(QStringLiteral("Price")).AsFloat(), 0.0);
    EXPECT_FALSE(Table().FieldByName(QStringLiteral("FilmDVD")).AsBoolean());

    // Owner gets the second value, so the listed FTSNo takes none. DVDCount and Date stay empty,
    // while ProducerDate is read as a date.
    EXPECT_EQ(import({"Title", "FTSNo", "Owner", "DVDCount", "Date", "ProducerDate"}, "A;B;4;1.1;01.01.2004\r\n"), 1);
    ASSERT_TRUE(Table().FindKey({4}));
    EXPECT_EQ(Current("Owner"), QStringLiteral("B"));
    EXPECT_TRUE(Table().FieldByName(QStringLiteral("DVDCount")).IsNull());
    EXPECT_TRUE(Table().FieldByName(QStringLiteral("Date")).IsNull());
    EXPECT_EQ(Table().FieldByName(QStringLiteral("ProducerDate")).AsDate(), QDate(2004, 1, 1));
    // An empty file imports no records.
    EXPECT_EQ(import({"Title"}, ""), 0);

    // A bad line ends the import; earlier lines stay, the failing record is gone.
    const int before = Table().TotalRecordCount();
    try {
        import({"Title", "Price"}, "Good;1\r\nBad;zwölf\r\nNever;2\r\n");
        FAIL() << "the import should fail";
    } catch (const EDatenbank& error) {
        // The program's message, then where and why.
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral(" Fehler beim Importieren aus DVD.ADT !\nZeile 2: ")))
            << error.Message().toStdString();
        EXPECT_TRUE(error.Message().contains(QStringLiteral("zwölf"))) << error.Message().toStdString();
    }
    EXPECT_EQ(Table().State(), TAdsTable::TState::Browse);
    EXPECT_EQ(Table().TotalRecordCount(), before + 1);
}

} // namespace

namespace {

// With the counter at 2147483647 there is no next int: Insert throws with the number in its
// message, and the table stays in Browse.
TEST_F(CatalogueSessionTest, AnAutomaticDiscNumberPastTheLargestIntegerIsRefused) {
    settings.INIWriteInteger(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), 2147483647);
    settings.INIWriteBool(QStringLiteral("Main"), QStringLiteral("DVDNrInc"), true);
    try {
        Table().Insert();
        FAIL() << "the insert should be refused";
    } catch (const EMovarixError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("2147483647"))) << error.Message().toStdString();
    }
    EXPECT_EQ(Table().State(), TAdsTable::TState::Browse);
    // Without automatic numbers the record is stored and the count stays at the top.
    settings.INIWriteBool(QStringLiteral("Main"), QStringLiteral("DVDNrInc"), false);
    Add(TDvdKind::Film, {{"Title", QStringLiteral("top")}});
    // After the manual post the counter still reads 2147483647.
    EXPECT_EQ(settings.INIReadInteger(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), 0), 2147483647);
    EXPECT_EQ(Current("DVDNo"), QString());
}

TEST_F(CatalogueSessionTest, ATypedDiscNumberIsKeptAndAProposedOneFollowsTheFile) {
    settings.INIWriteBool(QStringLiteral("Main"), QStringLiteral("DVDNrInc"), true);
    Table().Insert();
    // A fresh counter proposes 2.
    EXPECT_EQ(Current("DVDNo"), QStringLiteral("2"));
    // Another program posted meanwhile: the number is chosen again at the post.
    settings.INIWriteInteger(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), 9);
    Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("a"));
    Table().Post();
    // The untouched proposal is chosen again at Post from the file's 9, which gives 10.
    EXPECT_EQ(Current("DVDNo"), QStringLiteral("10"));
    Table().Insert();
    Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("b"));
    Table().FieldByName(QStringLiteral("DVDNo")).SetAsString(QStringLiteral("500"));
    Table().Post();
    EXPECT_EQ(Current("DVDNo"), QStringLiteral("500"));
    // A typed 500 is kept, and the counter takes it.
    EXPECT_EQ(settings.INIReadInteger(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), 0), 500);
}

} // namespace

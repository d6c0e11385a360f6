/*
 * Checks the catalogue schema text, the parsing of index definitions, and the ways
 * `TCatalogueStore::Prepare` creates, upgrades and indexes a real table in a temporary folder.
 * Each fixture test gets a fresh folder, a recording user interface and a table that the store
 * works on. Afterwards the test compares `ui.calls` or `ui.Messages()` with the exact dialogue it
 * expects. An older table is made by creating DVD.ADT from the creation list with some fields left
 * out. Another program is played by a second `TAdsTable` opened on the same file, which makes the
 * store's exclusive work fail.
 */
#include "catalogue/CatalogueSchema.h"
#include "catalogue/CatalogueStore.h"
#include "catalogue/DatabaseUtils.h"
#include "catalogue/IndexDefinition.h"
#include "platform/MovarixError.h"
#include "store/AdsTable.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// These texts are compared letter for letter with what the recording interface captured, so any
// change to the store's wording must be made here as well.
const QString kNewTable = QStringLiteral("Neue Datenbank erzeugt !");
const QString kAskUpgrade =
    QStringLiteral("Drücken Sie OK, um die Datenbank jetzt anzupassen....bitte haben Sie etwas Geduld...");
const QString kUpgraded = QStringLiteral("Datenbank aktualisiert und erneut geöffnet !");
const QString kRebuilding = QStringLiteral("Baue Index neu auf, bitte warten Sie....");

// Returns the names in physical field order, so a test can check that added fields were appended
// at the end.
QStringList FieldNames(const TAdsTable& table) {
    QStringList names;
    for (int i = 0; i < table.FieldCount(); ++i)
        names << table.Fields(i).FieldName();
    return names;
}

// The creation list without the named fields: the table of an older version.
QString CreationListWithout(const QStringList& names) {
    // `SkipEmptyParts` drops the empty piece after the final semicolon. An item's field name is
    // the text before its first comma, trimmed, so "Title               ,Char, 50,0" gives
    // "Title". The joined result has no trailing semicolon.
    QStringList items = TCatalogueSchema::CreationList().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const QString& item) { return names.contains(item.section(QLatin1Char(','), 0, 0).trimmed()); }),
                items.end());
    return items.join(QLatin1Char(';'));
}

// The store is built from the table, `folder.Path()` and `ui`, and members are constructed in
// declaration order, so it has to stay declared after them.
class CatalogueStoreTest : public ::testing::Test {
protected:
    TTempFolder folder;
    TRecordingUserInterface ui;
    TAdsTable table;
    TCatalogueStore store{table, folder.Path(), ui};
};

TEST(CatalogueSchemaTest, CreationListNamesTheFieldsInTheirExactForm) {
    const QString list = TCatalogueSchema::CreationList();
    const QStringList items = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The list has 57 entries, while a prepared table has 58 fields because the upgrade appends
    // one more.
    ASSERT_EQ(items.size(), 57);
    // Splitting removes the semicolon, so it is added back to compare with the exact text,
    // including the name padded to twenty characters.
    EXPECT_EQ(items.first() + QLatin1Char(';'), QStringLiteral("Title               ,Char, 50,0;"));
    EXPECT_EQ(items.last() + QLatin1Char(';'), QStringLiteral("FTSNo               ,AutoInc, 1,0;"));
    EXPECT_TRUE(list.contains(QStringLiteral("Path                ,Char, 239,0;")));
    EXPECT_TRUE(list.contains(QStringLiteral("Price               ,CurDouble, 10,2;")));
    // THX is not in the creation list, so a new table only gets it from the upgrade step.
    EXPECT_FALSE(list.contains(QStringLiteral("THX")));
}

// A line holds a name, a key expression, a type, a flag and a condition. The cases show that
// spaces are trimmed and the type is matched without regard to case. The conditions "#0", "nil"
// and blank all become empty. Everything after the fourth comma, later commas included, stays in
// the condition.
TEST(IndexDefinitionTest, ParsesTheFiveFields) {
    const struct {
        const char* line;
        const char* name;
        const char* key;
        bool unique;
        const char* condition;
    } cases[] = {
        {"DVDNoFilm, val(DVDNo), IDX_NONE, False, FilmDVD", "DVDNoFilm", "val(DVDNo)", false, "FilmDVD"},
        {"  FTSNo ,FTSNo,idx_unique,True,#0", "FTSNo", "FTSNo", true, ""},
        {"A, B, IDX_NONE, False, nil", "A", "B", false, ""},
        {"A, B, IDX_NONE, False,  ", "A", "B", false, ""},
        {"A, B, IDX_NONE, False,", "A", "B", false, ""},
        {"A, B, IDX_NONE, False, MusicDVD, more", "A", "B", false, "MusicDVD, more"},
    };
    for (const auto& c : cases) {
        const TIndexDefinition d = TIndexDefinition::Parse(QString::fromLatin1(c.line));
        EXPECT_EQ(d.name, QString::fromLatin1(c.name)) << c.line;
        EXPECT_EQ(d.expression, QString::fromLatin1(c.key)) << c.line;
        EXPECT_EQ(d.unique, c.unique) << c.line;
        EXPECT_EQ(d.condition, QString::fromLatin1(c.condition)) << c.line;
    }
    // With IDX_NONE, a fourth field of True is read as descending.
    EXPECT_TRUE(TIndexDefinition::Parse(QStringLiteral("A, B, IDX_NONE, True, #0")).descending);
    // Each of these throws: fewer than five fields, the type IDX_SORTED, and an empty name.
    for (const char* bad : {"A, B, IDX_NONE", "A, B, IDX_SORTED, False, #0", ", B, IDX_NONE, False, #0"})
        EXPECT_THROW(TIndexDefinition::Parse(QString::fromLatin1(bad)), EMovarixError) << bad;
}

// No DVD.ADT exists, so `Prepare` creates it, then finds a field missing and asks before
// upgrading, then rebuilds the index under a status message.
TEST_F(CatalogueStoreTest, FirstStartCreatesUpgradesAndIndexesTheTable) {
    QStringList columns;
    // `columns` receives one tab-separated line for each field the upgrade added.
    ASSERT_TRUE(store.Prepare(&columns));
    EXPECT_EQ(ui.Messages(), (QStringList{kNewTable, kAskUpgrade, kUpgraded}));
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("status: ") + kRebuilding));
    // A depth of zero means every hourglass started during preparation was also ended.
    EXPECT_EQ(ui.hourglassDepth, 0);
    EXPECT_EQ(columns, QStringList{QStringLiteral("THX\t20\tTHX")});

    ASSERT_TRUE(table.Active());
    // There are 58 fields: the 57 from the creation list with THX appended as the last one (index
    // 57). There are 13 index tags.
    ASSERT_EQ(table.FieldCount(), 58);
    EXPECT_EQ(table.Fields(56).FieldName(), QStringLiteral("FTSNo"));
    EXPECT_EQ(table.Fields(57).FieldName(), QStringLiteral("THX"));
    EXPECT_EQ(table.Fields(57).DataType(), TFieldType::Logical);
    EXPECT_EQ(table.IndexNames().size(), 13);
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("DVD.ADI"))));
    EXPECT_FALSE(table.Exclusive()); // reopened shared after the rebuild

    // The next start finds everything in place and says nothing.
    table.Close();
    ui.calls.clear();
    // The second start passes no column list, so that argument is optional.
    ASSERT_TRUE(store.Prepare());
    EXPECT_TRUE(ui.calls.isEmpty()) << ui.calls.join(QLatin1Char('\n')).toStdString();
}

// Each case builds an older table that lacks some fields and stores one record in it. The
// restructure must append exactly the missing fields in creation-list order, with THX always last,
// leave 58 fields and keep the record. For example, missing {"Anamorph"} gives added {"Anamorph",
// "THX"} and two column lines.
TEST_F(CatalogueStoreTest, OlderTablesGainExactlyTheFieldsTheyLack) {
    const struct {
        QStringList missing;
        QStringList added;
        int columns;
    } cases[] = {
        {{"SoundFormat", "US-Ratings", "Genre", "Anamorph"}, {"SoundFormat", "US-Ratings", "Genre", "Anamorph", "THX"}, 5},
        {{"Anamorph"}, {"Anamorph", "THX"}, 2},
        {{}, {"THX"}, 1},
    };
    for (const auto& c : cases) {
        TAdsTable::CreateTable(folder.File(QStringLiteral("DVD.ADT")), CreationListWithout(c.missing));
        {
            TAdsTable old;
            old.SetDatabaseName(folder.Path());
            old.SetTableName(QStringLiteral("DVD.ADT"));
            old.Open();
            old.Insert();
            old.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Alien"));
            old.Post();
        }
        ui.calls.clear();
        QStringList columns;
        ASSERT_TRUE(store.Prepare(&columns));
        // The file already exists, so the creation message is absent and only the upgrade dialogue
        // remains.
        EXPECT_EQ(ui.Messages(), (QStringList{kAskUpgrade, kUpgraded})) << c.columns;
        const QStringList names = FieldNames(table);
        EXPECT_EQ(names.mid(names.size() - c.added.size()), c.added);
        EXPECT_EQ(names.size(), 58);
        EXPECT_EQ(columns.size(), c.columns);
        EXPECT_EQ(columns.last(), QStringLiteral("THX\t20\tTHX"));
        EXPECT_EQ(table.FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Alien"));
        // The table is closed so the next case starts `Prepare` on a closed table.
        table.Close();
    }
}

// Deleting the index file alone makes `Prepare` rebuild it with only a status line and no
// question. The DVDNoFilm key is val(DVDNo) with condition FilmDVD, so all four records are
// included and "2" sorts before "10", unlike text order. The empty and non-numeric numbers come
// first.
TEST_F(CatalogueStoreTest, DeletedIndexFileIsRebuiltWithoutAsking) {
    ASSERT_TRUE(store.Prepare());
    for (const char* no : {"10", "2", "", "abc"}) {
        table.Insert();
        table.FieldByName(QStringLiteral("DVDNo")).SetAsString(QString::fromLatin1(no));
        table.FieldByName(QStringLiteral("FilmDVD")).SetAsBoolean(true);
        table.Post();
    }
    table.Close();
    ASSERT_TRUE(QFile::remove(folder.File(QStringLiteral("DVD.ADI"))));

    ui.calls.clear();
    ASSERT_TRUE(store.Prepare());
    EXPECT_EQ(ui.calls, (QStringList{QStringLiteral("status: ") + kRebuilding, QStringLiteral("status closed")}));
    table.SetIndexName(QStringLiteral("DVDNoFilm"));
    QStringList order;
    for (table.First(); !table.Eof(); table.Next())
        order << table.FieldByName(QStringLiteral("DVDNo")).AsString();
    EXPECT_EQ(order, (QStringList{"", "abc", "2", "10"}));
}

TEST_F(CatalogueStoreTest, AnIndexFileWithTagsMissingIsBuiltAgain) {
    ASSERT_TRUE(store.Prepare());
    table.Close();
    // An index file left by a rebuild that stopped after three tags.
    QFile::remove(folder.File(QStringLiteral("DVD.ADI")));
    // Tags are created on an exclusive open. Exclusive mode is reset afterwards so the store's own
    // opening starts from shared mode.
    table.SetExclusive(true);
    table.Open();
    for (const QString& line : TCatalogueSchema::IndexDefinitions().mid(0, 3))
        table.CreateIndex(TIndexDefinition::Parse(line).ToIndexDef());
    table.Close();
    table.SetExclusive(false);

    // Only 3 of the 13 tags are present, so `Prepare` builds the file again. Selecting FTSNo, the
    // last definition, then needs the complete set.
    ASSERT_TRUE(store.Prepare());
    EXPECT_EQ(table.IndexNames().size(), 13);
    table.SetIndexName(QStringLiteral("FTSNo"));
}

// A second open of the table keeps `Prepare` from opening it exclusively for the rebuild. It
// reports that, still returns true and leaves the table open with no index file.
TEST_F(CatalogueStoreTest, IndexCannotBeBuiltWhileAnotherProgramHasTheTable) {
    ASSERT_TRUE(store.Prepare());
    table.Close();
    QFile::remove(folder.File(QStringLiteral("DVD.ADI")));
    TAdsTable other;
    other.SetDatabaseName(folder.Path());
    other.SetTableName(QStringLiteral("DVD.ADT"));
    other.Open();

    ui.calls.clear();
    ASSERT_TRUE(store.Prepare());
    EXPECT_EQ(ui.Messages(),
              QStringList{QStringLiteral("Fehler beim exclusive Öffnen der ") + folder.Path() + QStringLiteral("DVD.ADT !")});
    EXPECT_TRUE(table.Active()); // the start goes on without tags
    EXPECT_FALSE(table.HasIndexFile());
    EXPECT_EQ(ui.hourglassDepth, 0);
}

TEST_F(CatalogueStoreTest, OpeningAMissingTableShowsItsBoxAndLeavesTheTableAlone) {
    table.SetTableName(QStringLiteral("Keep.ADT"));
    // The file is missing, so the call fails with a caption and a box, and the table name set just
    // before is not changed.
    EXPECT_FALSE(TDatabaseUtils::OpenTable(table, TTableType::ADT, folder.Path(), false, false, QString(),
                                           QStringLiteral("DVD.ADT"), ui));
    EXPECT_EQ(ui.calls, (QStringList{QStringLiteral("box caption: Datenbank nicht vorhanden"),
                                     QStringLiteral("box: Datenbank ") + folder.Path() +
                                         QStringLiteral("DVD.ADT ist nicht vorhanden !")}));
    EXPECT_EQ(table.TableName(), QStringLiteral("Keep.ADT"));

    // A file that is no table fails quietly; the caller shows its message.
    QFile junk(folder.File(QStringLiteral("DVD.ADT")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a table");
    junk.close();
    ui.calls.clear();
    // A file that is not a table makes `Prepare` return false and show one message. Its first line
    // names the file and its second line gives the reason from the table layer.
    EXPECT_FALSE(store.Prepare());
    // The message keeps its first line and says why below it.
    ASSERT_EQ(ui.Messages().size(), 1);
    const QStringList lines = ui.Messages().front().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Fehler beim Öffnen von ") + folder.Path() + QStringLiteral("DVD.ADT !"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("not a table file"))) << lines[1].toStdString();
    // The file still holds the 11 bytes of "not a table", so the failed open neither truncated nor
    // replaced it.
    EXPECT_EQ(junk.size(), 11); // untouched
}

TEST_F(CatalogueStoreTest, CreationNormalisesTheFolderAndReportsFailures) {
    // Repeated trailing slashes are collapsed, so "sub///" yields sub/DVD.ADT. An empty folder
    // name throws instead of returning false.
    ASSERT_TRUE(store.ErzeugeDatenbank(folder.Path() + QStringLiteral("sub///"), QStringLiteral("DVD.ADT")));
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("sub/DVD.ADT"))));
    EXPECT_THROW(store.ErzeugeDatenbank(QString(), QStringLiteral("DVD.ADT")), EMovarixError);

    // A table file that cannot be made (its name is taken by a folder that
    // is not empty): the error box and the warning.
    const QString target = folder.Path() + QStringLiteral("blocked/");
    // A non-empty directory takes the table's file name, so creation has to fail.
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("DVD.ADT/inside")));
    ui.calls.clear();
    EXPECT_FALSE(store.ErzeugeDatenbank(target, QStringLiteral("DVD.ADT")));
    ASSERT_EQ(ui.calls.size(), 2);
    EXPECT_TRUE(ui.calls[0].startsWith(QStringLiteral("error: Fehler beim Erzeugen der Datenbank ! | ")));
    EXPECT_EQ(ui.calls[1], QStringLiteral("dialog: Kann Datenbank ") + target +
                               QStringLiteral("DVD.ADT nicht erzeugen, bitte System-Administrator informieren!"));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("DVD.ADT/inside")).isDir());
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList()); // no scratch file left
}

// Another open of the same table makes the restructure in `AddNewFields` throw the upgrade error
// and leaves the store's table closed. Once the other table closes, `Prepare` completes the
// upgrade.
TEST_F(CatalogueStoreTest, FailedRestructureReportsTheUpgradeError) {
    TAdsTable::CreateTable(folder.File(QStringLiteral("DVD.ADT")), CreationListWithout({QStringLiteral("Anamorph")}));
    ASSERT_TRUE(TDatabaseUtils::OpenTable(table, TTableType::ADT, folder.Path(), false, false, QString(),
                                          QStringLiteral("DVD.ADT"), ui));
    TAdsTable other; // another program keeps the table open: no restructure
    other.SetDatabaseName(folder.Path());
    other.SetTableName(QStringLiteral("DVD.ADT"));
    other.Open();
    try {
        store.AddNewFields();
        FAIL() << "the restructure should fail";
    } catch (const EMovarixError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Fehler beim updaten der Datenbank!"));
    }
    EXPECT_FALSE(table.Active());
    other.Close();
    ASSERT_TRUE(store.Prepare());
    EXPECT_TRUE(store.DVDTableUpToDate(QStringLiteral("THX")));
}

} // namespace

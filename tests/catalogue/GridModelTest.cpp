/*
 * Tests `TGridModel` over the session's DVD table. The model shows the records of the selected
 * kind as rows in the table's current order and the column list as columns. It formats values with
 * the default locale and writes edits back through the table. `QAbstractItemModelTester` watches
 * every change in Warning mode, so contract breaches are reported without stopping the test. The
 * order in `SetUp` matters: locale, then settings file, session, kind, model, tester, and columns
 * last.
 */
#include "platform/ZebINI.h"
#include "catalogue/CatalogueSession.h"
#include "catalogue/GridModel.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A new catalogue in a temporary folder, showing the film kind, and a grid
// model over it with the film grid's default columns.
class GridModelTest : public testing::Test {
protected:
    void SetUp() override {
        // The program's language decides how dates and numbers read.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The settings file lives in the temporary folder and is set before the session opens.
        settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        ASSERT_TRUE(session.Open());
        ASSERT_TRUE(session.SelectKind(TDvdKind::Film));
        model = std::make_unique<TGridModel>(session.TableDVD());
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
        // Columns are set after the tester is attached, so their reset is also checked.
        model->SetColumns(TColumnList::DefaultList(TDvdKind::Film));
    }

    // Members are destroyed in reverse order, so the tester goes before the model and the model
    // before the session whose table it reads.
    TTempFolder folder;
    TRecordingUserInterface ui;
    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    TCatalogueSession session{folder.Path(), settings, ui};
    std::unique_ptr<TGridModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(GridModelTest, ShowsTheKindViewAndFollowsItsChanges) {
    TAdsTable& table = session.TableDVD();
    TGridModel& model = *this->model;
    // The default film column list has 28 columns, and a new catalogue has no rows.
    EXPECT_EQ(model.columnCount(), 28);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Titel"));

    for (const char* no : {"10", "2", "7"}) {
        table.Insert();
        table.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Disc %1").arg(QLatin1String(no)));
        table.FieldByName(QStringLiteral("DVDNo")).SetAsString(QString::fromLatin1(no));
        table.FieldByName(QStringLiteral("Price")).SetAsFloat(4.5);
        table.Post();
    }
    ASSERT_EQ(model.rowCount(), 3);
    // Rows follow DVDNo numerically: "2", "7", "10". So row 0 shows 2 and row 2 shows "Disc 10".
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("2"));
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), QStringLiteral("Disc 10"));
    const int price = 20;
    ASSERT_EQ(model.Columns()[price].field, QStringLiteral("Price"));
    EXPECT_EQ(model.data(model.index(0, price)).toString(), QStringLiteral("4,50")); // German
    const int available = 11;
    ASSERT_EQ(model.Columns()[available].field, QStringLiteral("IsAvailable"));
    EXPECT_TRUE(model.flags(model.index(0, available)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(model.data(model.index(0, available), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    // Ticking a check box stores the record; the grid shows the stored value.
    ASSERT_TRUE(model.setData(model.index(0, available), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.data(model.index(0, available), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_TRUE(table.FieldByName(QStringLiteral("IsAvailable")).AsBoolean());
    EXPECT_EQ(table.FieldByName(QStringLiteral("DVDNo")).AsString(), QStringLiteral("2"));

    // An edit that moves the record in the order reorders the rows.
    ASSERT_TRUE(model.setData(model.index(0, 0), QStringLiteral("99"), Qt::EditRole));
    // Changing DVDNo 2 to 99 moves that record from row 0 to row 2.
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), QStringLiteral("99"));

    // A value the field cannot take is refused with a German message naming
    // the column, nothing changes; a German number is taken.
    QSignalSpy failed(&model, &TGridModel::EditFailed);
    // A refused value emits `EditFailed` once, returns the table to Browse and keeps the shown
    // value.
    EXPECT_FALSE(model.setData(model.index(0, price), QStringLiteral("cheap"), Qt::EditRole));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].toString(),
              QStringLiteral("„cheap“ kann nicht im Feld „Preis“ gespeichert werden: erwartet wird eine Zahl wie 7,49."));
    EXPECT_EQ(table.State(), TAdsTable::TState::Browse);
    EXPECT_EQ(model.data(model.index(0, price)).toString(), QStringLiteral("4,50"));
    ASSERT_TRUE(model.setData(model.index(0, price), QStringLiteral("7,49"), Qt::EditRole));
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("Price")).AsFloat(), 7.49);
    EXPECT_EQ(model.data(model.index(0, price)).toString(), QStringLiteral("7,49"));
    const int date = 4;
    ASSERT_EQ(model.Columns()[date].field, QStringLiteral("Date"));
    // "1.2.2024" is read as day.month.year and shown with two-digit day and month.
    ASSERT_TRUE(model.setData(model.index(0, date), QStringLiteral("1.2.2024"), Qt::EditRole));
    EXPECT_EQ(model.data(model.index(0, date)).toString(), QStringLiteral("01.02.2024"));

    // Another kind, another view.
    session.SelectKind(TDvdKind::Music);
    EXPECT_EQ(model.rowCount(), 0);
    session.SelectKind(TDvdKind::Film);
    // Ordering by title is text order: "Disc 10" < "Disc 2" < "Disc 7". So "Disc 10" comes first
    // even though the record numbered 2 now has DVDNo 99.
    session.TitleClick(QStringLiteral("Title"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("Disc 10"));
    // `RowOf` and `RecNoAt` map the current record's number to its row and back to the same
    // number.
    EXPECT_EQ(model.RecNoAt(model.RowOf(table.RecNo())), table.RecNo());
}

TEST_F(GridModelTest, NotesOfEveryRowAreShownWithoutMovingTheTable) {
    TAdsTable& table = session.TableDVD();
    TGridModel& model = *this->model;
    // The column is found from the name in lower case. Unknown names give -1.
    const int notes = model.ColumnOf(QStringLiteral("notesfilm"));
    ASSERT_GE(notes, 0);
    EXPECT_TRUE(model.IsMemoColumn(notes));
    EXPECT_FALSE(model.IsMemoColumn(model.ColumnOf(QStringLiteral("Title"))));
    EXPECT_EQ(model.ColumnOf(QStringLiteral("NoSuchField")), -1);

    const QStringList texts = {QStringLiteral("Erste Notiz"), QString(), QStringLiteral("Dritte\nNotiz")};
    // DVDNo i+1 keeps row i holding `texts[i]`, including the empty text and one with a line
    // break.
    for (int i = 0; i < int(texts.size()); ++i) {
        table.Insert();
        table.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Disc %1").arg(i));
        table.FieldByName(QStringLiteral("DVDNo")).SetAsString(QString::number(i + 1));
        table.FieldByName(QStringLiteral("NotesFilm")).SetAsString(texts[i]);
        table.Post();
    }
    ASSERT_EQ(model.rowCount(), 3);
    // Row 2 becomes current, so rows 0 and 1 are read as records other than the current one.
    ASSERT_TRUE(table.GotoRecNo(model.RecNoAt(2)));
    const qint64 current = table.RecNo();

    // Every row's notes, the current record's and the others'.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model.data(model.index(row, notes)).toString(), texts[row]) << row;
        EXPECT_EQ(model.data(model.index(row, notes), Qt::EditRole).toString(), texts[row]) << row;
    }
    EXPECT_EQ(table.RecNo(), current); // reading them moved nothing
    EXPECT_EQ(table.State(), TAdsTable::TState::Browse);

    // The record being edited shows its edit buffer.
    table.Edit();
    table.FieldByName(QStringLiteral("NotesFilm")).SetAsString(QStringLiteral("im Puffer"));
    // While the current record is in Edit state, its row shows the unposted buffer value.
    EXPECT_EQ(model.data(model.index(2, notes)).toString(), QStringLiteral("im Puffer"));
    table.Cancel();

    // Notes are edited like any cell: stored through the record rules, and
    // the row shows the new text, not the cached one.
    EXPECT_TRUE(model.flags(model.index(0, notes)) & Qt::ItemIsEditable);
    // Storing a note posts the record, leaves the table in Browse and leaves row 0's record
    // current. After moving to row 1, row 0 must still read the stored text.
    ASSERT_TRUE(model.setData(model.index(0, notes), QStringLiteral("Neue Notiz"), Qt::EditRole));
    EXPECT_EQ(table.State(), TAdsTable::TState::Browse);
    EXPECT_EQ(table.RecNo(), model.RecNoAt(0));
    ASSERT_TRUE(table.GotoRecNo(model.RecNoAt(1)));
    EXPECT_EQ(model.data(model.index(0, notes)).toString(), QStringLiteral("Neue Notiz"));
}

} // namespace

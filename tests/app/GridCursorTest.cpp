// The list grid's cursor is the table's current record: whatever moves the
// highlighted row (mouse, keys, in-place editing, sorting, deleting) moves
// the record that delete, copy, the pages and the status bar act on.

#include "FormMainFixture.h"

#include "app/ui/KindGrid.h"
#include "app/ui/NavigatorBar.h"
#include "app/ui/RecordPage.h"
#include "catalogue/CatalogueSession.h"
#include "catalogue/GridModel.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class GridCursorTest : public FormMainTest {
protected:
    // Eight film records "Film 1" … "Film 8" with the disc numbers 1 … 8, the
    // film grid shown with its default columns.
    std::unique_ptr<TFormMain> StartWithFilms() {
        auto window = Start();
        TAdsTable& table = window->Session().TableDVD();
        for (int i = 1; i <= 8; ++i) {
            table.Insert();
            table.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Film %1").arg(i));
            table.FieldByName(QStringLiteral("DVDNo")).SetAsString(QString::number(i));
            table.Post();
        }
        window->show();
        window->PageSet(TDvdKind::Film).setCurrentIndex(2);
        QApplication::processEvents();
        return window;
    }
    static QString Title(TFormMain& window) {
        return window.Session().TableDVD().FieldByName(QStringLiteral("Title")).AsString();
    }
    static QString TitleAt(TKindGrid& grid, int row) {
        return grid.model()->index(row, grid.Model().ColumnOf(QStringLiteral("Title"))).data().toString();
    }
    // The grid's highlighted row is the table's current record, and the
    // status bar and the record page show that record.
    static void ExpectInStep(TFormMain& window, const QString& title, const char* where) {
        TKindGrid& grid = window.Grid(TDvdKind::Film);
        TAdsTable& table = window.Session().TableDVD();
        EXPECT_EQ(Title(window), title) << where;
        ASSERT_TRUE(grid.currentIndex().isValid()) << where;
        EXPECT_EQ(TitleAt(grid, grid.currentIndex().row()), title) << where;
        EXPECT_TRUE(grid.selectionModel()->isRowSelected(grid.currentIndex().row())) << where;
        EXPECT_EQ(window.RecordNumberPanel().text(), QString::number(table.RecNo())) << where;
        auto* page = qobject_cast<QLineEdit*>(window.Page(TDvdKind::Film).Editor(QStringLiteral("Title")));
        EXPECT_EQ(page->text(), title) << where;
    }
};

TEST_F(GridCursorTest, DeleteActsOnTheRowTheKeysMovedTo) {
    auto window = StartWithFilms();
    TKindGrid& grid = window->Grid(TDvdKind::Film);
    TAdsTable& table = window->Session().TableDVD();
    ASSERT_EQ(grid.model()->rowCount(), 8);
    // A grid shows its highlighted row before anything was clicked.
    ExpectInStep(*window, Title(*window), "at start");

    const int titleColumn = grid.Model().ColumnOf(QStringLiteral("Title"));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.visualRect(grid.model()->index(4, titleColumn)).center());
    ExpectInStep(*window, QStringLiteral("Film 5"), "click on row 5");
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down);
    ExpectInStep(*window, QStringLiteral("Film 7"), "two rows down");

    ui.answers.push_back(true);
    window->Navigator().Button(QStringLiteral("delete"))->click();
    EXPECT_EQ(table.TotalRecordCount(), 7);
    QStringList left;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        left << TitleAt(grid, row);
    EXPECT_EQ(left, (QStringList{"Film 1", "Film 2", "Film 3", "Film 4", "Film 5", "Film 6", "Film 8"}));
    ExpectInStep(*window, Title(*window), "after the delete");
    EXPECT_EQ(window->RecordCountPanel().text(), QStringLiteral("7"));
}

TEST_F(GridCursorTest, KeysSortingAndEditingKeepGridAndTableInStep) {
    auto window = StartWithFilms();
    TKindGrid& grid = window->Grid(TDvdKind::Film);
    TAdsTable& table = window->Session().TableDVD();
    grid.setFocus();

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int times;
        const char* title;
    } moves[] = {
        {Qt::Key_Home, Qt::ControlModifier, 1, "Film 1"},
        {Qt::Key_PageDown, Qt::NoModifier, 50, "Film 8"},
        {Qt::Key_Up, Qt::NoModifier, 3, "Film 5"},
        {Qt::Key_PageUp, Qt::NoModifier, 50, "Film 1"},
        {Qt::Key_End, Qt::ControlModifier, 1, "Film 8"},
    };
    for (const auto& move : moves) {
        for (int i = 0; i < move.times; ++i)
            QTest::keyClick(&grid, move.key, move.modifiers);
        ExpectInStep(*window, QLatin1String(move.title), move.title);
    }

    // Copy takes the highlighted record; the paste ends on the view's last row.
    QTest::keyClick(&grid, Qt::Key_Up);
    window->Session().Copy();
    window->Session().Paste();
    EXPECT_EQ(table.TotalRecordCount(), 9);
    QStringList titles;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        titles << TitleAt(grid, row);
    EXPECT_EQ(titles.count(QStringLiteral("Film 7")), 2);
    ExpectInStep(*window, QStringLiteral("Film 8"), "after the paste");

    // In-place editing (F2) edits the highlighted row and stores it there.
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    const int titleColumn = grid.Model().ColumnOf(QStringLiteral("Title"));
    grid.setCurrentIndex(grid.model()->index(grid.currentIndex().row(), titleColumn));
    QTest::keyClick(&grid, Qt::Key_Down);
    const qint64 second = table.RecNo();
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Zweiter"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits after the key
    EXPECT_EQ(table.State(), TAdsTable::TState::Browse);
    ASSERT_TRUE(table.GotoRecNo(second));
    EXPECT_EQ(Title(*window), QStringLiteral("Zweiter"));

    // Sorting by title keeps the record and moves the highlight with it.
    emit grid.horizontalHeader()->sectionClicked(titleColumn);
    EXPECT_EQ(table.IndexName(), QStringLiteral("TitleFilm"));
    ExpectInStep(*window, QStringLiteral("Zweiter"), "sorted by title");
    EXPECT_EQ(grid.currentIndex().row(), grid.model()->rowCount() - 1);
    window->close();
}

TEST_F(GridCursorTest, ARefusedMoveLeavesTheCursorOnTheNewRecord) {
    auto window = StartWithFilms();
    TKindGrid& grid = window->Grid(TDvdKind::Film);
    TAdsTable& table = window->Session().TableDVD();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    window->Navigator().Button(QStringLiteral("insert"))->click();
    ASSERT_EQ(table.State(), TAdsTable::TState::Insert);
    ui.calls.clear();
    // Moving away posts the empty new record, which the rules refuse.
    QTest::keyClick(&grid, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(ui.Messages(),
              QStringList{QStringLiteral("Wichtige Felder sind noch leer, Daten eingeben oder Neuanlage abbrechen !")});
    EXPECT_EQ(table.State(), TAdsTable::TState::Insert);
    window->Navigator().Button(QStringLiteral("cancel"))->click();
    EXPECT_EQ(table.State(), TAdsTable::TState::Browse);
    QTest::keyClick(&grid, Qt::Key_Up);
    ExpectInStep(*window, QStringLiteral("Film 7"), "after the cancel");
    window->close();
}

} // namespace

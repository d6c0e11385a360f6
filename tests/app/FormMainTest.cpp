// The main window under the offscreen platform: the first start, kinds,
// the empty-record refusal from the page and the grid layout across starts.

#include "app/ui/FormMain.h"
#include "FormMainFixture.h"
#include "app/ui/AppIcon.h"
#include "app/ui/GridComboDelegate.h"
#include "app/ui/TrayMenu.h"
#include "controls/ui/ExtrudeLabel.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/NotesEdit.h"
#include "app/ui/KindGrid.h"
#include "app/ui/NavigatorBar.h"
#include "app/ui/NotesPopup.h"
#include "app/ui/RecordPage.h"
#include "catalogue/CatalogueSession.h"
#include "catalogue/GridModel.h"
#include "controls/ui/HintTiming.h"
#include "controls/ui/ImageButton.h"
#include "controls/ui/TipsDialog.h"
#include "controls/ui/ZebHint.h"
#include "platform/Folders.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include "controls/ui/DateBox.h"
#include <QMouseEvent>
#include <QTextCursor>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QHelpEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <utility>

#include <gtest/gtest.h>

namespace {

// Drives the main window through whole program starts, each made by the fixture's Start, and
// checks what a start reads and what a close writes back into the temporary folder. Tests share
// state only through that folder: the settings, catalogue and column files one close leaves behind
// are what the next Start in the same test picks up, so a second Start is never a first start.
// Messages the program shows are gathered by the recording user interface ui, whose calls are
// cleared before any step whose messages are compared. Each test closes every window it starts,
// and the settings asserted afterwards are the ones that close wrote.
TEST_F(FormMainTest, FirstStartCreatesTheCatalogueAndClosingWritesTheSettings) {
    auto window = Start();
    // One first start yields exactly these three messages in this order: the catalogue is created,
    // a prompt comes before it is adapted, and a report says it was reopened.
    EXPECT_EQ(ui.Messages(),
              (QStringList{"Neue Datenbank erzeugt !",
                           "Drücken Sie OK, um die Datenbank jetzt anzupassen....bitte haben Sie etwas Geduld...",
                           "Datenbank aktualisiert und erneut geöffnet !"}));
    // The table file and its index file must both lie in the temporary folder once the first start
    // returns.
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("DVD.ADT"))));
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("DVD.ADI"))));
    // Film is the kind selected after a first start, and the table's active index is the film one
    // that goes with it.
    EXPECT_TRUE(window->KindAction(TDvdKind::Film)->isChecked());
    EXPECT_EQ(window->Session().TableDVD().IndexName(), QStringLiteral("DVDNoFilm"));
    // A new catalogue's film grid shows the 28 default columns with their
    // German titles (the new table's THX upgrade leaves the layout alone);
    // the other grids hold their default lists too.
    const TKindGrid& film = window->Grid(TDvdKind::Film);
    // The whole list is compared, so order, fields and widths must all match the film default.
    EXPECT_EQ(film.ColumnList(), TColumnList::DefaultList(TDvdKind::Film));
    EXPECT_EQ(film.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("DVDNr."));
    EXPECT_EQ(film.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Kurzbeschreibung"));
    // The music grid is checked only by its column count.
    EXPECT_EQ(window->Grid(TDvdKind::Music).model()->columnCount(), 26);
    EXPECT_EQ(window->SearchBox().text(), QStringLiteral("Suchtext eingeben"));
    // The first start writes a desktop entry below the folder's xdg tree; the icon test further
    // down reads it back.
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("xdg/applications/movarix.desktop"))));
    // The very first start opens the help at its main topic.
    ASSERT_NE(window->HelpWindow(), nullptr);
    EXPECT_TRUE(window->HelpWindow()->isVisible());
    EXPECT_EQ(window->HelpWindow()->CurrentTopic(), QStringLiteral("Hlp_Movarix"));
    EXPECT_TRUE(window->HelpWindow()->toPlainText().contains(QStringLiteral("Film-DVDs")));

    // Closing writes the settings: ErstStart becomes 0, which is what keeps the second start below
    // from opening the help.
    window->close();
    EXPECT_EQ(Setting("ErstStart"), QStringLiteral("0"));
    EXPECT_EQ(Setting("LastDVDNo"), QStringLiteral("1"));
    EXPECT_EQ(Setting("InternFilterNummer"), QStringLiteral("0"));
    // The three layout files hold the lists their grids showed.
    for (TDvdKind kind : {TDvdKind::Film, TDvdKind::Music, TDvdKind::Data}) {
        // Each kind's info names its own layout file; an absent or unloadable file gives an empty
        // optional and ends the test at the ASSERT.
        const QString file = QLatin1String(TDvdKinds::Info(kind).columnFile);
        const auto saved = TColumnList::LoadFile(folder.File(file));
        ASSERT_TRUE(saved.has_value()) << file.toStdString();
        EXPECT_EQ(*saved, TColumnList::DefaultList(kind)) << file.toStdString();
    }

    // Later starts open no help.
    auto again = Start();
    EXPECT_EQ(again->HelpWindow(), nullptr);
    again->close();
}

TEST_F(FormMainTest, AMaximisedWindowComesBackMaximisedWithItsNormalPlacement) {
    {
        // The first start only leaves a known normal placement, 900 by 700, in the settings file.
        auto window = Start();
        window->setGeometry(120, 80, 900, 700);
        window->close();
    }
    {
        // Shown and then maximised, this window must still save its normal placement on close, not
        // the maximised size.
        auto window = Start();
        window->show();
        window->showMaximized();
        window->close();
    }
    // A separate settings reader is pointed at the file the program writes, so the stored values
    // are read without a window.
    TZebINI ini(QStringLiteral("x"), folder.Path());
    ini.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
    // The default of -1 makes a missing key fail; the stored state must read 2 and the width the
    // normal 900.
    EXPECT_EQ(ini.INIReadInteger(QStringLiteral("WinPos"), QStringLiteral("ZebINI_Prog_WindowState"), -1), 2);
    EXPECT_EQ(ini.INIReadInteger(QStringLiteral("WinPos"), QStringLiteral("ZebINI_Prog_Width"), -1), 900);
    auto window = Start();
    // The third start reads both back and opens maximised.
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    window->close();
}

TEST_F(FormMainTest, PageEditsGoThroughTheRecordRules) {
    auto window = Start();
    TNavigatorBar& navigator = window->Navigator();
    // Insert starts a new, empty record; clearing the recorded calls here leaves only what the
    // post produces.
    navigator.Button(QStringLiteral("insert"))->click();
    ui.calls.clear();
    navigator.Button(QStringLiteral("post"))->click();
    EXPECT_EQ(ui.Messages(),
              QStringList{QStringLiteral("Wichtige Felder sind noch leer, Daten eingeben oder Neuanlage abbrechen !")});

    // Editor looks up the page's widget by field name; the cast gives null when that widget is no
    // line edit.
    auto* title = qobject_cast<QLineEdit*>(window->Page(TDvdKind::Film).Editor(QStringLiteral("Title")));
    ASSERT_NE(title, nullptr);
    title->setText(QStringLiteral("Metropolis"));
    // setText does not emit textEdited, only a user edit does, so the signal is emitted by hand to
    // make the page carry the text into the record.
    emit title->textEdited(title->text());
    navigator.Button(QStringLiteral("post"))->click();
    TAdsTable& table = window->Session().TableDVD();
    // A successful post leaves the table in Browse with the title stored.
    EXPECT_EQ(table.State(), TAdsTable::TState::Browse);
    EXPECT_EQ(table.FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Metropolis"));
    // The count panel and the film grid both show the one posted record.
    EXPECT_EQ(window->RecordCountPanel().text(), QStringLiteral("1"));
    EXPECT_EQ(window->Grid(TDvdKind::Film).model()->rowCount(), 1);

    // Another kind shows its own (empty) view; the film record stays.
    window->KindAction(TDvdKind::Music)->trigger();
    EXPECT_EQ(table.IndexName(), QStringLiteral("DVDNoMusic"));
    EXPECT_EQ(window->Grid(TDvdKind::Music).model()->rowCount(), 0);
    // Back on film the grid shows its record again, so the kind switch removed nothing.
    window->KindAction(TDvdKind::Film)->trigger();
    EXPECT_EQ(window->Grid(TDvdKind::Film).model()->rowCount(), 1);
    window->close();
}

TEST_F(FormMainTest, GridLayoutSurvivesARestart) {
    QList<TColumnDef> before;
    {
        auto window = Start();
        TKindGrid& grid = window->Grid(TDvdKind::Film);
        // A copy of the column list as the first start showed it, to compare against after the
        // restart.
        before = grid.ColumnList();
        // moveSection works on visual positions; logicalIndex(0) then finds the logical column now
        // shown first, which is the former second column, and gives it width 600.
        grid.horizontalHeader()->moveSection(1, 0); // the second column first
        grid.setColumnWidth(grid.horizontalHeader()->logicalIndex(0), 600);
        window->close();
    }
    auto window = Start();
    // ColumnList follows the visual order, so the former second column must now come first.
    const QList<TColumnDef> columns = window->Grid(TDvdKind::Film).ColumnList();
    ASSERT_EQ(columns.size(), before.size());
    EXPECT_EQ(columns[0].field, before[1].field);
    EXPECT_EQ(columns[1].field, before[0].field);
    // This holds as long as that column's default width is under 600.
    EXPECT_GT(columns[0].width, before[1].width);
    window->close();
}

} // namespace

namespace {

TEST_F(FormMainTest, GridEditorsOfferTheValueListsAndFixedItems) {
    auto window = Start();
    TKindGrid& grid = window->Grid(TDvdKind::Film);
    auto* delegate = qobject_cast<TGridComboDelegate*>(grid.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->ItemsFor(QStringLiteral("DVDCoding")).size(), 11); // RC 0 … RC 9 and empty
    // The format list is compared with its order.
    EXPECT_EQ(delegate->ItemsFor(QStringLiteral("FilmFormat")), (QStringList{"PAL", "NTSC", "SECAM"}));
    // An item can hold a tab-separated second part; the one checked here must be present as
    // written.
    EXPECT_TRUE(delegate->ItemsFor(QStringLiteral("AgeReleasing")).contains(QStringLiteral("SPIO/JK\t99")));
    // A field with no value list gets no items from the delegate.
    EXPECT_TRUE(delegate->ItemsFor(QStringLiteral("Title")).isEmpty());

    // A typed group joins the grid list and its file.
    window->Navigator().Button(QStringLiteral("insert"))->click();
    auto* title = qobject_cast<QLineEdit*>(window->Page(TDvdKind::Film).Editor(QStringLiteral("Title")));
    title->setText(QStringLiteral("Nosferatu"));
    emit title->textEdited(title->text());
    window->Navigator().Button(QStringLiteral("post"))->click();
    // The default list is applied again so that column 7 is sure to be the group field, which the
    // ASSERT checks.
    grid.ApplyColumnList(TColumnList::DefaultList(TDvdKind::Film));
    const QModelIndex group = grid.model()->index(0, 7);
    ASSERT_EQ(grid.Model().Columns()[7].field, QStringLiteral("Group"));
    // unique_ptr deletes the editor when the test ends.
    std::unique_ptr<QWidget> editor(delegate->createEditor(&grid, QStyleOptionViewItem(), group));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Gruppe")); // entering filled the defaults
    combo->setCurrentText(QStringLiteral("Stummfilm"));
    // setModelData writes the combo text through the grid model into the table field; a value not
    // yet known then joins the delegate's group list and is written to the group file.
    delegate->setModelData(combo, grid.model(), group);
    EXPECT_EQ(window->Session().TableDVD().FieldByName(QStringLiteral("Group")).AsString(), QStringLiteral("Stummfilm"));
    EXPECT_TRUE(delegate->ItemsFor(QStringLiteral("Group")).contains(QStringLiteral("Stummfilm")));
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("FilmBoxGroup.txt"))));
    window->close();
}

} // namespace

namespace {

TEST_F(FormMainTest, TitleClicksSortAndAFilterEndsWithAKindSwitch) {
    auto window = Start();
    TAdsTable& table = window->Session().TableDVD();
    // The titles go straight into the table, bypassing the navigator, in an order that no title
    // sort keeps, so the sort below shows in row 0.
    for (const char* title : {"Zorro", "Alien", "Metropolis"}) {
        table.Insert();
        table.FieldByName(QStringLiteral("Title")).SetAsString(QString::fromLatin1(title));
        table.Post();
    }
    TKindGrid& grid = window->Grid(TDvdKind::Film);
    grid.ApplyColumnList(TColumnList::DefaultList(TDvdKind::Film));
    // Emitting sectionClicked acts as a click on the header; the title column switches the table
    // to its title index, which puts Alien in row 0.
    emit grid.horizontalHeader()->sectionClicked(1); // "Titel"
    EXPECT_EQ(table.IndexName(), QStringLiteral("TitleFilm"));
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), QStringLiteral("Alien"));
    ui.calls.clear();
    // ui.calls.value(1) is the second recorded call and gives an empty string if there are fewer,
    // so a missing notice fails the comparison instead of reading out of range.
    emit grid.horizontalHeader()->sectionClicked(3); // "Eigentümer": not indexed
    EXPECT_EQ(ui.calls.value(1), QStringLiteral("notice: Angeklicktes Feld ist nicht indiziert, Sortierung nicht umgeschaltet !"));
    // The refused click leaves the title sort in place.
    EXPECT_EQ(table.IndexName(), QStringLiteral("TitleFilm"));

    // The filter is set on the table directly, and the grid follows it down to one row.
    table.SetFilter(QStringLiteral("Title=Zorro"));
    table.SetFiltered(true);
    EXPECT_EQ(grid.model()->rowCount(), 1);
    ui.calls.clear();
    // A kind switch turns off the filter and says so in a message.
    window->KindAction(TDvdKind::Music)->trigger();
    EXPECT_EQ(ui.Messages(),
              QStringList{QStringLiteral("Wechsel des DVD-Typs (Film, Musik, Daten) , zuvor gesetzter Filter abgeschaltet!")});
    // Back on film all three records show, so the filter stayed off after the return.
    window->KindAction(TDvdKind::Film)->trigger();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    window->close();
}

} // namespace

namespace {

TEST_F(FormMainTest, NotesFindLinksAndDateBoxesOpenTheirCalendar) {
    auto window = Start();
    window->show();
    window->PageSet(TDvdKind::Film).setCurrentIndex(1);
    TNotesEdit& notes = window->Notes(TDvdKind::Film);
    // The widget gets a size so that cursorRect gives real positions for the text.
    notes.setPlainText(QStringLiteral("Mehr unter https://example.org/film und sonst nichts"));
    notes.resize(600, 200);
    QTextCursor cursor(notes.document());
    // The text before the link, "Mehr unter ", is 11 characters, so the link runs from position 11
    // to 35 and position 20 lies inside it, while position 2 lies in the first word.
    cursor.setPosition(20);
    const QPoint onLink = notes.cursorRect(cursor).center();
    EXPECT_EQ(notes.LinkAt(onLink), QStringLiteral("https://example.org/film"));
    cursor.setPosition(2);
    EXPECT_TRUE(notes.LinkAt(notes.cursorRect(cursor).center()).isEmpty());
    // setPlainText alone is enough to put the notes into the record's field.
    EXPECT_EQ(window->Session().TableDVD().FieldByName(QStringLiteral("NotesFilm")).AsString(),
              notes.toPlainText()); // typing notes fills the record

    window->PageSet(TDvdKind::Film).setCurrentIndex(0);
    // The date field's editor is a TDateBox, whose inner line edit takes the double click.
    auto* date = qobject_cast<TDateBox*>(window->Page(TDvdKind::Film).Editor(QStringLiteral("Date")));
    ASSERT_NE(date, nullptr);
    date->setFocus();
    QLineEdit* text = date->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    // The double click lands at 5,5 in the line edit's own coordinates, with the matching global
    // point; sendEvent delivers it at once and processEvents lets the calendar show.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), text->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text, &doubleClick);
    QApplication::processEvents();
    EXPECT_TRUE(date->CalendarVisible());
    // The calendar is closed through its top-level window.
    date->Calendar()->window()->close();
    // The notes typed above left the record being edited; Cancel discards that before the window
    // closes.
    window->Session().TableDVD().Cancel();
    window->close();
}

} // namespace

namespace {

TEST_F(FormMainTest, RichNotesKeepTheirFormattingAndPlainNotesTheirText) {
    auto window = Start();
    window->show();
    window->PageSet(TDvdKind::Film).setCurrentIndex(1);
    TNotesEdit& notes = window->Notes(TDvdKind::Film);
    ASSERT_TRUE(notes.RichText()); // "RTFinMemofelder" is on by default
    // Bold text set as HTML is stored in the field with ** around it, not as HTML.
    notes.setHtml(QStringLiteral("Mit <b>Brigitte Helm</b> als Maria"));
    TAdsTable& table = window->Session().TableDVD();
    EXPECT_EQ(table.FieldByName(QStringLiteral("NotesFilm")).AsString(),
              QStringLiteral("Mit **Brigitte Helm** als Maria"));
    // A title makes the record postable, so the notes are saved before the close.
    table.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Metropolis"));
    table.Post();
    window->close();

    // The closed window still exists, so its settings object can switch rich text off for the next
    // start.
    window->ZebINI_Prog().INIWriteBool(QStringLiteral("Main"), QStringLiteral("RTFinMemofelder"), false);
    auto plain = Start();
    EXPECT_FALSE(plain->Notes(TDvdKind::Film).RichText());
    // With rich text off, the stored markers show as plain characters.
    EXPECT_EQ(plain->Notes(TDvdKind::Film).toPlainText(), QStringLiteral("Mit **Brigitte Helm** als Maria"));
    plain->close();
}

} // namespace

namespace {

// The notes column of a list grid: one line in the cell, edited in a pop-up
// that follows the rich/plain setting and stores only when accepted.
TEST_F(FormMainTest, NotesColumnIsEditedInAPopUp) {
    auto window = Start();
    window->show();
    TAdsTable& table = window->Session().TableDVD();
    const QString initial = QStringLiteral("Mit **Brigitte Helm** als Maria");
    // The second notes hold a blank line and * markers, to show how line breaks and markers look
    // in one cell line.
    for (const auto& [title, notes] : {std::pair{"Metropolis", initial},
                                       std::pair{"Nosferatu", QStringLiteral("Max Schreck\n\nals *Graf Orlok*")}}) {
        window->Navigator().Button(QStringLiteral("insert"))->click();
        table.FieldByName(QStringLiteral("Title")).SetAsString(QString::fromLatin1(title));
        table.FieldByName(QStringLiteral("NotesFilm")).SetAsString(notes);
        table.Post();
    }
    TKindGrid& grid = window->Grid(TDvdKind::Film);
    grid.ApplyColumnList(TColumnList::DefaultList(TDvdKind::Film));
    // Tab 2 holds the list grid; the popup checks below expect the tab to stay there.
    window->PageSet(TDvdKind::Film).setCurrentIndex(2);
    QApplication::processEvents();
    auto* delegate = qobject_cast<TGridComboDelegate*>(grid.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // ColumnOf gives a negative index when the field is not among the grid's columns.
    const int notesColumn = grid.Model().ColumnOf(QStringLiteral("NotesFilm"));
    ASSERT_GE(notesColumn, 0);
    ASSERT_EQ(grid.model()->rowCount(), 2);
    const QModelIndex first = grid.model()->index(0, notesColumn);
    const QModelIndex second = grid.model()->index(1, notesColumn);
    // initStyleOption fills the text the delegate would paint, without any painting.
    auto cellText = [&](const QModelIndex& index) {
        QStyleOptionViewItem option;
        delegate->initStyleOption(&option, index);
        return option.text;
    };

    // The cells read as one line of text, also for a record that is not the
    // current one (its notes are read after the paint).
    ASSERT_TRUE(table.GotoRecNo(grid.Model().RecNoAt(0)));
    EXPECT_EQ(cellText(first), QStringLiteral("Mit Brigitte Helm als Maria"));
    // The first call for the other row starts reading its notes; qWaitFor then polls up to 2000 ms
    // until the cell shows the blank line as " · " and no markers.
    cellText(second);
    const QString secondLine = QStringLiteral("Max Schreck · als Graf Orlok");
    EXPECT_TRUE(QTest::qWaitFor([&] { return cellText(second) == secondLine; }, 2000)) << cellText(second).toStdString();

    enum class TOpen { DoubleClick, F2, Enter };
    enum class TClose { Ok, Cancel, Escape };
    // Each case names how the popup is opened, whether bold is pressed, what is typed, how it is
    // closed and what the field must hold afterwards.
    const struct {
        bool rich;
        TOpen open;
        bool bold; // the bold button before typing
        const char* typed;
        TClose close;
        QString stored;
    } cases[] = {
        {true, TOpen::DoubleClick, false, " und Alfred Abel", TClose::Ok, initial + QStringLiteral(" und Alfred Abel")},
        {true, TOpen::F2, false, " XYZ", TClose::Cancel, initial},
        {true, TOpen::Enter, false, " XYZ", TClose::Escape, initial},
        {true, TOpen::F2, true, "Stummfilm", TClose::Ok, initial + QStringLiteral("**Stummfilm**")},
        {false, TOpen::Enter, false, " **fett**", TClose::Ok, initial + QStringLiteral(" **fett**")},
        {false, TOpen::DoubleClick, false, " XYZ", TClose::Cancel, initial},
    };
    for (const auto& c : cases) {
        // The case's index, taken by pointer difference, labels the failures.
        const std::string name = std::to_string(&c - cases);
        window->PageSet(TDvdKind::Film).setCurrentIndex(2);
        // Every case first stores the initial notes again and posts, so each starts from the same
        // record whatever the previous case stored.
        grid.SetNotesRichText(c.rich);
        ASSERT_TRUE(table.GotoRecNo(grid.Model().RecNoAt(0)));
        table.Edit();
        table.FieldByName(QStringLiteral("NotesFilm")).SetAsString(initial);
        table.Post();
        grid.setCurrentIndex(first);
        const QPoint cell = grid.visualRect(first).center();
        switch (c.open) {
        case TOpen::DoubleClick:
            // A click makes the cell current before the double click reaches it.
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
            break;
        case TOpen::F2:
            QTest::keyClick(&grid, Qt::Key_F2);
            break;
        case TOpen::Enter:
            QTest::keyClick(&grid, Qt::Key_Return);
            break;
        }
        TNotesPopup* popup = grid.NotesPopup();
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->windowTitle(), QStringLiteral("Schauspieler-Crew"));
        EXPECT_EQ(window->PageSet(TDvdKind::Film).currentIndex(), 2) << name; // no jump to "1. Teil"
        EXPECT_EQ(popup->Editor().RichText(), c.rich);
        EXPECT_EQ(popup->BoldButton()->isVisible(), c.rich);
        // The rich editor shows the text without markers; the plain one shows the markers as
        // typed.
        EXPECT_EQ(popup->Editor().toPlainText(), c.rich ? QStringLiteral("Mit Brigitte Helm als Maria") : initial);
        // With bold pressed before typing, the typed text is stored between ** markers.
        if (c.bold)
            popup->BoldButton()->click();
        QTest::keyClicks(&popup->Editor(), QString::fromUtf8(c.typed));
        EXPECT_EQ(table.FieldByName(QStringLiteral("NotesFilm")).AsString(), initial) << name; // not yet
        switch (c.close) {
        case TClose::Ok:
            popup->OkButton()->click();
            break;
        case TClose::Cancel:
            popup->CancelButton()->click();
            break;
        case TClose::Escape:
            QTest::keyClick(&popup->Editor(), Qt::Key_Escape);
            break;
        }
        // The popup goes away by deferred deletion; flushing those events is what lets NotesPopup
        // read null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(grid.NotesPopup(), nullptr) << name;
        EXPECT_EQ(table.State(), TAdsTable::TState::Browse) << name;
        EXPECT_EQ(table.FieldByName(QStringLiteral("NotesFilm")).AsString(), c.stored) << name;
        EXPECT_EQ(table.TotalRecordCount(), 2);
        // OneLine gives the same one-line form the cell shows for the stored text.
        EXPECT_EQ(cellText(first), TNotesEdit::OneLine(c.stored, c.rich)) << name;
        // The notes page shows what the grid stored.
        EXPECT_EQ(window->Notes(TDvdKind::Film).LastStoredText(), c.stored) << name;
    }

    // A double click on any other column still jumps to the record's page.
    const QModelIndex title = grid.model()->index(1, 1);
    const QPoint titleCell = grid.visualRect(title).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, titleCell);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, titleCell);
    EXPECT_EQ(window->PageSet(TDvdKind::Film).currentIndex(), 0);
    EXPECT_EQ(grid.NotesPopup(), nullptr);
    EXPECT_EQ(table.FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Nosferatu"));
    // Any edit the double click left open is cancelled before the close.
    if (table.State() != TAdsTable::TState::Browse)
        table.Cancel();
    window->close();
}

} // namespace

namespace {

// The "(absent)" default tells a missing key apart from a stored "0" or "1".
QString TipsSetting(const TTempFolder& folder) {
    TZebINI ini(QStringLiteral("x"), folder.Path());
    ini.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
    return ini.INIReadString(QStringLiteral("TipsDialog"), QStringLiteral("DialogZeigen"), QStringLiteral("(absent)"));
}

// The & mnemonic marks are stripped before comparing, and actions that open submenus are skipped;
// the first match found is returned, or null.
QAction* MenuAction(QMainWindow& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>())
        if (QString(action->text()).remove(QLatin1Char('&')) == text && !action->menu())
            return action;
    return nullptr;
}

TEST_F(FormMainTest, TipsOpenAfterLaterStartsUnlessSwitchedOffAndAlwaysFromTheMenu) {
    {
        // The first start opens the help, not the tips.
        auto window = Start();
        // On the first start the tips timer is never started, since the help opens instead.
        EXPECT_FALSE(window->Timer_tips().isActive());
        window->close();
    }
    {
        auto window = Start();
        // Later starts arm a single-shot timer of 1000 ms, so the dialog opens after the window is
        // up.
        EXPECT_TRUE(window->Timer_tips().isActive());
        EXPECT_TRUE(window->Timer_tips().isSingleShot());
        EXPECT_EQ(window->Timer_tips().interval(), 1000);
        // The timer itself opens the dialog, with the main window's help context.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->TipsDialog() != nullptr; }, 5000));
        TTipsDialog* tips = window->TipsDialog();
        EXPECT_FALSE(window->Timer_tips().isActive());
        EXPECT_TRUE(tips->isVisible());
        // Opened by the timer the dialog gets help context 10, opened from the menu 20.
        EXPECT_EQ(tips->HelpContext(), 10);
        EXPECT_EQ(tips->CurrentTip(), TTipsDialog::InitialText());
        // Switched off, then the program closes while the tips are open.
        tips->ToggleButton()->click();
        window->close();
        EXPECT_EQ(TipsSetting(folder), QStringLiteral("0"));
    }
    {
        auto window = Start();
        // Calling the timer's slot directly with the setting at "0" opens nothing and leaves the
        // setting alone.
        window->Timer_tipsTimer();
        EXPECT_EQ(window->TipsDialog(), nullptr);
        EXPECT_EQ(TipsSetting(folder), QStringLiteral("0"));

        // The menu shows them all the same; "Hilfe" there opens the tips' topic.
        QAction* tipsItem = MenuAction(*window, QStringLiteral("Tips"));
        ASSERT_NE(tipsItem, nullptr);
        EXPECT_TRUE(tipsItem->isEnabled());
        tipsItem->trigger();
        // QPointer turns null once the dialog is deleted, which the check after the flush relies
        // on.
        QPointer<TTipsDialog> tips = window->TipsDialog();
        ASSERT_NE(tips, nullptr);
        EXPECT_TRUE(tips->isVisible());
        EXPECT_EQ(tips->HelpContext(), 20);
        // ShowAtStart reflects the stored "0".
        EXPECT_FALSE(tips->ShowAtStart());
        tips->MoreButton()->click();
        EXPECT_NE(tips->CurrentTip(), TTipsDialog::InitialText());
        // The help button opens the main help window at the tips' topic.
        tips->HelpButton()->click();
        ASSERT_NE(window->HelpWindow(), nullptr);
        EXPECT_TRUE(window->HelpWindow()->isVisible());
        EXPECT_EQ(window->HelpWindow()->CurrentTopic(), QStringLiteral("Hlp_Tips"));
        // Switched on there, they come back at the next start.
        tips->ToggleButton()->click();
        // OK stores the switched-on setting at once, before the main window closes.
        tips->OkButton()->click();
        EXPECT_EQ(TipsSetting(folder), QStringLiteral("1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tips.isNull());
        EXPECT_EQ(window->TipsDialog(), nullptr);
        window->close();
    }
    auto window = Start();
    // With the setting at "1" the timer's slot opens the dialog again.
    window->Timer_tipsTimer();
    ASSERT_NE(window->TipsDialog(), nullptr);
    EXPECT_TRUE(window->TipsDialog()->isVisible());
    window->close();
    EXPECT_EQ(TipsSetting(folder), QStringLiteral("1"));
}

// "HintPause" and "HintHidePauseSek" from the settings file reach the
// program's tool tips; closing writes the pause and the display time in ms.
TEST_F(FormMainTest, HintTimingComesFromTheSettingsAndGoesBackThere) {
    TZebINI ini(QStringLiteral("x"), folder.Path());
    ini.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
    const QString main = QStringLiteral("Main");
    // A ToolTip help event at 2,2 is what a hovering mouse would send, and sendEvent delivers it
    // at once.
    auto askForTip = [](QWidget* widget) {
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &help);
    };
    // Seconds are read as whole seconds and applied in ms: "5" becomes 5000, and "0" stays 0.
    const struct {
        const char* pause;   // "HintPause" before the start (null: absent)
        const char* seconds; // "HintHidePauseSek"
        int appliedPause, appliedHidePause;
    } cases[] = {
        {nullptr, nullptr, 800, 2500}, // the design values
        {"1200", "5", 1200, 5000},
        {"300", nullptr, 300, 2500}, // no seconds: the time is left as it is
        {"1200", "0", 1200, 0},
    };
    for (const auto& c : cases) {
        // Both keys are removed before each case, so no value from an earlier case is left over.
        ini.INIDeleteKey(main, QStringLiteral("HintPause"));
        ini.INIDeleteKey(main, QStringLiteral("HintHidePauseSek"));
        if (c.pause)
            ini.INIWriteString(main, QStringLiteral("HintPause"), QLatin1String(c.pause));
        if (c.seconds)
            ini.INIWriteString(main, QStringLiteral("HintHidePauseSek"), QLatin1String(c.seconds));
        // Closing writes HintHidePause in ms, a key other than the seconds key read here, yet the
        // second run must reach the same numbers from what the first close wrote.
        for (int run = 0; run < 2; ++run) { // the values survive a close and a start
            auto window = Start();
            EXPECT_EQ(window->HintTiming().HintPause(), c.appliedPause);
            EXPECT_EQ(THintTiming::ApplicationHintPause(), c.appliedPause);
            EXPECT_EQ(window->HintTiming().HintHidePause(), c.appliedHidePause);
            askForTip(&window->RecordCountPanel());
            // A positive hide pause becomes the widget's tool tip duration; 0 becomes -1, Qt's
            // value for a duration taken from the text's length.
            EXPECT_EQ(window->RecordCountPanel().toolTipDuration(), c.appliedHidePause > 0 ? c.appliedHidePause : -1);
            QToolTip::hideText();
            window->close();
            EXPECT_EQ(ini.INIReadString(main, QStringLiteral("HintPause"), QString()), QString::number(c.appliedPause));
            EXPECT_EQ(ini.INIReadString(main, QStringLiteral("HintHidePause"), QString()),
                      QString::number(c.appliedHidePause));
        }
    }

    // "Maushilfe" off: no tool tip anywhere in the program; on: they show.
    for (bool hints : {false, true}) {
        ini.INIWriteBool(main, QStringLiteral("Maushilfe"), hints);
        auto window = Start();
        window->show();
        QToolTip::hideText();
        // Any tip left from earlier is waited out, so the check below sees only the new one.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        askForTip(&window->RecordCountPanel());
        EXPECT_EQ(QToolTip::isVisible(), hints);
        // The tips appear as the main window's speech bubbles.
        const auto* bubbles = window->findChild<TZebHint*>(QStringLiteral("ZebHint1"));
        ASSERT_NE(bubbles, nullptr);
        EXPECT_TRUE(bubbles->Active());
        EXPECT_EQ(bubbles->BubbleVisible(), hints);
        QToolTip::hideText();
        window->close();
        // The default is the opposite of the value written, so a missing key fails.
        EXPECT_EQ(ini.INIReadBool(main, QStringLiteral("Maushilfe"), !hints), hints);
    }
}

} // namespace

namespace {

// Each start puts the window where the last one left it: saving the client
// area's position and moving the frame there let it creep down by the title
// bar at every start.
TEST_F(FormMainTest, TheWindowComesBackWhereItWasWithoutCreeping) {
    {
        // The first start only leaves a known placement, 100,120 at 900 by 700.
        auto window = Start();
        window->show();
        window->move(100, 120);
        window->resize(900, 700);
        QApplication::processEvents();
        window->close();
    }
    // Three starts in a row, each closing and the next starting, must all keep the same position.
    for (int run = 0; run < 3; ++run) {
        auto window = Start();
        window->show();
        QApplication::processEvents();
        // The window has a frame: its client area lies below and right of
        // the frame's corner, which is where the creep came from.
        EXPECT_NE(window->geometry().topLeft(), window->frameGeometry().topLeft());
        // pos() is the frame's corner, which must stay put from start to start.
        EXPECT_EQ(window->pos(), QPoint(100, 120)) << run;
        EXPECT_EQ(window->size(), QSize(900, 700)) << run;
        window->close();
        // The stored values are the frame's position and the client size, unchanged at every run.
        EXPECT_EQ(Setting("ZebINI_Prog_Top", "WinPos"), QStringLiteral("120")) << run;
        EXPECT_EQ(Setting("ZebINI_Prog_Left", "WinPos"), QStringLiteral("100")) << run;
        EXPECT_EQ(Setting("ZebINI_Prog_Width", "WinPos"), QStringLiteral("900")) << run;
        EXPECT_EQ(Setting("ZebINI_Prog_Height", "WinPos"), QStringLiteral("700")) << run;
    }
}

TEST_F(FormMainTest, TheProgramHasItsIconInTheWindowTheTrayMenuAndTheDesktopEntry) {
    auto window = Start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Movarix"));
    EXPECT_FALSE(window->windowIcon().isNull());
    // The icon is drawn at 64 by 64 and sampled at the centre and off the centre.
    const QImage big = window->windowIcon().pixmap(64, 64).toImage();
    EXPECT_EQ(big.pixelColor(32, 32).alpha(), 0);   // the disc's hole
    EXPECT_GT(big.pixelColor(20, 20).alpha(), 200); // the disc
    // The tray menu's items show their pictures; the separator none.
    QStringList withPictures;
    // Separators are skipped; every other tray item must have an icon, and its text without & is
    // collected in menu order.
    for (QAction* action : window->TrayMenu()->actions())
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
            withPictures << action->text().remove(QLatin1Char('&'));
        }
    EXPECT_EQ(withPictures, (QStringList{"Talmer-DVD", "Homepage", "Über", "Beenden"}));

    // The desktop entry names the icon, which lies in the hicolor theme.
    QFile entry(folder.File(QStringLiteral("xdg/applications/movarix.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The newlines on both sides make the match a whole line of the entry.
    EXPECT_TRUE(entry.readAll().contains("\nIcon=movarix\n"));
    // Each size the program installs must exist as a square picture of that size.
    for (int size : TAppIcon::DesktopSizes()) {
        const QImage installed(folder.File(QStringLiteral("xdg/icons/hicolor/%1x%1/apps/movarix.png").arg(size)));
        EXPECT_EQ(installed.size(), QSize(size, size)) << size;
    }
    QFile svg(folder.File(QStringLiteral("xdg/icons/hicolor/scalable/apps/movarix.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // MOVARIX_TEST_DATA gives the test data folder, from which the drawing kept with the sources
    // is reached; the two files are compared byte for byte.
    QFile shipped(QStringLiteral(MOVARIX_TEST_DATA "/../../resources/icons/movarix.svg"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(svg.readAll(), shipped.readAll()); // the program's copy is the shipped drawing
    window->close();
}

TEST_F(FormMainTest, PanelsAndGridsFollowKindsAndSearches) {
    auto window = Start();
    window->show();
    TAdsTable& table = window->Session().TableDVD();
    // The kind is selected before each insert, so the new record belongs to that kind.
    auto add = [&](TDvdKind kind, const char* title) {
        window->KindAction(kind)->trigger();
        window->Navigator().Button(QStringLiteral("insert"))->click();
        table.FieldByName(QStringLiteral("Title")).SetAsString(QString::fromLatin1(title));
        table.Post();
    };
    add(TDvdKind::Film, "Metropolis");
    add(TDvdKind::Film, "Nosferatu");
    add(TDvdKind::Film, "Faust");
    add(TDvdKind::Music, "Matthäus-Passion");

    // The count panel shows the count of the kind shown.
    window->KindAction(TDvdKind::Film)->trigger();
    // Each kind switch sets the count panel to that kind's records: three films, one music record.
    EXPECT_EQ(window->RecordCountPanel().text(), QStringLiteral("3"));
    window->KindAction(TDvdKind::Music)->trigger();
    EXPECT_EQ(window->RecordCountPanel().text(), QStringLiteral("1"));
    window->KindAction(TDvdKind::Film)->trigger();
    EXPECT_EQ(window->RecordCountPanel().text(), QStringLiteral("3"));

    // A search that matches only a music record leaves the film grid showing
    // all its rows, highlighted on the current record.
    TKindGrid& grid = window->Grid(TDvdKind::Film);
    // Tab 2 shows the film grid, whose rows are checked after the search.
    window->PageSet(TDvdKind::Film).setCurrentIndex(2);
    ui.calls.clear();
    window->SearchBox().setText(QStringLiteral("Passion"));
    // Emitting returnPressed starts the search as the Enter key would.
    emit window->SearchBox().returnPressed();
    // On failure all recorded calls are printed, one per line.
    EXPECT_TRUE(ui.Messages().contains(QStringLiteral("Suchbegriff in Film-DVD`s nicht gefunden !")))
        << ui.calls.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(grid.model()->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(grid.model()->index(row, 1).data().toString().isEmpty()) << row;
    // After the failed search the grid's current row and the table's current record are the same,
    // and that record is still a film.
    ASSERT_TRUE(grid.currentIndex().isValid());
    EXPECT_EQ(grid.Model().RecNoAt(grid.currentIndex().row()), table.RecNo());
    EXPECT_EQ(table.FieldByName(QStringLiteral("FilmDVD")).AsBoolean(), true);
    EXPECT_EQ(window->RecordCountPanel().text(), QStringLiteral("3"));
    EXPECT_EQ(window->RecordNumberPanel().text(), QString::number(table.RecNo()));

    // A double click on the kind label switches the film notes between rich
    // and plain text; the next kind selection gives the label its caption.
    TNotesEdit& notes = window->Notes(TDvdKind::Film);
    const bool rich = notes.RichText();
    // Each double click on the kind label flips the film notes between rich and plain text, so two
    // in a row restore the first state.
    QTest::mouseDClick(&window->KindLabel(), Qt::LeftButton);
    EXPECT_EQ(window->KindLabel().text(), QStringLiteral("PlainText switched"));
    EXPECT_EQ(notes.RichText(), !rich);
    QTest::mouseDClick(&window->KindLabel(), Qt::LeftButton);
    EXPECT_EQ(notes.RichText(), rich);
    // Selecting the kind again replaces the switch message with the kind's caption.
    window->KindAction(TDvdKind::Film)->trigger();
    EXPECT_EQ(window->KindLabel().text(), QStringLiteral("Meine Film-DVDs !"));
    window->close();
}

} // namespace

// The import dialog on a real catalogue under the offscreen platform: the
// list moves, the preview, the file's encoding, the import examples,
// cancelling and Escape.

#include "ExportTestSupport.h"

#include "catalogue/CatalogueSession.h"
#include "exchange/ui/FormImport.h"
#include "platform/ZebINI.h"
#include "support/RecordingUserInterface.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {


// Records each caption the dialog shows while the import lets the window
// repaint (the record rules may let it repaint more than once per record).
class TCaptionRecorder : public TRecordingUserInterface {
public:
    // The window whose caption is recorded. While it is null, nothing is recorded.
    QWidget* window = nullptr;
    QStringList captions;
    std::function<void()> whileImporting; // what the user does while the window repaints
    // A caption is added only when it differs from the last one recorded, so several repaints
    // during one record leave a single entry. The hook runs after the caption is taken.
    void ProcessEvents() override {
        if (window && (captions.isEmpty() || captions.back() != window->windowTitle()))
            captions << window->windowTitle();
        if (whileImporting)
            whileImporting();
    }
};

// Each test runs on its own temporary catalogue on the music kind, with a fresh import dialog.
class FormImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        session = std::make_unique<TCatalogueSession>(folder.Path(), settings, ui);
        ASSERT_TRUE(session->Open());
        ASSERT_TRUE(session->SelectKind(TDvdKind::Music));
        ui.calls.clear();
        dialog = std::make_unique<TFormImport>(
            *session, ui, [this] { ++programEnds; }, [this](const QString& topic) { helpTopics << topic; });
        // The recorder needs the dialog to read its caption during imports.
        ui.window = dialog.get();
    }
    void TearDown() override {
        // The dialog is destroyed before the session it was built on.
        dialog.reset();
        session.reset();
    }

    // Selects the named entries of a list (and nothing else).
    static void Select(QListWidget* list, const QStringList& names) {
        list->clearSelection();
        for (const QString& name : names) {
            const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << name.toStdString();
            items.front()->setSelected(true);
        }
    }
    // Fields are moved one at a time, so the import list follows the order of the names given, not
    // the order of the field list.
    void UseFields(const QStringList& names) {
        for (const QString& name : names) {
            Select(dialog->ListBox3(), {name});
            dialog->MoveToImport();
        }
    }
    // The bytes are written unchanged, so each test controls the file's exact encoding and line
    // ends. The file closes when `out` goes out of scope.
    QString WriteFile(const QByteArray& bytes, const QString& name = QStringLiteral("in.txt")) {
        const QString file = folder.File(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    // Chooses the file, answers the preview question with Yes, imports.
    void Import(const QString& file) {
        dialog->SetFileChooser([file] { return file; });
        // The Yes answers the question asked after the preview, so the import goes ahead.
        ui.answers.push_back(true);
        dialog->BitBtnImportStartClick();
    }
    TAdsTable& Table() { return session->TableDVD(); }
    int Records() {
        // The filter is turned off so that the count covers every record in the table.
        Table().SetFiltered(false);
        return Table().TotalRecordCount();
    }
    // A field of the record added `back` records before the last one.
    TField& Added(int back, const char* field) {
        Table().SetFiltered(false);
        // Ordering by FTSNo makes Last the record with the highest number. Stepping Prior `back`
        // times then reaches earlier added records.
        Table().SetIndexName(QStringLiteral("FTSNo"));
        Table().Last();
        for (int i = 0; i < back; ++i)
            Table().Prior();
        return Table().FieldByName(QString::fromLatin1(field));
    }
    // The last record added.
    TField& Last(const char* field) {
        Table().SetFiltered(false);
        Table().Last();
        return Table().FieldByName(QString::fromLatin1(field));
    }

    TTempFolder folder;
    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    TCaptionRecorder ui;
    std::unique_ptr<TCatalogueSession> session;
    std::unique_ptr<TFormImport> dialog;
    int programEnds = 0;
    QStringList helpTopics;
};

TEST_F(FormImportTest, LayoutAndMovesKeepListOrder) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ASCII-Daten in Datenbank importieren"));
    // The source list starts with every field of the table, in the table's order.
    EXPECT_EQ(dialog->ListBox3()->count(), Table().FieldCount());
    EXPECT_EQ(dialog->ListBox3()->item(0)->text(), Table().Fields(0).FieldName());
    EXPECT_EQ(dialog->ListBox4()->count(), 0);
    EXPECT_FALSE(dialog->CommaButton()->isEnabled());
    EXPECT_TRUE(dialog->SemicolonButton()->isChecked());
    EXPECT_TRUE(dialog->StartButton()->isDefault());

    // entries move in their list order, whatever order they were picked in
    Select(dialog->ListBox3(), {QStringLiteral("Price"), QStringLiteral("Title")});
    dialog->MoveToImport();
    // The expected order is derived from the field indexes, because a multiple move keeps the list
    // order, not the order of picking.
    const int titleBeforePrice = Table().FieldByName(QStringLiteral("Title")).Index() <
                                 Table().FieldByName(QStringLiteral("Price")).Index();
    EXPECT_EQ(dialog->ImportFields(), titleBeforePrice ? (QStringList{"Title", "Price"}) : (QStringList{"Price", "Title"}));
    EXPECT_EQ(dialog->ListBox3()->count(), Table().FieldCount() - 2);
    // double-clicking moves back to the end of the field list
    Select(dialog->ListBox4(), {QStringLiteral("Title")});
    // The signal is emitted directly to stand in for the user's double click.
    emit dialog->ListBox4()->itemDoubleClicked(dialog->ListBox4()->findItems(QStringLiteral("Title"), Qt::MatchExactly).front());
    EXPECT_EQ(dialog->ImportFields(), QStringList{"Price"});
    EXPECT_EQ(dialog->ListBox3()->item(dialog->ListBox3()->count() - 1)->text(), QStringLiteral("Title"));

    // The help button is found by its caption.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Hilfe"))
            button->click();
    EXPECT_EQ(helpTopics, QStringList{"Hlp_Import"});
}

TEST_F(FormImportTest, ImportExamples) {
    UseFields({QStringLiteral("Title"), QStringLiteral("Price"), QStringLiteral("FilmDVD")});
    const int before = Records();
    // "12,50" is read with a decimal comma as 12.5 and "wahr" as true. The second line has only a
    // title, so its price stays empty or zero.
    Import(WriteFile("Alien;12,50;wahr\r\nAliens\r\n"));
    ASSERT_EQ(Records(), before + 2) << ui.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Last("Title").AsString(), QStringLiteral("Aliens"));
    EXPECT_TRUE(Last("Price").IsNull() || Last("Price").AsFloat() == 0.0);
    Table().Prior();
    EXPECT_EQ(Table().FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Alien"));
    EXPECT_DOUBLE_EQ(Table().FieldByName(QStringLiteral("Price")).AsFloat(), 12.5);
    EXPECT_TRUE(Table().FieldByName(QStringLiteral("FilmDVD")).AsBoolean());
    // The dialog's chosen kind sets MusicDVD on each imported record.
    EXPECT_TRUE(Table().FieldByName(QStringLiteral("MusicDVD")).AsBoolean()); // the kind chosen in the window
    // One caption per line, because the recorder drops repeats.
    EXPECT_EQ(ui.captions, (QStringList{"Lese Satz Nr. 1", "Lese Satz Nr. 2"}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ASCII-Daten in Datenbank importieren"));
    EXPECT_EQ(ui.calls.last(), QStringLiteral("dialog: Datenimport abgeschlossen !"));
    // The maximum depth proves the hourglass was shown, and a final depth of 0 proves it was taken
    // down again.
    EXPECT_GE(ui.maxHourglassDepth, 1); // the hourglass while the import runs
    EXPECT_EQ(ui.hourglassDepth, 0);
}

TEST_F(FormImportTest, AutoIncrementFieldTakesNoColumn) {
    // FTSNo is in the list but takes no column, so "A" goes to Title and "B" goes to Owner.
    UseFields({QStringLiteral("Title"), QStringLiteral("FTSNo"), QStringLiteral("Owner")});
    Import(WriteFile("A;B\r\n"));
    EXPECT_EQ(Last("Title").AsString(), QStringLiteral("A"));
    EXPECT_EQ(Last("Owner").AsString(), QStringLiteral("B"));
}

TEST_F(FormImportTest, PreviewShowsTheFirstFiveLinesInTheChosenFields) {
    UseFields({QStringLiteral("Title"), QStringLiteral("Price")});
    // Six lines with 2, 1, 3, 2, 2 and 2 columns. The preview shows only the first five, and extra
    // columns are dropped.
    const QString file = WriteFile("a;1\r\nb\r\nc;3;x\r\nd;4\r\ne;5\r\nf;6\r\n");
    dialog->SetFileChooser([file] { return file; });
    // No to the question after the preview, so no record is added.
    ui.answers.push_back(false); // seen the preview, not started
    const int before = Records();
    dialog->BitBtnImportStartClick();
    EXPECT_EQ(Records(), before);
    QTableWidget* preview = dialog->Preview();
    ASSERT_EQ(preview->rowCount(), 5);
    ASSERT_EQ(preview->columnCount(), 2);
    EXPECT_EQ(preview->horizontalHeaderItem(0)->text(), QStringLiteral("Title"));
    EXPECT_EQ(preview->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(preview->item(1, 1)->text(), QString()); // no column left
    EXPECT_EQ(preview->item(2, 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(preview->item(4, 0)->text(), QStringLiteral("e"));
    EXPECT_EQ(ui.calls.last(), QStringLiteral("dialog: Vorgang abgebrochen !"));
    // the preview follows the import list
    UseFields({QStringLiteral("Owner")});
    // Adding a field to the import list adds a preview column at once.
    EXPECT_EQ(preview->columnCount(), 3);
}

TEST_F(FormImportTest, EncodingIsShownAsDetectedAndTheChoiceRedecodesPreviewAndImport) {
    UseFields({QStringLiteral("Title"), QStringLiteral("Owner")});
    // Before any file is read, the encoding box is disabled and has no current entry.
    EXPECT_FALSE(dialog->EncodingBox()->isEnabled()); // no file yet, no encoding claimed
    EXPECT_EQ(dialog->EncodingBox()->currentIndex(), -1);
    EXPECT_EQ(dialog->EncodingBox()->count(), 6);
    // These three files hold the same two lines, in the forms given by `title` and `owner`, in
    // three encodings.
    const QString windows1252 = WriteFile("Gr\xFC\xDF" "e \x80;\xC4rger\r\nZwei;b\r\n", QStringLiteral("ansi.txt"));
    const QString utf8 = WriteFile("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC;\xC3\x84rger\nZwei;b\n", QStringLiteral("utf8.txt"));
    // The explicit length is needed because the UTF-16 bytes contain zero bytes, and without a
    // size QByteArray would stop at the first one.
    const QString utf16 = WriteFile(QByteArray("\xFF\xFEG\0r\0\xFC\0\xDF\0e\0 \0\xAC\x20;\0\xC4\0r\0g\0e\0r\0"
                                               "\r\0\n\0Z\0w\0e\0i\0;\0b\0", 46),
                                    QStringLiteral("utf16.txt"));
    const QString title = QString::fromUtf8("Grüße €");
    const QString owner = QString::fromUtf8("Ärger");
    const struct {
        QString file;
        QString detected;
    } files[] = {{windows1252, "Windows-1252"}, {utf8, "UTF-8"}, {utf16, "UTF-16LE"}};
    for (const auto& f : files) {
        dialog->ShowPreview(f.file);
        EXPECT_TRUE(dialog->EncodingBox()->isEnabled());
        EXPECT_EQ(dialog->EncodingBox()->currentText(), f.detected);
        EXPECT_EQ(dialog->DetectedLabel()->text(), QStringLiteral("(erkannt: %1)").arg(f.detected));
        ASSERT_EQ(dialog->Preview()->rowCount(), 2) << f.detected.toStdString();
        EXPECT_EQ(dialog->Preview()->item(0, 0)->text(), title) << f.detected.toStdString();
        EXPECT_EQ(dialog->Preview()->item(0, 1)->text(), owner) << f.detected.toStdString();
    }

    // The UTF-8 file read as Windows-1252 shows each byte as a character; the
    // change of choice re-reads the preview at once, and back again.
    dialog->ShowPreview(utf8);
    EXPECT_EQ(dialog->EncodingBox()->currentText(), QStringLiteral("UTF-8"));
    dialog->EncodingBox()->setCurrentText(QStringLiteral("Windows-1252"));
    // The UTF-8 bytes read as Windows-1252 turn each byte into one character.
    EXPECT_EQ(dialog->Preview()->item(0, 0)->text(), QString::fromUtf8("GrÃ¼ÃŸe â‚¬"));
    EXPECT_EQ(dialog->Preview()->item(1, 0)->text(), QStringLiteral("Zwei"));
    // The label keeps what was detected even when the user chooses another encoding.
    EXPECT_EQ(dialog->DetectedLabel()->text(), QStringLiteral("(erkannt: UTF-8)")); // what was detected stays shown
    // the same file chosen again at the start keeps the user's choice, and
    // the import reads the file in it
    const int before = Records();
    // The same file chosen again keeps the user's Windows-1252 choice, so the import stores the
    // misread text.
    Import(utf8);
    ASSERT_EQ(Records(), before + 2) << ui.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialog->EncodingBox()->currentText(), QStringLiteral("Windows-1252"));
    EXPECT_EQ(Added(1, "Title").AsString(), QString::fromUtf8("GrÃ¼ÃŸe â‚¬"));
    dialog->EncodingBox()->setCurrentText(QStringLiteral("UTF-8"));
    EXPECT_EQ(dialog->Preview()->item(0, 0)->text(), title);
    Import(utf8);
    ASSERT_EQ(Records(), before + 4);
    EXPECT_EQ(Added(1, "Title").AsString(), title);
    EXPECT_EQ(Added(1, "Owner").AsString(), owner);
    EXPECT_EQ(Added(0, "Title").AsString(), QStringLiteral("Zwei"));

    // another file has its own encoding detected again
    Import(utf16);
    EXPECT_EQ(dialog->EncodingBox()->currentText(), QStringLiteral("UTF-16LE"));
    ASSERT_EQ(Records(), before + 6);
    EXPECT_EQ(Added(1, "Title").AsString(), title);
    EXPECT_EQ(Added(1, "Owner").AsString(), owner);
    EXPECT_EQ(Added(0, "Title").AsString(), QStringLiteral("Zwei"));
}

TEST_F(FormImportTest, AFileGoneBeforeTheEncodingChangeIsReported) {
    UseFields({QStringLiteral("Title")});
    const QString file = WriteFile("a\r\n");
    dialog->ShowPreview(file);
    // The file is removed after the preview, so the re-read caused by the encoding change fails.
    ASSERT_TRUE(QFile::remove(file));
    ui.calls.clear();
    dialog->EncodingBox()->setCurrentText(QStringLiteral("ISO-8859-15"));
    ASSERT_EQ(ui.calls.size(), 1);
    // Exactly one call reports the failure, and it names the missing file.
    EXPECT_TRUE(ui.calls.front().contains(file)) << ui.calls.front().toStdString();
}

TEST_F(FormImportTest, CancelledChoiceAndEmptyFile) {
    dialog->SetFileChooser([] { return QString(); });
    dialog->BitBtnImportStartClick();
    // A cancelled file choice reports the cancel and then the end of the import.
    EXPECT_EQ(ui.Messages().mid(0, 2), (QStringList{"Vorgang abgebrochen !", "Datenimport abgeschlossen !"}));
    ui.calls.clear();
    UseFields({QStringLiteral("Title")});
    const int before = Records();
    // An empty file adds no record but still ends with the completion dialog.
    Import(WriteFile(""));
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(ui.calls.last(), QStringLiteral("dialog: Datenimport abgeschlossen !"));
}

TEST_F(FormImportTest, EscapeAsksAndEndsTheProgramInOrder) {
    dialog->show();
    // No to the first Escape question.
    ui.answers.push_back(false);
    // Escape is sent to the list, and the dialog still reacts to it.
    QTest::keyClick(dialog->ListBox3(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()); // No: the dialog stays
    EXPECT_TRUE(ui.calls.last().startsWith(QStringLiteral("confirm: ESC gedrückt, Programmstop")));
    ui.answers.push_back(true);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // The program is not ended from inside the key handler. The end is queued and runs only when
    // events are processed.
    EXPECT_EQ(programEnds, 0); // not from inside the dialog
    QCoreApplication::processEvents();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(FormImportTest, EscapeDuringTheImportStopsItBeforeTheProgramEnds) {
    UseFields({QStringLiteral("Title")});
    dialog->show();
    const int before = Records();
    // Escape as the caption shows line 2, answered Yes: the window must not
    // close under the import, which adds no record after that and then ends
    // the program.
    ui.whileImporting = [this] {
        if (dialog->windowTitle() == QStringLiteral("Lese Satz Nr. 2") && ui.answers.empty()) {
            ui.answers.push_back(true);
            QTest::keyClick(dialog->ListBox3(), Qt::Key_Escape);
        }
    };
    Import(WriteFile("a\r\nb\r\nc\r\nd\r\n"));
    // The hook is cleared so it cannot run during later event processing.
    ui.whileImporting = nullptr;
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(Records(), before + 1); // line 1 only
    EXPECT_EQ(Added(0, "Title").AsString(), QStringLiteral("a"));
    // A stopped import shows no completion message.
    EXPECT_FALSE(ui.Messages().contains(QStringLiteral("Datenimport abgeschlossen !")));
    EXPECT_FALSE(dialog->isVisible());
    // The hourglass is taken down even though the import was stopped.
    EXPECT_EQ(ui.hourglassDepth, 0);
    QCoreApplication::processEvents();
    // The queued program end runs once events are processed.
    EXPECT_EQ(programEnds, 1);
}

} // namespace

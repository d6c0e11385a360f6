// The export dialog on a real catalogue under the offscreen platform.

#include "ExportTestSupport.h"

#include "catalogue/CatalogueSession.h"
#include "exchange/SemicolonImport.h"
#include "exchange/VHTMLExport.h"
#include "exchange/ui/FontSample.h"
#include "exchange/ui/FormExport.h"
#include "platform/ZebINI.h"
#include "support/RecordingUserInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace {

// Each test gets its own temporary folder, which holds both the INI file and the catalogue, and a
// session on the film kind filled with 30 imported records. The dialog is built by Open and not by
// SetUp, so a test can set a filter on the table before the dialog takes it.
class FormExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialog's widgets need a QApplication, so it must exist before the session or any
        // widget is made.
        EnsureGuiApplication();
        // The INI file lies in the temporary folder, so the settings the session and dialog write
        // stay within the test.
        settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        session = std::make_unique<TCatalogueSession>(folder.Path(), settings, ui);
        ASSERT_TRUE(session->Open());
        ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
        QFile lines(folder.File(QStringLiteral("films.txt")));
        ASSERT_TRUE(lines.open(QIODevice::WriteOnly));
        // Odd numbers go to Anna and even ones to Bert, so Films 1, 3, …, 29 are the 15 records of
        // Anna.
        for (int i = 1; i <= 30; ++i)
            lines.write(QStringLiteral("Film %1;%2\r\n").arg(i).arg(i % 2 ? QStringLiteral("Anna") : QStringLiteral("Bert")).toLatin1());
        lines.close();
        // The import maps the first column of each line to Title and the second to Owner.
        TSemicolonImport(*session, {QStringLiteral("Title"), QStringLiteral("Owner")}).Run(lines.fileName());
        // Only the dialog's own calls stay recorded, so tests can check the last call without the
        // import's messages in the way.
        ui.calls.clear();
    }
    // The dialog is built on the session's table, and the recording interface answers its
    // questions.
    void Open() { dialog = std::make_unique<TfrmExport>(session->TableDVD(), ui, nullptr); }
    // A real left click on a preview element, through the preview's event filter.
    void ClickPreview(THTMLPreview::TElement element) {
        // An ASSERT in a void helper only returns from the helper, so the test goes on but is
        // already marked failed.
        QWidget* widget = dialog->Preview()->Element(element);
        ASSERT_NE(widget, nullptr);
        // A real click is a press followed by a release, and both are sent. The point (2, 2) is
        // near the element's top left corner.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // sendEvent delivers at once through any event filter, so whatever the click does (a
        // colour chooser call, for example) has finished when ClickPreview returns.
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
    // Clearing the selection first leaves the named entry as the only one selected. The assert
    // requires exactly one exact match.
    static void Select(QListWidget* list, const QString& name) {
        list->clearSelection();
        const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        items.front()->setSelected(true);
    }

    // The folder is declared first, so it exists before settings uses its path. Members are
    // destroyed in reverse order, so the dialog goes before the session whose table it was built
    // on.
    TTempFolder folder;
    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    TRecordingUserInterface ui;
    std::unique_ptr<TCatalogueSession> session;
    std::unique_ptr<TfrmExport> dialog;
};

TEST_F(FormExportTest, TargetSwitchRenamesTheExtensionAndClipboardNeedsNoName) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export-Manager"));
    // A freshly opened dialog starts on target 0, and Start stays disabled until a file name is
    // typed.
    EXPECT_TRUE(dialog->Target(0)->isChecked()); // MS Excel first
    EXPECT_FALSE(dialog->btStart()->isEnabled()); // no file name yet
    dialog->rgExpTypeClick(3);                   // HTML
    dialog->edFileName()->setText(QStringLiteral("/tmp/ex.port/Liste.html"));
    EXPECT_TRUE(dialog->btStart()->isEnabled());
    // Switching from HTML to CSV replaces the old extension: ".html" becomes ".csv".
    dialog->rgExpTypeClick(5); // CSV Datei
    EXPECT_EQ(dialog->edFileName()->text(), QStringLiteral("/tmp/ex.port/Liste.csv"));
    dialog->edFileName()->setText(QStringLiteral("/tmp/ex.port/Liste"));
    dialog->rgExpTypeClick(8); // LaTeX: a name without extension gets one
    EXPECT_EQ(dialog->edFileName()->text(), QStringLiteral("/tmp/ex.port/Liste.tex"));

    dialog->edFileName()->clear();
    EXPECT_FALSE(dialog->btStart()->isEnabled());
    // The clipboard target (10) needs no file name. Start is enabled with an empty name, and the
    // name field is disabled.
    dialog->rgExpTypeClick(10); // Zwischenablage
    EXPECT_TRUE(dialog->btStart()->isEnabled());
    EXPECT_FALSE(dialog->edFileName()->isEnabled());
    EXPECT_TRUE(dialog->cbView()->isEnabled());
}

TEST_F(FormExportTest, UserFormatsAddedTwiceChangedAndRemoved) {
    Open();
    // Choosing the field fills the format combo with proposals for that field's type.
    dialog->cbxFieldNames()->setCurrentText(QStringLiteral("Price"));
    ASSERT_EQ(dialog->cbxFieldNames()->currentText(), QStringLiteral("Price"));
    EXPECT_GE(dialog->cbxUserFormats()->count(), 1); // the proposals of its type
    dialog->cbxUserFormats()->setEditText(QStringLiteral("0.00"));
    dialog->AddUserFormat();
    // The same "0.00" added twice gives two list entries, so duplicates are not merged.
    dialog->AddUserFormat(); // twice: both kept
    ASSERT_EQ(dialog->lbUserFormats()->count(), 2);
    QString asked;
    // The input box is replaced by a lambda that gets the current value, may change it in place
    // and returns true for OK.
    dialog->SetInputBox([&asked](QString& value) {
        asked = value;
        value = QStringLiteral("0.000");
        return true;
    });
    // Row 1 is selected, yet the expected result shows that the change goes to the field's first
    // entry (row 0). That entry becomes "Price=0.000", and the entry that was asked about held
    // "0.00".
    dialog->lbUserFormats()->setCurrentRow(1);
    dialog->ChangeUserFormat(); // the first entry of the field changes
    EXPECT_EQ(asked, QStringLiteral("0.00"));
    EXPECT_EQ(dialog->lbUserFormats()->item(0)->text(), QStringLiteral("Price=0.000"));
    EXPECT_EQ(dialog->lbUserFormats()->item(1)->text(), QStringLiteral("Price=0.00"));
    // A lambda that empties the value and confirms it: the entry is removed, as the count of 1
    // that follows shows.
    dialog->SetInputBox([](QString& value) {
        value.clear(); // an empty value removes the entry
        return true;
    });
    dialog->ChangeUserFormat();
    ASSERT_EQ(dialog->lbUserFormats()->count(), 1);
    dialog->lbUserFormats()->setCurrentRow(0);
    dialog->DeleteUserFormat();
    EXPECT_EQ(dialog->lbUserFormats()->count(), 0);
}

TEST_F(FormExportTest, ExportsTheChosenFieldsOfTheFilteredRecords) {
    // With this filter, 15 of the 30 records (Films 1, 3, …, 29) belong to Anna.
    session->TableDVD().SetFilter(QStringLiteral("Owner='Anna'"));
    session->TableDVD().SetFiltered(true);
    Open();
    // Turning the filter off after Open still yields 15 records, so the dialog keeps the filter it
    // found when it opened.
    session->TableDVD().SetFiltered(false); // the dialog took the filter when it opened
    dialog->rgExpTypeClick(5); // CSV
    dialog->edFileName()->setText(folder.File(QStringLiteral("out.csv")));
    // Only Title is moved to the destination list, so each output line holds one value.
    Select(dialog->SrcList(), QStringLiteral("Title"));
    dialog->btIncludeClick();
    EXPECT_EQ(dialog->DstList()->count(), 1);
    dialog->btStartExportClick();
    const QList<QByteArray> lines = CrLfLines(ReadFile(folder.File(QStringLiteral("out.csv"))));
    // A caption line plus 15 records gives 16 lines. On failure, the recorded calls are printed to
    // show why.
    ASSERT_EQ(lines.size(), 16) << ui.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QByteArray("Title"));
    // The caption is written bare, but each text value is written in double quotes.
    EXPECT_EQ(lines[1], QByteArray("\"Film 1\""));
    EXPECT_EQ(lines[15], QByteArray("\"Film 29\""));
    // The count message comes last, after the file has been written.
    EXPECT_TRUE(ui.calls.last().startsWith(QStringLiteral("message: "))) << ui.calls.last().toStdString();
    EXPECT_TRUE(ui.calls.last().endsWith(QStringLiteral(" Sätze wurden exportiert!")));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export-Manager"));
    EXPECT_FALSE(dialog->Exporting());
}

TEST_F(FormExportTest, StopConfirmedWithYesStillShowsTheCountMessage) {
    Open();
    dialog->rgExpTypeClick(5); // CSV Datei
    dialog->edFileName()->setText(folder.File(QStringLiteral("out.csv")));
    // The queued Yes answers the "Abort export?" confirmation that btCancelClick raises.
    ui.answers.push_back(true);
    QStringList during;
    // clicked while the first record's events run
    QTimer::singleShot(0, dialog.get(), [&] {
        during << dialog->windowTitle() << dialog->btCancel()->text();
        dialog->btCancelClick();
    });
    dialog->btStartExportClick();
    // While the run is going, the caption and the cancel button show their running texts.
    EXPECT_EQ(during, (QStringList{"Exportiere Daten...", "Abbrechen"}));
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("confirm: Abort export?")));
    // A stop confirmed with Yes still reports how many records went out: one here.
    EXPECT_EQ(ui.calls.last(), QStringLiteral("message: 1 Sätze wurden exportiert!"));
    // Once the run ends, the cancel button becomes the close button.
    EXPECT_EQ(dialog->btCancel()->text(), QStringLiteral("Schliessen"));
    // Two lines: the captions and the single record written before the stop.
    EXPECT_EQ(CrLfLines(ReadFile(folder.File(QStringLiteral("out.csv")))).size(), 2); // captions and one record

    // a stop during the measuring pass of the text table is heard too
    dialog->rgExpTypeClick(4); // Text Datei
    // The calls are cleared and a second Yes is queued, because the first one was used by the CSV
    // run.
    ui.calls.clear();
    ui.answers.push_back(true);
    QTimer::singleShot(0, dialog.get(), [&] { dialog->btCancelClick(); });
    dialog->btStartExportClick();
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("confirm: Abort export?")));
    // The text table stops while it is still measuring, before any record is written, so the count
    // is 0.
    EXPECT_EQ(ui.calls.last(), QStringLiteral("message: 0 Sätze wurden exportiert!"));
}

TEST_F(FormExportTest, FailureLeavesNoFileAndNoCountMessage) {
    Open();
    dialog->rgExpTypeClick(5);
    // The folder does not exist, so opening the output file fails.
    dialog->edFileName()->setText(folder.File(QStringLiteral("no/such/folder/out.csv")));
    dialog->btStartExportClick();
    ASSERT_FALSE(ui.calls.isEmpty());
    // The failure ends in an error call, not the count message.
    EXPECT_TRUE(ui.calls.last().startsWith(QStringLiteral("error: "))) << ui.calls.last().toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.File(QStringLiteral("no/such/folder/out.csv"))));
    // After a failure, Start is enabled again and the dialog is no longer exporting, so the user
    // can retry.
    EXPECT_TRUE(dialog->btStart()->isEnabled());
    EXPECT_FALSE(dialog->Exporting());
}

TEST_F(FormExportTest, HtmlPageOnlyForHtmlAndAColourChangeMakesTheTemplateCustom) {
    Open();
    // The page is found by its widget, so the check does not rely on a fixed tab index.
    auto visible = [this] { return dialog->Pages()->isTabVisible(dialog->Pages()->indexOf(dialog->tsHTMLOptions())); };
    EXPECT_FALSE(visible()); // MS Excel
    dialog->rgExpTypeClick(3);
    EXPECT_TRUE(visible());
    // The HTML target starts on the Classic template, with an empty header and a "<br>" footer.
    EXPECT_EQ(dialog->cbxTemplate()->currentText(), QStringLiteral("Classic"));
    EXPECT_TRUE(dialog->mmHTMLHeader()->toPlainText().isEmpty());
    EXPECT_EQ(dialog->mmHTMLFooter()->toPlainText(), QStringLiteral("<br>"));
    TVHTMLExport& html = dialog->HTMLExp();
    // The Classic colours are saved here so they can be compared after the custom change and after
    // the template is chosen again.
    const TColor classicOdd = html.TableOptions().OddRowBgColor;
    const TColor classicBack = html.HTMLOptions().BackgroundColor;

    dialog->edHTMLTitle()->setText(QStringLiteral("Meine Filme"));
    QColor started;
    // The colour chooser is replaced by a lambda that records the colour it is offered and returns
    // the new one. An invalid QColor means cancelled.
    dialog->SetColorChooser([&started](const QColor& initial) {
        started = initial;
        return QColor(0x12, 0x34, 0x56);
    });
    ClickPreview(THTMLPreview::peOddCell);
    // The chooser was offered the element's current colour, which is the Classic odd row colour.
    EXPECT_EQ(TExportColor::FromRgb(started.red(), started.green(), started.blue()), classicOdd);
    EXPECT_EQ(html.TableOptions().OddRowBgColor, TExportColor::FromRgb(0x12, 0x34, 0x56));
    // Any colour change turns the template into Custom, both in the writer and in the combo.
    EXPECT_EQ(html.HTMLTemplate(), TVHTMLExport::THTMLTemplate::htCustom);
    EXPECT_EQ(dialog->cbxTemplate()->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(dialog->Preview()->Element(THTMLPreview::peOddCell)->palette().color(QPalette::Window),
              QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(dialog->edHTMLTitle()->text(), QStringLiteral("Meine Filme")); // the typed title stays

    // QColor() is invalid, so this chooser acts as a cancel.
    dialog->SetColorChooser([](const QColor&) { return QColor(); }); // cancelled: nothing changes
    ClickPreview(THTMLPreview::peBackground);
    EXPECT_EQ(html.HTMLOptions().BackgroundColor, classicBack);

    // Index 2 of the template combo is Classic, as the comment says. Choosing it reloads the
    // Classic colours.
    dialog->cbxTemplate()->setCurrentIndex(2); // Classic again
    EXPECT_EQ(html.HTMLTemplate(), TVHTMLExport::THTMLTemplate::htClassic);
    EXPECT_EQ(html.TableOptions().OddRowBgColor, classicOdd);

    // the run takes the title and the colours of the page
    dialog->SetColorChooser([](const QColor&) { return QColor(0xAB, 0xCD, 0xEF); });
    ClickPreview(THTMLPreview::peBackground);
    dialog->edFileName()->setText(folder.File(QStringLiteral("Liste.html")));
    dialog->btStartExportClick();
    const QByteArray page = ReadFile(folder.File(QStringLiteral("Liste.html")));
    EXPECT_TRUE(page.contains("Meine Filme")) << ui.calls.join(QLatin1Char('\n')).toStdString();
    // The page is lowercased so that "#abcdef" matches whatever case the hex digits are written
    // in.
    EXPECT_TRUE(page.toLower().contains("#abcdef"));
    // No filter is set, so the last of the 30 records also reaches the page.
    EXPECT_TRUE(page.contains("Film 30"));
}

TEST_F(FormExportTest, HtmlTemplateSavedAndLoadedThroughTheWriter) {
    Open();
    dialog->rgExpTypeClick(3);
    dialog->SetColorChooser([](const QColor&) { return QColor(0x10, 0x20, 0x30); });
    // A click on the header label sets the colour used for HeadersRowFontColor, as the check after
    // loading shows.
    ClickPreview(THTMLPreview::peHeaderLabel);
    const QString file = folder.File(QStringLiteral("mine"));
    // The chooser ignores its bool argument and returns a name without an extension. Saving adds
    // ".htf".
    dialog->SetTemplateFileChooser([&file](bool) { return file; });
    dialog->SaveHTMLTemplate(); // gets the extension .htf
    ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral(".htf")));
    // Index 4 is Gray, and the assert makes sure the header colour really changed before the
    // template is loaded.
    dialog->cbxTemplate()->setCurrentIndex(4); // Gray
    ASSERT_NE(dialog->HTMLExp().TableOptions().HeadersRowFontColor, TExportColor::FromRgb(0x10, 0x20, 0x30));
    dialog->SetTemplateFileChooser([&file](bool) { return file + QStringLiteral(".htf"); });
    // Loading restores the saved colour and marks the template as Custom.
    dialog->LoadHTMLTemplate();
    EXPECT_EQ(dialog->HTMLExp().TableOptions().HeadersRowFontColor, TExportColor::FromRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(dialog->cbxTemplate()->currentText(), QStringLiteral("Custom"));
}

TEST_F(FormExportTest, ExcelAndRtfPagesOnlyForTheirTargetsAndTheirFontsReachTheFile) {
    Open();
    auto visible = [this](QWidget* page) { return dialog->Pages()->isTabVisible(dialog->Pages()->indexOf(page)); };
    // For each target index: whether the Excel page and whether the RTF page should be visible.
    struct Case {
        int target;
        bool excel;
        bool rtf;
    };
    // Targets 1 and 2 show the RTF page, target 0 shows the Excel page, and HTML (3) and CSV (5)
    // show neither.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, true}, Case{3, false, false},
                          Case{5, false, false}}) {
        dialog->rgExpTypeClick(c.target);
        EXPECT_EQ(visible(dialog->tsExcelOptions()), c.excel) << c.target;
        EXPECT_EQ(visible(dialog->tsRTFOptions()), c.rtf) << c.target;
    }
    EXPECT_EQ(dialog->edExcelPageFooter()->text(), QStringLiteral("Page &P of &N"));
    EXPECT_EQ(dialog->ExcelOptions().RowHeaderFontColor(), TExcelOptions::TExcelColor::eclBlue);

    QString offered;
    // The font chooser gets the current font, may replace it in place and returns true for OK.
    dialog->SetFontChooser([&offered](QFont& font) {
        offered = font.family();
        font = QFont(QStringLiteral("Zeichensatz Mono"), 14);
        font.setItalic(true);
        return true;
    });
    dialog->ChooseFont(TfrmExport::fcExcelRowHeader);
    // The Excel row header font offered to the chooser starts as Arial.
    EXPECT_EQ(offered, QStringLiteral("Arial"));
    const TExportFont& header = dialog->ExcelOptions().RowHeaderFont();
    EXPECT_EQ(header.name, QStringLiteral("Zeichensatz Mono"));
    EXPECT_EQ(header.size, 14);
    EXPECT_TRUE(header.italic);
    // Choosing a font does not change the row header colour, which stays blue.
    EXPECT_EQ(dialog->ExcelOptions().RowHeaderFontColor(), TExcelOptions::TExcelColor::eclBlue); // colour kept
    dialog->ChooseFont(TfrmExport::fcRTFDefault);
    EXPECT_EQ(dialog->RTFOptions().DefaultFont.name, QStringLiteral("Zeichensatz Mono"));
    // This chooser changes the font but returns false. The cancel must discard the change, so the
    // header font stays Arial.
    dialog->SetFontChooser([](QFont& font) {
        font = QFont(QStringLiteral("Verworfen"));
        return false; // cancelled
    });
    dialog->ChooseFont(TfrmExport::fcRTFHeader);
    EXPECT_EQ(dialog->RTFOptions().HeaderFont.name, QStringLiteral("Arial"));

    dialog->rgExpTypeClick(0);
    dialog->edExcelPageHeader()->setText(QStringLiteral("Filmliste"));
    dialog->edFileName()->setText(folder.File(QStringLiteral("out.xls")));
    dialog->btStartExportClick();
    const QByteArray xls = ReadFile(folder.File(QStringLiteral("out.xls")));
    EXPECT_TRUE(xls.contains("Zeichensatz Mono")) << ui.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(xls.contains("Filmliste"));
    // Switching to target 2 renames "out.xls" to "out.rtf" in the name field, which is why the
    // next read opens "out.rtf".
    dialog->rgExpTypeClick(2);
    dialog->btStartExportClick();
    const QByteArray rtf = ReadFile(folder.File(QStringLiteral("out.rtf")));
    EXPECT_TRUE(rtf.contains("Zeichensatz Mono")) << ui.calls.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FormExportTest, MultiFileExportOnlyWhenCheckedWithAMaximum) {
    struct Case {
        bool checked;
        int maximum;
        // The number of numbered page files expected. With 0, the whole list must land in the one
        // file under the typed name.
        int pages; // 0: one page under the file name itself
    };
    // Only a checked box with a maximum above 0 splits the list: 30 records at 10 per page give 3
    // pages.
    const Case cases[] = {{false, 50, 0}, {false, 10, 0}, {true, 0, 0}, {true, 10, 3}};
    int n = 0;
    for (const Case& c : cases) {
        // The trace shows which case failed.
        SCOPED_TRACE(n);
        // Each case opens a new dialog, and assigning it to the pointer destroys the previous one.
        Open();
        dialog->rgExpTypeClick(3);
        EXPECT_FALSE(dialog->seMaxRecords()->isEnabled());
        dialog->cbMultiFile()->setChecked(c.checked);
        EXPECT_EQ(dialog->seMaxRecords()->isEnabled(), c.checked); // "Maximal" only while checked
        dialog->seMaxRecords()->setValue(c.maximum);
        // A distinct name per case keeps files from an earlier case from passing a later check.
        const QString name = folder.File(QStringLiteral("Liste%1.html").arg(n++));
        dialog->edFileName()->setText(name);
        dialog->btStartExportClick();
        ASSERT_FALSE(dialog->Exporting());
        if (c.pages == 0) {
            EXPECT_TRUE(QFileInfo::exists(name)) << ui.calls.join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(QFileInfo::exists(TVHTMLExport::PageFileName(name, 1)));
            // All 30 records are in the single file.
            EXPECT_EQ(ReadFile(name).count("Film "), 30);
        } else {
            for (int page = 1; page <= c.pages; ++page)
                EXPECT_TRUE(QFileInfo::exists(TVHTMLExport::PageFileName(name, page))) << page;
            // A fourth page must not exist, so the split stops at 3.
            EXPECT_FALSE(QFileInfo::exists(TVHTMLExport::PageFileName(name, c.pages + 1)));
        }
    }
}

} // namespace

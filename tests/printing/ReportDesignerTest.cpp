// The report designer on the offscreen platform, and the two menu commands
// around it: what the designer changes reaches the template file only when
// the user says Yes.

#include "PrintingTestSupport.h"

#include "printing/BuiltInLayout.h"
#include "printing/ReportTemplate.h"
#include "printing/ReportTemplates.h"
#include "printing/ui/DesignCanvas.h"
#include "printing/ui/ReportCommands.h"
#include "printing/ui/ReportDesigner.h"
#include "printing/ui/PreviewPages.h"
#include "printing/ui/ReportPreview.h"

#include <QAction>
#include <QFile>
#include <QMouseEvent>
#include <QPrinter>
#include <QUndoStack>

namespace {

class ReportDesigner : public ::testing::Test {
protected:
    void SetUp() override { EnsurePrintingApplication(); }
    TTempFolder folder;
    TRecordingUserInterface ui;
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Mouse(QWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The label added last to the detail band.
const TReportElement& LastDetail(const TReportDesigner& designer) {
    return designer.Layout().Band(TBandKind::Detail)->elements.back();
}

} // namespace

// Add a label, drag it 10 mm right and 10 mm down with the mouse, undo,
// redo, save, reload.
TEST_F(ReportDesigner, AddMoveUndoRedoSaveReload) {
    TReportLayout start = TReportTemplate::FromXml(TReportTemplates::Shipped(TDvdKind::Film, TReportLanguage::German),
                                                   QStringLiteral("shipped"));
    TReportDesigner designer(start, {QStringLiteral("Title"), QStringLiteral("Producer")});
    designer.show();
    EXPECT_EQ(designer.windowTitle(), QStringLiteral("Ausdruckslisten erstellen"));
    designer.SetZoom(2.0);
    const size_t before = start.Band(TBandKind::Detail)->elements.size();

    designer.AddElement(TElementKind::Label, TBandKind::Detail);
    ASSERT_EQ(designer.Layout().Band(TBandKind::Detail)->elements.size(), before + 1);
    EXPECT_DOUBLE_EQ(LastDetail(designer).left, 0);
    EXPECT_DOUBLE_EQ(LastDetail(designer).top, 0);

    TDesignCanvas& canvas = designer.Canvas();
    const int detailBand = designer.SelectedBand();
    const QPointF grab = canvas.ToCanvas(detailBand, 2, 2);
    const QPointF drop = canvas.ToCanvas(detailBand, 12.2, 11.8); // snapped to whole millimetres
    Mouse(canvas, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseMove, (grab + drop) / 2, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseMove, drop, Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonRelease, drop, Qt::NoButton);
    EXPECT_DOUBLE_EQ(LastDetail(designer).left, 10);
    EXPECT_DOUBLE_EQ(LastDetail(designer).top, 10);
    EXPECT_EQ(designer.UndoStack().count(), 2); // add, move

    designer.UndoStack().undo();
    EXPECT_DOUBLE_EQ(LastDetail(designer).left, 0);
    designer.UndoStack().redo();
    EXPECT_DOUBLE_EQ(LastDetail(designer).left, 10);
    designer.UndoStack().undo();
    designer.UndoStack().undo();
    EXPECT_EQ(designer.Layout().Band(TBandKind::Detail)->elements.size(), before);
    designer.UndoStack().redo();
    designer.UndoStack().redo();

    // Resize, band height, delete and its undo.
    designer.Select(detailBand, int(before));
    designer.ResizeSelected(30.4, 6.6);
    EXPECT_DOUBLE_EQ(LastDetail(designer).width, 30);
    EXPECT_DOUBLE_EQ(LastDetail(designer).height, 7);
    designer.SetBandHeight(detailBand, 50.3);
    // A click into the free room of the header selects that band; a new
    // element goes there.
    Mouse(canvas, QEvent::MouseButtonPress, canvas.ToCanvas(0, 190, 10), Qt::LeftButton);
    Mouse(canvas, QEvent::MouseButtonRelease, canvas.ToCanvas(0, 190, 10), Qt::NoButton);
    EXPECT_EQ(designer.SelectedBand(), 0);
    EXPECT_EQ(designer.Selected(), nullptr);
    designer.AddElement(TElementKind::SystemVariable, designer.Layout().bands[0].kind);
    EXPECT_EQ(designer.Layout().bands[0].elements.back().variable, QStringLiteral("PageSet"));
    designer.UndoStack().undo();
    designer.Select(detailBand, int(before));
    EXPECT_DOUBLE_EQ(designer.Layout().bands[size_t(detailBand)].height, 50);
    designer.DeleteSelected();
    EXPECT_EQ(designer.Layout().Band(TBandKind::Detail)->elements.size(), before);
    designer.UndoStack().undo();
    ASSERT_EQ(designer.Layout().Band(TBandKind::Detail)->elements.size(), before + 1);

    const QString path = folder.File(QStringLiteral("ReportFilm.rtm"));
    TReportTemplate::Save(designer.Layout(), path);
    const TReportLayout reloaded = TReportTemplate::Load(path);
    const TReportElement& label = reloaded.Band(TBandKind::Detail)->elements.back();
    EXPECT_EQ(label.kind, TElementKind::Label);
    EXPECT_DOUBLE_EQ(label.left, 10);
    EXPECT_DOUBLE_EQ(label.top, 10);
    EXPECT_DOUBLE_EQ(label.width, 30);
    EXPECT_DOUBLE_EQ(reloaded.Band(TBandKind::Detail)->height, 50);
    EXPECT_EQ(TReportTemplate::ToXml(reloaded), ReadAll(path));
}

// "Report erstellen/ändern": No keeps the file, Yes writes the change.
TEST_F(ReportDesigner, SavingAfterDesigningOnlyOnYes) {
    TReportCommands commands(ui, nullptr);
    commands.SetRunDialog([](QDialog& dialog) {
        auto& designer = dynamic_cast<TReportDesigner&>(dialog);
        designer.AddElement(TElementKind::Label, TBandKind::Footer);
        designer.MoveSelected(100, 1);
    });
    commands.DesignReport(folder.Path(), QStringLiteral("English"), TDvdKind::Music, {QStringLiteral("Title")});
    const QString path = folder.File(QStringLiteral("ReportMusic_eng.rtm"));
    EXPECT_EQ(commands.TemplateFile(), path);
    EXPECT_EQ(ui.calls.last(), QStringLiteral("confirm: Reportformular speichern ?"));
    EXPECT_EQ(ReadAll(path), TReportTemplates::Shipped(TDvdKind::Music, TReportLanguage::English));
    // The report keeps the edited layout in memory.
    EXPECT_EQ(commands.Layout().Band(TBandKind::Footer)->elements.back().left, 100);

    ui.answers.push_back(true);
    commands.DesignReport(folder.Path(), QStringLiteral("English"), TDvdKind::Music, {QStringLiteral("Title")});
    const TReportLayout saved = TReportTemplate::Load(path);
    EXPECT_EQ(saved.Band(TBandKind::Footer)->elements.back().left, 100);
    EXPECT_EQ(saved.Band(TBandKind::Footer)->elements.size(),
              TBuiltInLayout::ListLayout(TDvdKind::Music, TReportLanguage::English).Band(TBandKind::Footer)->elements.size() +
                  1);
}

// Edge snapping switched off in the designer stays off the next time, kept
// in the settings file.
TEST_F(ReportDesigner, EdgeSnappingIsKeptInTheSettings) {
    TZebINI settings(QStringLiteral("ZebINI_Prog"), folder.Path());
    settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
    TReportCommands commands(ui, nullptr);
    commands.SetSettings(&settings);
    std::vector<bool> seen;
    commands.SetRunDialog([&](QDialog& dialog) {
        auto& designer = dynamic_cast<TReportDesigner&>(dialog);
        seen.push_back(designer.SnapToEdges());
        designer.findChild<QAction*>(QStringLiteral("snap_edges"))->toggle();
    });
    for (int i = 0; i < 3; ++i)
        commands.DesignReport(folder.Path(), QStringLiteral("German"), TDvdKind::Film, {QStringLiteral("Title")});
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(settings.INIReadBool(QStringLiteral("Designer"), QStringLiteral("SnapToEdges"), true));
}

// "Liste drucken": the real preview holds the pages of the kind's records
// and paints only those that come into view.
TEST_F(ReportDesigner, PreviewShowsThePagesOfTheList) {
    TTestCatalogue catalogue(folder.Path());
    std::vector<std::map<QString, QString>> records;
    for (int i = 1; i <= 200; ++i)
        records.push_back({{QStringLiteral("Title"), QStringLiteral("Film %1").arg(i)}});
    catalogue.Add(records);
    TReportCommands commands(ui, nullptr);
    int pages = -1, paintedFirst = -1, paintedLast = -1, lastPage = -1;
    commands.SetRunDialog([&](QDialog& dialog) {
        auto& preview = dynamic_cast<TReportPreview&>(dialog);
        preview.show();
        preview.grab();
        EXPECT_EQ(preview.CurrentPage(), 0);
        pages = preview.PageCount();
        paintedFirst = preview.Pages().PaintedPages();
        preview.GoToPage(pages - 1);
        preview.grab();
        paintedLast = preview.Pages().PaintedPages();
        lastPage = preview.CurrentPage();
        preview.close();
    });
    commands.PrintList(folder.Path(), QStringLiteral("German"), TDvdKind::Film, catalogue.Table());
    EXPECT_EQ(pages, 40); // five records a page
    EXPECT_GE(paintedFirst, 1);
    EXPECT_LE(paintedFirst, 2); // the first page, and the second where the window shows its top
    EXPECT_LE(paintedLast, paintedFirst + 2);
    EXPECT_EQ(lastPage, 39);
    EXPECT_TRUE(ui.calls.filter(QStringLiteral("error: ")).isEmpty()) << ui.calls.join(QLatin1Char('\n')).toStdString();
}

// What the preview writes, saved as a PDF file and printed on a PDF
// printer: the titles are text that pdftotext finds, in fonts embedded in
// the file, on the same pages the preview shows.
TEST_F(ReportDesigner, PdfFromThePreviewHasTextInEmbeddedFonts) {
    TTestCatalogue catalogue(folder.Path());
    std::vector<std::map<QString, QString>> records;
    for (int i = 1; i <= 7; ++i)
        records.push_back({{QStringLiteral("Title"), QStringLiteral("Filmtitel %1").arg(i)},
                           {QStringLiteral("Producer"), QStringLiteral("Ufa")}});
    catalogue.Add(records);
    const QString saved = folder.File(QStringLiteral("saved.pdf"));
    const QString printed = folder.File(QStringLiteral("printed.pdf"));
    TReportCommands commands(ui, nullptr);
    commands.SetRunDialog([&](QDialog& dialog) {
        auto& preview = dynamic_cast<TReportPreview&>(dialog);
        EXPECT_EQ(preview.PageCount(), 2);
        EXPECT_EQ(preview.SavePdf(saved), 2);
        QPrinter& printer = preview.Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        EXPECT_EQ(preview.PrintTo(printer), 2);
    });
    commands.PrintList(folder.Path(), QStringLiteral("German"), TDvdKind::Film, catalogue.Table());
    for (const QString& pdf : {saved, printed}) {
        SCOPED_TRACE(pdf.toStdString());
        EXPECT_EQ(PdfPages(pdf), 2);
        const QString text = PdfText(pdf);
        for (int i = 1; i <= 7; ++i)
            EXPECT_TRUE(text.contains(QStringLiteral("Filmtitel %1").arg(i))) << i << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("Meine Film DVDs")));
        const std::vector<TPdfFont> fonts = PdfFonts(pdf);
        ASSERT_FALSE(fonts.empty()); // text, not pictures of pages
        for (const TPdfFont& font : fonts)
            EXPECT_TRUE(font.embedded) << font.name.toStdString();
    }
}

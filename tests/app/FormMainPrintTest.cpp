// "Liste drucken" and "Report erstellen/ändern" of the main window: the
// template of the kind shown in the language set, over the records the view
// presents; a damaged template is an error and nothing opens.

#include "FormMainFixture.h"

#include "catalogue/CatalogueSession.h"
#include "printing/ReportRenderer.h"
#include "printing/ui/ReportCommands.h"
#include "printing/ui/ReportDesigner.h"
#include "printing/ui/ReportPreview.h"
#include "store/AdsTable.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>

namespace {

// Records are inserted into the session's single DVD table. The music list later prints only the
// ones added while music was shown.
void AddFilm(TAdsTable& table, const char* title) {
    table.Insert();
    table.FieldByName(QStringLiteral("Title")).SetAsString(QString::fromLatin1(title));
    table.Post();
}

} // namespace

TEST_F(FormMainTest, PrintListUsesTheKindsTemplateAndTheViewsRecords) {
    auto window = Start();
    QAction* print = nullptr;
    // When no item is captioned "Liste drucken", print stays nullptr. When several are, the last
    // match wins.
    for (QAction* action : window->menuBar()->actions().front()->menu()->actions())
        if (action->text().remove(QLatin1Char('&')) == QLatin1String("Liste drucken"))
            print = action;
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());

    // Setting the language to English makes the window pick the "_eng" template, whose pages carry
    // English texts such as "My music DVDs" and "1 of 1".
    window->ZebINI_Prog().INIWriteString(QStringLiteral("Main"), QStringLiteral("Language"), QStringLiteral("English"));
    window->MusicDVD1Click();
    ui.calls.clear(); // the start's messages
    TAdsTable& table = window->Session().TableDVD();
    AddFilm(table, "Kraftwerk");
    AddFilm(table, "Neu!");
    // "Metropolis" is added while films are shown and must be missing from the music list.
    window->FilmDVD1Click();
    AddFilm(table, "Metropolis");
    window->MusicDVD1Click();

    // The preview draws its pages when shown; the test prints them to a PDF
    // file as its "Drucken" does.
    int records = -1;
    const QString pdf = folder.File(QStringLiteral("music.pdf"));
    // The callback replaces running the dialog. The reference dynamic_cast throws std::bad_cast if
    // the dialog is not a preview. The record count is taken while the preview is up, so it is the
    // count the view presents.
    window->ReportCommands().SetRunDialog([&](QDialog& dialog) {
        auto& preview = dynamic_cast<TReportPreview&>(dialog);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        preview.PrintTo(printer);
        records = table.RecordCount();
    });
    print->trigger();
    EXPECT_EQ(window->ReportCommands().TemplateFile(), folder.File(QStringLiteral("ReportMusic_eng.rtm")));
    EXPECT_EQ(records, 2);
    EXPECT_TRUE(ui.calls.filter(QStringLiteral("error: ")).isEmpty()) << ui.calls.join(QLatin1Char('\n')).toStdString();
    QProcess text;
    // pdftotext has to be found on the path. If it cannot start or runs longer than 60 seconds,
    // waitForFinished fails the assertion.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"My music DVDs", "Kraftwerk", "Neu!", "1 of 1"})
        EXPECT_TRUE(pages.contains(QLatin1String(expected))) << expected << "\n" << pages.toStdString();
    EXPECT_FALSE(pages.contains(QLatin1String("Metropolis")));

    // A damaged template: the error box, no preview.
    QFile damaged(folder.File(QStringLiteral("ReportMusic_eng.rtm")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<report version=\"1\">\n<band");
    damaged.close();
    bool opened = false;
    window->ReportCommands().SetRunDialog([&](QDialog&) { opened = true; });
    // Both commands read the same damaged template, so each reports one error: two in all. The
    // earlier check found no errors, so none come from before.
    window->PrintListClick();
    window->Reporterstellenndern1Click();
    EXPECT_FALSE(opened);
    const QStringList errors = ui.calls.filter(QStringLiteral("error: "));
    ASSERT_EQ(errors.size(), 2) << ui.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.front().contains(QLatin1String("ReportMusic_eng.rtm")));
    EXPECT_TRUE(errors.front().contains(QLatin1String("line 2")));
}

TEST_F(FormMainTest, DesignerOffersTheCatalogueFields) {
    auto window = Start();
    QStringList offered;
    // The designer callback adds a data-text element to the detail band. The field the new element
    // is given is what the designer offers from the catalogue: only "Title".
    window->ReportCommands().SetRunDialog([&](QDialog& dialog) {
        auto& designer = dynamic_cast<TReportDesigner&>(dialog);
        EXPECT_EQ(designer.windowTitle(), QStringLiteral("Ausdruckslisten erstellen"));
        designer.AddElement(TElementKind::DBText, TBandKind::Detail);
        offered << designer.Selected()->field;
    });
    // No answer is queued, so the question to save the report gets No.
    window->Reporterstellenndern1Click(); // answered No
    EXPECT_EQ(offered, QStringList{QStringLiteral("Title")});
    EXPECT_EQ(ui.calls.last(), QStringLiteral("confirm: Reportformular speichern ?"));
    // Without a language setting and with films shown from the start, the template is
    // "ReportFilm.rtm", with no language suffix.
    EXPECT_EQ(window->ReportCommands().TemplateFile(), folder.File(QStringLiteral("ReportFilm.rtm")));
}

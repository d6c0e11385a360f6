// Printing lists into PDF files: the text on the pages (read back with
// pdftotext), the page count, a long note that flows onto the next page.

#include "PrintingTestSupport.h"

#include "printing/BuiltInLayout.h"
#include "printing/ReportError.h"
#include "printing/ReportRenderer.h"
#include "printing/TableReportData.h"
#include "pictures/JpegCodec.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

namespace {

class ReportRenderer : public ::testing::Test {
protected:
    void SetUp() override { EnsurePrintingApplication(); }
    TTempFolder folder;
};

} // namespace

TEST_F(ReportRenderer, ThreeRecordsWithTheirTextsAndCover) {
    TTestCatalogue catalogue(folder.Path());
    catalogue.Add({{{QStringLiteral("Title"), QStringLiteral("Metropolis")},
                    {QStringLiteral("Producer"), QStringLiteral("Erich Pommer")},
                    {QStringLiteral("ShortDescription"), QStringLiteral("Stummfilm **Klassiker**")}},
                   {{QStringLiteral("Title"), QStringLiteral("Nosferatu")}, {QStringLiteral("Producer"), QStringLiteral("Prana")}},
                   {{QStringLiteral("Title"), QStringLiteral("Caligari")}, {QStringLiteral("Producer"), QStringLiteral("Decla")}}});
    // A music record is not in the film list.
    catalogue.Session().SelectKind(TDvdKind::Music);
    catalogue.Add({{{QStringLiteral("Title"), QStringLiteral("Kraftwerk")}}});
    catalogue.Session().SelectKind(TDvdKind::Film);
    // The first record gets a cover.
    TAdsTable& table = catalogue.Table();
    table.First();
    QImage cover(40, 60, QImage::Format_RGB888);
    cover.fill(Qt::red);
    table.Edit();
    table.FieldByName(QStringLiteral("Picture")).SetAsBytes(TJpegCodec::Encode(cover));
    table.Post();

    TTableReportData data(table);
    const QString pdf = folder.File(QStringLiteral("list.pdf"));
    const TReportLayout layout = TBuiltInLayout::ListLayout(TDvdKind::Film, TReportLanguage::German);
    TReportRenderer renderer(layout, data);
    QFile::remove(pdf);
    EXPECT_EQ(TReportRenderer::WritePdf(layout, data, pdf), 1);
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = PdfText(pdf);
    for (const char* expected : {"Meine Film DVDs", "Cover", "Titel", "Produzent", "Kurzbeschreibung", "Metropolis",
                                 "Erich Pommer", "Stummfilm Klassiker", "Nosferatu", "Prana", "Caligari", "Decla",
                                 "Seite", "1 von 1", "(gedruckt mit Talmer-Movarix)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Kraftwerk")));
    EXPECT_FALSE(text.contains(QLatin1String("**")));
    // In the view's order: disc numbers 1, 2, 3.
    EXPECT_LT(text.indexOf(QLatin1String("Metropolis")), text.indexOf(QLatin1String("Nosferatu")));
    EXPECT_LT(text.indexOf(QLatin1String("Nosferatu")), text.indexOf(QLatin1String("Caligari")));
    // The cover is drawn: the PDF holds an image.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("/Subtype /Image"));
}

// Twelve records over three pages, each with a cover of its own width: each
// page holds its own records' covers, at their own size (small covers are
// not scaled), whatever thread decoded them.
TEST_F(ReportRenderer, EachPageHasItsRecordsCovers) {
    TTestCatalogue catalogue(folder.Path());
    std::vector<std::map<QString, QString>> records;
    for (int i = 0; i < 12; ++i)
        records.push_back({{QStringLiteral("Title"), QStringLiteral("Film %1").arg(i)}});
    catalogue.Add(records);
    TAdsTable& table = catalogue.Table();
    table.First();
    for (int i = 0; i < 12; ++i, table.Next()) {
        QImage cover(60 + i, 90, QImage::Format_RGB888);
        cover.fill(QColor(20 * i, 100, 200));
        table.Edit();
        table.FieldByName(QStringLiteral("Picture")).SetAsBytes(TJpegCodec::Encode(cover));
        table.Post();
    }
    TTableReportData data(table);
    const QString pdf = folder.File(QStringLiteral("covers.pdf"));
    EXPECT_EQ(TReportRenderer::WritePdf(TBuiltInLayout::ListLayout(TDvdKind::Film, TReportLanguage::German), data, pdf),
              3);
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(images.waitForFinished(60000));
    // page num type width height ...
    std::vector<std::pair<int, int>> pageAndWidth;
    for (const QString& line : QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n')).mid(2)) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() > 4 && columns[2] == QLatin1String("image"))
            pageAndWidth.emplace_back(columns[0].toInt(), columns[3].toInt());
    }
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < 12; ++i)
        expected.emplace_back(i / 5 + 1, 60 + i);
    EXPECT_EQ(pageAndWidth, expected);
}

// 250.645 mm between header and footer hold five detail bands of 42.545 mm.
TEST_F(ReportRenderer, HundredRecordsMakeTwentyPages) {
    TTestCatalogue catalogue(folder.Path());
    std::vector<std::map<QString, QString>> records;
    for (int i = 1; i <= 100; ++i)
        records.push_back({{QStringLiteral("Title"), QStringLiteral("Film %1").arg(i)}});
    catalogue.Add(records);
    TTableReportData data(catalogue.Table());
    const QString pdf = folder.File(QStringLiteral("list.pdf"));
    std::vector<int> progress;
    TReportLayout layout = TBuiltInLayout::ListLayout(TDvdKind::Film, TReportLanguage::English);
    EXPECT_EQ(TReportRenderer::WritePdf(layout, data, pdf), 20);
    EXPECT_EQ(PdfPages(pdf), 20);
    const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 20);
    EXPECT_TRUE(pages[0].contains(QLatin1String("Film 5\n")) || pages[0].contains(QLatin1String("Film 5 ")));
    EXPECT_FALSE(pages[0].contains(QLatin1String("Film 6")));
    EXPECT_TRUE(pages[19].contains(QLatin1String("Film 100")));
    EXPECT_TRUE(pages[19].contains(QLatin1String("20 of 20")));
}

// A note far longer than a page in a stretching field: the band grows, is
// split between lines and goes on at the top of the next pages; every word
// is printed once, in order.
TEST_F(ReportRenderer, LongNoteFlowsOntoTheNextPage) {
    QString note;
    for (int i = 1; note.size() < 3000; ++i)
        note += QStringLiteral("Wort%1 ").arg(i);
    note = note.trimmed();
    TTestCatalogue catalogue(folder.Path());
    catalogue.Add({{{QStringLiteral("Title"), QStringLiteral("Kurz")}},
                   {{QStringLiteral("Title"), QStringLiteral("Lang")}, {QStringLiteral("NotesFilm"), note}},
                   {{QStringLiteral("Title"), QStringLiteral("Danach")}}});

    TReportLayout layout;
    layout.paperHeight = 120; // a small page, so that the note needs more than one
    TReportBand& detail = layout.EnsureBand(TBandKind::Detail);
    detail.height = 10;
    TReportElement title;
    title.kind = TElementKind::DBText;
    title.field = QStringLiteral("Title");
    title.width = 30;
    TReportElement notes;
    notes.kind = TElementKind::DBMemo;
    notes.field = QStringLiteral("NotesFilm");
    notes.left = 35;
    notes.width = 60;
    notes.height = 5;
    notes.fontSize = 12;
    notes.wordWrap = true;
    notes.stretch = true;
    detail.elements = {title, notes};
    TReportBand& footer = layout.EnsureBand(TBandKind::Footer);
    footer.height = 6;
    TReportElement page;
    page.kind = TElementKind::SystemVariable;
    page.variable = QStringLiteral("PageSet");
    page.format = QStringLiteral("Seite %1 von %2");
    page.width = 50;
    footer.elements = {page};

    TTableReportData data(catalogue.Table());
    const QString pdf = folder.File(QStringLiteral("notes.pdf"));
    const int pages = TReportRenderer::WritePdf(layout, data, pdf);
    EXPECT_GE(pages, 3);
    EXPECT_EQ(PdfPages(pdf), pages);
    const QString text = PdfText(pdf);
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    EXPECT_TRUE(pageTexts[0].contains(QLatin1String("Kurz")));
    EXPECT_TRUE(pageTexts[0].contains(QLatin1String("Wort1 ")));
    EXPECT_TRUE(pageTexts[pages - 1].contains(QLatin1String("Danach")));
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Seite 2 von %1").arg(pages)));
    // Every word once and in order: the words of all pages, without the
    // other fields and the footers, give the note.
    QStringList words;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (word.startsWith(QLatin1String("Wort")))
            words << word;
    EXPECT_EQ(words.join(QLatin1Char(' ')).toStdString(), note.toStdString());
}

TEST_F(ReportRenderer, BandsThatLeaveNoRoomAreAnError) {
    TTestCatalogue catalogue(folder.Path());
    TReportLayout layout = TBuiltInLayout::ListLayout(TDvdKind::Film, TReportLanguage::German);
    layout.Band(TBandKind::Header)->height = 200;
    layout.Band(TBandKind::Footer)->height = 100;
    TTableReportData data(catalogue.Table());
    EXPECT_THROW(TReportRenderer::WritePdf(layout, data, folder.File(QStringLiteral("x.pdf"))), EReportError);
}

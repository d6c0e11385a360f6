// The template file: what is written reads back to the same bytes, unknown
// elements survive, damaged and missing files are errors naming the line.

#include "printing/BuiltInLayout.h"
#include "printing/ReportError.h"
#include "printing/ReportTemplate.h"
#include "printing/ReportTemplates.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

constexpr TDvdKind kKinds[] = {TDvdKind::Film, TDvdKind::Music, TDvdKind::Data};
constexpr TReportLanguage kLanguages[] = {TReportLanguage::German, TReportLanguage::English, TReportLanguage::French};

} // namespace

TEST(ReportTemplate, LoadSaveGivesIdenticalBytesAndKeepsUnknownElements) {
    TTempFolder folder;
    // A template of a later version: elements this one does not know in the
    // report, between bands, inside a band and inside an element.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<report version=\"3\" name=\"Report\">\n"
                           "  <datasource table=\"DVD.ADT\"/>\n"
                           "  <page paper=\"A4\" width=\"210\" height=\"297\" orientation=\"portrait\" left=\"6.35\" "
                           "top=\"6.35\" right=\"6.35\" bottom=\"6.35\"/>\n"
                           "  <band kind=\"header\" height=\"21.167\">\n"
                           "    <label name=\"T\" left=\"0\" top=\"0.5\" width=\"197.3\" height=\"7.5\" "
                           "text=\"Meine Film DVDs &amp; mehr \" font=\"Arial\" size=\"16\" bold=\"true\" "
                           "align=\"center\">\n"
                           "      <shadow colour=\"grey\">soft</shadow>\n"
                           "    </label>\n"
                           "    <barcode left=\"1\" top=\"1\" field=\"EAN\"/>\n"
                           "  </band>\n"
                           "  <band kind=\"summary\" height=\"10\">\n"
                           "    <label text=\"x\"/>\n"
                           "  </band>\n"
                           "  <band kind=\"detail\" height=\"42.545\">\n"
                           "    <dbmemo left=\"1\" top=\"2\" width=\"100\" height=\"5\" field=\"NotesFilm\" "
                           "font=\"Arial\" size=\"9\" wrap=\"true\" stretch=\"true\"/>\n"
                           "    <shape left=\"0\" top=\"0\" width=\"5\" height=\"5\" shape=\"ellipse\" pen=\"0.5\"/>\n"
                           "  </band>\n"
                           "</report>\n";
    const TReportLayout layout = TReportTemplate::FromXml(xml, QStringLiteral("later.rtm"));
    EXPECT_EQ(layout.version, 3);
    ASSERT_EQ(layout.bands.size(), 2u);
    EXPECT_EQ(layout.kept.size(), 2u); // datasource and the summary band
    EXPECT_EQ(layout.bands[0].elements[0].text, QStringLiteral("Meine Film DVDs & mehr "));
    EXPECT_TRUE(layout.bands[1].elements[0].stretch);
    EXPECT_EQ(TReportTemplate::ToXml(layout), xml);

    // Through files, and for every shipped template.
    const QString path = folder.File(QStringLiteral("later.rtm"));
    Write(path, xml);
    TReportTemplate::Save(TReportTemplate::Load(path), path);
    EXPECT_EQ(ReadAll(path), xml);
    for (TDvdKind kind : kKinds)
        for (TReportLanguage language : kLanguages) {
            const QByteArray shipped = TReportTemplates::Shipped(kind, language);
            EXPECT_EQ(TReportTemplate::ToXml(TReportTemplate::FromXml(shipped, QStringLiteral("shipped"))), shipped);
        }
}

// The shipped files are the program's list layout in the kind's and the
// language's texts.
TEST(ReportTemplate, ShippedTemplatesAreTheListLayout) {
    for (TDvdKind kind : kKinds)
        for (TReportLanguage language : kLanguages)
            EXPECT_EQ(TReportTemplates::Shipped(kind, language),
                      TReportTemplate::ToXml(TBuiltInLayout::ListLayout(kind, language)))
                << TReportTemplates::FileName(kind, language).toStdString();
    const TReportLayout film = TBuiltInLayout::ListLayout(TDvdKind::Film, TReportLanguage::German);
    EXPECT_DOUBLE_EQ(film.Band(TBandKind::Detail)->height, 42.545);
    EXPECT_EQ(film.Band(TBandKind::Header)->elements[0].text, QStringLiteral("Meine Film DVDs "));
}

TEST(ReportTemplate, DamagedFilesAreErrorsNamingTheLine) {
    const struct {
        const char* name;
        const char* xml;
        const char* line;
    } cases[] = {
        {"cut off", "<?xml version=\"1.0\"?>\n<report version=\"1\">\n  <band kind=\"detail\" height=\"4\">\n", "line 4"},
        {"bad number", "<report version=\"1\">\n<band kind=\"detail\" height=\"4\">\n<label width=\"wide\"/>\n</band>\n</report>",
         "line 3"},
        {"not a report", "<?xml version=\"1.0\"?>\n<html/>", "line 2"},
        {"no version", "<report>\n</report>", "line 1"},
        {"unknown variable", "<report version=\"1\">\n<band kind=\"footer\">\n\n<sysvar variable=\"Weather\"/></band></report>",
         "line 4"},
        {"two detail bands", "<report version=\"1\"><band kind=\"detail\"/>\n<band kind=\"detail\"/></report>", "line 2"},
        {"binary", "\x89PNG\r\n\x1a\n", "line 1"},
    };
    for (const auto& c : cases) {
        try {
            TReportTemplate::FromXml(QByteArray(c.xml), QStringLiteral("ReportFilm.rtm"));
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EReportError& error) {
            EXPECT_TRUE(error.Message().contains(QLatin1String("ReportFilm.rtm"))) << c.name;
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.line))) << c.name << ": " << error.Message().toStdString();
        }
    }
}

TEST(ReportTemplate, MissingFileIsAnError) {
    TTempFolder folder;
    const QString path = folder.File(QStringLiteral("ReportFilm.rtm"));
    try {
        TReportTemplate::Load(path);
        ADD_FAILURE() << "no error";
    } catch (const EReportError& error) {
        EXPECT_TRUE(error.Message().contains(path)) << error.Message().toStdString();
    }
}

TEST(ReportTemplate, ReadOnlyFileIsNotReplaced) {
    TTempFolder folder;
    const QString path = folder.File(QStringLiteral("ReportFilm.rtm"));
    Write(path, "<report version=\"1\"/>\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_THROW(TReportTemplate::Save(TBuiltInLayout::ListLayout(TDvdKind::Film, TReportLanguage::German), path),
                 EReportError);
    EXPECT_EQ(ReadAll(path), QByteArray("<report version=\"1\"/>\n"));
}

// The language setting chooses the files; a template in the program folder
// is never replaced, a missing one comes from the shipped set.
TEST(ReportTemplate, TemplateChoiceAndInstall) {
    const struct {
        const char* setting;
        TDvdKind kind;
        const char* file;
    } cases[] = {
        {"German", TDvdKind::Film, "ReportFilm.rtm"},      {"german", TDvdKind::Data, "ReportData.rtm"},
        {"English", TDvdKind::Music, "ReportMusic_eng.rtm"}, {"FRANCE", TDvdKind::Film, "ReportFilm_fra.rtm"},
        {"Nederlands", TDvdKind::Music, "ReportMusic.rtm"},  {"", TDvdKind::Data, "ReportData.rtm"},
    };
    TTempFolder folder;
    for (const auto& c : cases) {
        const QString path = TReportTemplates::Prepare(folder.Path(), QLatin1String(c.setting), c.kind);
        EXPECT_EQ(path, folder.File(QLatin1String(c.file))) << c.setting;
        EXPECT_EQ(ReadAll(path),
                  TReportTemplates::Shipped(c.kind, TReportTemplates::LanguageOf(QLatin1String(c.setting))));
    }
    const QString edited = folder.File(QStringLiteral("ReportFilm.rtm"));
    Write(edited, "<report version=\"1\"/>\n");
    TReportTemplates::Prepare(folder.Path(), QStringLiteral("German"), TDvdKind::Film);
    EXPECT_EQ(ReadAll(edited), QByteArray("<report version=\"1\"/>\n"));
}

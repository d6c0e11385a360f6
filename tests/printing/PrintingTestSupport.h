#pragma once
// What the printing tests share: a GUI application on the offscreen
// platform (fonts), a catalogue in a temporary folder with records of one
// kind, and the text pdftotext reads from a PDF file.

#include "catalogue/CatalogueSession.h"
#include "platform/ZebINI.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <vector>
#include <memory>

inline void EnsurePrintingApplication() {
    static int argc = 1;
    static char name[] = "printing_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// A catalogue in its own folder, open, with the film kind selected.
class TTestCatalogue {
public:
    explicit TTestCatalogue(const QString& folder)
        : settings_(QStringLiteral("ZebINI_Prog"), folder),
          session_((settings_.SetINIFileName(folder + QStringLiteral("Talmer-DVD.ini")), folder), settings_, ui_) {
        EXPECT_TRUE(session_.Open());
        session_.SelectKind(TDvdKind::Film);
    }
    // Adds records of the kind shown, all in one transaction.
    void Add(const std::vector<std::map<QString, QString>>& records) {
        TAdsTable& table = session_.TableDVD();
        table.BeginTransaction();
        for (const auto& values : records) {
            table.Insert();
            for (const auto& [field, value] : values)
                table.FieldByName(field).SetAsString(value);
            table.Post();
        }
        table.Commit();
    }
    TCatalogueSession& Session() { return session_; }
    TAdsTable& Table() { return session_.TableDVD(); }

private:
    TRecordingUserInterface ui_;
    TZebINI settings_;
    TCatalogueSession session_;
};

// The text of a PDF file as pdftotext gives it (layout kept page by page,
// pages separated by form feeds).
inline QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of pages pdfinfo reports.
inline int PdfPages(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(process.waitForFinished(60000));
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The fonts pdffonts lists: one line per font, the name first and "yes" or
// "no" in the column that says whether the font is embedded.
struct TPdfFont {
    QString name;
    bool embedded = false;
};
inline std::vector<TPdfFont> PdfFonts(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    std::vector<TPdfFont> fonts;
    // The header line's columns: name, type, encoding, emb, sub, uni, object.
    const int emb = lines.isEmpty() ? -1 : int(lines.front().indexOf(QLatin1String(" emb")) + 1);
    for (int i = 2; emb > 0 && i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            fonts.push_back({lines[i].section(QLatin1Char(' '), 0, 0), lines[i].mid(emb, 3) == QLatin1String("yes")});
    return fonts;
}

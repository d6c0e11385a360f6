// The import preview: the first lines split into the import fields as the
// import assigns them, in the library and through movarix-cli import --dry-run,
// with the file's encoding detected or named.

#include "ExportTestSupport.h"

#include "exchange/ImportPreview.h"
#include "platform/MovarixError.h"

#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

TEST(ImportPreview, SplitsLikeTheImport) {
    TExportTable table(QStringLiteral("Title,Char,30,0;FTSNo,AutoInc,4,0;Owner,Char,20,0;Price,CurDouble,10,2"));
    const TImportPreview preview(table.Table(), {QStringLiteral("Title"), QStringLiteral(" FTSNo"), QStringLiteral("Owner")});
    EXPECT_EQ(preview.ImportFields(), (QStringList{"Title", "FTSNo", "Owner"}));
    const QList<TImportPreview::TLine> lines =
        preview.Split({"A;B", "Alien", "x;y;surplus", "", ";", "6", "7"});
    ASSERT_EQ(lines.size(), 5); // the first five lines only
    const struct {
        QStringList values;
    } expected[] = {
        {{"A", QString(), "B"}},        // the auto-increment field takes no column
        {{"Alien", QString(), QString()}}, // fewer columns: no value for the rest
        {{"x", QString(), "y"}},        // columns beyond the last field are ignored
        {{"", QString(), QString()}},   // an empty line gives an empty title
        {{"", QString(), ""}},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].number, i + 1);
        EXPECT_EQ(lines[i].values, expected[i].values) << "line " << i + 1;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(lines[i].values[k].isNull(), expected[i].values[k].isNull()) << "line " << i + 1 << " field " << k;
    }
    EXPECT_EQ(TImportPreview::AsText(preview.ImportFields(), lines.mid(0, 2)),
              (QStringList{"line\tTitle\tFTSNo\tOwner", "1\tA\t\tB", "2\tAlien\t\t"}));
    EXPECT_THROW(TImportPreview(table.Table(), {QStringLiteral("NoSuchField")}), EMovarixError);
}

TEST(ImportPreview, CliDryRunShowsThePreviewAndImportsNothing) {
    if (!QFileInfo::exists(QStringLiteral(MOVARIX_CLI)))
        GTEST_SKIP() << "movarix-cli is not built (" MOVARIX_CLI ")";
    TTempFolder folder;
    QByteArray out;
    QByteArray err;
    auto run = [&](QStringList words) {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(MOVARIX_CLI), QStringList{QStringLiteral("--data-dir"), folder.File("data"),
                                                           QStringLiteral("--config-dir"), folder.File("cfg")} +
                                                   words);
        if (!cli.waitForFinished(60000))
            return -1;
        out = cli.readAllStandardOutput();
        err = cli.readAllStandardError();
        return cli.exitCode();
    };
    ASSERT_EQ(run({"init"}), 0) << err.constData();
    const QString file = folder.File("in.txt");
    {
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Alien;12,50;wahr\r\nM\xfcller\r\n3\r\n4\r\n5\r\n6\r\n");
    }
    ASSERT_EQ(run({"import", "--kind", "film", "--fields", "Title,FTSNo,Price,FilmDVD", "--dry-run", file}), 0)
        << err.constData();
    EXPECT_EQ(out, QByteArray("encoding: Windows-1252 (detected)\n"
                              "line\tTitle\tFTSNo\tPrice\tFilmDVD\n1\tAlien\t\t12,50\twahr\n2\tM\xc3\xbcller\t\t\t\n"
                              "3\t3\t\t\t\n4\t4\t\t\t\n5\t5\t\t\t\n"));
    ASSERT_EQ(run({"list", "--kind", "film", "--fields", "Title"}), 0) << err.constData();
    EXPECT_FALSE(out.contains("Alien")) << out.constData();
    EXPECT_NE(run({"import", "--kind", "film", "--fields", "Title,Nope", "--dry-run", file}), 0);

    // A named encoding wins over the detected one, in the preview and the import.
    ASSERT_EQ(run({"import", "--kind", "film", "--fields", "Title", "--encoding", "iso-8859-15", "--dry-run", file}), 0)
        << err.constData();
    EXPECT_TRUE(out.startsWith("encoding: ISO-8859-15 (given)\nline\tTitle\n1\tAlien\n2\tM\xc3\xbcller\n"))
        << out.constData();
    const QString utf16 = folder.File("utf16.txt");
    {
        QFile text(utf16);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("\0M\0\xFC\0l\0l\0e\0r\0;\0" "7", 16)); // UTF-16BE without a byte-order mark
    }
    ASSERT_EQ(run({"import", "--kind", "film", "--fields", "Title,Price", "--dry-run", utf16}), 0) << err.constData();
    EXPECT_TRUE(out.startsWith("encoding: Windows-1252 (detected)\n")) << out.constData();
    ASSERT_EQ(run({"import", "--kind", "film", "--fields", "Title,Price", "--encoding", "UTF-16BE", utf16}), 0)
        << err.constData();
    EXPECT_EQ(out, QByteArray("1\n"));
    ASSERT_EQ(run({"list", "--kind", "film", "--fields", "Title,Price"}), 0) << err.constData();
    EXPECT_TRUE(out.contains("M\xc3\xbcller")) << out.constData();

    // an unknown name is an error that lists the names there are, and adds nothing
    EXPECT_NE(run({"import", "--kind", "film", "--fields", "Title", "--encoding", "EBCDIC", file}), 0);
    EXPECT_TRUE(err.contains("EBCDIC")) << err.constData();
    EXPECT_TRUE(err.contains("UTF-8, UTF-16LE, UTF-16BE, Windows-1252, ISO-8859-1, ISO-8859-15")) << err.constData();
    ASSERT_EQ(run({"list", "--kind", "film", "--fields", "Title"}), 0) << err.constData();
    EXPECT_FALSE(out.contains("Alien")) << out.constData();
}

} // namespace

// Picture and sound fields in the exports: every text format writes them as
// an empty value (their bytes would break a CSV row or stop LaTeX); SQL and
// XML keep writing the stored bytes.

#include "PictureTestSupport.h"

#include "support/TempFolder.h"

#include <QProcess>

namespace {

int RunCli(const TTempFolder& folder, const QStringList& args, QString* error = nullptr) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MOVARIX_CLI), QStringList{QStringLiteral("--data-dir"), folder.File(QStringLiteral("data")),
                                                            QStringLiteral("--config-dir"), folder.File(QStringLiteral("cfg"))} +
                                                   args);
    process.waitForFinished(60000);
    if (error)
        *error = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitCode();
}

} // namespace

TEST(ExportPictureFieldsTest, TextFormatsWritePicturesEmptySqlAndXmlKeepThem) {
    EnsureApplication();
    TTempFolder folder;
    // A real bitmap whose bytes hold a marker and the characters that break
    // text formats: quote, separator, line end, backslash, brace, percent.
    QImage image(6, 2, QImage::Format_RGB32);
    const QRgb pixels[] = {qRgb('R', 'A', 'M'), qRgb('R', 'E', 'K'), qRgb(';', '"', '\r'),
                           qRgb('\\', '\n', '{'), qRgb('%', '}', 0), qRgb('&', '<', '#')};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, pixels[x]);
    const QString bmp = folder.File(QStringLiteral("marker.bmp"));
    ASSERT_TRUE(image.save(bmp, "BMP"));
    ASSERT_TRUE(ReadAll(bmp).contains("MARKER"));
    ASSERT_EQ(RunCli(folder, {QStringLiteral("init")}), 0);
    ASSERT_EQ(RunCli(folder, {QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                              QStringLiteral("Title=Alien")}),
              0);
    QString error;
    ASSERT_EQ(RunCli(folder, {QStringLiteral("picture"), QStringLiteral("set"), QStringLiteral("--ftsno"),
                              QStringLiteral("1"), bmp},
                     &error),
              0)
        << error.toStdString();

    auto exported = [&](const char* format) {
        const QString out = folder.File(QStringLiteral("out.") + QLatin1String(format));
        QString message;
        EXPECT_EQ(RunCli(folder, {QStringLiteral("export"), QStringLiteral("--format"), QLatin1String(format),
                                  QStringLiteral("--out"), out, QStringLiteral("--fields"),
                                  QStringLiteral("Title,Picture,Thumbnail,Sounds")},
                         &message),
                  0)
            << format << ": " << message.toStdString();
        return ReadAll(out);
    };
    for (const char* format : {"txt", "csv", "dif", "slk", "html", "rtf", "doc", "tex", "xls"}) {
        const QByteArray bytes = exported(format);
        EXPECT_FALSE(bytes.contains("MARKER")) << format;
        EXPECT_TRUE(bytes.contains("Alien")) << format;
    }
    const QList<QByteArray> csv = exported("csv").split('\n');
    ASSERT_GE(csv.size(), 2);
    EXPECT_EQ(csv[1].trimmed(), QByteArray("\"Alien\";;;")) << csv[1].constData();
    EXPECT_TRUE(exported("tex").contains("\\end{document}"));
    // SQL writes the bytes as a hex literal, XML as text: both unchanged.
    EXPECT_TRUE(exported("sql").contains("4D41524B4552"));
    EXPECT_TRUE(exported("xml").contains("MARKER"));
}

// movarix-cli print: the list of a kind through the template the language
// setting chooses, into a PDF file.

#include "PrintingTestSupport.h"

#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

class CliPrint : public ::testing::Test {
protected:
    // Every test starts from a new store holding two films, one owned by Anna and one by Bert,
    // plus one music entry owned by Anna; the order, filter and kind checks below depend on
    // exactly these three entries.
    void SetUp() override {
        ASSERT_EQ(Run({"init"}), 0) << error.constData();
        ASSERT_EQ(Run({"add", "--kind", "film", "Title=Metropolis", "Owner=Anna"}), 0) << error.constData();
        ASSERT_EQ(Run({"add", "--kind", "film", "Title=Alien", "Owner=Bert"}), 0) << error.constData();
        ASSERT_EQ(Run({"add", "--kind", "music", "Title=Kraftwerk", "Owner=Anna"}), 0) << error.constData();
    }
    // Puts the data and config directories inside the test's temporary folder ahead of the given
    // words, so runs never touch the user's real settings.
    int Run(std::initializer_list<const char*> words) {
        QStringList args{QStringLiteral("--data-dir"), folder.File("data"), QStringLiteral("--config-dir"),
                         folder.File("cfg")};
        for (const char* word : words)
            args << QString::fromUtf8(word);
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fixed locale keeps the child's output the same whatever the host's language is.
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // print finds its platform itself
        // With the display variables removed as well, the child sees no display server at all.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(MOVARIX_CLI), args);
        // On a timeout the result is -1 and output and error still hold the previous run's text.
        if (!cli.waitForFinished(60000))
            return -1;
        output = cli.readAllStandardOutput();
        error = cli.readAllStandardError();
        return cli.exitCode();
    }
    TTempFolder folder;
    QByteArray output;
    QByteArray error;
};

} // namespace

TEST_F(CliPrint, PrintsTheKindsListInItsOrderAndFilter) {
    const QByteArray pdf = folder.File("films.pdf").toUtf8();
    ASSERT_EQ(Run({"print", "--kind", "film", "--order", "title", "--out", pdf.constData()}), 0) << error.constData();
    // Standard output must be exactly one line.
    EXPECT_EQ(output, QByteArray("1\n"));
    EXPECT_TRUE(QFileInfo::exists(folder.File("data/ReportFilm.rtm"))); // installed on first use
    QString text = PdfText(QString::fromUtf8(pdf));
    EXPECT_TRUE(text.contains(QLatin1String("Meine Film DVDs"))) << text.toStdString();
    // Metropolis was added before Alien, so Alien coming first shows the list was sorted by title
    // rather than kept in insertion order.
    EXPECT_LT(text.indexOf(QLatin1String("Alien")), text.indexOf(QLatin1String("Metropolis")));
    // The music entry must not show up in the film list.
    EXPECT_FALSE(text.contains(QLatin1String("Kraftwerk")));
    // The text is set in fonts the file carries.
    const std::vector<TPdfFont> fonts = PdfFonts(QString::fromUtf8(pdf));
    EXPECT_FALSE(fonts.empty());
    for (const TPdfFont& font : fonts)
        EXPECT_TRUE(font.embedded) << font.name.toStdString();

    // The same output file is written again; only Anna's film passes the filter.
    ASSERT_EQ(Run({"print", "--kind", "film", "--filter", "Owner='Anna'", "--out", pdf.constData()}), 0)
        << error.constData();
    text = PdfText(QString::fromUtf8(pdf));
    EXPECT_TRUE(text.contains(QLatin1String("Metropolis")));
    EXPECT_FALSE(text.contains(QLatin1String("Alien")));

    // The music list in English.
    ASSERT_EQ(Run({"set", "Main", "Language", "english"}), 0);
    // After the language is switched, the English music template is installed and used.
    ASSERT_EQ(Run({"print", "--kind", "music", "--out", pdf.constData()}), 0) << error.constData();
    EXPECT_TRUE(QFileInfo::exists(folder.File("data/ReportMusic_eng.rtm")));
    text = PdfText(QString::fromUtf8(pdf));
    EXPECT_TRUE(text.contains(QLatin1String("My music DVDs"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Kraftwerk")));
}

TEST_F(CliPrint, MissingOrDamagedTemplateIsAnError) {
    const QByteArray pdf = folder.File("films.pdf").toUtf8();
    const QByteArray missing = folder.File("none.rtm").toUtf8();
    // A template path that does not exist gives exit code 1, and the message names the file.
    EXPECT_EQ(Run({"print", "--kind", "film", "--template", missing.constData(), "--out", pdf.constData()}), 1);
    EXPECT_TRUE(error.contains("none.rtm")) << error.constData();
    EXPECT_TRUE(output.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(pdf)));

    QFile damaged(folder.File("data/ReportFilm.rtm"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<report version=\"1\">\n<band kind=\"detail\" height=\"x\"/>\n</report>\n");
    damaged.close();
    EXPECT_EQ(Run({"print", "--kind", "film", "--out", pdf.constData()}), 1);
    EXPECT_TRUE(error.contains("line 2")) << error.constData();
    // Leaving out a required option gives exit code 2, not the 1 used for template errors.
    EXPECT_EQ(Run({"print", "--kind", "film"}), 2); // --out is required
}

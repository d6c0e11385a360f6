// The cover picture in the main window: the picture items and their rule,
// reading in with the overwrite question, writing out, clearing, the
// panels on "2. Teil" with "BildDirektLaden", the viewer, and the
// conversion of all pictures with its restart.

#include "../pictures/PictureTestSupport.h"

#include "app/ui/FormMain.h"
#include "catalogue/CatalogueSession.h"
#include "pictures/ui/FormPicView.h"
#include "pictures/ui/PictureCommands.h"
#include "pictures/ui/ZebImage.h"
#include "platform/Folders.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>

namespace {

class FormMainPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        qputenv("XDG_DATA_HOME", folder.File(QStringLiteral("xdg")).toUtf8());
    }

    void Start() {
        window = std::make_unique<TFormMain>(ui, TFolders({folder.Path(), folder.Path()}, folder.Path()));
        ASSERT_TRUE(window->FormShow());
        window->Timer_StartUpTimer();
        window->Pictures().SetChooseOpenFile([this](const QString& dir, const QString& filter) {
            dialogs << QStringLiteral("open %1 %2").arg(dir, filter);
            return nextFile;
        });
        window->Pictures().SetChooseSaveFile([this](const QString& dir, const QString& filter) {
            dialogs << QStringLiteral("save %1 %2").arg(dir, filter);
            return nextFile;
        });
        window->Pictures().SetRestart([this] { ++restarts; });
    }

    void Setting(const char* key, const QString& value) {
        window->ZebINI_Prog().INIWriteString(QStringLiteral("Main"), QString::fromLatin1(key), value);
    }
    QString Setting(const char* key) {
        return window->ZebINI_Prog().INIReadString(QStringLiteral("Main"), QString::fromLatin1(key),
                                                   QStringLiteral("(absent)"));
    }

    TAdsTable& Table() { return window->Session().TableDVD(); }
    void Add(const QString& title) {
        Table().Insert();
        Table().FieldByName(QStringLiteral("Title")).SetAsString(title);
        Table().Post();
    }
    QByteArray Stored() { return Table().FieldByName(QStringLiteral("Picture")).AsBytes(); }
    bool ItemsEnabled() {
        TPictureCommands& p = window->Pictures();
        const bool show = p.ShowItem()->isEnabled();
        EXPECT_EQ(p.Bildauslesen1()->isEnabled(), show);
        EXPECT_EQ(p.BildausDatenbankloeschen1()->isEnabled(), show);
        EXPECT_EQ(p.ToolbarButton()->isEnabled(), show);
        EXPECT_TRUE(p.Bildeinlesen1()->isEnabled());
        return show;
    }

    TTempFolder folder;
    TRecordingUserInterface ui;
    std::unique_ptr<TFormMain> window;
    QStringList dialogs;
    QString nextFile;
    int restarts = 0;
};

} // namespace

TEST_F(FormMainPictureTest, ReadInWriteOutClearAndTheRule) {
    Start();
    TPictureCommands& pictures = window->Pictures();
    EXPECT_EQ(pictures.ShowItem()->text().remove(QLatin1Char('&')), QStringLiteral("Zugeordnetes Bild anzeigen"));
    EXPECT_EQ(pictures.Bildauslesen1()->text().remove(QLatin1Char('&')), QStringLiteral("Bild auf Festplatte speichern"));
    EXPECT_EQ(pictures.Bildeinlesen1()->text().remove(QLatin1Char('&')), QStringLiteral("Bild in Datenbank einlesen"));
    EXPECT_EQ(pictures.BildausDatenbankloeschen1()->text().remove(QLatin1Char('&')), QStringLiteral("Bild aus Datenbank löschen"));
    EXPECT_EQ(pictures.ToolbarButton()->text(), QStringLiteral("Bild zeigen"));
    EXPECT_FALSE(ItemsEnabled());

    Add(QStringLiteral("Eins"));
    Add(QStringLiteral("Zwei"));
    ui.calls.clear();
    // A record without a picture: no question, the dialog opens in the
    // program folder with the BMP filter; a JPEG is stored as it is.
    nextFile = Corpus(QStringLiteral("cover.jpg"));
    pictures.Bildeinlesen1Click();
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("open ") + folder.Path() + QStringLiteral(" BMP Bilddatei (*.BMP)|*.BMP")});
    EXPECT_TRUE(ui.calls.filter(QStringLiteral("confirm")).isEmpty());
    EXPECT_EQ(Stored(), ReadAll(Corpus(QStringLiteral("cover.jpg"))));
    EXPECT_EQ(Setting("PicturePath"), QStringLiteral(MOVARIX_TEST_DATA "/pictures"));
    EXPECT_TRUE(ItemsEnabled());

    // A second read-in asks; No leaves everything as it was, the dialog shut.
    dialogs.clear();
    nextFile = Corpus(QStringLiteral("baseline.jpg"));
    pictures.Bildeinlesen1Click();
    EXPECT_EQ(ui.calls.filter(QStringLiteral("confirm")).size(), 1);
    EXPECT_TRUE(ui.calls.back().contains(
        QStringLiteral("Achtung, dieser Datensatz enthält schon ein Bild, jetzt überschreiben ?")));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(Stored(), ReadAll(Corpus(QStringLiteral("cover.jpg"))));
    // Yes: the dialog opens in "PicturePath" with the JPEG filter of the setting.
    Setting("BMP", QStringLiteral("0"));
    ui.answers.push_back(true);
    pictures.Bildeinlesen1Click();
    EXPECT_EQ(dialogs.back(), QStringLiteral("open " MOVARIX_TEST_DATA "/pictures JPEG Bilddatei (*.JPG)|*.JPG"));
    EXPECT_EQ(Stored(), ReadAll(Corpus(QStringLiteral("baseline.jpg"))));

    // Write-out: BMP filter until a picture was decoded as JPEG; a name
    // without extension gets the filter's.
    nextFile = folder.File(QStringLiteral("cover"));
    pictures.Bildauslesen1Click();
    EXPECT_TRUE(dialogs.back().endsWith(QStringLiteral("BMP Bilddatei (*.BMP)|*.BMP")));
    EXPECT_EQ(ReadAll(folder.File(QStringLiteral("cover.bmp"))), ReadAll(Corpus(QStringLiteral("baseline.jpg"))));

    // Clearing asks nothing and touches only the current record.
    ui.calls.clear();
    pictures.BildausDatenbankloeschen1Click();
    EXPECT_TRUE(ui.calls.filter(QStringLiteral("confirm")).isEmpty());
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_FALSE(ItemsEnabled());

    // Cancelling the dialog still applies the rule.
    pictures.ShowItem()->setEnabled(true);
    nextFile.clear();
    pictures.Bildeinlesen1Click();
    EXPECT_FALSE(ItemsEnabled());

    // A read-in that fails: the program's message, the record unchanged.
    nextFile = folder.File(QStringLiteral("gibt-es-nicht.bmp"));
    pictures.Bildeinlesen1Click();
    EXPECT_TRUE(ui.calls.back().contains(QStringLiteral("Fehler beim Speichern des Bildes (") + nextFile +
                                         QStringLiteral(") !")))
        << ui.calls.back().toStdString();
    EXPECT_TRUE(Stored().isEmpty());

    // The rule follows the current record.
    Table().First();
    nextFile = Corpus(QStringLiteral("cover.jpg"));
    pictures.Bildeinlesen1Click();
    EXPECT_TRUE(ItemsEnabled());
    Table().Last();
    EXPECT_FALSE(ItemsEnabled());
    Table().First();
    EXPECT_TRUE(ItemsEnabled());
}

TEST_F(FormMainPictureTest, PanelsFollowBildDirektLaden) {
    Start();
    Add(QStringLiteral("Mit Bild"));
    window->Pictures().Bildeinlesen1Click(); // cancelled: no file
    nextFile = Corpus(QStringLiteral("cover.jpg"));
    window->Pictures().Bildeinlesen1Click();
    Add(QStringLiteral("Ohne Bild"));

    // Off (the default): the panels are hidden and scrolling decodes
    // nothing, but the rule still follows.
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_TRUE(window->Pictures().Panel(kind)->isHidden());
    window->PageSet(TDvdKind::Film).setCurrentIndex(1);
    QFile::remove(folder.File(QStringLiteral("image.jpg")));
    Table().First();
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("image.jpg"))));
    EXPECT_TRUE(window->Pictures().ShowItem()->isEnabled());
    EXPECT_EQ(window->Pictures().Image(0).PicW(), 0);
    window->close();
    window.reset();

    // On: the panels show; on "2. Teil" every record change loads the picture.
    TZebINI ini(QStringLiteral("x"), folder.Path());
    ini.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
    ini.INIWriteBool(QStringLiteral("Main"), QStringLiteral("BildDirektLaden"), true);
    Start();
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_FALSE(window->Pictures().Panel(kind)->isHidden());
    EXPECT_EQ(window->Pictures().Panel(0)->width(), 264);
    EXPECT_EQ(window->Pictures().Panel(1)->objectName(), QStringLiteral("PanelBildMusic"));
    TZebImage& film = window->Pictures().Image(0);
    EXPECT_EQ(film.objectName(), QStringLiteral("ZebImageFilm1"));
    Table().First();
    EXPECT_EQ(film.PicW(), 0) << "still on 1. Teil";
    // Turning to "2. Teil" shows the record's picture, fitted.
    window->PageSet(TDvdKind::Film).setCurrentIndex(1);
    EXPECT_GT(film.PicW(), 0);
    EXPECT_TRUE(film.Stretch());
    EXPECT_TRUE(window->Pictures().BildIstJpeg());
    EXPECT_EQ(ReadAll(folder.File(QStringLiteral("image.jpg"))), ReadAll(Corpus(QStringLiteral("cover.jpg"))));
    Table().Last();
    EXPECT_EQ(film.PicW(), 0); // no picture: emptied

    // Music: a record without picture empties ZebImageMusic1.
    window->MusicDVD1Click();
    window->PageSet(TDvdKind::Music).setCurrentIndex(1);
    TZebImage& music = window->Pictures().Image(1);
    TPicture something;
    something.SetBitmap(QImage(10, 10, QImage::Format_RGB32));
    music.AssignPicture(something);
    Table().Insert();
    Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Musik"));
    Table().Post();
    Table().First();
    EXPECT_EQ(music.PicW(), 0);
}

TEST_F(FormMainPictureTest, ViewerShowsTheStoredPicture) {
    Start();
    Add(QStringLiteral("Eins"));
    nextFile = Corpus(QStringLiteral("cover.jpg"));
    window->Pictures().Bildeinlesen1Click();
    int shown = 0;
    QObject::connect(&window->Pictures(), &TPictureCommands::ViewerShown, [&](QWidget* viewer) {
        ++shown;
        auto* view = qobject_cast<TFormPicView*>(viewer);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ZebImage1().PicW(), 400); // full size: the viewer shows no thumbnail
        EXPECT_TRUE(view->ZebImage1().Stretch());
        view->reject();
    });
    window->Pictures().ToolbarButton()->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(window->Pictures().BildIstJpeg());

    // A picture no reader decodes: the error, and no viewer.
    ui.answers.push_back(true);
    nextFile = Corpus(QStringLiteral("bad/text.jpg"));
    window->Pictures().Bildeinlesen1Click();
    ui.calls.clear();
    window->Pictures().ShowItem()->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ui.calls.join(QLatin1Char('\n')).contains(QStringLiteral("Bitmap image is not valid")));
}

TEST_F(FormMainPictureTest, CheckBlobTypeConvertsAndRestarts) {
    Start();
    Add(QStringLiteral("Eins"));
    nextFile = Corpus(QStringLiteral("cover.jpg"));
    window->Pictures().Bildeinlesen1Click();
    Add(QStringLiteral("Zwei"));
    const QString caption = window->windowTitle();
    const QString index = Table().IndexName();
    ui.calls.clear();
    // Everything is already as wanted (JPEG): nothing, no message, no restart.
    Setting("BMP", QStringLiteral("0"));
    window->CheckBlobType();
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(window->windowTitle(), caption);
    // To BMP: one converted, the message, the restart.
    Setting("BMP", QStringLiteral("1"));
    window->CheckBlobType();
    EXPECT_EQ(ui.Messages(),
              QStringList{QStringLiteral("1 Bilder wurden konvertiert, das Programm wird jetzt erneut gestartet... !")});
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(window->windowTitle(), caption);
    // The panel counted the conversions during the pass and follows the current record again after it.
    EXPECT_EQ(window->RecordNumberPanel().text(), QString::number(Table().RecNo()));
    EXPECT_EQ(Table().IndexName(), index);
    Table().First();
    EXPECT_FALSE(QImage::fromData(Stored(), "BMP").isNull());
}

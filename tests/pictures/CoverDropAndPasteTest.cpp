// Covers that come from outside: files and images turned into the
// catalogue's picture format, pasted from the clipboard (menu item and
// Ctrl+V on a picture panel), dropped on a panel or on the viewer, with the
// read-in's question and messages; and the viewer's double-click and its
// zoom while it moves through the records.

#include "FilmCatalogueTest.h"

#include "catalogue/CatalogueSession.h"
#include "pictures/CoverIntake.h"
#include "pictures/GraphicFormats.h"
#include "pictures/JpegCodec.h"
#include "pictures/ui/FormPicView.h"
#include "pictures/ui/PictureCommands.h"
#include "pictures/ui/ZebImage.h"
#include "platform/MovarixError.h"
#include "platform/ZebINI.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFrame>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {

QImage Stripes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (y / 10) % 2 ? qRgb(200, 30, 30) : qRgb(30, 30, 200));
    return image;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Saved(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool IsJpeg(const QByteArray& bytes) {
    try {
        TJpegCodec::ReadHeader(bytes);
        return true;
    } catch (const EMovarixError&) {
        return false;
    }
}

// Drops the mime data on the widget as a user's drag would end there.
void DropOn(QWidget* widget, QMimeData* data) {
    const QPointF point(widget->width() / 2.0, widget->height() / 2.0);
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    ASSERT_TRUE(drop.isAccepted());
    QCoreApplication::processEvents(); // the drop is handled once it has ended
}

QMimeData* FileDrag(const QString& file) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file)});
    return data;
}

class CoverDropAndPasteTest : public FilmCatalogueTest {
protected:
    void SetUp() override {
        FilmCatalogueTest::SetUp();
        if (HasFatalFailure())
            return;
        TPictureCommands::TSettings pictureSettings;
        pictureSettings.bmp = [this] { return bmp; };
        pictureSettings.loadDirectly = [] { return true; };
        pictureSettings.picturePath = [this] { return picturePath; };
        pictureSettings.setPicturePath = [this](const QString& path) { picturePath = path; };
        window.resize(600, 400);
        commands = new TPictureCommands(&window, Table(), ui, folder.Path(), pictureSettings);
        auto* layout = new QVBoxLayout(&window);
        commands->AddMenuItems(&menu);
        for (int kind = 0; kind < 3; ++kind)
            layout->addWidget(commands->CreatePanel(kind, &window));
        // Only the film panel is "on screen", as on the film page's "2. Teil".
        commands->Panel(1)->hide();
        commands->Panel(2)->hide();
    }

    QWidget window;
    QMenu menu;
    TPictureCommands* commands = nullptr;
    bool bmp = false;
    QString picturePath;
};

} // namespace

TEST(CoverIntakeTest, FilesAndImagesComeInTheCataloguesFormat) {
    EnsureApplication();
    TTempFolder folder;
    const QImage stripes = Stripes(60, 40);
    const QByteArray jpeg = TJpegCodec::Encode(stripes, 75);
    const QByteArray bmp = Saved(stripes, "BMP");
    WriteFile(folder.File(QStringLiteral("a.jpg")), jpeg);
    WriteFile(folder.File(QStringLiteral("a.bmp")), bmp);
    WriteFile(folder.File(QStringLiteral("a.png")), Saved(stripes, "PNG"));
    WriteFile(folder.File(QStringLiteral("text.png")), "kein Bild");

    struct TCase {
        const char* file;
        bool wantBmp;
        bool unchanged; // kept byte for byte
    };
    const TCase cases[] = {
        {"a.jpg", false, true},  {"a.jpg", true, false}, {"a.bmp", true, true},
        {"a.bmp", false, false}, {"a.png", false, false}, {"a.png", true, false},
    };
    for (const TCase& c : cases) {
        const QString path = folder.File(QLatin1String(c.file));
        const QByteArray bytes = TCoverIntake::FromFile(path, c.wantBmp);
        SCOPED_TRACE(std::string(c.file) + (c.wantBmp ? " to BMP" : " to JPEG"));
        if (c.unchanged) {
            EXPECT_EQ(bytes, ReadAll(path));
        }
        EXPECT_EQ(IsJpeg(bytes), !c.wantBmp);
        const QImage decoded = TCoverIntake::Decode(bytes);
        EXPECT_EQ(decoded.size(), stripes.size());
        // Colours survive (JPEG loses a little at the stripes' edges).
        EXPECT_LT(MaxChannelDifference(decoded.copy(0, 2, 60, 6), stripes.copy(0, 2, 60, 6)), 24);
    }
    // Our GIF decoder reads GIF files; the first frame is taken.
    const QByteArray fromGif = TCoverIntake::FromFile(Corpus(QStringLiteral("animated.gif")), true);
    EXPECT_EQ(TCoverIntake::Decode(fromGif).size(), QSize(12, 8));

    EXPECT_THROW(TCoverIntake::FromFile(folder.File(QStringLiteral("text.png")), false), EMovarixError);
    EXPECT_THROW(TCoverIntake::FromFile(folder.File(QStringLiteral("missing.jpg")), false), EMovarixError);
    EXPECT_THROW(TCoverIntake::FromImage(QImage(), false), EMovarixError);
    EXPECT_TRUE(IsJpeg(TCoverIntake::FromImage(stripes, false)));

    EXPECT_TRUE(TCoverIntake::IsPictureFileName(QStringLiteral("/x/Cover.JPG")));
    EXPECT_TRUE(TCoverIntake::IsPictureFileName(QStringLiteral("/x/cover.png")));
    EXPECT_FALSE(TCoverIntake::IsPictureFileName(QStringLiteral("/x/notes.txt")));
    EXPECT_FALSE(TCoverIntake::IsPictureFileName(QStringLiteral("/x/cover")));
}

TEST_F(CoverDropAndPasteTest, PasteFromTheClipboardAsksBeforeOverwriting) {
    Add(QStringLiteral("Eins"));
    QAction* item = commands->BildAusZwischenablage1();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Bild aus Zwischenablage einfügen"));
    EXPECT_TRUE(item->isEnabled());

    // No image on the clipboard: said so, nothing stored.
    QGuiApplication::clipboard()->setText(QStringLiteral("nur Text"));
    item->trigger();
    EXPECT_EQ(ui.Messages().back(), QStringLiteral("Die Zwischenablage enthält kein Bild !"));
    EXPECT_TRUE(Stored().isEmpty());

    // JPEG wanted: the clipboard's image as a JPEG, shown in the panel, and
    // the picture commands enabled.
    QGuiApplication::clipboard()->setImage(Stripes(80, 120));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    item->trigger();
    ASSERT_TRUE(IsJpeg(Stored()));
    EXPECT_EQ(TCoverIntake::Decode(Stored()).size(), QSize(80, 120));
    EXPECT_TRUE(commands->ShowItem()->isEnabled());
    EXPECT_EQ(commands->Image(0).Picture().FullWidth(), 80);
    EXPECT_TRUE(picturePath.isEmpty()); // a paste has no folder

    // Overwriting asks the read-in's question; No keeps the picture.
    const QByteArray first = Stored();
    bmp = true;
    QGuiApplication::clipboard()->setImage(Stripes(30, 20));
    ui.calls.clear();
    ui.answers.push_back(false);
    item->trigger();
    EXPECT_EQ(ui.calls.value(0),
              QStringLiteral("confirm: Achtung, dieser Datensatz enthält schon ein Bild, jetzt überschreiben ?"));
    EXPECT_EQ(Stored(), first);
    ui.answers.push_back(true);
    item->trigger();
    EXPECT_FALSE(IsJpeg(Stored()));
    EXPECT_EQ(QImage::fromData(Stored(), "BMP").size(), QSize(30, 20));

    // Ctrl+V on the picture panel does the same.
    Add(QStringLiteral("Zwei"));
    EXPECT_TRUE(Stored().isEmpty());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TZebImage& film = commands->Image(0);
    film.setFocus();
    QTest::keyClick(&film, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QImage::fromData(Stored(), "BMP").size(), QSize(30, 20));
}

TEST_F(CoverDropAndPasteTest, DroppedFilesAndImagesBecomeTheCover) {
    Add(QStringLiteral("Eins"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString png = folder.File(QStringLiteral("Bilder/cover.png"));
    QDir().mkpath(folder.File(QStringLiteral("Bilder")));
    WriteFile(png, Saved(Stripes(50, 70), "PNG"));

    // A PNG file dropped on the panel: stored as JPEG, "PicturePath" follows.
    DropOn(commands->Panel(0), FileDrag(png));
    ASSERT_TRUE(IsJpeg(Stored()));
    EXPECT_EQ(TCoverIntake::Decode(Stored()).size(), QSize(50, 70));
    EXPECT_EQ(picturePath, folder.File(QStringLiteral("Bilder")));
    EXPECT_EQ(commands->Image(0).Picture().FullHeight(), 70);

    // A drag without a picture is refused at the door.
    auto text = std::make_unique<QMimeData>();
    text->setText(QStringLiteral("Titel"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, text.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(commands->Panel(0), &enter);
    EXPECT_FALSE(enter.isAccepted());

    // A file that only looks like a picture: the read-in's message, and the
    // record keeps its cover.
    const QByteArray before = Stored();
    const QString fake = folder.File(QStringLiteral("fake.jpg"));
    WriteFile(fake, "kein Bild");
    ui.answers.push_back(true);
    ui.calls.clear();
    std::unique_ptr<QMimeData> fakeDrag(FileDrag(fake));
    DropOn(commands->Panel(0), fakeDrag.get());
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("error:  | Fehler beim Speichern des Bildes (") + fake +
                                  QStringLiteral(") !")))
        << ui.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Stored(), before);

    // Image data dragged out of another program.
    Add(QStringLiteral("Zwei"));
    auto image = std::make_unique<QMimeData>();
    image->setImageData(Stripes(64, 32));
    DropOn(commands->Panel(0), image.get());
    EXPECT_EQ(TCoverIntake::Decode(Stored()).size(), QSize(64, 32));
}

TEST_F(CoverDropAndPasteTest, ViewerTogglesFitAndKeepsTheZoomFromRecordToRecord) {
    for (int i = 0; i < 3; ++i) {
        Add(QStringLiteral("Platte %1").arg(i));
        // Pictures larger than the viewer, so that fit and 1:1 differ.
        Table().Edit();
        Table().FieldByName(QStringLiteral("Picture")).SetAsBytes(TJpegCodec::Encode(Stripes(1600 + 200 * i, 1200)));
        Table().Post();
    }
    Table().First();
    std::vector<std::pair<int, bool>> seen; // zoom, fitted at each step
    const QString dropped = folder.File(QStringLiteral("drop.png"));
    WriteFile(dropped, Saved(Stripes(40, 30), "PNG"));
    QObject::connect(commands, &TPictureCommands::ViewerShown, [&](QWidget* widget) {
        auto* viewer = qobject_cast<TFormPicView*>(widget);
        ASSERT_NE(viewer, nullptr);
        viewer->resize(400, 300);
        TZebImage& image = viewer->ZebImage1();
        EXPECT_TRUE(image.Fitted());
        // Double-click: 1:1, again: fit; the viewer stays open.
        QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_EQ(image.Zoom(), 100);
        EXPECT_FALSE(image.Fitted());
        QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_TRUE(image.Fitted());
        EXPECT_TRUE(viewer->isVisible());

        // Page Down: the next record, still fitted; at 1:1 the next one
        // stays at 1:1, and so does a zoom of the user's.
        QTest::keyClick(viewer, Qt::Key_PageDown);
        EXPECT_EQ(Table().FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Platte 1"));
        EXPECT_EQ(image.PicW(), 1800);
        seen.emplace_back(image.Zoom(), image.Fitted());
        QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::keyClick(viewer, Qt::Key_PageDown);
        EXPECT_EQ(image.PicW(), 2000);
        seen.emplace_back(image.Zoom(), image.Fitted());
        QTest::keyClick(&image, '+');
        QTest::keyClick(viewer, Qt::Key_PageUp);
        EXPECT_EQ(image.PicW(), 1800);
        seen.emplace_back(image.Zoom(), image.Fitted());
        // At the last record Page Down changes nothing.
        QTest::keyClick(viewer, Qt::Key_PageDown);
        QTest::keyClick(viewer, Qt::Key_PageDown);
        EXPECT_EQ(image.PicW(), 2000);

        // A picture dropped on the viewer becomes this record's cover and
        // is shown at once.
        ui.answers.push_back(true);
        std::unique_ptr<QMimeData> drag(FileDrag(dropped));
        DropOn(viewer, drag.get());
        EXPECT_EQ(image.PicW(), 40);
        // And so does one pasted there.
        QGuiApplication::clipboard()->setImage(Stripes(44, 33));
        ui.answers.push_back(true);
        viewer->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(&image, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(image.PicW(), 44);
        viewer->Schliessen1()->trigger();
    });
    commands->ShowItem()->setEnabled(true);
    commands->zebShowPic();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].second);
    EXPECT_EQ(seen[1], std::make_pair(100, false));
    EXPECT_EQ(seen[2], std::make_pair(105, false));
    EXPECT_EQ(Table().FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Platte 2"));
    EXPECT_EQ(TCoverIntake::Decode(Stored()).size(), QSize(44, 33));
}

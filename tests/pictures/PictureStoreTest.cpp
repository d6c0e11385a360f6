// Cover pictures in a real catalogue: read in and write out byte for byte,
// clearing in edit and insert state, recognition by the JPEG reader first,
// the refused read-in, the dialog filters and "PicturePath", and the
// conversion pass in both directions.

#include "FilmCatalogueTest.h"

#include "platform/ZebINI.h"
#include "catalogue/CatalogueSession.h"
#include "pictures/Picture.h"
#include "pictures/PictureConverter.h"
#include "pictures/PictureStore.h"
#include "platform/MovarixError.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <memory>

namespace {

class PictureStoreTest : public FilmCatalogueTest {};

} // namespace

TEST_F(PictureStoreTest, ReadInWriteOutAndClearKeepTheBytes) {
    Add(QStringLiteral("Eins"));
    TPictureStore store(Table(), folder.Path());
    EXPECT_FALSE(store.HasPicture());
    // Whatever the file holds is stored unchanged: a JPEG while the setting
    // says BMP, even a text file.
    for (const char* file : {"cover.jpg", "bad/text.jpg", "baseline.jpg"}) {
        store.ReadIn(Corpus(QLatin1String(file)));
        EXPECT_EQ(Stored(), ReadAll(Corpus(QLatin1String(file)))) << file;
        EXPECT_TRUE(store.HasPicture());
        EXPECT_EQ(Table().State(), TAdsTable::TState::Browse);
    }
    store.WriteOut(folder.File(QStringLiteral("out.jpg")));
    EXPECT_EQ(ReadAll(folder.File(QStringLiteral("out.jpg"))), ReadAll(Corpus(QStringLiteral("baseline.jpg"))));

    // A missing file: the program's message, the record keeps its picture.
    const QString missing = folder.File(QStringLiteral("nicht-da.bmp"));
    try {
        store.ReadIn(missing);
        ADD_FAILURE() << "a missing file is read in";
    } catch (const EMovarixError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Fehler beim Speichern des Bildes (") + missing + QStringLiteral(") !"));
    }
    EXPECT_EQ(Stored(), ReadAll(Corpus(QStringLiteral("baseline.jpg"))));

    store.Clear();
    EXPECT_FALSE(store.HasPicture());
    EXPECT_EQ(Table().State(), TAdsTable::TState::Browse);
    Table().Refresh();
    EXPECT_FALSE(store.HasPicture());
    // Nothing to write: no file appears.
    store.WriteOut(folder.File(QStringLiteral("none.jpg")));
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("none.jpg"))));

    // A record being inserted keeps its pending insert when cleared.
    Table().Insert();
    Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Zwei"));
    store.Clear();
    EXPECT_EQ(Table().State(), TAdsTable::TState::Insert);
    Table().Post();
    // Reading in while inserting posts the insert first.
    Table().Insert();
    Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Drei"));
    store.ReadIn(Corpus(QStringLiteral("cover.jpg")));
    EXPECT_EQ(Table().FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Drei"));
    EXPECT_EQ(Stored(), ReadAll(Corpus(QStringLiteral("cover.jpg"))));
    EXPECT_EQ(Table().RecordCount(), 3);
}

TEST_F(PictureStoreTest, RecognitionTriesTheJpegReaderFirst) {
    Add(QStringLiteral("Eins"));
    TPictureStore store(Table(), folder.Path());
    TPicture picture;
    store.ReadIn(Corpus(QStringLiteral("cover.jpg")));
    EXPECT_TRUE(store.LoadInto(picture));
    EXPECT_EQ(picture.Kind(), TPicture::TKind::Jpeg);
    EXPECT_EQ(ReadAll(folder.File(QStringLiteral("image.jpg"))), ReadAll(Corpus(QStringLiteral("cover.jpg"))));

    QImage(7, 5, QImage::Format_RGB32).save(folder.File(QStringLiteral("seven.bmp")), "BMP");
    store.ReadIn(folder.File(QStringLiteral("seven.bmp")));
    EXPECT_FALSE(store.LoadInto(picture));
    EXPECT_EQ(picture.Kind(), TPicture::TKind::Bitmap);
    EXPECT_EQ(picture.Width(), 7);
    // The BMP went through "image.jpg" too: no signature was looked at.
    EXPECT_EQ(ReadAll(folder.File(QStringLiteral("image.jpg"))), ReadAll(folder.File(QStringLiteral("seven.bmp"))));

    store.ReadIn(Corpus(QStringLiteral("bad/text.jpg")));
    try {
        store.LoadInto(picture);
        ADD_FAILURE() << "text decodes";
    } catch (const EMovarixError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Bitmap image is not valid"));
    }
    EXPECT_TRUE(picture.IsEmpty());
}

TEST(PictureStoreRules, FiltersAndPicturePath) {
    EXPECT_EQ(TPictureStore::ReadInFilter(true), QStringLiteral("BMP Bilddatei (*.BMP)|*.BMP"));
    EXPECT_EQ(TPictureStore::ReadInFilter(false), QStringLiteral("JPEG Bilddatei (*.JPG)|*.JPG"));
    EXPECT_EQ(TPictureStore::WriteOutFilter(true), QStringLiteral("JPEG Bilddatei (*.JPG)|*.JPG"));
    EXPECT_EQ(TPictureStore::WriteOutFilter(false), QStringLiteral("BMP Bilddatei (*.BMP)|*.BMP"));
    EXPECT_EQ(TPictureStore::DialogFilter(TPictureStore::ReadInFilter(true)),
              QStringLiteral("BMP Bilddatei (*.BMP *.bmp)"));
    EXPECT_EQ(TPictureStore::FilterExtension(TPictureStore::WriteOutFilter(true)), QStringLiteral("jpg"));
    EXPECT_EQ(TPictureStore::PicturePathOf(QStringLiteral("/home/anna/Bilder/Cover/a.jpg")),
              QStringLiteral("/home/anna/Bilder/Cover"));
    EXPECT_EQ(TPictureStore::PicturePathOf(QStringLiteral("/a.jpg")), QStringLiteral("/"));
}

TEST_F(PictureStoreTest, ConversionBothWaysSkipsWhatNoReaderDecodes) {
    TPictureStore store(Table(), folder.Path());
    QImage(9, 6, QImage::Format_RGB32).save(folder.File(QStringLiteral("nine.bmp")), "BMP");
    const struct {
        const char* title;
        QString file;
    } records[] = {{"Jpeg", Corpus(QStringLiteral("cover.jpg"))},
                   {"Ohne", QString()},
                   {"Bitmap", folder.File(QStringLiteral("nine.bmp"))},
                   {"Kaputt", Corpus(QStringLiteral("bad/text.jpg"))}};
    for (const auto& r : records) {
        Add(QString::fromLatin1(r.title));
        if (!r.file.isEmpty())
            store.ReadIn(r.file);
    }
    const QString index = Table().IndexName();
    TPictureConverter converter(Table(), folder.Path());
    std::vector<std::pair<int, int>> progress;
    auto result = converter.Run(true, [&](int visited, int converted, int count) {
        EXPECT_EQ(count, 4);
        progress.emplace_back(visited, converted);
    });
    EXPECT_EQ(result.visited, 4);
    EXPECT_EQ(result.converted, 1); // the JPEG
    EXPECT_EQ(result.skipped, 1);   // the text
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(Table().IndexName(), index);
    EXPECT_FALSE(Table().ControlsDisabled());
    auto pictureOf = [&](const char* title) {
        for (Table().First(); !Table().Eof(); Table().Next())
            if (Table().FieldByName(QStringLiteral("Title")).AsString() == QLatin1String(title))
                return Stored();
        return QByteArray();
    };
    const QImage converted = QImage::fromData(pictureOf("Jpeg"), "BMP");
    EXPECT_EQ(converted.size(), QSize(400, 300));
    EXPECT_LE(MaxChannelDifference(converted, TJpegCodec::Decode(ReadAll(Corpus(QStringLiteral("cover.jpg"))))), 0);
    EXPECT_EQ(pictureOf("Kaputt"), ReadAll(Corpus(QStringLiteral("bad/text.jpg"))));

    // Everything is BMP now: a second pass converts nothing.
    EXPECT_EQ(converter.Run(true).converted, 0);

    // To JPEG: both bitmaps become baseline JPEGs of their size.
    result = converter.Run(false);
    EXPECT_EQ(result.converted, 2);
    EXPECT_TRUE(result.lastWasJpeg == false); // the last picture seen was the broken one
    EXPECT_EQ(TJpegCodec::ReadHeader(pictureOf("Bitmap")).width, 9);
    EXPECT_EQ(TJpegCodec::ReadHeader(pictureOf("Jpeg")).width, 400);
    EXPECT_EQ(pictureOf("Ohne"), QByteArray());
}

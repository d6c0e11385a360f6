// The cover column of the list grids: covers decoded small on the cache's
// worker and kept per record (bounded), a changed picture read again, and
// the grid's rows' header that shows them and goes away again.

#include "FilmCatalogueTest.h"

#include "catalogue/CatalogueSession.h"
#include "catalogue/GridModel.h"
#include "pictures/CoverCache.h"
#include "pictures/JpegCodec.h"
#include "pictures/ui/CoverHeader.h"
#include "pictures/ui/PictureCommands.h"
#include "platform/ZebINI.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

QImage Plain(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray Bmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 30 && std::abs(qGreen(a) - qGreen(b)) < 30 &&
           std::abs(qBlue(a) - qBlue(b)) < 30;
}

const QRgb kColours[] = {qRgb(220, 20, 20), qRgb(20, 200, 20), qRgb(20, 20, 220)};

class CoverColumnTest : public FilmCatalogueTest {
protected:
    // Records 1..count; every fourth has no picture, every fifth a BMP,
    // the rest JPEGs of 400 × 600 in one of three colours.
    void AddRecords(int count) {
        for (int i = 1; i <= count; ++i) {
            Table().Insert();
            Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Titel %1").arg(i));
            if (i % 4 != 0) {
                const QImage picture = Plain(400, 600, kColours[i % 3]);
                Table().FieldByName(QStringLiteral("Picture"))
                    .SetAsBytes(i % 5 == 0 ? Bmp(picture) : TJpegCodec::Encode(picture));
            }
            Table().Post();
        }
    }

    QImage WaitForCover(TCoverCache& cache, qint64 recno) {
        cache.Cover(recno);
        EXPECT_TRUE(QTest::qWaitFor([&] { return cache.Knows(recno); }, 10000)) << recno;
        return cache.Cover(recno);
    }
};

} // namespace

TEST(CoverCacheTest, CoversAreSmallAndKeepTheirShape) {
    EnsureApplication();
    const QSize box(36, 48);
    struct TCase {
        QSize picture;
        bool jpeg;
        QSize cover;
    };
    const TCase cases[] = {
        {{2000, 3000}, true, {32, 48}},   // 1/8 gives 250 × 375, scaled into the box
        {{160, 240}, true, {32, 48}},     // decoded at 1/4 (40 × 60), which still fills the box
        {{24, 30}, true, {24, 30}},       // smaller than the box: full size, not enlarged
        {{300, 100}, false, {36, 12}},    // a wide bitmap
        {{30, 40}, false, {30, 40}},      // small enough as it is
    };
    for (const TCase& c : cases) {
        const QImage picture = Plain(c.picture.width(), c.picture.height(), kColours[0]);
        const QImage cover =
            TCoverCache::MakeCover(c.jpeg ? TJpegCodec::Encode(picture) : Bmp(picture), box);
        EXPECT_EQ(cover.size(), c.cover) << c.picture.width() << "x" << c.picture.height();
        EXPECT_TRUE(Near(cover.pixel(cover.width() / 2, cover.height() / 2), kColours[0]));
    }
    EXPECT_TRUE(TCoverCache::MakeCover("kein Bild", box).isNull());
}

TEST_F(CoverColumnTest, CoversArriveAreKeptBoundedAndFollowChanges) {
    AddRecords(120);
    const std::vector<qint64> recnos = Table().ViewRecNos();
    ASSERT_EQ(recnos.size(), 120u);
    TCoverCache cache(Table(), QSize(36, 48), 40);
    QSignalSpy ready(&cache, &TCoverCache::CoverReady);

    // Asked for, a cover is not there at once; it arrives and is announced.
    EXPECT_TRUE(cache.Cover(recnos[0]).isNull());
    const QImage first = WaitForCover(cache, recnos[0]);
    EXPECT_EQ(first.size(), QSize(32, 48));
    EXPECT_TRUE(Near(first.pixel(16, 24), kColours[1]));
    EXPECT_EQ(ready.count(), 1);
    // No picture: known at once, a null cover, nothing to announce.
    EXPECT_TRUE(cache.Cover(recnos[3]).isNull());
    EXPECT_TRUE(cache.Knows(recnos[3]));
    // A bitmap is read whole.
    EXPECT_TRUE(Near(WaitForCover(cache, recnos[4]).pixel(10, 10), kColours[5 % 3]));

    // All at once, as a fast scroll asks: the newest are decoded; what gave
    // way is asked for again when it shows again. The cache stays bounded.
    for (qint64 recno : recnos)
        cache.Cover(recno);
    for (size_t i = recnos.size() - 10; i < recnos.size(); ++i)
        WaitForCover(cache, recnos[i]);
    EXPECT_LE(cache.Count(), cache.Capacity());
    for (size_t i = 0; i < 30; ++i)
        WaitForCover(cache, recnos[i]);
    EXPECT_LE(cache.Count(), 40);

    // A new picture in the current record: its cover is read again, and
    // whoever shows it hears so.
    ASSERT_TRUE(Table().GotoRecNo(recnos[0]));
    QSignalSpy changedSignal(&cache, &TCoverCache::CoverChanged);
    Table().Edit();
    Table().FieldByName(QStringLiteral("Picture")).SetAsBytes(TJpegCodec::Encode(Plain(600, 400, kColours[2])));
    Table().Post();
    EXPECT_FALSE(cache.Knows(recnos[0]));
    ASSERT_GE(changedSignal.count(), 1);
    EXPECT_EQ(changedSignal.front().front().toLongLong(), recnos[0]);
    const QImage changed = WaitForCover(cache, recnos[0]);
    EXPECT_EQ(changed.size(), QSize(36, 24));
    EXPECT_TRUE(Near(changed.pixel(18, 12), kColours[2]));
    // Moving on to another record forgets nothing.
    WaitForCover(cache, recnos[1]);
    ASSERT_TRUE(Table().GotoRecNo(recnos[1]));
    EXPECT_TRUE(cache.Knows(recnos[0]));
    EXPECT_TRUE(cache.Knows(recnos[1]));
    // A rebuilt view may number other records: everything is read again.
    Table().Refresh();
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_FALSE(cache.Knows(recnos[1]));
}

TEST_F(CoverColumnTest, GridShowsCoversInItsRowsHeader) {
    AddRecords(12);
    TGridModel model(Table());
    model.SetColumns({TColumnDef{QStringLiteral("Title"), 20, QStringLiteral("Titel"), QString()}});
    QTableView grid;
    grid.setModel(&model);
    grid.verticalHeader()->setDefaultSectionSize(21);
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    TCoverCache cache(Table(), QSize(36, 48));
    TCoverHeader::Show(&grid, &cache, [&model](int row) { return model.RecNoAt(row); });
    ASSERT_TRUE(TCoverHeader::Shown(&grid));
    EXPECT_EQ(grid.verticalHeader()->width(), 40);
    EXPECT_EQ(grid.rowHeight(0), 52);

    // The header paints the covers on screen once they have arrived.
    grid.grab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.Knows(model.RecNoAt(0)) && cache.Knows(model.RecNoAt(1)); }, 10000));
    const QImage shot = grid.grab().toImage();
    const QPoint header = grid.verticalHeader()->mapTo(&grid, QPoint(20, 26));
    EXPECT_TRUE(Near(shot.pixel(header), kColours[1])) << Qt::hex << shot.pixel(header);
    const QPoint second = grid.verticalHeader()->mapTo(&grid, QPoint(20, 52 + 26));
    EXPECT_TRUE(Near(shot.pixel(second), kColours[2]));

    // Off again: the plain header with the grid's row height.
    TCoverHeader::Show(&grid, nullptr, nullptr);
    EXPECT_FALSE(TCoverHeader::Shown(&grid));
    EXPECT_EQ(grid.rowHeight(0), 21);
}

TEST_F(CoverColumnTest, SettingSwitchesTheColumnOnTheGrids) {
    AddRecords(3);
    TGridModel model(Table());
    QWidget window;
    auto* grid = new QTableView(&window);
    grid->setModel(&model);
    bool on = false;
    TPictureCommands::TSettings pictureSettings;
    pictureSettings.bmp = [] { return true; };
    pictureSettings.loadDirectly = [] { return false; };
    pictureSettings.picturePath = [] { return QString(); };
    pictureSettings.setPicturePath = [](const QString&) {};
    pictureSettings.coverColumn = [&on] { return on; };
    auto commands = std::make_unique<TPictureCommands>(&window, Table(), ui, folder.Path(), pictureSettings);
    commands->AddGrid(grid, [&model](int row) { return model.RecNoAt(row); });

    // Off by default: no column, and nothing is decoded.
    commands->BildAnzeigeInit();
    EXPECT_FALSE(TCoverHeader::Shown(grid));
    EXPECT_EQ(commands->Covers(), nullptr);
    on = true;
    commands->BildAnzeigeInit();
    EXPECT_TRUE(TCoverHeader::Shown(grid));
    ASSERT_NE(commands->Covers(), nullptr);
    on = false;
    commands->BildAnzeigeInit();
    EXPECT_FALSE(TCoverHeader::Shown(grid));
    // Gone with the commands, the column does not outlive its cache.
    on = true;
    commands->BildAnzeigeInit();
    commands.reset();
    EXPECT_FALSE(TCoverHeader::Shown(grid));
}

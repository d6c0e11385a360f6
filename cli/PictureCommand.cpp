// Cover pictures from the command line: read in, write out, clear, describe,
// convert all of them, and render what the picture control shows; and the
// frames of a GIF file.

#include "CliArgs.h"
#include "CliCommand.h"
#include "CliSession.h"
#include "platform/MainSettings.h"

#include "pictures/GIFImage.h"
#include "pictures/GifException.h"
#include "pictures/Picture.h"
#include "pictures/PictureConverter.h"
#include "pictures/PictureStore.h"
#include "pictures/PictureView.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// Callers take their options first, so the single word left over is the file name. No word or more
// than one is a usage error.
QString OnlyFile(const TCliArgs& args) {
    const QStringList rest = args.Rest();
    if (rest.size() != 1)
        throw EUsage(QStringLiteral("expected one file name"));
    return rest.front();
}

// Whether the picture readers (JPEG first, then the bitmap reader) decode
// the bytes.
bool Decodable(const QByteArray& bytes) {
    // A picture used only for the test. Nothing from it is stored.
    TPicture probe;
    try {
        // Image() is also called, so a failure that appears only when the image is produced also
        // counts as not JPEG.
        probe.LoadJpeg(bytes);
        probe.Image();
        return true;
    } catch (const EMovarixError&) {
    }
    // The bitmap reader runs only after the JPEG attempt threw EMovarixError. Exceptions of other
    // types pass through.
    try {
        probe.LoadBitmap(bytes);
        return true;
    } catch (const EMovarixError&) {
        return false;
    }
}

// "640x480" and "640X480" both give 640 by 480, since the text is lowered first. "640x" fails
// because the empty second part is not a number. "1x2x3" fails because it has three parts. Each
// side must lie between 1 and 16384.
QSize ParseSize(const QString& text) {
    const QStringList parts = text.toLower().split(QLatin1Char('x'));
    bool okW = false, okH = false;
    // With other than two parts, okW and okH stay false and the check below fails.
    const int width = parts.size() == 2 ? parts[0].toInt(&okW) : 0;
    const int height = parts.size() == 2 ? parts[1].toInt(&okH) : 0;
    if (!okW || !okH || width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw EUsage(QStringLiteral("--size must be WxH, each 1 to 16384"));
    return QSize(width, height);
}

// The file is tested before the session opens and before the record is located, so a file that
// cannot be read or decoded leaves the record's picture as it is. ReadIn then reads the file
// again.
int Set(TCliContext& context, TCliArgs& args) {
    const QString ftsNo = args.Require(QStringLiteral("--ftsno"));
    const QString file = OnlyFile(args);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw EMovarixError(QStringLiteral("Cannot read %1: %2").arg(file, in.errorString()));
    if (!Decodable(in.readAll()))
        throw EMovarixError(QStringLiteral("%1 is neither a JPEG nor a BMP picture; the record keeps its picture")
                                .arg(file));
    TCliSession cli(context, true);
    // The store is built on the record located here.
    LocateRecord(cli.Table(), ftsNo);
    TPictureStore(cli.Table(), context.folders.ProgramFolder()).ReadIn(file);
    return 0;
}

int Get(TCliContext& context, TCliArgs& args) {
    const QString ftsNo = args.Require(QStringLiteral("--ftsno"));
    const QString file = OnlyFile(args);
    TCliSession cli(context, false);
    LocateRecord(cli.Table(), ftsNo);
    const TPictureStore store(cli.Table(), context.folders.ProgramFolder());
    // Without a picture, nothing is written and the command fails.
    if (!store.HasPicture())
        throw EMovarixError(QStringLiteral("Record %1 has no picture").arg(ftsNo));
    store.WriteOut(file);
    return 0;
}

int Clear(TCliContext& context, TCliArgs& args) {
    const QString ftsNo = args.Require(QStringLiteral("--ftsno"));
    // Clear takes no file name, so any word left over is a usage error.
    if (!args.Rest().isEmpty())
        throw EUsage(QStringLiteral("unexpected ") + args.Rest().front());
    TCliSession cli(context, true);
    LocateRecord(cli.Table(), ftsNo);
    TPictureStore(cli.Table(), context.folders.ProgramFolder()).Clear();
    return 0;
}

// Prints one tab-separated line of kind, width, height and stored byte count. A record without a
// picture prints nothing and exits with 0.
int Info(TCliContext& context, TCliArgs& args) {
    const QString ftsNo = args.Require(QStringLiteral("--ftsno"));
    TCliSession cli(context, false);
    LocateRecord(cli.Table(), ftsNo);
    const TPictureStore store(cli.Table(), context.folders.ProgramFolder());
    if (!store.HasPicture())
        return 0;
    const qsizetype size = store.Bytes().size();
    TPicture picture;
    try {
        // LoadInto returns true for a JPEG and false for a bitmap.
        const bool jpeg = store.LoadInto(picture);
        PrintLine(QStringLiteral("%1\t%2\t%3\t%4")
                      .arg(jpeg ? QStringLiteral("jpeg") : QStringLiteral("bmp"))
                      .arg(picture.Width())
                      .arg(picture.Height())
                      .arg(size));
    } catch (const EMovarixError&) {
        // Stored bytes that cannot be decoded still report their size, with 0 for width and
        // height.
        PrintLine(QStringLiteral("unknown\t0\t0\t%1").arg(size));
    }
    return 0;
}

int Convert(TCliContext& context, TCliArgs& args) {
    // Lowered first, so "BMP" and "Jpg" are accepted, but "jpeg" is not.
    const QString to = args.Require(QStringLiteral("--to")).toLower();
    if (to != QLatin1String("bmp") && to != QLatin1String("jpg"))
        throw EUsage(QStringLiteral("--to must be bmp or jpg"));
    TCliSession cli(context, true);
    const bool wantBmp = to == QLatin1String("bmp");
    // The conversion follows the picture format setting, as in the window.
    TMainSettings(cli.settings).SetPicturesAsBmp(wantBmp);
    TPictureConverter converter(cli.Table(), context.folders.ProgramFolder());
    // Progress goes to the error stream as visited/count followed by the converted count, for
    // example "10/250\t4". The final converted count goes to standard output.
    const TPictureConverter::TResult result = converter.Run(wantBmp, [](int visited, int converted, int count) {
        PrintError(QStringLiteral("%1/%2\t%3").arg(visited).arg(count).arg(converted));
    });
    if (result.skipped > 0)
        PrintError(QStringLiteral("%1 pictures could not be decoded and were left as they are").arg(result.skipped));
    PrintLine(QString::number(result.converted));
    return 0;
}

// Zoom 0 or less keeps the stretched fit. A positive zoom is applied after SetStretch. A record
// without a picture still renders the view with an empty picture.
int Render(TCliContext& context, TCliArgs& args) {
    const QString ftsNo = args.Require(QStringLiteral("--ftsno"));
    const QSize size = ParseSize(args.Require(QStringLiteral("--size")));
    bool ok = false;
    const int zoom = args.Require(QStringLiteral("--zoom")).toInt(&ok);
    if (!ok)
        throw EUsage(QStringLiteral("--zoom needs a number (0 or less: fit)"));
    const QString out = OnlyFile(args);
    TCliSession cli(context, false);
    LocateRecord(cli.Table(), ftsNo);
    const TPictureStore store(cli.Table(), context.folders.ProgramFolder());
    TPicture picture;
    TPictureView view(picture);
    view.SetShowThumb(true);
    if (store.HasPicture()) {
        store.LoadInto(picture);
        view.PictureChanged(size);
    }
    view.SetStretch(true, size);
    if (zoom > 0)
        view.SetZoom(zoom, size);
    // A second image of the same size, passed to Paint as its background buffer.
    QImage back(size, QImage::Format_RGB32);
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        view.Paint(painter, size, back, 0);
    }
    // Always written as PNG, whatever the extension of out.
    if (!image.save(out, "PNG"))
        throw EMovarixError(QStringLiteral("Cannot write %1").arg(out));
    return 0;
}

} // namespace

// The first word selects the subcommand, and only the words after it are parsed as its options.
int CmdPicture(TCliContext& context) {
    if (context.args.isEmpty())
        throw EUsage(QStringLiteral("picture needs a subcommand"));
    const QString sub = context.args.front();
    TCliArgs args(context.args.mid(1));
    if (sub == QLatin1String("set"))
        return Set(context, args);
    if (sub == QLatin1String("get"))
        return Get(context, args);
    if (sub == QLatin1String("clear"))
        return Clear(context, args);
    if (sub == QLatin1String("info"))
        return Info(context, args);
    if (sub == QLatin1String("convert"))
        return Convert(context, args);
    if (sub == QLatin1String("render"))
        return Render(context, args);
    throw EUsage(QStringLiteral("unknown picture subcommand ") + sub);
}

// Prints a header line of frame count, width and height, then one line per frame with its 1-based
// number, rectangle and delay, then the comment when there is one.
int CmdGifInfo(TCliContext& context) {
    TCliArgs args(context.args);
    const QString file = OnlyFile(args);
    TGIFImage gif;
    gif.LoadFromFile(file);
    gif.Decode();
    gif.StopAnimation();
    const auto& frames = gif.Frames();
    PrintLine(QStringLiteral("%1\t%2\t%3").arg(frames.size()).arg(gif.Width()).arg(gif.Height()));
    for (size_t i = 0; i < frames.size(); ++i) {
        // FrameRects is read with the same 0-based index as Frames, while FrameDelay takes the
        // 1-based frame number.
        const QRect& rect = gif.FrameRects()[i];
        PrintLine(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                      .arg(i + 1)
                      .arg(rect.left())
                      .arg(rect.top())
                      .arg(rect.width())
                      .arg(rect.height())
                      .arg(gif.FrameDelay(int(i + 1))));
    }
    if (!gif.Comment().isEmpty())
        PrintLine(gif.Comment());
    return 0;
}

/*
 * Draws the program's icon in code and also carries the same picture as SVG text. PaintDisc paints
 * on a 64 × 64 grid that Paint scales to any square size. Icon gathers the desktop sizes, and
 * TrayStrip lays four 16-pixel tray pictures side by side for TrayPicture to cut out.
 * InstallForDesktop writes a PNG of each size and the SVG into a hicolor theme folder. The painted
 * and SVG drawings are separate descriptions of one picture.
 */
#include "app/ui/AppIcon.h"

#include "platform/MovarixError.h"
#include "platform/TextFile.h"
#include "platform/Translate.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// The sector paths equal Sector(-60, -25) and Sector(150, 185): for example, Polar(13, -60) is
// (38.50, 20.74) and Polar(29, -60) is (46.50, 6.89).
const char kSvg[] = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <title>Movarix</title>
  <defs>
    <radialGradient id="disc" cx="0.4" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#ffffff"/>
      <stop offset="0.55" stop-color="#c9d2de"/>
      <stop offset="1" stop-color="#7d8898"/>
    </radialGradient>
  </defs>
  <path d="M32 2A30 30 0 1 0 32 62A30 30 0 1 0 32 2ZM32 27A5 5 0 1 1 32 37A5 5 0 1 1 32 27Z" fill="url(#disc)" fill-rule="evenodd" stroke="#3c4657" stroke-width="1.5"/>
  <path d="M38.50 20.74 L46.50 6.89 A29 29 0 0 1 58.28 19.74 L43.78 26.51 A13 13 0 0 0 38.50 20.74 Z" fill="#37c8e6" fill-opacity="0.5"/>
  <path d="M20.74 38.50 L6.89 46.50 A29 29 0 0 1 3.11 29.47 L19.05 30.87 A13 13 0 0 0 20.74 38.50 Z" fill="#e64fb4" fill-opacity="0.45"/>
  <circle cx="32" cy="32" r="11" fill="none" stroke="#6b7585" stroke-width="2"/>
  <rect x="4" y="43" width="56" height="15" rx="2" fill="#1d3f8f"/>
  <g fill="#ffffff"><rect x="7" y="45" width="4" height="2.5"/><rect x="7" y="54" width="4" height="2.5"/><rect x="14" y="45" width="4" height="2.5"/><rect x="14" y="54" width="4" height="2.5"/><rect x="21" y="45" width="4" height="2.5"/><rect x="21" y="54" width="4" height="2.5"/><rect x="28" y="45" width="4" height="2.5"/><rect x="28" y="54" width="4" height="2.5"/><rect x="35" y="45" width="4" height="2.5"/><rect x="35" y="54" width="4" height="2.5"/><rect x="42" y="45" width="4" height="2.5"/><rect x="42" y="54" width="4" height="2.5"/><rect x="49" y="45" width="4" height="2.5"/><rect x="49" y="54" width="4" height="2.5"/><rect x="56" y="45" width="4" height="2.5"/><rect x="56" y="54" width="4" height="2.5"/></g>
</svg>
)svg";

// Angles are in degrees; because y grows downward, positive angles turn clockwise from three
// o'clock around the centre (32, 32).
QPointF Polar(double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return QPointF(32 + radius * std::cos(a), 32 + radius * std::sin(a));
}

// A ring sector between two screen angles (clockwise, 0 at three o'clock).
QPainterPath Sector(double from, double to, double inner = 13, double outer = 29) {
    QPainterPath path(Polar(inner, from));
    path.lineTo(Polar(outer, from));
    // QPainterPath measures arc angles upward, with positive spans counter-clockwise, so the
    // screen angles are negated. The outer arc thus runs clockwise from `from` to `to`, and the
    // inner arc runs back.
    path.arcTo(QRectF(32 - outer, 32 - outer, 2 * outer, 2 * outer), -from, -(to - from));
    path.lineTo(Polar(inner, to));
    path.arcTo(QRectF(32 - inner, 32 - inner, 2 * inner, 2 * inner), -to, to - from);
    path.closeSubpath();
    return path;
}

// The drawing of movarix.svg on its 64 × 64 grid.
void PaintDisc(QPainter& painter) {
    QPainterPath disc;
    // Two circles under odd-even filling leave the 5-unit centre hole, as fill-rule evenodd does
    // in the SVG.
    disc.addEllipse(QPointF(32, 32), 30, 30);
    disc.addEllipse(QPointF(32, 32), 5, 5);
    disc.setFillRule(Qt::OddEvenFill);
    // The SVG's fractions of the 64-unit box give a centre of (25.6, 22.4) and a radius of 44.8.
    QRadialGradient sheen(QPointF(0.4 * 64, 0.35 * 64), 0.7 * 64);
    sheen.setColorAt(0, QColor(0xff, 0xff, 0xff));
    sheen.setColorAt(0.55, QColor(0xc9, 0xd2, 0xde));
    sheen.setColorAt(1, QColor(0x7d, 0x88, 0x98));
    painter.setPen(QPen(QColor(0x3c, 0x46, 0x57), 1.5));
    painter.setBrush(sheen);
    painter.drawPath(disc);
    // Clearing the pen leaves the sectors filled only, as the SVG gives them no stroke.
    painter.setPen(Qt::NoPen);
    QColor cyan(0x37, 0xc8, 0xe6);
    cyan.setAlphaF(0.5);
    painter.fillPath(Sector(-60, -25), cyan);
    QColor magenta(0xe6, 0x4f, 0xb4);
    magenta.setAlphaF(0.45);
    painter.fillPath(Sector(150, 185), magenta);
    painter.setPen(QPen(QColor(0x6b, 0x75, 0x85), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(32, 32), 11, 11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1d, 0x3f, 0x8f));
    painter.drawRoundedRect(QRectF(4, 43, 56, 15), 2, 2);
    painter.setBrush(Qt::white);
    // Eight columns at x = 7, 14, … 56, each with holes at y 45 and 54, match the sixteen rects of
    // the SVG.
    for (int k = 0; k < 8; ++k)
        for (double y : {45.0, 54.0})
            painter.drawRect(QRectF(7 + 7 * k, y, 4, 2.5));
}

} // namespace

QByteArray TAppIcon::Svg() {
    return QByteArray(kSvg);
}

QPixmap TAppIcon::Paint(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale maps the 64-unit grid to size pixels; size 16 gives a factor of 0.25.
    painter.scale(size / 64.0, size / 64.0);
    PaintDisc(painter);
    return pixmap;
}

QList<int> TAppIcon::DesktopSizes() {
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

QIcon TAppIcon::Icon() {
    QIcon icon;
    for (int size : DesktopSizes())
        icon.addPixmap(Paint(size));
    return icon;
}

QPixmap TAppIcon::TrayStrip() {
    QPixmap strip(64, 16);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    // 1: the program.
    painter.drawPixmap(0, 0, Paint(16));
    // 2: the web site, a globe.
    painter.translate(16, 0);
    painter.setPen(QPen(QColor(0x1d, 0x3f, 0x8f), 1.2));
    painter.setBrush(QColor(0xbf, 0xe3, 0xff));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(5, 1.5, 6, 13));
    painter.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    // 3: information.
    painter.translate(16, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1d, 0x6f, 0xd0));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(7, 3.5, 2.2, 2.2));
    painter.drawRect(QRectF(7, 7, 2.2, 6));
    // 4: end, a red stop sign with a cross.
    painter.translate(16, 0);
    painter.setBrush(QColor(0xc8, 0x25, 0x25));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    // The pen stays NoPen from the information cell until here, so the blue circle and the red
    // disc are unstroked.
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 5), QPointF(11, 11));
    painter.drawLine(QPointF(11, 5), QPointF(5, 11));
    return strip;
}

QIcon TAppIcon::TrayPicture(int cell) {
    if (cell < 1 || cell > 4)
        return QIcon();
    // Cells 1 to 4 map to x offsets 0, 16, 32 and 48, so cell 3 gives the information picture. Any
    // other cell yields a null icon. The whole strip is painted anew on each call.
    return QIcon(TrayStrip().copy((cell - 1) * 16, 0, 16, 16));
}

void TAppIcon::InstallForDesktop(const QString& iconsFolder) {
    const QString theme = QDir(iconsFolder).filePath(QStringLiteral("hicolor"));
    // The parent folder is created first, and a failure there throws EMovarixError with a
    // translated message; the write itself goes through TTextFile::WriteAtomically.
    auto write = [](const QString& path, const QByteArray& bytes) {
        if (!QDir().mkpath(QFileInfo(path).path()))
            throw EMovarixError(Tr("Das Verzeichnis %1 kann nicht erstellt werden").arg(QFileInfo(path).path()));
        TTextFile::WriteAtomically(path, bytes);
    };
    for (int size : DesktopSizes()) {
        QByteArray png;
        QBuffer buffer(&png);
        // The PNG is encoded into memory so that one atomic write serves both the bitmaps and the
        // SVG.
        buffer.open(QIODevice::WriteOnly);
        Paint(size).save(&buffer, "PNG");
        // For example, size 48 goes to <iconsFolder>/hicolor/48x48/apps/movarix.png.
        write(QStringLiteral("%1/%2x%2/apps/movarix.png").arg(theme).arg(size), png);
    }
    write(theme + QStringLiteral("/scalable/apps/movarix.svg"), Svg());
}

#pragma once
// The program's icon: a silver disc with a blue film strip. The window, the
// notification-area icon and the desktop entry show it. Its source is the
// SVG drawing resources/icons/movarix.svg, kept here word for word (Svg());
// the program paints the same shapes with QPainter for its own windows, so
// it needs no SVG renderer, and installs the drawing and its pictures in
// the hicolor sizes with the desktop entry.
//
// The tray menu's picture strip has four cells of 16 × 16 pixels: 1 the
// program (show the window), 2 the web site, 3 information, 4 end.

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>

class TAppIcon {
public:
    // The icon in every size the program shows it.
    static QIcon Icon();
    // The icon painted at size × size pixels.
    static QPixmap Paint(int size);
    // The SVG drawing, byte for byte as shipped.
    static QByteArray Svg();
    // The four-cell picture strip of the tray menu, and one cell of it (1 … 4).
    static QPixmap TrayStrip();
    static QIcon TrayPicture(int cell);
    // The sizes installed for the desktop (pixels).
    static QList<int> DesktopSizes();
    // Writes the icon into the hicolor theme under an icons folder
    // (…/icons/hicolor/48x48/apps/movarix.png, …/scalable/apps/movarix.svg).
    // Throws EMovarixError when a file cannot be written.
    static void InstallForDesktop(const QString& iconsFolder);
};

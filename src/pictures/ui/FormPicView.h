#pragma once
// TFormPicView: the picture viewer. A borderless, maximised window that is
// all picture: one TZebImage fitted to it, with a popup menu for 100 %,
// zoom in, zoom out, fit and close. A double-click on the picture switches
// between fit and 1:1; Escape or the menu closes the window. Page Down and
// Page Up (or the right and left arrows) ask for the next and the previous
// record; the owner shows its picture with ShowNext(), which keeps the zoom
// the user chose. The viewer exists only while it is shown.

#include <QDialog>

class QAction;
class QMenu;
class TZebImage;

class TFormPicView : public QDialog {
    Q_OBJECT

public:
    explicit TFormPicView(QWidget* parent = nullptr);

    TZebImage& ZebImage1() const { return *zebImage1_; }
    QMenu& PopupMenu1() const { return *popupMenu1_; }
    QAction* OriginalGroesse1() const { return originalGroesse1_; }
    QAction* ZoomIn1() const { return zoomIn1_; }
    QAction* ZoomOut1() const { return zoomOut1_; }
    QAction* Stretch1() const { return stretch1_; }
    QAction* Schliessen1() const { return schliessen1_; }

    // Double-click on the picture: fit when it is not fitted, else 1:1.
    void ToggleFit();
    // The picture was replaced by another record's: fitted when the last
    // one was fitted, else at the same zoom (centred, as a new picture).
    // `wasFitted` and `zoom` are what the viewer showed before.
    void KeepZoom(bool wasFitted, int zoom);

signals:
    // +1 for the next record, -1 for the previous one.
    void MoveRecord(int delta);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TZebImage* zebImage1_ = nullptr;
    QMenu* popupMenu1_ = nullptr;
    QAction* originalGroesse1_ = nullptr;
    QAction* zoomIn1_ = nullptr;
    QAction* zoomOut1_ = nullptr;
    QAction* stretch1_ = nullptr;
    QAction* schliessen1_ = nullptr;
};

#pragma once
// TFormPicView: the picture viewer. A borderless, maximised window that is
// all picture: one TZebImage fitted to it, with a popup menu for 100 %,
// zoom in, zoom out, fit and close. A double-click on the picture fits it
// and closes the window, and so does a double-click on the window itself.
// The viewer exists only while it is shown.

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

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TZebImage* zebImage1_ = nullptr;
    QMenu* popupMenu1_ = nullptr;
    QAction* originalGroesse1_ = nullptr;
    QAction* zoomIn1_ = nullptr;
    QAction* zoomOut1_ = nullptr;
    QAction* stretch1_ = nullptr;
    QAction* schliessen1_ = nullptr;
};

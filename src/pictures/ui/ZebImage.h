#pragma once
// TZebImage: the zoomable picture control. It shows a picture (bitmap, JPEG
// or GIF) at a zoom in percent or fitted to the control ("Stretch"), pans
// with the left mouse button, draws a selection with the right one (with
// the control's aspect ratio, outlined by moving ants) and zooms to it with
// a left click inside it; "+", "-", "/" and "*" zoom in, out, to 100 % and
// fit. While a mouse button is held the cursor stays within the control
// (unless the control covers the whole screen), so a pan or a selection
// cannot lose the mouse outside it. With IncrementalDisplay a JPEG shows
// slice by slice while it is decoded; Progress() reports every step. The geometry and painting live in TPictureView, shared with the
// command-line renderer; this class adds the mouse, keys, cursors, the
// selection timer and the back buffer.

#include "pictures/Picture.h"
#include "pictures/PictureView.h"

#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QWidget>

class QMenu;
class QTimer;
class TPictureStore;

class TZebImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString About_ZebTools READ About_ZebTools)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool ShowThumb READ ShowThumb WRITE SetShowThumb)
    Q_PROPERTY(bool IncrementalDisplay READ IncrementalDisplay WRITE SetIncrementalDisplay)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(int Zoom READ Zoom WRITE SetZoom)

public:
    enum class TDrag { None, Panning, Selecting, Moving };

    explicit TZebImage(QWidget* parent = nullptr);
    ~TZebImage() override;

    QString About_ZebTools() const { return QStringLiteral("12.08.2003"); }

    // --- the picture ------------------------------------------------------------
    TPicture& Picture() { return picture_; }
    // Each of these changes the picture and runs the picture-changed steps;
    // they throw the reader's error (the control is then empty).
    void LoadFromFile(const QString& path);
    void AssignPicture(const TPicture& source);
    // The stored picture of the current record, recognised as TPictureStore
    // does: true when it was taken as JPEG.
    bool LoadStored(const TPictureStore& store);
    void ClearPicture();
    int PicW() const { return view_.PicW(); }
    int PicH() const { return view_.PicH(); }

    // --- properties ------------------------------------------------------------
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    QString Caption() const { return view_.Caption(); }
    void SetCaption(const QString& caption);
    QString CaptionText() const { return view_.CaptionText(); }
    TPictureView::THorizontal Alignment() const { return view_.Alignment(); }
    void SetAlignment(TPictureView::THorizontal alignment);
    TPictureView::TVertical AlignmentVert() const { return view_.AlignmentVert(); }
    void SetAlignmentVert(TPictureView::TVertical alignment);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool ShowThumb() const { return view_.ShowThumb(); }
    void SetShowThumb(bool showThumb);
    bool IncrementalDisplay() const { return incrementalDisplay_; }
    void SetIncrementalDisplay(bool on);
    bool Stretch() const { return view_.Stretch(); }
    void SetStretch(bool stretch);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    int Zoom() const { return view_.Zoom(); }
    void SetZoom(int zoom);
    // Whether the picture is shown fitted to the control (Stretch, or a zoom
    // that equals the fit); false for an empty picture.
    bool Fitted() const;
    // A double-click fits the picture before DblClick() fires (default);
    // off, the owner decides what a double-click does.
    void SetFitOnDblClick(bool on) { fitOnDblClick_ = on; }
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

    // --- zooming -----------------------------------------------------------------
    void ZoomPicture(bool zoomIn);
    void ZoomToRect(TPictureView::TSelection rect);

    // --- state for tests and owners ------------------------------------------------
    const TPictureView& View() const { return view_; }
    TDrag Drag() const { return drag_; }
    bool SelectionTimerActive() const;
    static quint8 Phase() { return phase_; }
    // The cursor number shown (0: the default arrow, -1: size-all).
    int CursorNumber() const { return cursorNumber_; }
    // The screen rectangle the mouse is kept in during a drag (empty: free).
    QRect CursorConfinement() const { return confinement_; }

signals:
    void Click();
    void DblClick();
    void MouseDown(Qt::MouseButton button, QPoint position);
    void MouseMove(QPoint position);
    void MouseUp(Qt::MouseButton button, QPoint position);
    // Each progress report of the picture while it is decoded, after the
    // control has painted it (with IncrementalDisplay).
    void Progress(const TPictureProgress& progress);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void PictureChanged();
    void OnPictureSignal();
    void OnPictureProgress(const TPictureProgress& progress);
    // The picture reports its decoding only while someone wants it (the
    // incremental display or a listener of Progress()): otherwise a decode
    // goes in one piece.
    void LinkProgress();
    void ConfineCursor();
    void ReleaseCursor();
    // The mouse position, brought back into the confinement (the cursor is
    // put back there too when it left it).
    QPoint ConfinedPosition(const QMouseEvent* event);
    void TimerTick();
    void SetCursorNumber(int number);
    void CursorForPosition(QPoint position);
    bool InsideSelection(QPoint position) const;

    TPicture picture_;
    TPictureView view_;
    QImage backBuffer_; // made once, at screen size
    QTimer* timer_ = nullptr;
    QPointer<QMenu> popupMenu_;
    bool autoSize_ = false;
    bool center_ = false;
    bool incrementalDisplay_ = false;
    QMetaObject::Connection progressLink_;
    bool transparent_ = false;
    bool changing_ = false; // inside PictureChanged
    bool autoPopup_ = true;
    bool fitOnDblClick_ = true;
    TDrag drag_ = TDrag::None;
    QPoint pressPoint_;
    QPoint lastPoint_;
    int cursorNumber_ = 0;
    QRect confinement_; // global coordinates; empty when the mouse is free
    static quint8 phase_; // the moving pattern's phase, shared by all controls
};

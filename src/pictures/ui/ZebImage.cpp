/*
 * Wraps a TPicture and its TPictureView in a widget. Loading or changing the picture runs
 * PictureChanged, which resizes the control for AutoSize and lets the view recompute its geometry
 * before a repaint. The picture's own Changed and Progress signals go through OnPictureSignal and
 * OnPictureProgress. The mouse handlers keep drag_ as the single mode (panning, selecting, moving
 * the selection) from press to release, with pressPoint_ and lastPoint_ giving the deltas and
 * confinement_ keeping the cursor inside the control meanwhile. A 100 ms timer steps the shared
 * phase_ so a live selection's outline moves, and painting goes through a reusable back buffer
 * handed to the view.
 */
#include "pictures/ui/ZebImage.h"

#include "pictures/GIFImage.h"
#include "pictures/PictureStore.h"
#include "pictures/ui/ZebCursors.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// One phase for every control, so all selection outlines move in step; each control's timer
// advances it.
quint8 TZebImage::phase_ = 0;

TZebImage::TZebImage(QWidget* parent) : QWidget(parent), view_(picture_), timer_(new QTimer(this)) {
    resize(105, 105);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // Moves without a button change the cursor over a selection.
    setMouseTracking(true);
    // The popup opens on a right click that did not move (see the mouse
    // handlers), never on a right drag.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Fallback size of the back buffer when Qt reports no primary screen; paintEvent enlarges the
    // buffer later if the control outgrows it.
    QSize screen(1920, 1200);
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->size();
    backBuffer_ = QImage(screen, QImage::Format_RGB32);
    // 100 ms between steps of the selection outline's phase; the timer runs only while a selection
    // is being drawn or kept.
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &TZebImage::TimerTick);
    // Changed arrives both from loads started here, which are ignored while changing_ is set, and
    // from an animated GIF stepping to its next frame.
    connect(&picture_, &TPicture::Changed, this, &TZebImage::OnPictureSignal);
}

void TZebImage::SetIncrementalDisplay(bool on) {
    incrementalDisplay_ = on;
    LinkProgress();
}

// Qt calls this whenever something connects to one of this control's signals; a new listener of
// Progress makes the picture start reporting its decoding.
void TZebImage::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&TZebImage::Progress))
        LinkProgress();
    QWidget::connectNotify(signal);
}

void TZebImage::LinkProgress() {
    // Example: with incremental display off and nobody connected to Progress, wanted is false, so
    // an existing link is dropped and a decode runs without reports; progressLink_ is checked
    // first, so the link is made at most once.
    const bool wanted = incrementalDisplay_ || isSignalConnected(QMetaMethod::fromSignal(&TZebImage::Progress));
    if (wanted && !progressLink_)
        progressLink_ = connect(&picture_, &TPicture::Progress, this, &TZebImage::OnPictureProgress);
    else if (!wanted && progressLink_)
        disconnect(progressLink_);
}

TZebImage::~TZebImage() = default;

// ---------------------------------------------------------------- the picture

void TZebImage::LoadFromFile(const QString& path) {
    // changing_ keeps OnPictureSignal from acting on the picture's own change signals during the
    // load; on failure the control is emptied before the error goes on to the caller.
    changing_ = true;
    try {
        picture_.LoadFromFile(path);
    } catch (...) {
        changing_ = false;
        ClearPicture();
        throw;
    }
    PictureChanged();
}

void TZebImage::AssignPicture(const TPicture& source) {
    changing_ = true;
    picture_.Assign(source);
    PictureChanged();
}

bool TZebImage::LoadStored(const TPictureStore& store) {
    changing_ = true;
    // The decode scale depends on the control's size: the header comes
    // first, the pixels when the picture-changed steps ask for them.
    bool jpeg = false;
    try {
        jpeg = store.LoadInto(picture_);
    } catch (...) {
        changing_ = false;
        ClearPicture();
        throw;
    }
    PictureChanged();
    return jpeg;
}

void TZebImage::ClearPicture() {
    changing_ = true;
    picture_.Clear();
    PictureChanged();
}

void TZebImage::PictureChanged() {
    changing_ = true;
    try {
        // Auto size comes before the view's recalculation so that view_.PictureChanged sees the
        // control's new size; a picture with width or height 0 leaves the size unchanged.
        if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0)
            resize(picture_.Width(), picture_.Height());
        view_.PictureChanged(size());
    } catch (...) {
        changing_ = false;
        picture_.Clear();
        view_.PictureChanged(size());
        update();
        throw;
    }
    // Cleared only after the view is ready, so Changed signals raised during these steps are still
    // ignored.
    changing_ = false;
    update();
}

void TZebImage::OnPictureSignal() {
    if (changing_)
        return;
    // An animated GIF moved on: its new frame is taken, nothing else.
    if (picture_.Kind() == TPicture::TKind::Gif && picture_.Gif()->Decoded()) {
        view_.FrameChanged();
        update();
    }
}

void TZebImage::OnPictureProgress(const TPictureProgress& progress) {
    if (incrementalDisplay_ && progress.redrawNow && progress.image && isVisible()) {
        // The decoded part is painted now, in place of the picture bitmap;
        // the decoder's image is handed back before it goes on.
        QImage partial = *progress.image;
        // The decoder's partial image is swapped into the view, painted synchronously by repaint,
        // then swapped back; an update would paint only after the swap back and show the old
        // bitmap. Under Stretch the swapped image is fitted to the control first.
        view_.SwapBitmap(partial);
        if (view_.Stretch())
            view_.Fit(size());
        repaint();
        view_.SwapBitmap(partial);
    }
    // Emitted for every report, also when nothing was painted: incremental display off, no image
    // yet, or the control hidden.
    emit Progress(progress);
}

// ---------------------------------------------------------------- properties

void TZebImage::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    // Uses the view's picture size, so switching AutoSize on with an empty picture does not
    // resize.
    if (autoSize_ && PicW() > 0 && PicH() > 0)
        resize(PicW(), PicH());
}

void TZebImage::SetCaption(const QString& caption) {
    view_.SetCaption(caption);
    update();
}

void TZebImage::SetAlignment(TPictureView::THorizontal alignment) {
    view_.SetAlignment(alignment);
    update();
}

void TZebImage::SetAlignmentVert(TPictureView::TVertical alignment) {
    view_.SetAlignmentVert(alignment);
    update();
}

void TZebImage::SetCenter(bool center) {
    center_ = center;
    // center_ takes effect through the picture-changed steps, which are skipped for an empty
    // picture.
    if (!picture_.IsEmpty())
        PictureChanged();
}

void TZebImage::SetShowThumb(bool showThumb) {
    view_.SetShowThumb(showThumb);
}

void TZebImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void TZebImage::SetStretch(bool stretch) {
    view_.SetStretch(stretch, size());
    update();
}

void TZebImage::SetZoom(int zoom) {
    view_.SetZoom(zoom, size());
    update();
}

// ---------------------------------------------------------------- zooming

void TZebImage::ZoomPicture(bool zoomIn) {
    // Stopping the timer freezes the selection outline's phase; repaint shows the new zoom at once
    // rather than at the next event cycle.
    timer_->stop();
    view_.ZoomPicture(zoomIn);
    repaint();
}

void TZebImage::ZoomToRect(TPictureView::TSelection rect) {
    timer_->stop();
    // The override cursor covers the whole application while the view zooms; there is a beep when
    // the view's ZoomToRect returns false.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!view_.ZoomToRect(rect, size()))
        QApplication::beep();
    update();
    QApplication::restoreOverrideCursor();
}

bool TZebImage::Fitted() const {
    if (PicW() == 0 || PicH() == 0)
        return false;
    // Example: with Stretch off, a zoom of 400 in a control whose FitZoom is also 400 still counts
    // as fitted.
    return view_.Stretch() || view_.Zoom() == view_.FitZoom(size());
}

bool TZebImage::SelectionTimerActive() const {
    return timer_->isActive();
}

// ---------------------------------------------------------------- painting

void TZebImage::paintEvent(QPaintEvent*) {
    // The buffer only grows: it keeps its screen-sized allocation and is enlarged only when the
    // control exceeds it in width or height.
    if (backBuffer_.width() < width() || backBuffer_.height() < height())
        backBuffer_ = QImage(size().expandedTo(backBuffer_.size()), QImage::Format_RGB32);
    QPainter painter(this);
    view_.Paint(painter, size(), backBuffer_, phase_);
}

void TZebImage::TimerTick() {
    // The phase advances on every tick, but only a control with a selection repaints.
    phase_ = TPictureView::NextPhase(phase_);
    if (!view_.Selection().IsNone())
        update();
}

void TZebImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Under Stretch the picture is refitted to the new size, and the selection, which belongs to
    // the old geometry, is dropped.
    if (view_.Stretch()) {
        view_.ClearSelection();
        view_.Fit(size());
    }
}

// ---------------------------------------------------------------- mouse and keys

bool TZebImage::InsideSelection(QPoint position) const {
    if (view_.Selection().IsNone())
        return false;
    // The selection is kept relative to the view's offset and may run right-to-left or
    // bottom-to-top, so it is normalised and moved into control coordinates before the hit test.
    const QRect selection =
        view_.Selection().Normalised().translated(int(view_.OffsetX()), int(view_.OffsetY()));
    return selection.contains(position);
}

void TZebImage::SetCursorNumber(int number) {
    // 0 restores the widget's default cursor, a negative number gives the size-all cursor, and a
    // positive one is looked up in TZebCursors.
    cursorNumber_ = number;
    if (number == 0)
        unsetCursor();
    else if (number < 0)
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(TZebCursors::Cursor(number));
}

void TZebImage::CursorForPosition(QPoint position) {
    switch (drag_) {
    case TDrag::Selecting:
        SetCursorNumber(TZebCursors::HGrab);
        break;
    case TDrag::Panning:
    case TDrag::Moving:
        SetCursorNumber(-1);
        break;
    case TDrag::None:
        // Without a drag, the cursor shows the magnifier over a selection, since a left click
        // there zooms to it.
        SetCursorNumber(InsideSelection(position) ? int(TZebCursors::LupePlus) : 0);
        break;
    }
}

void TZebImage::ConfineCursor() {
    const QRect global(mapToGlobal(QPoint(0, 0)), size());
    // A control that covers the whole screen (the viewer) needs no fence.
    const QScreen* shownOn = screen();
    // For an empty control or one covering its whole screen, confinement_ stays as it was (empty
    // after a release), so ConfinedPosition leaves the mouse free.
    if (size().isEmpty() || (shownOn && global.contains(shownOn->geometry())))
        return;
    // The button press has given the control the mouse until release, so
    // moves outside it still arrive here and put the cursor back.
    confinement_ = global;
}

void TZebImage::ReleaseCursor() {
    confinement_ = QRect();
}

QPoint TZebImage::ConfinedPosition(const QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    // Example: with confinement (100,100)-(299,199) and the cursor at global (350,120), the point
    // is clamped to (299,120), the screen cursor is moved there and the control sees the mapped
    // point.
    if (confinement_.isEmpty() || confinement_.contains(global))
        return event->position().toPoint();
    const QPoint inside(std::clamp(global.x(), confinement_.left(), confinement_.right()),
                        std::clamp(global.y(), confinement_.top(), confinement_.bottom()));
    QCursor::setPos(screen(), inside);
    return mapFromGlobal(inside);
}

void TZebImage::hideEvent(QHideEvent* event) {
    // A hidden control gets no release, so the confinement is dropped here.
    ReleaseCursor();
    QWidget::hideEvent(event);
}

void TZebImage::mousePressEvent(QMouseEvent* event) {
    // autoPopup_ starts true on each press and stays true only while moves keep the mouse on the
    // press point.
    autoPopup_ = true;
    ConfineCursor();
    const QPoint position = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    // A left or middle press inside the selection only zooms and returns, with no focus, drag
    // state or MouseDown; a right press inside starts moving the selection.
    if (InsideSelection(position)) {
        if (button == Qt::LeftButton || button == Qt::MiddleButton) {
            ZoomToRect(view_.Selection());
            return;
        }
        if (button == Qt::RightButton)
            drag_ = TDrag::Moving;
    } else if (button == Qt::RightButton) {
        // A new, empty selection: nothing is drawn until the mouse moves.
        view_.ClearSelection();
        drag_ = TDrag::Selecting;
        timer_->start();
    } else if (button == Qt::LeftButton) {
        view_.ClearSelection();
        drag_ = TDrag::Panning;
        update();
    }
    // pressPoint_ anchors the selection box and the popup test; lastPoint_ anchors the per-move
    // deltas of panning and moving.
    pressPoint_ = lastPoint_ = position;
    setFocus(Qt::MouseFocusReason);
    CursorForPosition(position);
    emit MouseDown(button, position);
}

void TZebImage::mouseMoveEvent(QMouseEvent* event) {
    // Only a move with a button held is confined; plain moves just update the cursor.
    const QPoint position = event->buttons() != Qt::NoButton ? ConfinedPosition(event) : event->position().toPoint();
    if (event->buttons() != Qt::NoButton && position != pressPoint_)
        autoPopup_ = false;
    switch (drag_) {
    case TDrag::Selecting: {
        const int x0 = pressPoint_.x(), y0 = pressPoint_.y();
        const int dx = position.x() - x0;
        const int dy = position.y() - y0;
        // Example: in a 200x100 control, with the press at (50,50) and the mouse at (150,20),
        // dx=100, dy=-30 and h=100*100/200=50; the signs differ, so bottom=50-50=0 and the box is
        // 100 wide and 50 high. qint64 keeps height*dx from overflowing int.
        const int h = width() > 0 ? int(qint64(height()) * dx / width()) : 0;
        // The box keeps the control's aspect ratio; it grows down when the
        // mouse is below the press point on the side the width grows to.
        const int bottom = ((dx >= 0) == (dy >= 0)) ? y0 + h : y0 - h;
        TPictureView::TSelection selection;
        // The box is stored relative to the view's offset, the form InsideSelection translates
        // back.
        selection.left = int(x0 - view_.OffsetX());
        selection.top = int(y0 - view_.OffsetY());
        selection.right = int(position.x() - view_.OffsetX());
        selection.bottom = int(bottom - view_.OffsetY());
        view_.SetSelection(selection);
        update();
        break;
    }
    case TDrag::Moving: {
        TPictureView::TSelection selection = view_.Selection();
        // The selection moves by the mouse delta since the last event, not since the press.
        const QPoint delta = position - lastPoint_;
        selection.left += delta.x();
        selection.right += delta.x();
        selection.top += delta.y();
        selection.bottom += delta.y();
        view_.SetSelection(selection);
        update();
        break;
    }
    case TDrag::Panning: {
        const QPoint delta = position - lastPoint_;
        view_.Pan(delta.x(), delta.y());
        // repaint rather than update, so the picture follows the mouse immediately.
        repaint();
        break;
    }
    case TDrag::None:
        break;
    }
    // lastPoint_ takes the confined position, so the next delta starts where the cursor was put
    // back.
    lastPoint_ = position;
    CursorForPosition(position);
    emit MouseMove(position);
}

void TZebImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint position = ConfinedPosition(event);
    ReleaseCursor();
    drag_ = TDrag::None;
    // A selection that remains keeps the timer running, so its outline goes on moving after
    // release.
    if (view_.Selection().IsNone())
        timer_->stop();
    CursorForPosition(position);
    // A right click that did not move opens the popup menu.
    if (event->button() == Qt::RightButton && autoPopup_ && popupMenu_)
        popupMenu_->popup(mapToGlobal(position));
}

void TZebImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Fitting needs a non-empty picture; DblClick fires either way, but only for the left button.
    if (fitOnDblClick_ && PicW() != 0 && PicH() != 0) {
        view_.Fit(size());
        update();
    }
    emit DblClick();
}

void TZebImage::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only a single typed character is offered to the view; when KeyPress returns false, the key
    // goes to QWidget's default handling.
    if (text.size() == 1 && view_.KeyPress(text.front(), size())) {
        timer_->stop();
        repaint();
        return;
    }
    QWidget::keyPressEvent(event);
}

/*
 * Shows one picture full-screen in a frameless, maximised dialog. The constructor fills it with a
 * single stretched TZebImage and wires the popup menu's actions straight to that image's zoom
 * calls. Double-clicks on the picture go to ToggleFit, keys ask for another record through
 * MoveRecord, and KeepZoom reapplies the earlier zoom after the owner loads the next picture.
 */
#include "pictures/ui/FormPicView.h"

#include "pictures/ui/ZebImage.h"
#include "platform/Translate.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

TFormPicView::TFormPicView(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormPicView"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    zebImage1_ = new TZebImage(this);
    zebImage1_->setObjectName(QStringLiteral("ZebImage1"));
    layout->addWidget(zebImage1_);
    zebImage1_->SetStretch(true);

    popupMenu1_ = new QMenu(this);
    originalGroesse1_ = popupMenu1_->addAction(Tr("OriginalGrösse"), this, [this] { zebImage1_->SetZoom(100); });
    zoomIn1_ = popupMenu1_->addAction(Tr("ZoomIn"), this, [this] { zebImage1_->ZoomPicture(true); });
    zoomOut1_ = popupMenu1_->addAction(Tr("ZoomOut"), this, [this] { zebImage1_->ZoomPicture(false); });
    stretch1_ = popupMenu1_->addAction(Tr("Stretch"), this, [this] { zebImage1_->SetZoom(-1); });
    schliessen1_ = popupMenu1_->addAction(Tr("Schliessen"), this, &QDialog::accept);
    zebImage1_->SetPopupMenu(popupMenu1_);
    // The image's own double-click fit is off, so ToggleFit alone decides between fit and 100 %.
    zebImage1_->SetFitOnDblClick(false);
    connect(zebImage1_, &TZebImage::DblClick, this, &TFormPicView::ToggleFit);
}

void TFormPicView::ToggleFit() {
    if (zebImage1_->Fitted()) {
        zebImage1_->SetStretch(false);
        zebImage1_->SetZoom(100);
    } else {
        zebImage1_->SetStretch(true);
    }
}

void TFormPicView::KeepZoom(bool wasFitted, int zoom) {
    if (wasFitted) {
        zebImage1_->SetStretch(true);
        return;
    }
    // Stretch goes off before the zoom is set, as in ToggleFit, so the picture keeps the given
    // zoom instead of being fitted.
    zebImage1_->SetStretch(false);
    zebImage1_->SetZoom(zoom);
}

void TFormPicView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
        emit MoveRecord(1);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        emit MoveRecord(-1);
        return;
    default:
        // Every other key goes to QDialog, which closes the dialog on Escape.
        QDialog::keyPressEvent(event);
    }
}

void TFormPicView::mouseDoubleClickEvent(QMouseEvent*) {
    accept();
}

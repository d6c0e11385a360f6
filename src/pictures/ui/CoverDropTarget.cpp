/*
 * Filters a widget's drag and drop events so that it can take a cover. DragEnter and DragMove are
 * accepted only when the data has image data or a local file whose name TCoverIntake takes as a
 * picture. Drop extracts one file or image through Take and passes it to the owner's callback in a
 * queued call. The target is the widget's child, so it is destroyed with the widget.
 */
#include "pictures/ui/CoverDropTarget.h"

#include "pictures/CoverIntake.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

TCoverDropTarget::TCoverDropTarget(QWidget* widget, TDropped dropped) : QObject(widget), dropped_(std::move(dropped)) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

TCoverDropTarget::TDrop TCoverDropTarget::Take(const QMimeData& data) {
    TDrop drop;
    // One picture per record: the first local picture file counts.
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile() && TCoverIntake::IsPictureFileName(url.toLocalFile())) {
            drop.file = url.toLocalFile();
            return drop;
        }
    }
    // Reached only when no URL is a local picture file; other URLs are ignored.
    if (data.hasImage())
        drop.image = qvariant_cast<QImage>(data.imageData());
    return drop;
}

bool TCoverDropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QMimeData* data = drag->mimeData();
        const bool picture =
            data && (data->hasImage() || [&] {
                for (const QUrl& url : data->urls())
                    if (url.isLocalFile() && TCoverIntake::IsPictureFileName(url.toLocalFile()))
                        return true;
                return false;
            }());
        if (picture)
            drag->acceptProposedAction();
        else
            drag->ignore();
        // Returning true consumes the event, so the widget's own drag handling never sees it.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const TDrop taken = drop->mimeData() ? Take(*drop->mimeData()) : TDrop();
        if (taken.file.isEmpty() && taken.image.isNull()) {
            drop->ignore();
            return true;
        }
        // taken is copied into the queued call, so the file name and image outlive the drop event
        // and its mime data. The call is bound to this target and is dropped if the target is
        // destroyed first.
        drop->acceptProposedAction();
        // The drop ends first: a question asked inside it would keep the
        // program the picture came from waiting.
        QMetaObject::invokeMethod(this, [this, taken] { dropped_(taken); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

#pragma once
// TCoverDropTarget: lets a widget take a cover by drag and drop. It accepts
// a drag that carries a local picture file (by its extension) or image data
// (a picture dragged out of another program) and hands the drop on, once
// the drop has ended; what happens to it is the owner's business.

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

class TCoverDropTarget : public QObject {
    Q_OBJECT

public:
    struct TDrop {
        QString file; // a local picture file, or empty
        QImage image; // the dragged image when there is no file
    };
    using TDropped = std::function<void(const TDrop& drop)>;

    // Becomes a child of the widget and watches its drag and drop events.
    TCoverDropTarget(QWidget* widget, TDropped dropped);

    // What a drag carries that this target would take; nothing (both
    // empty) when it carries no picture.
    static TDrop Take(const QMimeData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDropped dropped_;
};

#pragma once
// TPictureProgress: one report of a picture while it is being decoded. The
// stages run Starting (0 %), Running (once per decoded slice, with the rows
// just finished and a request to redraw them now), Ending (100 %). `image`
// is the picture as far as it is decoded; it is valid only while the report
// is delivered, and whoever wants to keep pixels copies them (keeping the
// QImage itself would make the decoder copy the whole picture at its next
// slice).

#include <QImage>
#include <QRect>
#include <QString>

enum class TProgressStage { Starting, Running, Ending };

struct TPictureProgress {
    TProgressStage stage = TProgressStage::Starting;
    int percentDone = 0;
    bool redrawNow = false;
    QRect rect; // the part of the picture this report is about, in decoded pixels
    QString message;
    const QImage* image = nullptr;
};

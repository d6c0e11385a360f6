#pragma once
// TPicturePreview: the preview of the picture file dialogs. A picture
// control beside the file list shows the file under the cursor, loaded by
// its extension, so every registered format (GIF too) previews; a file the
// readers refuse shows nothing.

#include "pictures/ui/ZebImage.h"

class QFileDialog;

class TPicturePreview : public TZebImage {
    Q_OBJECT

public:
    // Puts a preview into the dialog (which then uses Qt's own dialog, not
    // the desktop's, so that it can hold the preview).
    static TPicturePreview* Attach(QFileDialog& dialog);

    // Shows the file, or nothing when it is no picture.
    void ShowFile(const QString& path);

private:
    explicit TPicturePreview(QWidget* parent);
};

/*
 * Adds a fixed 160 × 160 thumbnail preview to a Qt file dialog and follows the dialog's current
 * file through currentChanged into ShowFile.
 */
#include "pictures/ui/PicturePreview.h"

#include "platform/MovarixError.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

TPicturePreview::TPicturePreview(QWidget* parent) : TZebImage(parent) {
    setObjectName(QStringLiteral("PicturePreview"));
    setFixedSize(160, 160);
    SetShowThumb(true);
}

TPicturePreview* TPicturePreview::Attach(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* preview = new TPicturePreview(&dialog);
    // Only a grid layout gets the preview, placed in a new column to the right of the others,
    // spanning from row 1 down, at least one row.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount(), std::max(1, grid->rowCount() - 1), 1);
    connect(&dialog, &QFileDialog::currentChanged, preview, &TPicturePreview::ShowFile);
    return preview;
}

void TPicturePreview::ShowFile(const QString& path) {
    try {
        // Anything that is not a file takes the same path as an unreadable picture: no caption and
        // no picture.
        if (!QFileInfo(path).isFile())
            throw EMovarixError(QStringLiteral("No file"));
        SetCaption(QStringLiteral("[WIDTH] x [HEIGHT]"));
        LoadFromFile(path);
        SetStretch(true);
    } catch (const EMovarixError&) {
        SetCaption(QString());
        ClearPicture();
    }
}

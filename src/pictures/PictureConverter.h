#pragma once
// TPictureConverter: the pass that brings every stored picture to the
// format of the setting "BMP" (true: BMP, false: JPEG). It walks the
// catalogue in natural order with the views paused, recognises each picture
// as TPictureStore does (JPEG reader first) and converts the ones in the
// other format: a JPEG is decoded at full size and saved as a bitmap through
// "image.bmp"; a bitmap is encoded as baseline JPEG at quality 90 through
// "image.jpg". A picture that neither reader decodes is skipped and counted;
// it does not end the pass. Afterwards the view's order and display are
// restored, also after an error.

#include <QString>

#include <functional>

class TAdsTable;

class TPictureConverter {
public:
    struct TResult {
        int visited = 0;
        int converted = 0;
        int skipped = 0;         // pictures neither reader decodes
        bool lastWasJpeg = false; // the last picture recognised was a JPEG
    };
    // Called before each record: visited so far (this one included),
    // converted so far and the record count.
    using TProgress = std::function<void(int visited, int converted, int count)>;

    TPictureConverter(TAdsTable& table, const QString& programFolder);

    // Runs the pass. Throws EMovarixError "Fehler beim Konvertieren der
    // Bilder !" when "image.bmp" cannot be written; records converted before
    // stay converted. Other failures of the table layer end the pass as
    // they are.
    TResult Run(bool wantBmp, const TProgress& progress = nullptr);

private:
    TAdsTable& table_;
    QString programFolder_;
};

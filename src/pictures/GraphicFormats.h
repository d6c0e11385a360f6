#pragma once
// The graphic formats that picture objects accept by file extension, with
// their descriptions for the file dialogs. Bitmap and JPEG are always there;
// the GIF codec registers itself at program start and unregisters at the end
// (TGraphicFormats::TRegistration does both).

#include <QString>
#include <QStringList>

class TGraphicFormats {
public:
    struct TFormat {
        QString extension;   // lower case, without the dot
        QString description; // "GIF Image File"
    };

    static void Register(const QString& extension, const QString& description);
    static void Unregister(const QString& extension);
    static bool IsRegistered(const QString& extension);
    static QList<TFormat> Formats();
    // "All (*.bmp *.jpg …)" followed by one filter per format, for a file
    // dialog's name filters.
    static QStringList DialogFilters();

    // Registers the GIF codec for its lifetime.
    class TGifRegistration {
    public:
        TGifRegistration();
        ~TGifRegistration();
        TGifRegistration(const TGifRegistration&) = delete;
        TGifRegistration& operator=(const TGifRegistration&) = delete;
    };
};

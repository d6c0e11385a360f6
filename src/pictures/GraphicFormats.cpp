/*
 * Keeps one process-wide list of accepted picture extensions, each lower-cased and paired with a
 * dialog description, starting with bmp, jpg and jpeg. Register, Unregister and IsRegistered
 * compare against the lower-cased extension. DialogFilters builds its filters in list order. The
 * GIF registration object adds its entry when it is constructed and removes it when it is
 * destroyed.
 */
#include "pictures/GraphicFormats.h"

#include "pictures/GIFImage.h"

#include <QList>

namespace {

// A function-local static is built on first use, so registrations made during static
// initialisation still find the list.
QList<TGraphicFormats::TFormat>& List() {
    static QList<TGraphicFormats::TFormat> formats{{QStringLiteral("bmp"), QStringLiteral("Bitmaps")},
                                                   {QStringLiteral("jpg"), QStringLiteral("JPEG Image File")},
                                                   {QStringLiteral("jpeg"), QStringLiteral("JPEG Image File")}};
    return formats;
}

} // namespace

void TGraphicFormats::Register(const QString& extension, const QString& description) {
    // Removing first keeps one entry per extension, so registering again moves the entry to the
    // end with the new description.
    Unregister(extension);
    List().append({extension.toLower(), description});
}

void TGraphicFormats::Unregister(const QString& extension) {
    List().removeIf([&](const TFormat& format) { return format.extension == extension.toLower(); });
}

bool TGraphicFormats::IsRegistered(const QString& extension) {
    for (const TFormat& format : List())
        if (format.extension == extension.toLower())
            return true;
    return false;
}

QList<TGraphicFormats::TFormat> TGraphicFormats::Formats() {
    return List();
}

QStringList TGraphicFormats::DialogFilters() {
    QStringList all;
    QStringList filters;
    for (const TFormat& format : List()) {
        all << QStringLiteral("*.") + format.extension;
        filters << QStringLiteral("%1 (*.%2)").arg(format.description, format.extension);
    }
    filters.prepend(QStringLiteral("All (%1)").arg(all.join(QLatin1Char(' '))));
    return filters;
}

TGraphicFormats::TGifRegistration::TGifRegistration() {
    Register(TGIFImage::Extension(), TGIFImage::Description());
}

TGraphicFormats::TGifRegistration::~TGifRegistration() {
    Unregister(TGIFImage::Extension());
}

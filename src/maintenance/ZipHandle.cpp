/*
 * Turns libzip error codes into text and opens archives read-only, throwing EMovarixError with
 * that text when zip_open fails.
 */
#include "maintenance/ZipHandle.h"

#include "platform/MovarixError.h"

#include <QFile>

QString ZipErrorText(int code) {
    zip_error_t reason;
    // The zip_error_t is set up from the code and finalised only after its text is copied into the
    // QString.
    zip_error_init_with_code(&reason, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&reason));
    zip_error_fini(&reason);
    return text;
}

TZipHandle OpenZipForReading(const QString& archivePath) {
    int error = 0;
    TZipHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive)
        throw EMovarixError(QStringLiteral("%1 is no readable zip archive: %2").arg(archivePath, ZipErrorText(error)));
    return archive;
}

#pragma once
// An open libzip archive owned by a unique_ptr (discarded unless closed on
// purpose), and libzip's reasons in words.

#include <zip.h>

#include <QString>

#include <memory>

struct TZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using TZipHandle = std::unique_ptr<zip_t, TZipCloser>;

// libzip's text for an error code of zip_open.
QString ZipErrorText(int code);

// Opens an archive read-only with libzip's consistency check; throws
// EMovarixError "PATH is no readable zip archive: REASON" when it cannot.
TZipHandle OpenZipForReading(const QString& archivePath);

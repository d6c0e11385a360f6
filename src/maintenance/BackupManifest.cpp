/*
 * Turns a manifest into the Key=Value text of an archive comment, and reads that text back either
 * from a string or straight from an archive's comment. FromText keeps the default for any key that
 * is absent, ignores unknown keys and takes the last value of a key given twice.
 */
#include "maintenance/BackupManifest.h"

#include "maintenance/ZipHandle.h"

#include "platform/MovarixError.h"

#include <QFile>
#include <QStringList>

#include <zip.h>

#include <climits>
#include <memory>

namespace {

const QString kFirstLine = QStringLiteral("Movarix-Backup");
const QString kDateFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");


qint64 Number(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Text that does not parse, or a negative number, reads as -1, the manifest's mark for
    // unknown.
    return ok && value >= 0 ? value : -1;
}

} // namespace

QString TBackupManifest::ProgramVersion() {
    return QStringLiteral(MOVARIX_VERSION);
}

QString TBackupManifest::ToText() const {
    QStringList lines{kFirstLine};
    lines << QStringLiteral("Version=") + version;
    lines << QStringLiteral("Moment=") + moment.toString(kDateFormat);
    lines << QStringLiteral("Automatic=%1").arg(automatic ? 1 : 0);
    lines << QStringLiteral("Records=%1").arg(records);
    lines << QStringLiteral("Pictures=%1").arg(pictures);
    lines << QStringLiteral("Stamp=%1").arg(stamp);
    // The closing newline leaves an empty last line after the split, which FromText skips because
    // it has no '='.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::optional<TBackupManifest> TBackupManifest::FromText(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Trimming lets a comment with CRLF line ends still match the marker line.
    if (lines.isEmpty() || lines.front().trimmed() != kFirstLine)
        return std::nullopt;
    TBackupManifest manifest;
    for (const QString& line : lines.mid(1)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines without an '=' and lines that start with one, which have no key.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // Counts above INT_MAX are clamped: Records=3000000000 gives 2147483647, while Records=-3
        // or Records=x gives -1. A Moment that is not in kDateFormat gives an invalid QDateTime.
        if (key == QLatin1String("Version"))
            manifest.version = value;
        else if (key == QLatin1String("Moment"))
            manifest.moment = QDateTime::fromString(value, kDateFormat);
        else if (key == QLatin1String("Automatic"))
            manifest.automatic = value == QLatin1String("1");
        else if (key == QLatin1String("Records"))
            manifest.records = int(qMin<qint64>(Number(value), INT_MAX));
        else if (key == QLatin1String("Pictures"))
            manifest.pictures = int(qMin<qint64>(Number(value), INT_MAX));
        else if (key == QLatin1String("Stamp"))
            manifest.stamp = Number(value);
    }
    return manifest;
}

std::optional<TBackupManifest> TBackupManifest::Read(const QString& archivePath) {
    const TZipHandle archive = OpenZipForReading(archivePath);
    int length = 0;
    const char* comment = zip_get_archive_comment(archive.get(), &length, ZIP_FL_ENC_RAW);
    // A null or empty comment marks an archive written without a manifest.
    if (!comment || length <= 0)
        return std::nullopt;
    // The comment is taken as raw bytes and decoded as Latin-1, which leaves ASCII text unchanged.
    return FromText(QString::fromLatin1(comment, length));
}

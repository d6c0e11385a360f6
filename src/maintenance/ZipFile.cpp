#include "maintenance/ZipFile.h"

#include "maintenance/ZipHandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>
#include <zlib.h>

#include <memory>

namespace {


// The CRC-32 of a file's bytes (0 when it cannot be read: it is then packed).
quint32 FileCrc(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    QByteArray block;
    while (!(block = file.read(1 << 20)).isEmpty())
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block.constData()), uInt(block.size()));
    return quint32(crc);
}

// Whether deflating a file is worth its time. A catalogue full of cover
// pictures is mostly JPEG data, which deflate cannot shrink but spends most
// of a backup's time on; such a file is stored. The judge is a sample of
// blocks spread over the file, deflated at the level: it must shrink by at
// least a tenth. Small files are always deflated (the sample would be the
// whole file).
bool WorthDeflating(const QString& path, int level) {
    constexpr qint64 kBlock = 64 * 1024;
    constexpr int kBlocks = 16;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= kBlock * kBlocks)
        return true;
    qint64 raw = 0;
    qint64 packed = 0;
    QByteArray out(int(compressBound(uLong(kBlock))), Qt::Uninitialized);
    for (int i = 0; i < kBlocks; ++i) {
        if (!file.seek((file.size() - kBlock) / (kBlocks - 1) * i))
            return true;
        const QByteArray block = file.read(kBlock);
        uLongf length = uLongf(out.size());
        if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(block.constData()),
                      uLong(block.size()), level) != Z_OK)
            return true;
        raw += block.size();
        packed += qint64(length);
    }
    return packed * 10 < raw * 9;
}

} // namespace

bool TZipFile::IsJournalOrLock(const QString& fileName) {
    for (const char* suffix : {"-wal", "-shm", "-journal", ".lock"})
        if (fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

QStringList TZipFile::ExpandItemList(const QString& items) {
    const QFileInfo pattern(items);
    QDir folder = pattern.dir();
    QStringList files;
    const QStringList names =
        folder.entryList({pattern.fileName()}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        if (!IsJournalOrLock(name))
            files << folder.filePath(name);
    return files;
}

bool TZipFile::Fail(const QString& reason) {
    lastError_ = reason;
    return false;
}

bool TZipFile::Execute(int action) {
    lastError_.clear();
    if (action < 1 || action > 9)
        return Fail(QStringLiteral("unknown action %1").arg(action));
    if (action != ZipUpdate && action != ZipAdd)
        return Fail(QStringLiteral("action %1 is not offered").arg(action));
    const QStringList files = ExpandItemList(itemList_);
    if (files.isEmpty())
        return Fail(QStringLiteral("no file matches %1").arg(itemList_));

    int error = 0;
    TZipHandle archive(zip_open(QFile::encodeName(zipFile_).constData(), ZIP_CREATE, &error));
    if (!archive)
        return Fail(QStringLiteral("%1: %2").arg(zipFile_, ZipErrorText(error)));
    const int factor = compFactor_ < 1 ? 1 : compFactor_ > 9 ? 9 : compFactor_;
    for (const QString& path : files) {
        const QFileInfo info(path);
        const QByteArray name = info.fileName().toUtf8();
        if (action == ZipUpdate) {
            // An entry with the file's size and CRC holds the file already.
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat(archive.get(), name.constData(), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
                (stat.valid & ZIP_STAT_CRC) && qint64(stat.size) == info.size() && stat.crc == FileCrc(path))
                continue;
        }
        zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(path).constData(), 0, -1);
        if (!source)
            return Fail(QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(zip_strerror(archive.get()))));
        const zip_int64_t index =
            zip_file_add(archive.get(), name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return Fail(QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(zip_strerror(archive.get()))));
        }
        if (WorthDeflating(path, factor))
            zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, zip_uint32_t(factor));
        else
            zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (!comment_.isEmpty()) {
        const QByteArray comment = comment_.toUtf8();
        if (comment.size() > 0xffff)
            return Fail(QStringLiteral("%1: the comment is too long").arg(zipFile_));
        if (zip_set_archive_comment(archive.get(), comment.constData(), zip_uint16_t(comment.size())) != 0)
            return Fail(QStringLiteral("%1: %2").arg(zipFile_, QString::fromLocal8Bit(zip_strerror(archive.get()))));
    }
    // Writing happens here: into a temporary file, renamed at the end.
    if (zip_close(archive.get()) != 0)
        return Fail(QStringLiteral("%1: %2").arg(zipFile_, QString::fromLocal8Bit(zip_strerror(archive.get()))));
    archive.release(); // closed
    return true;
}

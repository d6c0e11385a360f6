/*
 * Checks a zip backup by extracting every entry into a folder. While each entry streams to disk,
 * its size and CRC-32 are recomputed and compared with what the zip recorded, and with an optional
 * list that Describe built from the files that were packed. After extraction the catalogue table
 * in that folder is opened read-only through TAdsTable and counted with TCatalogueCount, so the
 * result carries the entries plus the record, picture and stamp counts. Every failure, including
 * table-layer errors, leaves as EMovarixError through Fault. The two-argument Check supplies a
 * QTemporaryDir that is removed when it returns.
 */
#include "maintenance/ArchiveCheck.h"

#include "maintenance/ZipHandle.h"

#include "maintenance/CatalogueCount.h"
#include "platform/MovarixError.h"
#include "store/AdsError.h"
#include "store/AdsTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>
#include <zlib.h>

#include <map>
#include <memory>

namespace {

// Deleter for unique_ptr, so an opened entry is closed on every path, including the throws inside
// the read loop.
struct TZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

QString AdsIndexName() {
    return QStringLiteral("DVD.ADI");
}

[[noreturn]] void Fault(const QString& text) {
    throw EMovarixError(text);
}

} // namespace

// Streams the file in blocks of 1 << 20 bytes (1 MiB), so memory stays bounded for a large table.
// Each block is folded into a running CRC-32 started from crc32(0, Z_NULL, 0), and the sizes are
// summed; an empty file gives size 0 and that initial CRC. Only the file name is kept, matching
// how Check names its entries.
TArchiveCheck::TEntry TArchiveCheck::Describe(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fault(QStringLiteral("%1 cannot be read").arg(path));
    TEntry entry;
    entry.name = QFileInfo(path).fileName();
    uLong crc = crc32(0L, Z_NULL, 0);
    QByteArray block;
    while (!(block = file.read(1 << 20)).isEmpty()) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block.constData()), uInt(block.size()));
        entry.size += block.size();
    }
    entry.crc = quint32(crc);
    return entry;
}

TArchiveCheck::TResult TArchiveCheck::Check(const QString& archivePath, const std::vector<TEntry>& expected) {
    // The folder lives only until this call returns, so the extracted files are gone once the
    // result is handed back; the trailing "/" matches how the other overload joins folder and
    // name.
    QTemporaryDir folder;
    if (!folder.isValid())
        Fault(QStringLiteral("no temporary folder for checking %1").arg(archivePath));
    return Check(archivePath, folder.path() + QLatin1Char('/'), expected);
}

TArchiveCheck::TResult TArchiveCheck::Check(const QString& archivePath, const QString& folder,
                                            const std::vector<TEntry>& expected) {
    const TZipHandle archive = OpenZipForReading(archivePath);

    TResult result;
    // An archive with no entries leaves result.entries empty, and then fails at the expected-file
    // or catalogue lookup below.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0)
            Fault(QStringLiteral("%1: entry %2 cannot be read").arg(archivePath).arg(i));
        const QString name = QString::fromUtf8(stat.name);
        // Entries are plain file names: anything else would be written
        // outside the folder it is restored into.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name == QLatin1String(".") || name == QLatin1String(".."))
            Fault(QStringLiteral("%1: unexpected entry %2").arg(archivePath, name));
        std::unique_ptr<zip_file_t, TZipFileCloser> entry(zip_fopen_index(archive.get(), zip_uint64_t(i), 0));
        if (!entry)
            Fault(QStringLiteral("%1: entry %2 cannot be opened").arg(archivePath, name));
        // Entries are extracted, not just read, so that the table layer can open the catalogue
        // afterwards; a file of the same name already in the folder is truncated.
        QFile out(folder + name);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Fault(QStringLiteral("%1 cannot be written").arg(out.fileName()));
        uLong crc = crc32(0L, Z_NULL, 0);
        qint64 size = 0;
        QByteArray buffer(1 << 16, Qt::Uninitialized);
        for (;;) {
            // zip_fread returns the byte count, 0 at the end of the entry, or a negative value on
            // error.
            const zip_int64_t n = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (n < 0) // also a CRC that does not match the data
                Fault(QStringLiteral("%1: entry %2 is damaged: %3")
                          .arg(archivePath, name, QString::fromLocal8Bit(zip_file_strerror(entry.get()))));
            if (n == 0)
                break;
            // Only the n bytes actually read are hashed and written, not the whole 64 KiB buffer.
            crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.constData()), uInt(n));
            size += n;
            if (out.write(buffer.constData(), n) != n)
                Fault(QStringLiteral("%1 cannot be written").arg(out.fileName()));
        }
        // Closed here so the file is complete on disk before the table layer opens it.
        out.close();
        // Each recorded value is compared only when libzip marks it valid in stat.valid.
        if (((stat.valid & ZIP_STAT_SIZE) && qint64(stat.size) != size) ||
            ((stat.valid & ZIP_STAT_CRC) && stat.crc != quint32(crc)))
            Fault(QStringLiteral("%1: entry %2 does not match its recorded size or CRC").arg(archivePath, name));
        result.entries.push_back({name, size, quint32(crc)});
    }

    // Pointers into result.entries stay valid because the vector is not changed after this point.
    // With duplicate names, the later entry wins.
    std::map<QString, const TEntry*> stored;
    for (const TEntry& entry : result.entries)
        stored[entry.name] = &entry;
    // Every packed file must be present with equal size and CRC; extra entries in the archive are
    // allowed.
    for (const TEntry& want : expected) {
        const auto found = stored.find(want.name);
        if (found == stored.end())
            Fault(QStringLiteral("%1 lacks %2").arg(archivePath, want.name));
        if (found->second->size != want.size || found->second->crc != want.crc)
            Fault(QStringLiteral("%1: %2 differs from the file packed").arg(archivePath, want.name));
    }

    // Required even when expected is empty, because the counts come from this table.
    const QString catalogue = QLatin1String(CatalogueName);
    if (!stored.count(catalogue))
        Fault(QStringLiteral("%1 holds no %2").arg(archivePath, catalogue));
    try {
        TAdsTable table;
        // The extraction folder is the database, so the copy is what gets opened, and read-only
        // access leaves it unchanged.
        table.SetDatabaseName(folder);
        table.SetTableName(catalogue);
        table.SetReadOnly(true);
        table.Open();
        const TCatalogueCount count = TCatalogueCount::Of(table);
        result.recordCount = count.records;
        result.pictureCount = count.pictures;
        result.stamp = count.stamp;
        // The index file is derived data, but an unreadable one in a backup
        // means the copy went wrong.
        if (stored.count(AdsIndexName()) && (!table.HasIndexFile() || table.IndexFileWasDamaged()))
            Fault(QStringLiteral("%1: the index file inside cannot be opened").arg(archivePath));
        table.Close();
    } catch (const EAdsError& error) {
        Fault(QStringLiteral("%1: the catalogue inside cannot be opened: %2").arg(archivePath, error.Message()));
    }
    return result;
}

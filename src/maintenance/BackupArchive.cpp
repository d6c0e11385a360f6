/*
 * Makes one backup archive in three calls that must come in order. Stage copies each file of the
 * source pattern into a temporary folder through TTableSnapshot, counts the catalogue copy and
 * records each copy's size and CRC. Pack zips the staged files into the target, using the caller's
 * manifest with the staged counts. Verify checks the written archive against those entries and
 * counts, and removes the target when anything disagrees. The staging folder lives as long as the
 * object.
 */
#include "maintenance/BackupArchive.h"

#include "maintenance/CatalogueCount.h"
#include "maintenance/TableSnapshot.h"
#include "maintenance/ZipFile.h"
#include "platform/MovarixError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString Counts(int records, int pictures) {
    return QStringLiteral("%1 records and %2 pictures").arg(records).arg(pictures);
}

} // namespace

TBackupArchive::TBackupArchive(const QString& source, const QString& target) : source_(source), target_(target) {}

TBackupArchive::~TBackupArchive() = default;

void TBackupArchive::Stage() {
    // A second Stage replaces the earlier staging folder, and staged_ is cleared before refilling.
    staging_ = std::make_unique<QTemporaryDir>();
    if (!staging_->isValid())
        throw EMovarixError(QStringLiteral("no temporary folder for the copies of %1").arg(source_));
    const QString folder = staging_->path() + QLatin1Char('/');
    staged_.clear();
    const QStringList files = TZipFile::ExpandItemList(source_);
    for (const QString& file : files)
        TTableSnapshot::Copy(file, folder + QFileInfo(file).fileName());
    if (!QFileInfo::exists(folder + QLatin1String(TArchiveCheck::CatalogueName)))
        throw EMovarixError(QStringLiteral("%1 names no %2").arg(source_, QLatin1String(TArchiveCheck::CatalogueName)));
    // Counted before the CRCs are taken: whatever opening the copy does to
    // it, the archive gets the bytes described.
    const TCatalogueCount count = TCatalogueCount::OfFolder(folder);
    manifest_.records = count.records;
    manifest_.pictures = count.pictures;
    manifest_.stamp = count.stamp;
    for (const QString& file : files)
        staged_.push_back(TArchiveCheck::Describe(folder + QFileInfo(file).fileName()));
}

bool TBackupArchive::Pack(int action, const TBackupManifest& manifest) {
    if (!staging_)
        throw EMovarixError(QStringLiteral("nothing staged for %1").arg(target_));
    lastError_.clear();
    // Version, moment and flags come from the caller, while records, pictures and stamp are kept
    // from Stage, so the manifest cannot claim counts the copy does not have.
    const TBackupManifest counted = manifest_;
    manifest_ = manifest;
    manifest_.records = counted.records;
    manifest_.pictures = counted.pictures;
    manifest_.stamp = counted.stamp;
    TZipFile zip;
    zip.SetZipFile(target_);
    // The staging folder plus the source's file-name pattern; e.g. source "/opt/app/DVD.A*"
    // becomes "<staging>/DVD.A*", so the same names are packed from the copies.
    zip.SetItemList(staging_->path() + QLatin1Char('/') + QFileInfo(source_).fileName());
    zip.SetComment(manifest_.ToText());
    if (!zip.Execute(action)) {
        lastError_ = zip.LastError();
        return false;
    }
    return true;
}

// The target is removed before throwing, so a refused archive is not left behind.
void TBackupArchive::Refuse(const QString& reason) {
    QFile::remove(target_);
    lastError_ = reason;
    throw EMovarixError(reason);
}

void TBackupArchive::Verify() {
    TArchiveCheck::TResult inside;
    try {
        inside = TArchiveCheck::Check(target_, staged_);
    } catch (const EMovarixError& error) {
        Refuse(error.Message());
    }
    // The counts inside the archive must equal those taken at staging.
    if (inside.recordCount != manifest_.records || inside.pictureCount != manifest_.pictures ||
        inside.stamp != manifest_.stamp)
        Refuse(QStringLiteral("%1: the catalogue inside holds %2, %3 were packed")
                   .arg(target_, Counts(inside.recordCount, inside.pictureCount),
                        Counts(manifest_.records, manifest_.pictures)));
    TCatalogueCount live;
    try {
        // The live catalogue is the one in the source pattern's folder.
        live = TCatalogueCount::OfFolder(QFileInfo(source_).path() + QLatin1Char('/'));
    } catch (const EMovarixError& error) {
        Refuse(error.Message());
    }
    // Live counts are compared only while the live stamp still equals the packed one; if the
    // catalogue changed meanwhile, different counts are expected and accepted.
    if (live.stamp == manifest_.stamp && (live.records != inside.recordCount || live.pictures != inside.pictureCount))
        Refuse(QStringLiteral("%1 holds %2, the catalogue %3")
                   .arg(target_, Counts(inside.recordCount, inside.pictureCount), Counts(live.records, live.pictures)));
}

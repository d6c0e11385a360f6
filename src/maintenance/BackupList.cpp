/*
 * Lists the backup archives in a set of folders, reading each folder once, and fills each item
 * from the archive's name, from its manifest or, when it has no manifest and check is set, from a
 * full check. The single-folder Find wraps its folder in a list. An archive that cannot be read is
 * still listed, with counts -1 and the error text as its problem. The result is sorted newest
 * first.
 */
#include "maintenance/BackupList.h"

#include "maintenance/ArchiveCheck.h"
#include "maintenance/BackupManifest.h"
#include "maintenance/BackupName.h"
#include "platform/MovarixError.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

std::vector<TBackupList::TItem> TBackupList::Find(const QString& programFolder, bool check) {
    return Find(QStringList{programFolder}, check);
}

std::vector<TBackupList::TItem> TBackupList::Find(const QStringList& folders, bool check) {
    std::vector<TItem> items;
    QSet<QString> seen;
    for (const QString& folderPath : folders) {
        const QDir folder(folderPath);
        const QString canonical = folder.canonicalPath();
        // A folder that does not exist gives an empty canonical path and is skipped. Two paths
        // that lead to the same folder are read only once, so no archive appears twice.
        if (canonical.isEmpty() || seen.contains(canonical))
            continue;
        seen.insert(canonical);
        // The wildcard only narrows the listing; IsBackupName decides by the full pattern.
        for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*Backup*.zip")}, QDir::Files)) {
            if (!TBackupName::IsBackupName(file.fileName()))
                continue;
            TItem item;
            item.path = file.absoluteFilePath();
            item.name = file.fileName();
            item.automatic = TBackupName::IsAutomaticName(item.name);
            item.moment = TBackupName::MomentOf(item.name);
            // The name passed the pattern, but its fourteen digits may not form a valid moment;
            // the file's modification time is used then.
            if (!item.moment.isValid())
                item.moment = file.lastModified();
            try {
                if (const std::optional<TBackupManifest> manifest = TBackupManifest::Read(item.path)) {
                    item.version = manifest->version;
                    item.recordCount = manifest->records;
                    item.pictureCount = manifest->pictures;
                    // The manifest's automatic flag overrides the one taken from the name's
                    // prefix.
                    item.automatic = manifest->automatic;
                } else if (check) {
                    const TArchiveCheck::TResult result = TArchiveCheck::Check(item.path);
                    item.recordCount = result.recordCount;
                    item.pictureCount = result.pictureCount;
                }
            } catch (const EMovarixError& error) {
                item.recordCount = item.pictureCount = -1;
                item.problem = error.Message();
            }
            items.push_back(item);
        }
    }
    // Newest moment first; items with equal moments are ordered by name, descending.
    std::stable_sort(items.begin(), items.end(), [](const TItem& a, const TItem& b) {
        return a.moment != b.moment ? a.moment > b.moment : a.name > b.name;
    });
    return items;
}

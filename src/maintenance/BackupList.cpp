#include "maintenance/BackupList.h"

#include "maintenance/ArchiveCheck.h"
#include "maintenance/BackupName.h"
#include "platform/MovarixError.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

std::vector<TBackupList::TItem> TBackupList::Find(const QString& programFolder, bool check) {
    std::vector<TItem> items;
    const QDir folder(programFolder);
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("Backup*.zip")}, QDir::Files)) {
        if (!TBackupName::IsBackupName(file.fileName()))
            continue;
        TItem item;
        item.path = file.absoluteFilePath();
        item.name = file.fileName();
        item.moment = TBackupName::MomentOf(item.name);
        if (!item.moment.isValid())
            item.moment = file.lastModified();
        if (check) {
            try {
                item.recordCount = TArchiveCheck::Check(item.path).recordCount;
            } catch (const EMovarixError& error) {
                item.problem = error.Message();
            }
        }
        items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(), [](const TItem& a, const TItem& b) {
        return a.moment != b.moment ? a.moment > b.moment : a.name > b.name;
    });
    return items;
}

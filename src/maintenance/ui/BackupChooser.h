#pragma once
// TBackupChooser: the window that lets the user pick a backup archive to
// restore: the archives of the folders backups go to, newest first, each
// with its date, the program version that wrote it and the records and
// pictures inside; archives that cannot be read are listed with the reason
// and cannot be chosen.

#include "maintenance/BackupList.h"

#include <QDialog>

#include <vector>

class QDialogButtonBox;
class QTreeWidget;

class TBackupChooser : public QDialog {
    Q_OBJECT

public:
    TBackupChooser(const QString& programFolder, QWidget* parent = nullptr);
    TBackupChooser(const QStringList& folders, QWidget* parent = nullptr);

    QTreeWidget& List() const { return *list_; }
    // The archive chosen (empty while none is).
    QString ChosenArchive() const;

    // Shows the window; the chosen archive, or empty when cancelled.
    static QString Choose(QWidget* parent, const QString& programFolder);
    static QString Choose(QWidget* parent, const QStringList& folders);

private:
    void SelectionChanged();
    bool Usable(int index) const;

    std::vector<TBackupList::TItem> items_;
    QTreeWidget* list_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

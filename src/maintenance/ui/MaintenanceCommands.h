#pragma once
// TMaintenanceCommands: the window side of backup, restore and
// reorganisation — the three items of the menu "Datei" and what they run.
// The work is the core's (TBackup, TRestore, TReorganisation); this class
// only offers it in the menu and lets the user choose an archive.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class TAdsTable;
class TFullTextIndexer;
class TUserInterface;
class TZebINI;

class TMaintenanceCommands : public QObject {
    Q_OBJECT

public:
    using TIndexerSource = std::function<TFullTextIndexer*()>;
    // Picks the archive to restore (null: the chooser window TBackupChooser).
    using TArchiveChoice = std::function<QString(QWidget* parent, const QString& programFolder)>;

    // window: the main window (parent of the dialogs); indexer: the
    // full-text index of the moment (it is made at the start, after this).
    TMaintenanceCommands(QWidget* window, TAdsTable& table, const QString& programFolder, TUserInterface& ui,
                         TIndexerSource indexer);

    // Adds "Backup", "Backup zurückladen ..." and "Reorganisieren" to the
    // menu; caption makes an item's text (translated, with its Alt letter).
    using TCaption = std::function<QString(const char* text, char letter)>;
    void AddMenuItems(QMenu* file, const TCaption& caption);
    QAction* BackupItem() const { return backup_; }
    QAction* RestoreItem() const { return restore_; }
    QAction* ReorganiseItem() const { return reorganise_; }
    void SetArchiveChoice(TArchiveChoice choice) { choice_ = std::move(choice); }
    // The settings that say where automatic backups go (null: the program
    // folder only), so that the chooser lists those archives too.
    void SetSettings(TZebINI* settings) { settings_ = settings; }
    // The folders backups lie in: the program folder, then the automatic ones'.
    QStringList BackupFolders() const;

    void Backup1Click();
    void BackupZurueckladen1Click();
    void Reorganisieren1Click();

signals:
    // The catalogue was reopened (or replaced): views show it afresh.
    void CatalogueChanged();

private:
    void Guarded(const std::function<void()>& command);

    QWidget* window_;
    TAdsTable& table_;
    QString programFolder_;
    TUserInterface& ui_;
    TIndexerSource indexer_;
    TArchiveChoice choice_;
    TZebINI* settings_ = nullptr;
    QAction* backup_ = nullptr;
    QAction* restore_ = nullptr;
    QAction* reorganise_ = nullptr;
};

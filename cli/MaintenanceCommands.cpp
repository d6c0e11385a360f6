// Backup, restore and reorganisation from the command line: the same
// commands as the menu "Datei" of the window, on the catalogue of the
// program folder, and the automatic backup as the program runs it. Questions
// are answered by --yes / --no (before the command or, for backup and
// reorganise, after it).

#include "CliArgs.h"
#include "CliCommand.h"
#include "CliSession.h"

#include "fulltext/FullTextIndexer.h"
#include "fulltext/WordsLink.h"
#include "fulltext/WordsADSLink.h"
#include "maintenance/AutoBackup.h"
#include "maintenance/AutoBackupSettings.h"
#include "maintenance/Backup.h"
#include "maintenance/BackupList.h"
#include "maintenance/Reorganisation.h"
#include "maintenance/Restore.h"
#include "platform/ConsoleUserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// The user interface of a command: the global one, or one that answers Yes
// when the command was given --yes.
class TAnswerChoice {
public:
    TAnswerChoice(TCliContext& context, TCliArgs& args) : ui_(&context.ui) {
        if (args.TakeFlag(QStringLiteral("--yes"))) {
            yes_ = std::make_unique<TConsoleUserInterface>(TConsoleUserInterface::TAnswer::Yes);
            ui_ = yes_.get();
        }
    }
    TUserInterface& Ui() { return *ui_; }

private:
    TUserInterface* ui_;
    std::unique_ptr<TConsoleUserInterface> yes_;
};

// The settings file of the program, for the commands that need no catalogue.
std::unique_ptr<TZebINI> Settings(const TCliContext& context) {
    auto settings = std::make_unique<TZebINI>(QStringLiteral("ZebINI_Prog"), QCoreApplication::applicationDirPath());
    settings->SetINIFileName(context.folders.SettingsFile());
    return settings;
}

// Where backups lie: the program folder, then the automatic backups' folder.
QStringList BackupFolders(const TCliContext& context) {
    const QString program = context.folders.ProgramFolder();
    const QString automatic = TAutoBackupSettings::Read(*Settings(context)).Folder(program);
    return automatic == program ? QStringList{program} : QStringList{program, automatic};
}

int AutomaticBackup(TCliContext& context) {
    TCliSession cli(context, false);
    TAutoBackup backup(context.folders.ProgramFolder(), cli.settings, context.ui);
    PrintLine(QDir::toNativeSeparators(backup.Run()));
    for (const QString& removed : backup.Removed())
        PrintLine(QStringLiteral("removed\t") + QDir::toNativeSeparators(removed));
    return 0;
}

} // namespace

int CmdBackup(TCliContext& context) {
    TCliArgs args(context.args);
    const bool automatic = args.TakeFlag(QStringLiteral("--auto"));
    TAnswerChoice answer(context, args);
    if (!args.Rest().isEmpty())
        throw EUsage(QStringLiteral("backup takes no arguments"));
    if (automatic)
        return AutomaticBackup(context);
    TCliSession cli(context, false);
    TBackup backup(cli.Table(), context.folders.ProgramFolder(), answer.Ui());
    const QString archive = backup.Backup1Click();
    if (archive.isEmpty()) {
        if (!backup.LastError().isEmpty())
            PrintError(backup.LastError());
        return 1;
    }
    PrintLine(QDir::toNativeSeparators(archive));
    return 0;
}

int CmdRestore(TCliContext& context) {
    TCliArgs args(context.args);
    const QStringList rest = args.Rest();
    if (rest.size() != 1)
        throw EUsage(QStringLiteral("restore needs one archive"));
    QString archive = rest.front();
    // A bare name is looked for where backups lie.
    if (!QFileInfo::exists(archive) && !archive.contains(QLatin1Char('/')))
        for (const QString& folder : BackupFolders(context))
            if (QFileInfo::exists(folder + rest.front())) {
                archive = folder + rest.front();
                break;
            }
    if (!QFileInfo::exists(archive))
        throw EMovarixError(QStringLiteral("%1 does not exist").arg(rest.front()));
    archive = QFileInfo(archive).absoluteFilePath();
    TCliSession cli(context, false);
    TRestore restore(cli.Table(), context.folders.ProgramFolder(), context.ui, cli.indexer);
    PrintLine(QString::number(restore.Run(archive)));
    return 0;
}

int CmdReorganise(TCliContext& context) {
    TCliArgs args(context.args);
    TAnswerChoice answer(context, args);
    if (!args.Rest().isEmpty())
        throw EUsage(QStringLiteral("reorganise takes no arguments"));
    TCliSession cli(context, false);
    TReorganisation reorganisation(cli.Table(), context.folders.ProgramFolder(), answer.Ui(), cli.indexer);
    if (!reorganisation.Reorganisieren1Click())
        return 1;
    PrintLine(QStringLiteral("records\t%1").arg(cli.Table().TotalRecordCount()));
    PrintLine(QStringLiteral("rows\t%1").arg(WordRowCount(*cli.indexer)));
    return 0;
}

int CmdBackups(TCliContext& context) {
    if (!context.args.isEmpty())
        throw EUsage(QStringLiteral("backups takes no arguments"));
    const QString programFolder = QDir(context.folders.ProgramFolder()).canonicalPath();
    auto count = [](int n) { return n >= 0 ? QString::number(n) : QStringLiteral("?"); };
    for (const TBackupList::TItem& item : TBackupList::Find(BackupFolders(context))) {
        // Archives of the program folder by name, as restore takes them.
        const QString name = QFileInfo(item.path).dir().canonicalPath() == programFolder
                                 ? item.name
                                 : QDir::toNativeSeparators(item.path);
        const QString moment = item.moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (!item.problem.isEmpty()) {
            PrintLine(QStringLiteral("%1\t%2\tdamaged: %3").arg(name, moment, item.problem));
            continue;
        }
        PrintLine(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                      .arg(name, moment, item.version.isEmpty() ? QStringLiteral("?") : item.version,
                           count(item.recordCount), count(item.pictureCount),
                           item.automatic ? QStringLiteral("automatic") : QStringLiteral("manual")));
    }
    return 0;
}

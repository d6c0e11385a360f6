// Backup, restore and reorganisation from the command line: the same
// commands as the menu "Datei" of the window, on the catalogue of the
// program folder. Questions are answered by --yes / --no (before the command
// or, for backup and reorganise, after it).

#include "CliArgs.h"
#include "CliCommand.h"
#include "CliSession.h"

#include "fulltext/FullTextIndexer.h"
#include "fulltext/WordsLink.h"
#include "fulltext/WordsADSLink.h"
#include "maintenance/Backup.h"
#include "maintenance/BackupList.h"
#include "maintenance/Reorganisation.h"
#include "maintenance/Restore.h"
#include "platform/ConsoleUserInterface.h"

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


} // namespace

int CmdBackup(TCliContext& context) {
    TCliArgs args(context.args);
    TAnswerChoice answer(context, args);
    if (!args.Rest().isEmpty())
        throw EUsage(QStringLiteral("backup takes no arguments"));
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
    // A bare name is looked for in the program folder, where backups lie.
    if (!QFileInfo::exists(archive) && !archive.contains(QLatin1Char('/')))
        archive = context.folders.ProgramFolder() + archive;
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
    for (const TBackupList::TItem& item : TBackupList::Find(context.folders.ProgramFolder()))
        PrintLine(QStringLiteral("%1\t%2\t%3")
                      .arg(item.name, item.moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                           item.recordCount >= 0 ? QString::number(item.recordCount)
                                                 : QStringLiteral("damaged: ") + item.problem));
    return 0;
}

// get and set: single values of the settings file, through the settings
// component the program itself uses.

#include "CliCommand.h"

#include "platform/ZebINI.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Points the settings component at the settings file chosen by the folders, not at its default
// place, and hands it back by value. get and set both read and write that one file through this
// helper.
TZebINI SettingsOf(const TCliContext& context) {
    TZebINI ini(QStringLiteral("ZebINI_Prog"), QCoreApplication::applicationDirPath());
    ini.SetINIFileName(context.folders.SettingsFile());
    return ini;
}

} // namespace

int CmdGet(TCliContext& context) {
    if (context.args.size() != 2)
        throw EUsage(QStringLiteral("get needs a section and a key"));
    // A missing section or key prints an empty line, because the default passed in is an empty
    // string.
    PrintLine(SettingsOf(context).INIReadString(context.args[0], context.args[1], QString()));
    return 0;
}

int CmdSet(TCliContext& context) {
    if (context.args.size() != 3)
        throw EUsage(QStringLiteral("set needs a section, a key and a value"));
    // The folder is created first, so set works on a fresh configuration folder. mkpath also
    // succeeds when the folder already exists.
    QDir().mkpath(context.folders.WindowsFolder());
    TZebINI ini = SettingsOf(context);
    // A failed write becomes EMovarixError, which main reports on standard error with exit code 1.
    if (!ini.INIWriteString(context.args[0], context.args[1], context.args[2]))
        throw EMovarixError(QStringLiteral("Cannot write the settings file %1").arg(ini.FullPath()));
    return 0;
}

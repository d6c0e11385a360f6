#pragma once
// What every command of movarix-cli gets, and how commands are listed.
// A command is one function; main.cpp holds the table of them.

#include "platform/Folders.h"
#include "platform/MovarixError.h"

#include <QStringList>

#include <vector>

class TUserInterface;

struct TCliContext {
    TFolders folders;
    TUserInterface& ui;
    QStringList args; // the words after the command name
};

// Wrong use of a command: movarix-cli prints the usage and exits with 2.
class EUsage : public EMovarixError {
public:
    using EMovarixError::EMovarixError;
};

using TCliHandler = int (*)(TCliContext&);

// One option of a command and what it does, for the command's help.
struct TCliOption {
    const char* name;
    const char* explanation;
};

struct TCliCommand {
    const char* name;
    const char* usage;
    const char* summary;                // one line: what the command does
    std::vector<TCliOption> options;    // each option with one line of explanation
    const char* example;
    TCliHandler run;
    void (*help)() = nullptr; // more help of its own, printed after the options
};

// Prints one line to standard output (a command's result).
void PrintLine(const QString& line);
// Prints one line to standard error (what went wrong).
void PrintError(const QString& line);

// The commands, each in the file of its subject.
int CmdInit(TCliContext& context);
int CmdInfo(TCliContext& context);
int CmdGet(TCliContext& context);
int CmdSet(TCliContext& context);
int CmdAdd(TCliContext& context);
int CmdEdit(TCliContext& context);
int CmdDelete(TCliContext& context);
int CmdList(TCliContext& context);
int CmdDuplicate(TCliContext& context);
int CmdImport(TCliContext& context);
int CmdDemo(TCliContext& context);
int CmdSearch(TCliContext& context);
int CmdExport(TCliContext& context);
// Holds the clipboard text an export left (started detached by export).
int CmdClipboardHold(TCliContext& context);
// The export formats and the options each takes.
void PrintExportHelp();
int CmdWords(TCliContext& context);
int CmdReindex(TCliContext& context);
int CmdWordRows(TCliContext& context);
int CmdPicture(TCliContext& context);
int CmdGifInfo(TCliContext& context);
int CmdPrint(TCliContext& context);
int CmdBackup(TCliContext& context);
int CmdRestore(TCliContext& context);
int CmdReorganise(TCliContext& context);
int CmdBackups(TCliContext& context);

// movarix-cli: the catalogue core without windows, for scripts and tests.
//   movarix-cli [--data-dir DIR] [--config-dir DIR] [--yes|--no] COMMAND ...
// Exit 0 on success, 1 with a one-line message on standard error on
// failure, 2 on a usage error.

#include "CliCommand.h"

#include "app/KLocUtils.h"
#include "platform/ConsoleUserInterface.h"
#include "platform/MainSettings.h"
#include "platform/ZebINI.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

#include <cstdio>

namespace {

// Each entry holds the name that FindCommand matches, the usage line, a summary, the option rows
// for help, an example and the handler. Export also has an extra help printer. The order of the
// entries is the order of the overview. Summaries, options and examples are read as UTF-8; names
// and usage lines are read as Latin-1.
const TCliCommand kCommands[] = {
    {"init", "init",
     "Creates the catalogue DVD.ADT in the program folder when it is missing, opens it, adds the fields older "
     "catalogues lack and rebuilds a missing index file, as the program's start does. The only command that "
     "creates a catalogue.",
     {},
     "movarix-cli --data-dir ~/Filme init",
     &CmdInit},
    {"info", "info",
     "Prints one line per field (name, type, length, decimals), one per index tag (tag, name, key, condition), "
     "then the number of records.",
     {},
     "movarix-cli info",
     &CmdInfo},
    {"get", "get SECTION KEY",
     "Prints a value of the settings file (empty when it is not set).",
     {{"SECTION", "the section of the settings file, for example Main"},
      {"KEY", "the key within the section, for example LastDVDNo"}},
     "movarix-cli get Main Language",
     &CmdGet},
    {"set", "set SECTION KEY VALUE",
     "Writes a value into the settings file.",
     {{"SECTION", "the section of the settings file"},
      {"KEY", "the key within the section"},
      {"VALUE", "the new value"}},
     "movarix-cli set Main DVDNrInc 1",
     &CmdSet},
    {"add", "add --kind film|music|data [Field=Value ...]",
     "Adds a record as the window's \"+\" button does (disc number, kind, reference number; an empty record is "
     "refused) and prints FTSNo, DVDNo and RefNr_DVD separated by tabs.",
     {{"--kind film|music|data", "the kind of disc"},
      {"Field=Value", "a value for a field; Logical fields take T/F/true/false/wahr/falsch, dates DD.MM.YYYY"}},
     "movarix-cli add --kind film Title=Metropolis Director=\"Fritz Lang\"",
     &CmdAdd},
    {"edit", "edit --ftsno N Field=Value ...",
     "Changes fields of a record and prints its FTSNo, DVDNo and RefNr_DVD.",
     {{"--ftsno N", "the record's number (the FTSNo column of list)"},
      {"Field=Value", "the new value of a field"}},
     "movarix-cli edit --ftsno 12 Price=9,99",
     &CmdEdit},
    {"delete", "delete --ftsno N",
     "Deletes a record. Asks first on a terminal; without a terminal it deletes only with --yes.",
     {{"--ftsno N", "the record's number"}},
     "movarix-cli --yes delete --ftsno 12",
     &CmdDelete},
    {"list", "list --kind K [--order dvdno|title] [--fields F1,F2,...] [--filter EXPR]",
     "Prints the records of a kind's view, one line per record, the values separated by tabs.",
     {{"--kind film|music|data", "the kind shown"},
      {"--order dvdno|title", "the order of the view (default: disc number)"},
      {"--fields F1,F2,...", "the fields to print (default: FTSNo,DVDNo,Title)"},
      {"--filter EXPR",
       "only records for which EXPR holds: comparisons Field=Value, <>, <, >, <=, >= combined with AND, OR, NOT "
       "and parentheses; text in quotes, for example Title='Metropolis' AND Price<10"}},
     "movarix-cli list --kind film --order title --fields DVDNo,Title,Director",
     &CmdList},
    {"duplicate", "duplicate --ftsno N --kind K",
     "Copies a whole record into a new one of the given kind, as the window's copy and paste do, and prints the "
     "new record's FTSNo, DVDNo and RefNr_DVD.",
     {{"--ftsno N", "the record to copy"}, {"--kind film|music|data", "the kind of the new record"}},
     "movarix-cli duplicate --ftsno 3 --kind film",
     &CmdDuplicate},
    {"import", "import --kind K --fields F1,F2,... [--encoding NAME] [--dry-run] FILE",
     "Imports semicolon-separated lines, one record per line, and prints the number of records added. A file "
     "with a UTF-8 or UTF-16 byte-order mark or in valid UTF-8 is read as such, any other as Windows-1252.",
     {{"--kind film|music|data", "the kind of the new records"},
      {"--fields F1,F2,...", "the field of each column of a line, in order"},
      {"--encoding NAME", "reads the file in this encoding instead of the detected one: UTF-8, UTF-16LE, "
                          "UTF-16BE, Windows-1252, ISO-8859-1 or ISO-8859-15"},
      {"--dry-run", "shows the encoding (detected or given), then the first five lines split into the fields "
                    "(tab-separated, a column per field), and imports nothing"},
      {"FILE", "the text file to read"}},
     "movarix-cli import --kind music --fields Title,Producer,Price alben.txt",
     &CmdImport},
    {"demo", "demo",
     "Fills an empty catalogue with a small collection of films, music and data discs to try the program on "
     "(creates the catalogue in an empty folder). Give it a folder and a settings folder of its own.",
     {},
     "movarix-cli --data-dir ~/MovarixDemo --config-dir ~/MovarixDemo demo",
     &CmdDemo},
    {"search",
     "search [--kind film|music|data] [--logic and|or|phrase|near|like|not|expression|smart] [--near N] "
     "QUERY",
     "The full-text search. Without --kind it prints the matches (FTSNo and Title) and \"N Treffer\"; with --kind "
     "it does what the search box does for that kind (marks and filter) and prints the filtered records.",
     {{"--kind film|music|data", "search as the window's search box does for this kind"},
      {"--logic L",
       "and: all words (default); or: any word; phrase: the words in a row; near: the words close together; "
       "like: sound-alike words; not: none of the words; expression: AND/OR/NOT/NEAR with parentheses; smart: "
       "chosen from the query"},
      {"--near N", "with --logic near only, and required there: the most words between two search words"},
      {"--narrow, --widen",
       "refused here: they combine with the previous search's result, which a new process does not have"}},
     "movarix-cli search --logic phrase \"Fritz Lang\"",
     &CmdSearch},
    {"export", "export --format FORMAT --out FILE [options]",
     "Writes the catalogue (in natural order, or the records an active filter lets through) to a file or the "
     "clipboard and prints the number of records exported. movarix-cli export without arguments lists the "
     "formats and the options each one takes.",
     {},
     "movarix-cli export --format csv --out filme.csv --fields Title,Director,Price",
     &CmdExport, &PrintExportHelp},
    {"print",
     "print --kind film|music|data [--order dvdno|title] [--filter EXPR] [--template FILE.rtm] --out FILE.pdf",
     "Prints the list of a kind into a PDF file as \"Liste drucken\" prints it and prints the number of pages. "
     "The template is the kind's file for the \"Language\" setting in the program folder (copied there from "
     "the shipped ones when missing) unless --template names one.",
     {{"--kind film|music|data", "the kind whose list is printed"},
      {"--order dvdno|title", "the order of the view (default: disc number)"},
      {"--filter EXPR", "only the records for which EXPR holds (see movarix-cli help list)"},
      {"--template FILE.rtm", "the report template to print with"},
      {"--out FILE.pdf", "the PDF file to write"}},
     "movarix-cli print --kind film --order title --out filme.pdf",
     &CmdPrint},
    {"words", "words TEXT",
     "Prints the index words of a text with their sound-alike keys, as the full-text index stores them.",
     {{"TEXT", "any text"}},
     "movarix-cli words \"Das Cabinet des Dr. Caligari\"",
     &CmdWords},
    {"reindex", "reindex",
     "Builds the full-text index anew from every record.",
     {},
     "movarix-cli reindex",
     &CmdReindex},
    {"word-rows", "word-rows WORD",
     "Prints the stored rows of one indexed word (for checking the index).",
     {{"WORD", "the word"}},
     "movarix-cli word-rows metropolis",
     &CmdWordRows},
    {"picture",
     "picture set|get --ftsno N FILE | clear|info --ftsno N | convert --to bmp|jpg | render --ftsno N --size WxH "
     "--zoom Z OUT.png",
     "The cover picture of a record: read a file in (refused when no picture reader decodes it), write it out, "
     "remove it, describe it (format, width, height, bytes), convert every stored picture to BMP or JPEG, or "
     "render what the picture control paints.",
     {{"set --ftsno N FILE", "stores the file's bytes as the record's picture"},
      {"get --ftsno N FILE", "writes the stored bytes to FILE"},
      {"clear --ftsno N", "removes the record's picture"},
      {"info --ftsno N", "prints format, width, height and bytes (nothing without a picture)"},
      {"convert --to bmp|jpg", "converts every stored picture; prints how many were converted"},
      {"render --ftsno N --size WxH --zoom Z OUT.png", "saves what the picture control shows at that size and zoom"}},
     "movarix-cli picture set --ftsno 3 cover.jpg",
     &CmdPicture},
    {"gif-info", "gif-info FILE",
     "Decodes a GIF file and prints frames, width and height, then one line per frame (index, left, top, width, "
     "height, delay in ms) and the comment, if any.",
     {{"FILE", "the GIF file"}},
     "movarix-cli gif-info spinner.gif",
     &CmdGifInfo},
    {"backup", "backup [--yes] | backup --auto",
     "Makes a checked backup archive of the catalogue and prints its path. It packs DVD.ADT with its notes and "
     "pictures, and its index file DVD.ADI (not the full-text index), into a new archive "
     "BackupDDMMYYYYhhmmss….zip in the program folder, and checks the archive by reading it back, opening the "
     "catalogue inside and counting its records and pictures against the catalogue. Another program may go on working on the catalogue meanwhile. With --auto it makes an "
     "automatic backup as the program does on close or daily: AutoBackupDDMMYYYYhhmmss….zip in the folder the "
     "options set, checked the same way, after which the oldest automatic archives beyond the number to keep are "
     "removed; it prints the archive's path, then one line per archive removed: \"removed\", a tab and its path.",
     {{"--yes", "answers the question \"Die Backup-Datei … jetzt erzeugen ?\" with yes (as the global --yes does)"},
      {"--auto",
       "an automatic backup, without a question, whether or not automatic backups are switched on (settings in "
       "section Main: AutoBackup, AutoBackupDaily, AutoBackupFolder, AutoBackupCopies)"}},
     "movarix-cli backup --auto",
     &CmdBackup},
    {"restore", "restore ARCHIVE",
     "Puts the catalogue of a backup archive in place of the current one and prints the number of records "
     "restored. The archive is checked first; the current files are kept in a folder Sicherung_YYYYMMDD_hhmmss "
     "beside them, and any failure puts them back. The full-text index is built anew. Refused while another "
     "program has the catalogue open.",
     {{"ARCHIVE", "the archive; a bare name is looked for in the program folder, then in the automatic "
                  "backups' folder (see backups)"}},
     "movarix-cli restore Backup09122026161605125.zip",
     &CmdRestore},
    {"reorganise", "reorganise [--yes]",
     "Packs the catalogue (removes deleted records for good, renumbers the records, rebuilds the index file), "
     "then builds the full-text index anew, and prints the records kept and the word rows built. Needs the "
     "catalogue to itself: refused while another program has it open.",
     {{"--yes", "answers the question \"Achtung, das Reorganisieren kann länger daueren, fortfahren ?\" with yes"}},
     "movarix-cli reorganise --yes",
     &CmdReorganise},
    {"backups", "backups",
     "Lists the backup archives with their date, program version, records and pictures. The archives of the "
     "program folder and of the automatic backups' folder, newest first, one per line: name (a path when "
     "outside the program folder), date, program version, records, pictures (\"?\" when unknown) and manual or "
     "automatic; or the name, the date and why the archive cannot be restored.",
     {},
     "movarix-cli backups",
     &CmdBackups},
};

// Looks up a command by a linear, exact, case-sensitive comparison, and the first entry that
// matches wins. Unknown names return null, which every caller turns into a usage error.
const TCliCommand* FindCommand(const QString& name) {
    for (const TCliCommand& command : kCommands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

// The overview and Usage both print this line when no single command applies.
const char* const kGlobalUsage = "usage: movarix-cli [--data-dir DIR] [--config-dir DIR] [--yes|--no] COMMAND ...";

// The overview: what the tool is, the global options and every command.
void PrintOverview() {
    PrintLine(QString::fromLatin1(kGlobalUsage));
    PrintLine(QStringLiteral("\nThe Movarix catalogue from the command line: the same records, rules and full-text "
                             "index as the program's window.\n\nOptions:"));
    PrintLine(QStringLiteral("  --data-dir DIR    the program folder with the catalogue (default: $MOVARIX_DATA, "
                             "portable mode, else ~/.local/share/movarix/)"));
    PrintLine(QStringLiteral("  --config-dir DIR  the folder of the settings file Talmer-DVD.ini (default: "
                             "$MOVARIX_CONFIG, else ~/.config/)"));
    PrintLine(QStringLiteral("  --yes, --no       the answer to the questions a command asks; without either, the "
                             "question is asked on a terminal and answered No otherwise"));
    PrintLine(QStringLiteral("\nCommands:"));
    // Each command gets one line: its name left-aligned in 11 columns, because the negative width
    // pads on the right, then its summary up to the first period, with a period added. For set,
    // "Writes a value into the settings file." prints after "set" and 8 spaces. A summary with no
    // period prints whole, with a period appended.
    for (const TCliCommand& command : kCommands)
        PrintLine(QStringLiteral("  %1%2").arg(QString::fromLatin1(command.name), -11).arg(
            QString::fromUtf8(command.summary).section(QLatin1Char('.'), 0, 0) + QLatin1Char('.')));
    PrintLine(QStringLiteral("\nmovarix-cli help COMMAND (or COMMAND --help) explains one command.\n"
                             "Exit codes: 0 success, 1 failure (a message on standard error), 2 wrong use."));
}

// Prints the usage line, the full summary, the options with names padded to 24 columns, any extra
// help and then the example. Commands without options skip the Options heading.
void PrintCommandHelp(const TCliCommand& command) {
    PrintLine(QStringLiteral("usage: movarix-cli ") + QString::fromLatin1(command.usage));
    PrintLine(QStringLiteral("\n") + QString::fromUtf8(command.summary));
    if (!command.options.empty()) {
        PrintLine(QStringLiteral("\nOptions:"));
        for (const TCliOption& option : command.options)
            PrintLine(QStringLiteral("  %1  %2").arg(QString::fromUtf8(option.name), -24)
                          .arg(QString::fromUtf8(option.explanation)));
    }
    // In the table above only the export entry sets this. It lists the formats and their options
    // between the option table and the example.
    if (command.help)
        command.help();
    PrintLine(QStringLiteral("\nExample:\n  ") + QString::fromUtf8(command.example));
}

// A usage error: the problem and the usage line on standard error, exit 2.
int Usage(const QString& problem, const TCliCommand* command = nullptr) {
    // An empty problem prints only the usage lines.
    if (!problem.isEmpty())
        PrintError(problem);
    if (command) {
        PrintError(QStringLiteral("usage: movarix-cli ") + QString::fromLatin1(command->usage));
        PrintError(QStringLiteral("(movarix-cli help %1 explains it)").arg(QString::fromLatin1(command->name)));
    } else {
        PrintError(QString::fromLatin1(kGlobalUsage));
        PrintError(QStringLiteral("(movarix-cli --help lists the commands)"));
    }
    // Exit code 2 tells scripts that the call was wrong, as opposed to 1 for a command that
    // failed.
    return 2;
}

// The bare word "help" counts as well. So the global option loop stops at it, and "help COMMAND"
// reaches the help branch in main.
bool IsHelp(const QString& word) {
    return word == QLatin1String("--help") || word == QLatin1String("-h") || word == QLatin1String("help");
}

} // namespace

// Converted to the local 8-bit encoding for the terminal, with a newline always added.
void PrintError(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fprintf(stderr, "%s\n", bytes.constData());
}

// fwrite with the byte count writes the whole converted text, so output is not cut short at an
// embedded zero byte.
void PrintLine(const QString& line) {
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

int main(int argc, char** argv) {
    // With a display (or the offscreen platform) the clipboard is there for
    // the clipboard export; without one the tool runs on the core alone.
    bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                   qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    // Printing needs fonts, which come with a GUI application; without a
    // display it runs on the offscreen platform.
    int commandAt = 1;
    // Scans the raw argv before any Qt application exists, to find the command word. --data-dir
    // and --config-dir skip their folder as well. For example, "--data-dir /x --yes print" moves
    // commandAt from 1 to 3 to 4, where argv[4] is "print".
    while (commandAt < argc && argv[commandAt][0] == '-')
        commandAt += qstrcmp(argv[commandAt], "--data-dir") == 0 || qstrcmp(argv[commandAt], "--config-dir") == 0 ? 2 : 1;
    // Only print switches to the offscreen platform. The variable must be set before the GUI
    // application is built, because the platform is chosen at construction. Other commands without
    // a display get the plain core application.
    if (!display && commandAt < argc && qstrcmp(argv[commandAt], "print") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        display = true;
    }
    // The application object lives until main returns, so every command runs while it exists. The
    // unique_ptr to the base type deletes whichever kind was built.
    std::unique_ptr<QCoreApplication> app(display ? new QGuiApplication(argc, argv)
                                                  : new QCoreApplication(argc, argv));
    // The program name is dropped. What follows is global options, the command and the command's
    // own arguments, in that order.
    QStringList args = app->arguments().mid(1);

    TFolders::TChoice choice;
    auto answer = TConsoleUserInterface::TAnswer::Ask;
    // Global options must come before the command. The loop stops at the first word without a dash
    // or at a help word, so options after the command stay in args for the command's own parser.
    // When --yes and --no are both given, the later one wins.
    while (!args.isEmpty() && args.front().startsWith(QLatin1Char('-')) && !IsHelp(args.front())) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--yes")) {
            answer = TConsoleUserInterface::TAnswer::Yes;
        } else if (option == QLatin1String("--no")) {
            answer = TConsoleUserInterface::TAnswer::No;
        } else if (option == QLatin1String("--data-dir") || option == QLatin1String("--config-dir")) {
            // A trailing --data-dir or --config-dir with no folder after it is a usage error
            // without a command.
            if (args.isEmpty())
                return Usage(option + QStringLiteral(" needs a folder"));
            (option == QLatin1String("--data-dir") ? choice.dataDirFlag : choice.configDirFlag) = args.takeFirst();
        } else {
            // Any other dash word before the command, such as --verbose, is refused with exit code
            // 2.
            return Usage(QStringLiteral("unknown option ") + option);
        }
    }
    // Only global options and no command also ends as a usage error.
    if (args.isEmpty())
        return Usage(QStringLiteral("no command given"));

    const QString name = args.takeFirst();
    // "help" alone prints the overview; "help COMMAND" prints that command's help. Words after the
    // command name are ignored, and an unknown name is a usage error.
    if (IsHelp(name)) {
        if (args.isEmpty()) {
            PrintOverview();
            return 0;
        }
        const TCliCommand* command = FindCommand(args.front());
        if (!command)
            return Usage(QStringLiteral("unknown command ") + args.front());
        PrintCommandHelp(*command);
        return 0;
    }
    // Checked before FindCommand, because this name is not in the table and so never shows in the
    // overview. It always answers No, whatever --yes says, and skips the language start below.
    if (name == QLatin1String("clipboard-hold")) { // internal: not listed
        TConsoleUserInterface ui(TConsoleUserInterface::TAnswer::No);
        TCliContext context{TFolders(choice, QCoreApplication::applicationDirPath()), ui, args};
        return CmdClipboardHold(context);
    }
    const TCliCommand* command = FindCommand(name);
    if (!command)
        return Usage(QStringLiteral("unknown command ") + name);
    // --help or -h anywhere in the command's arguments shows that command's help and runs nothing,
    // even where the word would have been an option's value.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        PrintCommandHelp(*command);
        return 0;
    }
    // The global --yes or --no, or Ask when neither was given, is what the command's questions
    // get.
    TConsoleUserInterface ui(answer);
    TCliContext context{TFolders(choice, QCoreApplication::applicationDirPath()), ui, args};
    // The program's messages follow the "Language" setting, as in the window;
    // a module that fails is reported and the messages stay German.
    {
        // Reads the same settings file as get and set, built the same way, so that the command's
        // messages already follow the language setting. The settings object lives only inside this
        // block.
        TZebINI settings(QStringLiteral("ZebINI_Prog"), QCoreApplication::applicationDirPath());
        settings.SetINIFileName(context.folders.SettingsFile());
        TKLocUtils::Instance().StartLanguage(
            TMainSettings(settings).Language(), ui);
    }
    // Maps exceptions to exit codes. EUsage gives 2 and repeats the command's usage, EMovarixError
    // and other std::exception types give 1 with their message, and the handlers are tried in the
    // order written. Exceptions of other types are not caught here.
    try {
        return command->run(context);
    } catch (const EUsage& error) {
        return Usage(error.Message(), command);
    } catch (const EMovarixError& error) {
        PrintError(error.Message());
        return 1;
    } catch (const std::exception& error) {
        PrintError(QString::fromLocal8Bit(error.what()));
        return 1;
    }
}

// Language modules: the file checks with their three errors, the choice by
// the "Language" setting in any letter case, German for a text the module
// lacks, the German start when a module is missing, and the CLI's messages
// in English. The modules are made by the build's own tools (lrelease and
// movarix-langpack) from small .ts files.

#include "FormMainFixture.h"

#include "app/KLocUtils.h"
#include "app/LanguageModule.h"
#include "app/LibSettings.h"
#include "app/LocErrors.h"
#include "platform/Translate.h"

#include <QFile>
#include <QProcess>

namespace {

// A .ts file with German source texts: the first is translated, the second
// left unfinished as a translator finds it after lupdate.
const char* const kTinyTs = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de">
<context>
    <name>TSomeWindow</name>
    <message>
        <source>Neue Datenbank erzeugt !</source>
        <translation>New database created !</translation>
    </message>
    <message>
        <source>Bild in Datenbank einlesen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
)";

// A failed ASSERT here returns only from this helper; the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, not an error, so the caller sees no bytes at all.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // A tool gets at most 60 seconds; on a non-zero exit its standard error is printed with the
    // failure.
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// This fixture needs no main window, only an application and its own temporary folder.
class LanguageModuleTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    // movarix.eng in the temporary folder, made from kTinyTs the way the
    // build makes the real modules.
    QString MakeModule() {
        // Every file is made inside the temporary folder. The module is named movarix.eng because
        // Utils() looks for modules next to the base path folder/movarix.
        const QString ts = folder.File(QStringLiteral("tiny_en.ts"));
        const QString flat = folder.File(QStringLiteral("tiny_en.flat.ts"));
        const QString qm = folder.File(QStringLiteral("tiny_en.qm"));
        const QString module = folder.File(QStringLiteral("movarix.eng"));
        WriteFile(ts, kTinyTs);
        // The steps must run in this order: the language pack tool flattens the .ts file, lrelease
        // compiles the flat file into a .qm catalogue, and pack wraps that catalogue with a
        // settings record carrying the two language names.
        RunTool(QStringLiteral(MOVARIX_LANGPACK), {QStringLiteral("flatten"), ts, flat});
        RunTool(QStringLiteral(MOVARIX_LRELEASE), {QStringLiteral("-silent"), flat, QStringLiteral("-qm"), qm});
        RunTool(QStringLiteral(MOVARIX_LANGPACK),
            {QStringLiteral("pack"), qm, module, QStringLiteral("English (United Kingdom)"), QStringLiteral("English")});
        // Each call builds the module again and overwrites the earlier file.
        return module;
    }
    // A module file with the given settings record and the catalogue of a
    // well-made module.
    QString ModuleWithRecord(const QString& name, const QByteArray& record) {
        QByteArray goodRecord;
        QByteArray catalogue;
        // Only the catalogue of a well-made module is kept; the given record replaces its own, so
        // the record is the only thing that differs from a working module.
        EXPECT_TRUE(TLanguageModule::Split(ReadFile(MakeModule()), goodRecord, catalogue));
        const QString path = folder.File(name);
        WriteFile(path, TLanguageModule::Pack(record, catalogue));
        return path;
    }
    // Only the magic, the two names and the version are set; all other fields keep the values of a
    // default-built record.
    static TLibSettings ModuleRecord(const char* magic, std::uint32_t version) {
        TLibSettings record;
        record.magic = QByteArray(magic);
        record.ansiName = QStringLiteral("English (United Kingdom)");
        record.name = QStringLiteral("English");
        record.version = version;
        return record;
    }
    // The base path folder/movarix makes ModulePath look in the temporary folder. The executable's
    // record is passed as well, because loading checks it too.
    TKLocUtils Utils() { return TKLocUtils(folder.File(QStringLiteral("movarix")), TLibSettings::ExecutableRecord()); }

    TTempFolder folder;
};

TEST_F(LanguageModuleTest, SettingsRecordKeepsItsFieldsAndReadsVersionZeroWhenCut) {
    TLibSettings written = ModuleRecord("LDLL", 42);
    written.ansiName = QStringLiteral("Français (France)");
    const QByteArray bytes = written.Write();
    TLibSettings read;
    ASSERT_TRUE(TLibSettings::Read(bytes, QByteArrayLiteral("LDLL"), read));
    // ModuleRecord sets neither value nor value2, yet they read back as these numbers.
    EXPECT_EQ(read.value, 107u);
    EXPECT_EQ(read.value2, 7u);
    EXPECT_EQ(read.ansiName, written.ansiName);
    EXPECT_EQ(read.name, QStringLiteral("English"));
    EXPECT_EQ(read.version, 42u);
    // The record ends before the reserved field and the version.
    ASSERT_TRUE(TLibSettings::Read(bytes.left(bytes.size() - 8), QByteArrayLiteral("LDLL"), read));
    EXPECT_EQ(read.version, 0u);
    // Read fails when the record's magic differs from the one asked for, and fails on input too
    // short to hold a record.
    EXPECT_FALSE(TLibSettings::Read(bytes, QByteArrayLiteral("KEXE"), read));
    EXPECT_FALSE(TLibSettings::Read(QByteArrayLiteral("LD"), QByteArrayLiteral("LDLL"), read));
}

TEST_F(LanguageModuleTest, BrokenModulesRaiseTheirErrorNamingThePath) {
    // A version one above kVersion is rejected as out of version, not as a wrong format.
    const QString wrongVersion =
        ModuleWithRecord(QStringLiteral("version.eng"), ModuleRecord("LDLL", TLibSettings::kVersion + 1).Write());
    const QString wrongMagic =
        ModuleWithRecord(QStringLiteral("magic.eng"), ModuleRecord("KEXE", TLibSettings::kVersion).Write());
    const QString noRecord = folder.File(QStringLiteral("short.eng"));
    // A file of a few bytes with no catalogue must fail as an invalid format.
    WriteFile(noRecord, QByteArrayLiteral("\xff\x00\x00\x00LDLL"));
    const QString noCatalogue = folder.File(QStringLiteral("nocatalogue.eng"));
    // The record is valid, but the catalogue bytes are not a compiled catalogue, which also counts
    // as an invalid format.
    WriteFile(noCatalogue, TLanguageModule::Pack(ModuleRecord("LDLL", TLibSettings::kVersion).Write(),
                                                 QByteArrayLiteral("not a catalogue")));
    const QString missing = folder.File(QStringLiteral("missing.eng"));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {wrongVersion, QStringLiteral("The version of the resource file \"%1\" is invalid. Please, update the file and "
                                      "try again")
                           .arg(wrongVersion)},
        {wrongMagic, QStringLiteral("Invalid resource file format \"%1\"").arg(wrongMagic)},
        {noRecord, QStringLiteral("Invalid resource file format \"%1\"").arg(noRecord)},
        {noCatalogue, QStringLiteral("Invalid resource file format \"%1\"").arg(noCatalogue)},
        {missing, QStringLiteral("Error loading resource file \"%1\"").arg(missing)},
    };
    TKLocUtils utils = Utils();
    // A working module is loaded first, so each failing load can be checked for leaving it in
    // place.
    utils.LoadResourceModule(MakeModule());
    for (const auto& c : cases) {
        try {
            utils.LoadResourceModule(c.path);
            // This line runs only when the load threw nothing.
            ADD_FAILURE() << "no error for " << c.path.toStdString();
        } catch (const EMovarixError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        // The module in use stays.
        EXPECT_EQ(Tr("Neue Datenbank erzeugt !"), QStringLiteral("New database created !")) << c.path.toStdString();
    }
    EXPECT_THROW(utils.LoadResourceModule(wrongVersion), ELUOutOfVersion);
    EXPECT_THROW(utils.LoadResourceModule(wrongMagic), ELUInvalidResLibrary);
    EXPECT_THROW(utils.LoadResourceModule(missing), ELULoadResLibError);
    // The executable's own record is checked too.
    TKLocUtils noExeRecord(folder.File(QStringLiteral("movarix")), ModuleRecord("LDLL", 0).Write());
    EXPECT_THROW(noExeRecord.LoadResourceModule(MakeModule()), ELUInvalidResLibrary);
}

TEST_F(LanguageModuleTest, TheSettingChoosesTheModuleInAnyLetterCase) {
    TKLocUtils utils = Utils();
    const struct {
        const char* setting;
        const char* module; // empty: German, no module
    } cases[] = {{"english", "movarix.eng"}, {"ENGLISH", "movarix.eng"}, {" English ", "movarix.eng"},
                 {"france", "movarix.fra"},  {"Nederlands", "movarix.nld"}, {"German", ""},
                 {"Deutsch", ""},            {"", ""},                      {"Klingon", ""}};
    // ModulePath trims blanks and ignores letter case. German names, an empty setting and an
    // unknown language all give an empty path, which means no module.
    for (const auto& c : cases)
        EXPECT_EQ(utils.ModulePath(QString::fromLatin1(c.setting)),
                  *c.module ? folder.File(QString::fromLatin1(c.module)) : QString())
            << c.setting;

    MakeModule();
    TRecordingUserInterface ui;
    // Success means no messages at all, and exactly one module loaded, with the name given to
    // pack.
    ASSERT_TRUE(utils.StartLanguage(QStringLiteral("eNgLiSh"), ui));
    EXPECT_TRUE(ui.calls.isEmpty()) << ui.calls.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(utils.Modules().size(), 1u);
    EXPECT_EQ(utils.Modules()[0].languageName, QStringLiteral("English"));
    EXPECT_EQ(Tr("Neue Datenbank erzeugt !"), QStringLiteral("New database created !"));
    // A text the catalogue has no translation for stays German.
    EXPECT_EQ(Tr("Bild in Datenbank einlesen"), QStringLiteral("Bild in Datenbank einlesen"));
    // tr() of a class finds the text under the class lupdate filed it under.
    EXPECT_EQ(QCoreApplication::translate("TSomeWindow", "Neue Datenbank erzeugt !"),
              QStringLiteral("New database created !"));
    // After Unload the German source text comes back.
    utils.Unload();
    EXPECT_EQ(Tr("Neue Datenbank erzeugt !"), QStringLiteral("Neue Datenbank erzeugt !"));
}

TEST_F(LanguageModuleTest, AMissingModuleIsReportedAndTheStartGoesOnInGerman) {
    TKLocUtils utils = Utils();
    TRecordingUserInterface ui;
    // When the module is missing, StartLanguage returns false after one error naming the expected
    // path, loads no module and leaves the texts German.
    EXPECT_FALSE(utils.StartLanguage(QStringLiteral("France"), ui));
    EXPECT_EQ(ui.calls, QStringList{QStringLiteral("error:  | Error loading resource file \"%1\"")
                                        .arg(folder.File(QStringLiteral("movarix.fra")))});
    EXPECT_TRUE(utils.Modules().empty());
    EXPECT_EQ(Tr("Neue Datenbank erzeugt !"), QStringLiteral("Neue Datenbank erzeugt !"));
}

// The CLI beside its real modules: with "Language" = "english" the core's
// messages come out in English.
TEST_F(LanguageModuleTest, TheCliSpeaksTheLanguageOfTheSetting) {
    // The config folder has to exist before the settings file can be written into it; the CLI is
    // pointed at the same folder with --config-dir.
    QDir().mkpath(folder.File(QStringLiteral("cfg")));
    {
        TZebINI ini(QStringLiteral("x"), folder.Path());
        ini.SetINIFileName(folder.File(QStringLiteral("cfg/Talmer-DVD.ini")));
        ini.INIWriteString(QStringLiteral("Main"), QStringLiteral("Language"), QStringLiteral("english"));
    }
    QProcess process;
    // init on an empty data folder creates a database. Its message should follow the lower-case
    // setting "english", which checks the letter-case rule in a real run.
    process.start(QStringLiteral(MOVARIX_CLI),
                  {QStringLiteral("--data-dir"), folder.File(QStringLiteral("data")), QStringLiteral("--config-dir"),
                   folder.File(QStringLiteral("cfg")), QStringLiteral("init")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
    // The message goes to standard error and ends with a newline.
    EXPECT_TRUE(err.contains(QStringLiteral("New database created !\n"))) << err.toStdString();
}

} // namespace

#pragma once
// The language module manager, one per process. Before the first window (or
// the CLI's first message) the "Language" setting picks a module beside the
// executable; the module's settings record is checked against the
// executable's own, and its catalogue becomes the source of every program
// text (tr(), Tr()). German needs no module: the texts are built in.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QTranslator;
class TUserInterface;

// A module that was loaded and accepted.
struct TDLLInfo {
    QString path;
    QString languageName; // the module's own name of its language ("English")
    std::uint32_t version = 0;
};
using TDLLInfoList = std::vector<TDLLInfo>;

class TKLocUtils {
public:
    // executablePath: the program's file; modules lie in its folder.
    // executableRecord: the program's own settings record ("KEXE").
    TKLocUtils(const QString& executablePath, const QByteArray& executableRecord);
    ~TKLocUtils();
    TKLocUtils(const TKLocUtils&) = delete;
    TKLocUtils& operator=(const TKLocUtils&) = delete;

    // The process's instance, on the running executable and its record.
    static TKLocUtils& Instance();

    // The module file for a "Language" value, any letter case: "English" →
    // <folder>/movarix.eng, "France" → .fra, "Nederlands" → .nld; empty for
    // German and every other value.
    QString ModulePath(const QString& languageSetting) const;

    // Loads the module at path, checks both settings records and installs its
    // catalogue in place of an earlier module's. Throws ELULoadResLibError,
    // ELUInvalidResLibrary or ELUOutOfVersion and leaves the earlier module
    // in use.
    void LoadResourceModule(const QString& path);

    // The start: the module the setting names, if any. A module that fails
    // is reported through ui and the program goes on in German; never throws.
    // True when a module is in use afterwards.
    bool StartLanguage(const QString& languageSetting, TUserInterface& ui);

    // Removes the installed module: German again.
    void Unload();

    const TDLLInfoList& Modules() const { return modules_; }
    const QString& ExecutableFolder() const { return folder_; }

private:
    QString executablePath_;
    QString folder_;
    QByteArray executableRecord_;
    TDLLInfoList modules_;
    // The catalogue bytes must outlive the translator that reads them.
    QByteArray catalogue_;
    std::unique_ptr<QTranslator> translator_;
};

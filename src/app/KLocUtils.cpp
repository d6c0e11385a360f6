#include "app/KLocUtils.h"

#include "app/LanguageModule.h"
#include "app/LibSettings.h"
#include "app/LocErrors.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

TKLocUtils::TKLocUtils(const QString& executablePath, const QByteArray& executableRecord)
    : executablePath_(executablePath), folder_(QFileInfo(executablePath).absolutePath()),
      executableRecord_(executableRecord) {}

TKLocUtils::~TKLocUtils() {
    Unload();
}

TKLocUtils& TKLocUtils::Instance() {
    static TKLocUtils instance(QCoreApplication::applicationFilePath(), TLibSettings::ExecutableRecord());
    return instance;
}

QString TKLocUtils::ModulePath(const QString& languageSetting) const {
    const QString language = languageSetting.trimmed().toUpper();
    const char* extension = nullptr;
    if (language == QLatin1String("ENGLISH"))
        extension = "eng";
    else if (language == QLatin1String("FRANCE"))
        extension = "fra";
    else if (language == QLatin1String("NEDERLANDS"))
        extension = "nld";
    if (!extension)
        return QString();
    // Both programs (window and CLI) share one set of modules.
    return folder_ + QStringLiteral("/movarix.") + QLatin1String(extension);
}

void TKLocUtils::LoadResourceModule(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ELULoadResLibError(path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ELULoadResLibError(path);

    TLibSettings exeSettings;
    if (!TLibSettings::Read(executableRecord_, QByteArrayLiteral("KEXE"), exeSettings))
        throw ELUInvalidResLibrary(executablePath_);
    QByteArray record;
    QByteArray catalogue;
    TLibSettings moduleSettings;
    if (!TLanguageModule::Split(bytes, record, catalogue) ||
        !TLibSettings::Read(record, QByteArrayLiteral("LDLL"), moduleSettings))
        throw ELUInvalidResLibrary(path);
    if (moduleSettings.version != exeSettings.version)
        throw ELUOutOfVersion(path);

    // QTranslator reads the bytes in place: they move into catalogue_ with
    // the buffer unchanged and stay there while the translator lives.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(reinterpret_cast<const uchar*>(catalogue.constData()), int(catalogue.size())))
        throw ELUInvalidResLibrary(path);

    // Accepted: it replaces the module in use.
    Unload();
    catalogue_ = std::move(catalogue);
    translator_ = std::move(translator);
    QCoreApplication::installTranslator(translator_.get());
    modules_.push_back({path, moduleSettings.name, moduleSettings.version});
}

bool TKLocUtils::StartLanguage(const QString& languageSetting, TUserInterface& ui) {
    const QString path = ModulePath(languageSetting);
    if (path.isEmpty())
        return false;
    try {
        LoadResourceModule(path);
        return true;
    } catch (const EMovarixError& error) {
        // A missing or broken module must not lock the user out: the error
        // is shown and the program starts with its built-in German texts.
        ui.ErrorBox(QString(), error.Message());
        return false;
    }
}

void TKLocUtils::Unload() {
    if (translator_) {
        // The process's instance ends after the application object.
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    catalogue_.clear();
    modules_.clear();
}

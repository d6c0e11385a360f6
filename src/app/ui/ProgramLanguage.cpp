/*
 * Maps the language setting to the application's default QLocale, with group separators neither
 * shown nor accepted, then swaps Qt's own translators for that locale. Function-local static
 * QPointers remember the translators installed by the previous call, so a later Apply removes and
 * deletes them before installing new ones. The qtbase catalogue is kept only if it loads, and the
 * key-name translator is installed only for German.
 */
#include "app/ui/ProgramLanguage.h"

#include "app/ui/KeyNames.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

void TProgramLanguage::Apply(const QString& languageSetting) {
    const QString language = languageSetting.trimmed().toUpper();
    // German is the fallback: after trimming and upper-casing, any value other than the three
    // names keeps it, so " english " selects English.
    QLocale locale(QLocale::German, QLocale::Germany);
    if (language == QLatin1String("ENGLISH"))
        locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    else if (language == QLatin1String("FRANCE"))
        locale = QLocale(QLocale::French, QLocale::France);
    else if (language == QLatin1String("NEDERLANDS"))
        locale = QLocale(QLocale::Dutch, QLocale::Netherlands);
    // Typed numbers carry no thousands separators, shown ones neither.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(locale);

    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is nowhere to install translators; only the default
    // locale is changed.
    if (!app)
        return;
    // QPointer turns null once its translator is destroyed, so a stale pointer is never removed or
    // deleted twice.
    static QPointer<QTranslator> qtTexts;
    static QPointer<QTranslator> keyNames;
    for (QTranslator* old : {qtTexts.data(), keyNames.data()})
        if (old) {
            QCoreApplication::removeTranslator(old);
            delete old;
        }
    auto* qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtTexts = qt;
    } else {
        delete qt;
    }
    // Key names get their own translator only for German; other languages rely on qtbase alone.
    if (locale.language() == QLocale::German) {
        keyNames = new TKeyNames(app);
        QCoreApplication::installTranslator(keyNames);
    }
}

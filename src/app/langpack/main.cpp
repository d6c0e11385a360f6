// movarix-langpack: makes the language modules at build time.
//   movarix-langpack flatten IN.ts OUT.ts
//       OUT.ts is IN.ts plus every finished translation once more in the
//       context "Movarix", where Tr() looks texts up (Tr() is called from
//       code of every kind, lupdate files its texts under the class it
//       found them in).
//   movarix-langpack pack IN.qm OUT ANSI-NAME OWN-NAME
//       OUT is the module: the "LDLL" settings record of this build's
//       version, then the catalogue IN.qm.

#include "app/LanguageModule.h"
#include "app/LibSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "movarix-langpack: %s\n", qPrintable(message));
    return 1;
}

bool ReadFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The start of an entry up to its translation.
QString Entry(const std::pair<QString, QString>& key) {
    QString entry = QStringLiteral("    <message>\n        <source>%1</source>\n").arg(Escaped(key.first));
    if (!key.second.isEmpty())
        entry += QStringLiteral("        <comment>%1</comment>\n").arg(Escaped(key.second));
    return entry;
}

int Flatten(const QString& in, const QString& out) {
    QByteArray bytes;
    if (!ReadFile(in, bytes))
        return Fail(QStringLiteral("cannot read ") + in);
    QXmlStreamReader xml(bytes);
    QString context;
    QString source;
    QString comment; // the disambiguation, part of the entry's identity
    QString translation;
    QString type;
    bool numerus = false;
    // Keys are source and disambiguation, as the catalogue looks texts up.
    QSet<std::pair<QString, QString>> present; // already in the context "Movarix"
    QSet<std::pair<QString, QString>> added;
    QString extra;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                translation.clear();
                type.clear();
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                type = xml.attributes().value(QLatin1String("type")).toString();
                if (!numerus)
                    translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            const std::pair<QString, QString> key{source, comment};
            if (context == QLatin1String("Movarix"))
                present.insert(key);
            else if (!numerus && !translation.isEmpty() && type.isEmpty() && !added.contains(key)) {
                added.insert(key);
                extra += Entry(key) + QStringLiteral("        <translation>%1</translation>\n    </message>\n")
                                          .arg(Escaped(translation));
            }
        }
    }
    if (xml.hasError())
        return Fail(in + QStringLiteral(": ") + xml.errorString());
    // Texts the "Movarix" context has itself keep its translation.
    for (const auto& key : present)
        if (added.contains(key)) {
            const qsizetype at = extra.indexOf(Entry(key));
            const qsizetype end = extra.indexOf(QStringLiteral("</message>\n"), at) + 11;
            extra.remove(at, end - at);
        }
    QString text = QString::fromUtf8(bytes);
    const qsizetype close = text.lastIndexOf(QStringLiteral("</TS>"));
    if (close < 0)
        return Fail(in + QStringLiteral(": no </TS>"));
    text.insert(close, QStringLiteral("<context>\n    <name>Movarix</name>\n") + extra + QStringLiteral("</context>\n"));
    if (!WriteFile(out, text.toUtf8()))
        return Fail(QStringLiteral("cannot write ") + out);
    return 0;
}

int Pack(const QString& in, const QString& out, const QString& ansiName, const QString& ownName) {
    QByteArray catalogue;
    if (!ReadFile(in, catalogue))
        return Fail(QStringLiteral("cannot read ") + in);
    TLibSettings record;
    record.magic = QByteArrayLiteral("LDLL");
    record.ansiName = ansiName;
    record.name = ownName;
    record.version = TLibSettings::kVersion;
    if (!WriteFile(out, TLanguageModule::Pack(record.Write(), catalogue)))
        return Fail(QStringLiteral("cannot write ") + out);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("flatten"))
        return Flatten(args[1], args[2]);
    if (args.size() == 5 && args[0] == QLatin1String("pack"))
        return Pack(args[1], args[2], args[3], args[4]);
    return Fail(QStringLiteral("usage: movarix-langpack flatten IN.ts OUT.ts | pack IN.qm OUT ANSI-NAME OWN-NAME"));
}

/*
 * Picks the help file and anchor to show. Resolve tries the file asked for and then the German
 * one, first for a file that holds the topic and then for one that merely exists. Anchors finds
 * the topics by scanning the file's text with a single regular expression.
 */
#include "app/HelpPages.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QStringList THelpPages::Anchors(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    // Matches name= inside an <a> tag, or any id= attribute, quoted either way; captured(1) holds
    // the value.
    static const QRegularExpression anchor(
        QStringLiteral(R"((?:<a\s[^>]*\bname|\bid)\s*=\s*["']([^"']+)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList anchors;
    for (auto match = anchor.globalMatch(html); match.hasNext();)
        anchors << match.next().captured(1);
    return anchors;
}

THelpPages::TPage THelpPages::Resolve(const QString& folder, const QString& helpFile, const QString& topic) {
    const QString asked = folder + helpFile;
    const QString german = folder + GermanFile();
    // With an empty topic only existence counts, so the file asked for wins whenever it exists.
    for (const QString& path : {asked, german})
        if (topic.isEmpty() ? QFileInfo::exists(path) : Anchors(path).contains(topic))
            return {path, topic, true};
    for (const QString& path : {asked, german})
        if (QFileInfo::exists(path))
            return {path, QString(), true};
    return {asked, topic, false};
}

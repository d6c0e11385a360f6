#pragma once
// The program's own texts go through the language modules: Tr() looks a text
// up in the loaded translation and gives the German original otherwise.

#include <QCoreApplication>
#include <QString>

// disambiguation tells apart one German text that other languages say in two
// ways (the menu "Datei" and a column "Datei"); translators see it as the
// entry's comment.
inline QString Tr(const char* text, const char* disambiguation = nullptr) {
    return QCoreApplication::translate("Movarix", text, disambiguation);
}

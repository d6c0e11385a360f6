#pragma once
// Import of semicolon-separated text into the catalogue. Every line of the
// file becomes one new record of the kind shown, inserted and posted through
// the catalogue session, so the record rules run for each. The columns of a
// line fill the fields of the import list from left to right; auto-increment
// fields take no column; there is no header, quoting or escaping.
// The file's encoding is detected (see TTextEncoding::Detect) unless the
// user names it.

#include "platform/TextEncoding.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TCatalogueSession;

class TSemicolonImport {
public:
    // Called before each line with its number (from 1): the dialog shows it
    // and lets the window repaint. False stops the import before that line;
    // the records of the lines before it stay.
    using TProgress = std::function<bool(int line)>;

    TSemicolonImport(TCatalogueSession& session, QStringList importFields);

    // Reads the file in this encoding instead of the detected one; nothing:
    // detect it.
    void SetEncoding(std::optional<TTextEncoding::TKind> encoding) { encoding_ = encoding; }

    // Imports the file and returns the number of records added. On any
    // failure the record being filled is cancelled, the records of earlier
    // lines stay, and EDatenbank " Fehler beim Importieren aus DVD.ADT !"
    // is thrown.
    int Run(const QString& path, const TProgress& progress = {});

    // The columns of one line as the import reads them.
    static QStringList SplitColumns(const QString& line);
    // The encoding the import reads the file in when none is named. Throws
    // EMovarixError when the file cannot be read.
    static TTextEncoding::TKind DetectEncoding(const QString& path);
    // The lines of the file as the import reads them: in the encoding given,
    // or in the detected one. Throws EMovarixError when the file cannot be
    // read.
    static QStringList ReadLines(const QString& path, std::optional<TTextEncoding::TKind> encoding = std::nullopt);

private:
    void FillRecord(const QString& line);

    TCatalogueSession& session_;
    QStringList importFields_;
    std::optional<TTextEncoding::TKind> encoding_;
};

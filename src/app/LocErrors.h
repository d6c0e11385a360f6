#pragma once
// The three failures of loading a language module. Their texts stay English:
// they are shown when no module could be loaded, so no catalogue can give them.

#include "platform/MovarixError.h"

// The module file cannot be read.
class ELULoadResLibError : public EMovarixError {
public:
    explicit ELULoadResLibError(const QString& path)
        : EMovarixError(QStringLiteral("Error loading resource file \"%1\"").arg(path)) {}
};

// A settings record is missing, has the wrong magic, or the catalogue behind
// it cannot be read. The path is named so the user knows which file to replace.
class ELUInvalidResLibrary : public EMovarixError {
public:
    explicit ELUInvalidResLibrary(const QString& path)
        : EMovarixError(QStringLiteral("Invalid resource file format \"%1\"").arg(path)) {}
};

// The module was made for another build of the program.
class ELUOutOfVersion : public EMovarixError {
public:
    explicit ELUOutOfVersion(const QString& path)
        : EMovarixError(QStringLiteral("The version of the resource file \"%1\" is invalid. Please, update the file "
                                       "and try again")
                            .arg(path)) {}
};

/*
 * Translates only the "QShortcut" context, giving German names for listed key names, so shortcuts
 * read as German keyboards label them. Any other context or key yields an empty string.
 */
#include "app/ui/KeyNames.h"

#include <cstring>

QString TKeyNames::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!context || !sourceText || std::strcmp(context, "QShortcut") != 0)
        return QString();
    static const struct {
        const char* key;
        const char* german;
    } names[] = {
        {"Ctrl", "Strg"}, {"Shift", "Umschalt"}, {"Del", "Entf"},   {"Ins", "Einfg"},
        {"Home", "Pos1"}, {"End", "Ende"},       {"PgUp", "Bild auf"}, {"PgDown", "Bild ab"},
        {"Up", "↑"}, {"Down", "↓"}, {"Left", "←"}, {"Right", "→"},
        {"Backspace", "Rücktaste"}, {"Space", "Leertaste"},
    };
    for (const auto& name : names)
        if (std::strcmp(sourceText, name.key) == 0)
            return QString::fromUtf8(name.german);
    return QString();
}

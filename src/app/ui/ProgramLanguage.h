#pragma once
// The program's language beyond its own texts: how dates and numbers read
// (the application's default QLocale: "7,49" and "01.02.2024" in German,
// no group separators) and the texts Qt itself shows (key names in menus,
// the calendar, standard buttons and context menus). Applied at start from
// the "Language" setting, before the windows are built.

#include <QString>

class TProgramLanguage {
public:
    // "German" (and any unknown value), "English", "France", "Nederlands";
    // any letter case. Installing again replaces the earlier choice.
    static void Apply(const QString& languageSetting);
};

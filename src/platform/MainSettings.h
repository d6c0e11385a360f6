#pragma once
// TMainSettings: the program's own values in section "Main" of the settings
// file, one named and typed accessor per key, with its default, in one
// place. It holds no copy: every read and write goes through the settings
// component at once, so two programs on the same file see each other's
// values as before.
//
// Writes return false when the file could not be written (the file then
// stays as it was); callers that depend on the value being stored say so.

#include <QString>

class TZebINI;

class TMainSettings {
public:
    explicit TMainSettings(TZebINI& settings);

    TZebINI& File() const { return settings_; }

    // "Language": "German", "English", "France" or "Nederlands", as written
    // (compare without regard to case).
    QString Language() const;
    bool SetLanguage(const QString& language);

    // "ErstStart": true until the first close of the window.
    bool FirstStart() const;
    bool SetFirstStart(bool firstStart);
    // "Programmpfad": the folder the program last ran in.
    bool SetProgramPath(const QString& folder);

    // Disc numbers: "LastDVDNo" is the last number handed out (1 when
    // absent), "DVDNrInc" numbers new records automatically, "LueckenNutzen"
    // reuses the first free number instead of counting on.
    int LastDiscNumber() const;
    bool HasLastDiscNumber() const;
    bool SetLastDiscNumber(int number);
    bool AutomaticDiscNumbers() const;
    bool SetAutomaticDiscNumbers(bool on);
    bool ReuseDiscNumberGaps() const;
    bool SetReuseDiscNumberGaps(bool on);

    // "InternFilterNummer": the counter that names the session's filters.
    int FilterCounter() const;
    bool SetFilterCounter(int counter);

    // Pictures: "BMP" stores new pictures as BMP (else JPEG), "BildDirektLaden"
    // shows a record's picture as soon as the record is shown, "PicturePath"
    // is the folder the picture dialogs open in (the program folder when
    // absent).
    bool PicturesAsBmp() const;
    bool SetPicturesAsBmp(bool bmp);
    bool LoadPicturesDirectly() const;
    bool SetLoadPicturesDirectly(bool on);
    QString PicturePath(const QString& programFolder) const;
    bool SetPicturePath(const QString& folder);
    // "CoverColumn": the list grids show a small cover in front of each row.
    bool CoverColumn() const;
    bool SetCoverColumn(bool on);

    // "RTFinMemofelder": notes are edited and shown as rich text.
    bool NotesAsRichText() const;
    bool SetNotesAsRichText(bool on);

    // Hints: "Maushilfe" switches them on, "HintPause" is the delay before a
    // hint in ms, "HintHidePause" how long it stays in ms (written by the
    // window), "HintHidePauseSek" the same in seconds as the options dialog
    // sets it (-1 when absent).
    bool MouseHelp() const;
    bool SetMouseHelp(bool on);
    int HintPause(int defaultMs) const;
    bool SetHintPause(int ms);
    bool SetHintHidePause(int ms);
    int HintHidePauseSeconds(int defaultSeconds) const;
    bool SetHintHidePauseSeconds(int seconds);

    // "BezeichnerBenutzerdefiniertesFeld1" … "5": the captions of the user's
    // own fields on the record pages. The window and the options dialog show
    // different texts for an absent key, so the caller names its own.
    static constexpr int UserFieldCount = 5;
    QString UserFieldCaption(int number, const QString& whenAbsent) const;
    bool SetUserFieldCaption(int number, const QString& caption);

private:
    bool ReadBool(const char* key, bool defaultValue) const;
    bool WriteBool(const char* key, bool value);
    int ReadInteger(const char* key, int defaultValue) const;
    bool WriteInteger(const char* key, int value);

    TZebINI& settings_;
};

/*
 * Maps each program setting onto one key of section "Main" in the settings file, with its type and
 * default. Every accessor passes straight through to TZebINI, either through the private typed
 * helpers or through a direct string read or write. Nothing is cached, so each call reads or
 * changes the file, and setters return TZebINI's result.
 */
#include "platform/MainSettings.h"

#include "platform/ZebINI.h"

namespace {

// Section shared by every key in this file.
const QString kMain = QStringLiteral("Main");

// The keys here are ASCII literals, so the Latin-1 conversion keeps them as written.
QString Key(const char* key) {
    return QLatin1String(key);
}

// For example, 3 gives "BezeichnerBenutzerdefiniertesFeld3"; the number is not checked against
// UserFieldCount, so any integer forms a key.
QString UserFieldKey(int number) {
    return QStringLiteral("BezeichnerBenutzerdefiniertesFeld%1").arg(number);
}

} // namespace

TMainSettings::TMainSettings(TZebINI& settings) : settings_(settings) {}

// A stored boolean other than 1/0 or true/false reads as the given default, and so does an integer
// that is not strict decimal text.
bool TMainSettings::ReadBool(const char* key, bool defaultValue) const {
    return settings_.INIReadBool(kMain, Key(key), defaultValue);
}

bool TMainSettings::WriteBool(const char* key, bool value) {
    return settings_.INIWriteBool(kMain, Key(key), value);
}

int TMainSettings::ReadInteger(const char* key, int defaultValue) const {
    return settings_.INIReadInteger(kMain, Key(key), defaultValue);
}

bool TMainSettings::WriteInteger(const char* key, int value) {
    return settings_.INIWriteInteger(kMain, Key(key), value);
}

QString TMainSettings::Language() const {
    return settings_.INIReadString(kMain, Key("Language"), QStringLiteral("German"));
}

bool TMainSettings::SetLanguage(const QString& language) {
    return settings_.INIWriteString(kMain, Key("Language"), language);
}

bool TMainSettings::FirstStart() const {
    return ReadBool("ErstStart", true);
}

bool TMainSettings::SetFirstStart(bool firstStart) {
    return WriteBool("ErstStart", firstStart);
}

bool TMainSettings::SetProgramPath(const QString& folder) {
    return settings_.INIWriteString(kMain, Key("Programmpfad"), folder);
}

int TMainSettings::LastDiscNumber() const {
    // An absent key gives 1, just as a stored 1 does; HasLastDiscNumber tells the two apart.
    return ReadInteger("LastDVDNo", 1);
}

bool TMainSettings::HasLastDiscNumber() const {
    // A key that is present always reads as itself; only an absent one gives
    // the default back.
    const QString absent = QStringLiteral("\x01");
    // ReadInteger cannot tell an absent key from a stored 1, so the raw string is compared
    // instead; QString::number never yields the sentinel.
    return settings_.INIReadString(kMain, Key("LastDVDNo"), absent) != absent;
}

bool TMainSettings::SetLastDiscNumber(int number) {
    return WriteInteger("LastDVDNo", number);
}

bool TMainSettings::AutomaticDiscNumbers() const {
    return ReadBool("DVDNrInc", false);
}

bool TMainSettings::SetAutomaticDiscNumbers(bool on) {
    return WriteBool("DVDNrInc", on);
}

bool TMainSettings::ReuseDiscNumberGaps() const {
    return ReadBool("LueckenNutzen", false);
}

bool TMainSettings::SetReuseDiscNumberGaps(bool on) {
    return WriteBool("LueckenNutzen", on);
}

int TMainSettings::FilterCounter() const {
    return ReadInteger("InternFilterNummer", 0);
}

bool TMainSettings::SetFilterCounter(int counter) {
    return WriteInteger("InternFilterNummer", counter);
}

bool TMainSettings::PicturesAsBmp() const {
    return ReadBool("BMP", true);
}

bool TMainSettings::SetPicturesAsBmp(bool bmp) {
    return WriteBool("BMP", bmp);
}

bool TMainSettings::LoadPicturesDirectly() const {
    return ReadBool("BildDirektLaden", false);
}

bool TMainSettings::SetLoadPicturesDirectly(bool on) {
    return WriteBool("BildDirektLaden", on);
}

QString TMainSettings::PicturePath(const QString& programFolder) const {
    // The caller's programFolder is the fallback for an absent key.
    return settings_.INIReadString(kMain, Key("PicturePath"), programFolder);
}

bool TMainSettings::SetPicturePath(const QString& folder) {
    return settings_.INIWriteString(kMain, Key("PicturePath"), folder);
}

bool TMainSettings::CoverColumn() const {
    return ReadBool("CoverColumn", false);
}

bool TMainSettings::SetCoverColumn(bool on) {
    return WriteBool("CoverColumn", on);
}

bool TMainSettings::NotesAsRichText() const {
    return ReadBool("RTFinMemofelder", true);
}

bool TMainSettings::SetNotesAsRichText(bool on) {
    return WriteBool("RTFinMemofelder", on);
}

bool TMainSettings::MouseHelp() const {
    return ReadBool("Maushilfe", true);
}

bool TMainSettings::SetMouseHelp(bool on) {
    return WriteBool("Maushilfe", on);
}

int TMainSettings::HintPause(int defaultMs) const {
    return ReadInteger("HintPause", defaultMs);
}

bool TMainSettings::SetHintPause(int ms) {
    return WriteInteger("HintPause", ms);
}

bool TMainSettings::SetHintHidePause(int ms) {
    // The millisecond key has only this setter; HintHidePauseSek is a separate key, and neither
    // value is converted into the other here.
    return WriteInteger("HintHidePause", ms);
}

int TMainSettings::HintHidePauseSeconds(int defaultSeconds) const {
    return ReadInteger("HintHidePauseSek", defaultSeconds);
}

bool TMainSettings::SetHintHidePauseSeconds(int seconds) {
    return WriteInteger("HintHidePauseSek", seconds);
}

QString TMainSettings::UserFieldCaption(int number, const QString& whenAbsent) const {
    // whenAbsent is returned only when the numbered key is missing; SetUserFieldCaption writes the
    // same key.
    return settings_.INIReadString(kMain, UserFieldKey(number), whenAbsent);
}

bool TMainSettings::SetUserFieldCaption(int number, const QString& caption) {
    // Returns false without touching the file when the caption holds a line break.
    return settings_.INIWriteString(kMain, UserFieldKey(number), caption);
}

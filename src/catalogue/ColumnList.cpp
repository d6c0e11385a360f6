/*
 * Turns column definition lines into TColumnDef values and back, and picks the column list a
 * kind's grid starts with. ForKind first tries the kind's column file through LoadFile, which
 * keeps only lines that name a catalogue field (checked against the name set IsCatalogueField
 * builds once) and repairs bad widths; when the file gives nothing it falls back to DefaultList.
 * SaveFile writes the ToLine text of each column in the layout Parse reads. AppendNew merges extra
 * lines, such as the grid columns an upgrade brings, into a list without showing a field twice.
 */
#include "catalogue/ColumnList.h"

#include "catalogue/CatalogueSchema.h"
#include "platform/TextFile.h"
#include "platform/Translate.h"
#include "store/FieldDef.h"

#include <QFileInfo>

#include <algorithm>

TColumnDef TColumnDef::Parse(const QString& line) {
    // Parts missing from the line come back empty from value(), so a line holding only a field
    // name gives width 0 and an empty title and empty flags. A width that is no number also gives
    // 0 through toInt. Field and width are trimmed, while title and flags are kept as read.
    const QStringList parts = line.split(QLatin1Char('\t'));
    TColumnDef column;
    column.field = parts.value(0).trimmed();
    column.width = parts.value(1).trimmed().toInt();
    column.title = parts.value(2);
    column.flags = parts.value(3);
    return column;
}

QString TColumnDef::ToLine() const {
    // The flags part is written only when present, so a three-part line such as "Title\t50\tTitel"
    // goes back out with three parts.
    QString line = field + QLatin1Char('\t') + QString::number(width) + QLatin1Char('\t') + title;
    if (!flags.isEmpty())
        line += QLatin1Char('\t') + flags;
    return line;
}

bool TColumnList::IsCatalogueField(const QString& name) {
    // Built on the first call only: the creation list's fields, plus those fields the first
    // marker's upgrade adds that are not already there. Later calls only search it, ignoring
    // letter case.
    static const QStringList names = [] {
        QStringList all;
        for (const TFieldDef& def : TFieldDefs::Parse(TCatalogueSchema::CreationList()))
            all << def.name;
        // The fields the upgrade appends (the first marker's list has them all).
        const QString added = TCatalogueSchema::UpgradeFor(TCatalogueSchema::MarkerFields().value(0)).fieldList;
        for (const TFieldDef& def : TFieldDefs::Parse(added))
            if (!all.contains(def.name, Qt::CaseInsensitive))
                all << def.name;
        return all;
    }();
    return names.contains(name, Qt::CaseInsensitive);
}

std::optional<QList<TColumnDef>> TColumnList::LoadFile(const QString& path) {
    const QFileInfo info(path);
    // A file of 10 bytes or less counts as absent. The caller then uses the kind's default list
    // instead of an empty grid.
    if (!info.exists() || info.size() <= 10)
        return std::nullopt;
    // A damaged file (random bytes, names of no field) must not give a grid
    // of garbage columns that is then saved again at close: only columns of
    // catalogue fields are kept, with a width a grid can show.
    QList<TColumnDef> columns;
    for (const QString& line : TTextFile::ReadLines(path)) {
        TColumnDef column = TColumnDef::Parse(line);
        // An empty name, or a name that is not a catalogue field in any letter case, drops the
        // whole line.
        if (column.field.isEmpty() || !IsCatalogueField(column.field))
            continue;
        // A width of 0 (unreadable or missing) or 5000 both become kFallbackWidth, 10. A width of
        // 1000 is kept.
        if (column.width <= 0 || column.width > kMaxWidth)
            column.width = kFallbackWidth;
        columns << column;
    }
    // Every line may have been dropped. Then this gives nothing rather than an empty list, so
    // ForKind falls back to the defaults.
    if (columns.isEmpty())
        return std::nullopt;
    return columns;
}

void TColumnList::SaveFile(const QString& path, const QList<TColumnDef>& columns) {
    QStringList lines;
    for (const TColumnDef& column : columns)
        lines << column.ToLine();
    TTextFile::WriteLines(path, lines);
}

// The default captions are in the program's language; a saved list keeps
// the captions it was saved with.
QList<TColumnDef> TColumnList::DefaultList(TDvdKind kind) {
    struct TItem {
        const char* field;
        int width;
        const char* title;
    };
    // The titles are only marked for translation here. Tr translates them when the list is built,
    // so the language set at start applies.
    static const TItem common[] = {
        {"DVDNo", 5, QT_TRANSLATE_NOOP("Movarix", "DVDNr.")},
        {"Title", 50, QT_TRANSLATE_NOOP("Movarix", "Titel")},
        {"ShortDescription", 50, QT_TRANSLATE_NOOP("Movarix", "Kurzbeschreibung")},
        {"Owner", 25, QT_TRANSLATE_NOOP("Movarix", "Eigentümer")},
        {"Date", 10, QT_TRANSLATE_NOOP("Movarix", "Datum")},
        {"Series", 50, QT_TRANSLATE_NOOP("Movarix", "Serie")},
        {"Source", 20, QT_TRANSLATE_NOOP("Movarix", "Quelle")},
        {"Group", 20, QT_TRANSLATE_NOOP("Movarix", "Gruppe")},
        {"TechQuality", 20, QT_TRANSLATE_NOOP("Movarix", "Technische Qualität")},
        {"ArtQuality", 20, QT_TRANSLATE_NOOP("Movarix", "Künstlerische Qualität")},
        {"MarkedUser", 6, QT_TRANSLATE_NOOP("Movarix", "Benutzermarkierung")},
        {"IsAvailable", 6, QT_TRANSLATE_NOOP("Movarix", "DVD verfügbar")},
        {"AgeReleasing", 10, QT_TRANSLATE_NOOP("Movarix", "Frei ab")},
    };
    static const TItem filmAndMusic[] = {
        {"Director", 25, QT_TRANSLATE_NOOP("Movarix", "Regie")},         {"DVDCoding", 10, QT_TRANSLATE_NOOP("Movarix", "Kodierung")},
        {"DVDCount", 10, QT_TRANSLATE_NOOP("Movarix", "Anzahl")},        {"FilmFormat", 10, QT_TRANSLATE_NOOP("Movarix", "Filmformat")},
        {"LengthMinute", 4, QT_TRANSLATE_NOOP("Movarix", "Länge")},      {"MusicProducer", 20, QT_TRANSLATE_NOOP("Movarix", "Musikproduzend")},
        {"PictureFormat", 10, QT_TRANSLATE_NOOP("Movarix", "Bildformat")}, {"Price", 10, QT_TRANSLATE_NOOP("Movarix", "Preis")},
        {"Producer", 20, QT_TRANSLATE_NOOP("Movarix", "Produzent")},     {"ProducerDate", 10, QT_TRANSLATE_NOOP("Movarix", "Produktionsdatum")},
        {"Publisher", 20, QT_TRANSLATE_NOOP("Movarix", "Verlag")},       {"Script", 20, QT_TRANSLATE_NOOP("Movarix", "Drehbuch")},
    };
    static const TItem filmTail[] = {
        {"Anamorph", 20, QT_TRANSLATE_NOOP("Movarix", "Anamorph")}, {"US-Ratings", 20, QT_TRANSLATE_NOOP("Movarix", "US-Ratings")}, {"NotesFilm", 10, QT_TRANSLATE_NOOP("Movarix", "Schauspieler-Crew")}};
    static const TItem musicTail[] = {{"NotesFilm", 10, QT_TRANSLATE_NOOP("Movarix", "Sänger/Band/Crew")}};
    static const TItem dataTail[] = {
        {"DVDCount", 10, QT_TRANSLATE_NOOP("Movarix", "Anzahl")},         {"LengthMinute", 4, QT_TRANSLATE_NOOP("Movarix", "Länge")},
        {"Price", 10, QT_TRANSLATE_NOOP("Movarix", "Preis")},             {"Producer", 20, QT_TRANSLATE_NOOP("Movarix", "Produzent")},
        {"ProducerDate", 10, QT_TRANSLATE_NOOP("Movarix", "Produktionsdatum")}, {"Publisher", 20, QT_TRANSLATE_NOOP("Movarix", "Verlag")},
        {"NotesFilm", 10, QT_TRANSLATE_NOOP("Movarix", "Inhaltsbeschreibung")},
    };
    QList<TColumnDef> columns;
    // The generic parameter lets one lambda take each of the item arrays, whatever its length.
    auto add = [&columns](const auto& items) {
        for (const TItem& item : items)
            columns << TColumnDef{QString::fromLatin1(item.field), item.width, Tr(item.title), QString()};
    };
    add(common);
    // Film gives 13 common + 12 + 3 = 28 columns, music gives 13 + 12 + 1 = 26, and data gives 13
    // + 7 = 20. A kind outside the three cases gets only the common columns.
    switch (kind) {
    case TDvdKind::Film:
        add(filmAndMusic);
        add(filmTail);
        break;
    case TDvdKind::Music:
        add(filmAndMusic);
        add(musicTail);
        break;
    case TDvdKind::Data:
        add(dataTail);
        break;
    }
    return columns;
}

QList<TColumnDef> TColumnList::ForKind(TDvdKind kind, const QString& programFolder) {
    // The file name comes from the kind's table entry and is appended to programFolder, so that
    // folder must end with "/".
    if (auto fromFile = LoadFile(programFolder + QLatin1String(TDvdKinds::Info(kind).columnFile)))
        return *fromFile;
    return DefaultList(kind);
}

int TColumnList::AppendNew(QList<TColumnDef>& columns, const QStringList& lines) {
    int added = 0;
    for (const QString& line : lines) {
        const TColumnDef column = TColumnDef::Parse(line);
        // The comparison also covers lines added earlier in this call. The same field given twice
        // in lines is therefore added once.
        const bool shown = std::any_of(columns.begin(), columns.end(), [&](const TColumnDef& c) {
            return c.field.compare(column.field, Qt::CaseInsensitive) == 0;
        });
        if (!column.field.isEmpty() && !shown) {
            columns << column;
            ++added;
        }
    }
    return added;
}

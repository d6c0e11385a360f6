#pragma once
// The columns of a list grid as text. A column definition line is
//   field name TAB display width TAB column title [TAB "F"]
// (the fourth field, "F" = not read-only, appears in the grids' design
// lists). A column list is one such line per column, in display order, and
// survives in a column list file ("GridFilm.txt" …): Windows-1252 text (UTF-8
// with a byte-order mark when a title needs more), one line per column, used
// only when the file is larger than 10 bytes.

#include "catalogue/DvdKind.h"

#include <QList>
#include <QString>
#include <optional>

struct TColumnDef {
    QString field;
    int width = 0;
    QString title;
    QString flags; // the optional fourth field, as read

    static TColumnDef Parse(const QString& line);
    QString ToLine() const;
    bool operator==(const TColumnDef&) const = default;
};

class TColumnList {
public:
    // The list of the file, or nothing when the file is missing or not larger
    // than 10 bytes. Lines that name no field of the catalogue are dropped
    // and widths outside 1 … kMaxWidth become kFallbackWidth; a file with no
    // usable line gives nothing, so the kind's default list is used.
    static std::optional<QList<TColumnDef>> LoadFile(const QString& path);
    // A field of the catalogue table, as created or upgraded (any case).
    static bool IsCatalogueField(const QString& name);
    static constexpr int kMaxWidth = 1000;
    static constexpr int kFallbackWidth = 10;
    // Writes the list whole (atomically). Throws EMovarixError.
    static void SaveFile(const QString& path, const QList<TColumnDef>& columns);

    // The list a kind's grid shows when its file gives none: the columns of
    // the kind with their German titles.
    static QList<TColumnDef> DefaultList(TDvdKind kind);
    // The grid's list at selection: the file's when it has one, else the default.
    static QList<TColumnDef> ForKind(TDvdKind kind, const QString& programFolder);
    // Appends column definition lines to a list, leaving out those whose
    // field the list shows already (the default film list has the
    // upgrade's "Anamorph" and "US-Ratings"). Returns how many were added.
    static int AppendNew(QList<TColumnDef>& columns, const QStringList& lines);
};

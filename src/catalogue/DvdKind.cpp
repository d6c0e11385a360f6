/*
 * Holds the fixed description of each disc kind in one table: display texts, colour, the names
 * used for its controls and its column file. Info indexes that table by the kind's numeric value.
 * FromName maps the English name of a kind to the kind.
 */
#include "catalogue/DvdKind.h"

#include <QCoreApplication>

namespace {

// The entries must stay in the order of TDvdKind's values, because Info uses
// static_cast<int>(kind) as the index. The texts are only marked for translation here.
const TDvdKindInfo kKinds[] = {
    {TDvdKind::Film, "FilmDVD", QT_TRANSLATE_NOOP("Movarix", "Film-DVDs"), QT_TRANSLATE_NOOP("Movarix", "Filme"), QT_TRANSLATE_NOOP("Movarix", "Meine Film-DVDs !"), QColor(0, 255, 255), QT_TRANSLATE_NOOP("Movarix", "Film-DVDs ausgewählt"),
     "DVDNoFilm", "TitleFilm", "InternFilterFilm", "DBGridDVDFilm", "GridFilm.txt",
     QT_TRANSLATE_NOOP("Movarix", "Lange Beschreibung / Schauspieler / Crew")},
    {TDvdKind::Music, "MusicDVD", QT_TRANSLATE_NOOP("Movarix", "Musik-DVDs"), QT_TRANSLATE_NOOP("Movarix", "Musik"), QT_TRANSLATE_NOOP("Movarix", "Meine Musik-DVDs && CDs !"), QColor(0, 255, 0),
     QT_TRANSLATE_NOOP("Movarix", "Musik-DVDs ausgewählt"), "DVDNoMusic", "TitleMusic", "InternFilterMusic", "DBGridDVDMusik", "GridMusic.txt",
     QT_TRANSLATE_NOOP("Movarix", "Lange Beschreibung / Interpreten / Crew")},
    {TDvdKind::Data, "DataDVD", QT_TRANSLATE_NOOP("Movarix", "Daten-DVDs"), QT_TRANSLATE_NOOP("Movarix", "Daten"), QT_TRANSLATE_NOOP("Movarix", "Meine Daten-DVDs && CDs !"), QColor(255, 0, 0),
     QT_TRANSLATE_NOOP("Movarix", "Daten-DVDs ausgewählt"), "DVDNoData", "TitleData", "InternFilterData", "DBGridDVDdaten", "GridData.txt",
     QT_TRANSLATE_NOOP("Movarix", "Lange Beschreibung / Inhaltsangaben")},
};

} // namespace

const TDvdKindInfo& TDvdKinds::Info(TDvdKind kind) {
    return kKinds[static_cast<int>(kind)];
}

bool TDvdKinds::FromName(const QString& name, TDvdKind* kind) {
    // The match is trimmed and ignores case, so " Music " gives Music. An unknown name returns
    // false and leaves *kind untouched.
    const QString lower = name.trimmed().toLower();
    if (lower == QLatin1String("film"))
        *kind = TDvdKind::Film;
    else if (lower == QLatin1String("music"))
        *kind = TDvdKind::Music;
    else if (lower == QLatin1String("data"))
        *kind = TDvdKind::Data;
    else
        return false;
    return true;
}

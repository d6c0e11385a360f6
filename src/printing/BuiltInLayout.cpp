/*
 * Builds the list layout in code. A table of per-language texts supplies every caption, and three
 * small helpers fill in the members that report elements share. ListLayout picks a row of that
 * table by the language's integer value, creates the header, detail and footer bands through
 * EnsureBand, and fills each band with elements placed in millimetres. Only the title text depends
 * on the DVD kind.
 */
#include "printing/BuiltInLayout.h"

namespace {

// One row per TReportLanguage; pageSet holds the %1 and %2 placeholders of the footer's page
// variable.
struct TTexts {
    const char* title[3]; // film, music, data
    const char* cover;
    const char* titleHead;
    const char* producer;
    const char* shortDescription;
    const char* page;
    const char* pageSet;
    const char* mark;
};

// ListLayout indexes this array with int(language), so the row order must follow TReportLanguage's
// enumerator order, and only the values 0 to 2 have a row.
const TTexts kTexts[] = {
    {{"Meine Film DVDs ", "Meine Musik DVDs & CDs ", "Meine Daten DVDs & CDs "},
     "Cover", "Titel", "Produzent", "Kurzbeschreibung ", "Seite", "%1 von %2", "(gedruckt mit Talmer-Movarix)"},
    {{"My film DVDs", "My music DVDs & CDs", "My data DVDs & CDs"},
     "Cover", "Title", "Producer", "Short description", "Page", "%1 of %2", "(printed with Talmer-Movarix)"},
    {{"Mes DVD de films", "Mes DVD et CD de musique", "Mes DVD et CD de données"},
     "Couverture", "Titre", "Producteur", "Description courte", "Page", "%1 sur %2", "(imprimé avec Talmer-Movarix)"},
};

// Sets only kind, name and geometry; every other member keeps its TReportElement default.
TReportElement Element(TElementKind kind, const char* name, double left, double top, double width, double height) {
    TReportElement e;
    e.kind = kind;
    e.name = QLatin1String(name);
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

// The text is converted from UTF-8, unlike the Latin-1 name, so accented captions such as the
// French ones come through intact.
TReportElement Label(const char* name, const char* text, double left, double top, double width, double height,
                     double size, bool bold, TElementAlign align) {
    TReportElement e = Element(TElementKind::Label, name, left, top, width, height);
    e.text = QString::fromUtf8(text);
    e.fontSize = size;
    e.bold = bold;
    e.align = align;
    return e;
}

// The element's name also serves as the data field it reads, set to 9 point with word wrap.
TReportElement Field(TElementKind kind, const char* field, double left, double top, double width, double height) {
    TReportElement e = Element(kind, field, left, top, width, height);
    e.field = QLatin1String(field);
    e.fontSize = 9;
    e.wordWrap = true;
    return e;
}

} // namespace

TReportLayout TBuiltInLayout::ListLayout(TDvdKind kind, TReportLanguage language) {
    // title is indexed the same way with int(kind), in the order film, music, data.
    const TTexts& t = kTexts[int(language)];
    TReportLayout layout;
    // The title, the double line and the mark span this width, so they follow the page margins.
    const double width = layout.PrintableWidth();

    TReportBand& header = layout.EnsureBand(TBandKind::Header);
    header.height = 21.167;
    header.elements = {
        Label("ListTitle", t.title[int(kind)], 0, 0.529, width, 7.5, 16, true, TElementAlign::Center),
        Label("CoverHead", t.cover, 0.635, 16.087, 50.377, 4.233, 10, true, TElementAlign::Center),
        Label("TitleHead", t.titleHead, 35.668, 16.087, 20, 4.233, 10, true, TElementAlign::Right),
        Label("ProducerHead", t.producer, 111.76, 16.087, 27, 4.233, 10, true, TElementAlign::Left),
        Label("ShortDescriptionHead", t.shortDescription, 140.335, 16.087, 56.727, 4.233, 10, true,
              TElementAlign::Center),
        Element(TElementKind::DoubleLine, "HeadLine", 0, 20.032, width, 1),
    };
    // Index 4 is ShortDescriptionHead; reordering the list above would make a different label
    // wrap.
    header.elements[4].wordWrap = true;

    TReportBand& detail = layout.EnsureBand(TBandKind::Detail);
    detail.height = 42.545;
    detail.elements = {
        Field(TElementKind::DBImage, "Picture", 1.482, 1.058, 50.165, 40.428),
        Field(TElementKind::DBText, "Title", 55.457, 1.058, 55.245, 12),
        Field(TElementKind::DBText, "Producer", 111.972, 1.058, 26.035, 12),
        Field(TElementKind::DBRichText, "ShortDescription", 139.489, 1.058, 57.811, 11.853),
    };

    TReportBand& footer = layout.EnsureBand(TBandKind::Footer);
    footer.height = 12.488;
    // Built apart from the list because the helpers do not set variable or format.
    TReportElement pageSet = Element(TElementKind::SystemVariable, "PageSet", 13, 2.117, 40, 4.233);
    pageSet.variable = QStringLiteral("PageSet");
    pageSet.format = QString::fromUtf8(t.pageSet);
    // Left is width - 60 with a width of 60, so the right-aligned date ends exactly at the
    // printable edge.
    TReportElement printDate = Element(TElementKind::SystemVariable, "PrintDate", width - 60, 2.117, 60, 4.233);
    printDate.variable = QStringLiteral("PrintDateTime");
    printDate.align = TElementAlign::Right;
    footer.elements = {
        Label("PageLabel", t.page, 0, 2.117, 12.5, 4.233, 10, false, TElementAlign::Left),
        pageSet,
        printDate,
        Label("Mark", t.mark, 0, 8.467, width, 2.646, 6, false, TElementAlign::Center),
    };
    return layout;
}

#pragma once
// One element of a report band: where it stands (millimetres from the band's
// top left corner), what it shows and how. Labels show fixed text, data
// fields a field of the record (plain, memo or rich text, or a picture drawn
// as large as fits with its aspect kept), system variables the page number,
// page count, date or time; lines and shapes are drawn.

#include "printing/XmlNode.h"

#include <QString>

enum class TElementKind { Label, DBText, DBMemo, DBRichText, DBImage, Line, DoubleLine, Shape, SystemVariable };
enum class TElementAlign { Left, Center, Right };

class TReportElement {
public:
    // The element's XML name ("label", "dbtext", …) and back; false for a
    // name that is no element kind.
    static QString KindName(TElementKind kind);
    static bool KindFromName(const QString& name, TElementKind* kind);
    // The system variables: "PageSet" (page n of m through format, "%1/%2"
    // by default), "PageNumber", "PageCount", "Date", "Time", "PrintDateTime".
    static QStringList VariableNames();

    bool IsDataField() const;
    // Elements whose text can grow the band (word-wrapped text).
    bool IsText() const;

    TElementKind kind = TElementKind::Label;
    QString name;
    double left = 0, top = 0, width = 20, height = 5; // mm
    QString text;     // label caption
    QString field;    // data field name
    QString variable; // system variable name
    QString format;   // the system variable's format (%1, %2 or a date/time format)
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10; // points
    bool bold = false;
    bool italic = false;
    TElementAlign align = TElementAlign::Left;
    bool wordWrap = false;
    // The element grows to show all its text: the band grows with it and
    // splits across pages only when a whole page cannot hold it.
    bool stretch = false;
    QString shape = QStringLiteral("rectangle"); // rectangle, roundrect, ellipse
    double penWidth = 0.26; // mm, lines and shapes
    TKeptNodes kept;        // unknown child elements
};

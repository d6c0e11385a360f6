#pragma once
// The template file (".rtm"): a report layout as readable XML, UTF-8.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <report version="1" name="Report">
//     <page paper="A4" width="210" height="297" orientation="portrait"
//           left="6.35" top="6.35" right="6.35" bottom="6.35"/>
//     <band kind="header|detail|footer" height="21.167">
//       <label name="…" left=".." top=".." width=".." height=".." text="…"
//              font="Arial" size="10" bold="true" italic="true"
//              align="left|center|right" wrap="true" stretch="true"/>
//       <dbtext|dbmemo|dbrichtext … field="Title"/>   (as label, field instead of text)
//       <dbimage … field="Picture"/>                 (drawn with its aspect kept)
//       <line|doubleline … pen="0.26"/>              (horizontal when wider than high)
//       <shape … shape="rectangle|roundrect|ellipse" pen="0.26"/>
//       <sysvar … variable="PageSet|PageNumber|PageCount|Date|Time|PrintDateTime"
//               format="%1/%2"/>
//     </band>
//   </report>
//
// Lengths are millimetres, font sizes points; numbers are written with at
// most three decimals and no trailing zeros. Attributes at their default
// (bold, italic, align left, wrap, stretch, format, pen) are left out.
// version: the format the file was written in; a file of a newer version
// is read (what this version does not know is kept) and keeps its number.
// Elements this version does not know, anywhere, are kept in their place
// and written back unchanged, so load → save of a file this program wrote
// gives the same bytes.

#include "printing/ReportLayout.h"

#include <QByteArray>
#include <QString>

class TReportTemplate {
public:
    // Reads a template file. Throws EReportError for a missing or unreadable
    // file and for a damaged one (naming the line).
    static TReportLayout Load(const QString& path);
    // Writes the layout (atomically: a failed save leaves the old file).
    // Throws EMovarixError when the file cannot be written, EReportError
    // when it is marked read-only.
    static void Save(const TReportLayout& layout, const QString& path);

    // The same on bytes; `source` names the file in error messages.
    static TReportLayout FromXml(const QByteArray& xml, const QString& source);
    static QByteArray ToXml(const TReportLayout& layout);
};

#pragma once
// THelpPages: which help page shows a help topic. The help is one HTML file
// per language in the help folder ("movarix.html" German, "movarix_eng.html",
// "movarix_fra.html", "movarix_nld.html"); a topic ("Hlp_Export") is an
// anchor in it. A language whose file, or whose file's topic, is missing
// shows the German page instead, so that help never fails over a
// translation that is not there.

#include <QString>
#include <QStringList>

class THelpPages {
public:
    // The German help file, the one every other language falls back on.
    static QString GermanFile() { return QStringLiteral("movarix.html"); }

    struct TPage {
        QString path;  // the file to show
        QString topic; // its anchor; empty: the top of the page
        bool found = false; // false: neither the file asked for nor the German one exists
    };

    // The page for `topic` of `helpFile` in `folder` (with a trailing
    // slash): that file at the topic when it has the topic, else the German
    // file at the topic when it has it, else the top of whichever of the two
    // exists.
    static TPage Resolve(const QString& folder, const QString& helpFile, const QString& topic);
    // The anchors of an HTML file (<a name="…"> and id="…"), in file order;
    // empty when the file cannot be read.
    static QStringList Anchors(const QString& path);
};

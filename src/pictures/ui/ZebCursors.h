#pragma once
// The five cursors of the picture control, drawn by the program itself and
// known by their screen cursor numbers: 2051 "CRZEBIHGRAB", 2052
// "CRZEBIVGRAB", 2053 "CRZEBILUPEPLUS", 2054 "CRZEBILUPEMINUS", 2055
// "CRZEBIHAND".

#include <QCursor>
#include <QString>

class TZebCursors {
public:
    enum TNumber : int { HGrab = 2051, VGrab = 2052, LupePlus = 2053, LupeMinus = 2054, Hand = 2055 };

    // The cursor of a number; the arrow for a number that is none of ours.
    static QCursor Cursor(int number);
    // The resource name of a number ("CRZEBIHGRAB" …), empty for others.
    static QString Name(int number);
};

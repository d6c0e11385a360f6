#pragma once
// TTableSnapshot: copies the files of a table as one consistent state, for
// the backup. A table file is an SQLite database that another instance of
// the program may be writing at the same moment (and checkpointing into the
// file), so a plain file copy could catch it half-written. Each database is
// copied through SQLite's online backup inside one read transaction: the
// copy is the file as it was at one commit, with whatever the write-ahead
// log held, and needs no journal beside it once written. A file that is no SQLite
// database is copied as it is.
//
// The index file is copied in its own transaction; should a commit fall
// between the two copies, the generation numbers of the two files differ and
// the table layer rebuilds the tags from the records when the copy is opened.

#include <QString>

class TTableSnapshot {
public:
    // Copies `source` to `target` (which must not exist). Throws
    // EMovarixError when the source cannot be read or the copy not written.
    static void Copy(const QString& source, const QString& target);
    // Whether the file starts like an SQLite database.
    static bool IsDatabase(const QString& path);
};

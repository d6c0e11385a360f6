#pragma once
// The catalogue of one command: the settings file and the application core
// (the catalogue session with its record rules and the full-text index
// plugged in), started and closed as the window does. The words table is
// opened (or built) only when asked.

#include "CliCommand.h"

#include "app/ApplicationCore.h"
#include "platform/ZebINI.h"
#include "catalogue/CatalogueSession.h"
#include "catalogue/CatalogueStatus.h"
#include "fulltext/FullTextIndexer.h"

#include <memory>

// What the status bar would show: the command-line tool prints it.
class TCliStatus : public TCatalogueStatus {
public:
    QString progressCaption;
    void SetProgressCaption(const QString& caption) override { progressCaption = caption; }
};

struct TCliSession {
    enum class TCreate { Never, WhenMissing };

    // A missing catalogue is an error unless create is WhenMissing.
    TCliSession(TCliContext& context, bool openIndex, TCreate create = TCreate::Never);
    ~TCliSession();
    TCliSession(const TCliSession&) = delete;
    TCliSession& operator=(const TCliSession&) = delete;

    TAdsTable& Table() { return session->TableDVD(); }

    // The view of list and print: the kind, its order ("dvdno", "title" or
    // empty for the kind's own) and a filter expression (empty: none).
    void ShowView(TDvdKind kind, const QString& order, const QString& filter);

    TZebINI settings;
    TCliStatus status;
    std::unique_ptr<TApplicationCore> core; // the same start and close as the window's
    TCatalogueSession* session = nullptr;   // the core's
    TFullTextIndexer* indexer = nullptr;    // the core's
};

// Fails with a message naming the folder when it holds no catalogue: only
// init (and the demo) create one, so a mistyped --data-dir leaves nothing
// behind.
void RequireCatalogue(const TFolders& folders);

// Makes the record with FTSNo ftsNo the current one; a usage error for a
// value that is not a number, a failure when there is no such record.
void LocateRecord(TAdsTable& table, const QString& ftsNo);

// The rows of the words table that hold words (the properties row is not one).
int WordRowCount(TFullTextIndexer& indexer);

// An --order value: a usage error unless empty, "dvdno" or "title".
void CheckOrder(const QString& order);

// "film", "music" or "data" of a --kind option; a usage error otherwise.
TDvdKind KindFromArgument(const QString& name);

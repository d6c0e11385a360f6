#pragma once
// The program's core as the window and movarix-cli both run it: the
// catalogue session with its record rules, the full-text indexer plugged into
// those rules, and the order in which they start and stop. The settings
// component stays with the front end (the window's also keeps the window's
// placement); the core reads and writes its run-wide values through it.
//
// Start order: the catalogue is created when missing, opened, upgraded and
// its index file checked (TCatalogueSession::Open); then the indexer is made
// and attached as the rules' indexer and searcher; then the words table is
// opened, or built when the catalogue has records and none exists, or
// rebuilt when it is damaged or behind the catalogue. The daily automatic
// backup (TAutoBackup) runs right after the catalogue opened.
// Close order: a pending edit is cancelled, the run-wide values are written
// (the search's filter number; the last disc number unless the settings hold
// a newer one), the catalogue table closes, the indexer writes and empties
// its cache and closes the words table; then the automatic backup on close
// runs. A failed automatic backup is reported and the start or close goes on.

#include "platform/MainSettings.h"

#include <QString>

#include <functional>
#include <memory>

class TCatalogueSession;
class TAutoBackup;
class TCatalogueStatus;
class TFullTextIndexer;
class TUserInterface;
class TZebINI;

class TApplicationCore {
public:
    // status may be null (nothing to show).
    TApplicationCore(const QString& programFolder, TZebINI& settings, TUserInterface& ui,
                     TCatalogueStatus* status = nullptr);
    ~TApplicationCore();
    TApplicationCore(const TApplicationCore&) = delete;
    TApplicationCore& operator=(const TApplicationCore&) = delete;

    TCatalogueSession& Session() const { return *session_; }
    // Null before a successful Start.
    TFullTextIndexer* Indexer() const { return indexer_.get(); }

    // The start; false when the catalogue could not be opened (the user has
    // been told why). beforeIndex runs once the indexer exists and before the
    // words table is opened or built (the window attaches its progress window
    // there); openIndex false leaves the words table closed. An error of the
    // words table's start is passed to indexFailed when given (the catalogue
    // stays usable), else thrown.
    bool Start(const std::function<void(TFullTextIndexer&)>& beforeIndex = {}, bool openIndex = true,
               const std::function<void(const std::exception_ptr&)>& indexFailed = {});

    // Writes the run-wide values into the settings (also part of Close).
    void SaveRunValues();
    // Cancels an edit or insert not yet posted.
    void CancelPendingEdit();
    // The close, in the order above. Throws EMovarixError when a step fails.
    void Close();

private:
    TMainSettings main_;
    TUserInterface& ui_;
    QString programFolder_;
    // The indexer is declared after the session: it refers to the session's
    // table and goes first.
    std::unique_ptr<TCatalogueSession> session_;
    std::unique_ptr<TFullTextIndexer> indexer_;
    std::unique_ptr<TAutoBackup> autoBackup_; // made by a successful start
};

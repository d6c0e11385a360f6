#include "app/ApplicationCore.h"

#include "catalogue/CatalogueSession.h"
#include "fulltext/FullTextIndexer.h"
#include "maintenance/AutoBackup.h"
#include "store/AdsTable.h"

TApplicationCore::TApplicationCore(const QString& programFolder, TZebINI& settings, TUserInterface& ui,
                                   TCatalogueStatus* status)
    : main_(settings), ui_(ui), programFolder_(programFolder),
      session_(std::make_unique<TCatalogueSession>(programFolder, settings, ui, status)) {}

TApplicationCore::~TApplicationCore() {
    session_->SetSearcher(nullptr);
    session_->SetIndexer(nullptr);
    indexer_.reset();
}

bool TApplicationCore::Start(const std::function<void(TFullTextIndexer&)>& beforeIndex, bool openIndex,
                             const std::function<void(const std::exception_ptr&)>& indexFailed) {
    if (!session_->Open())
        return false;
    autoBackup_ = std::make_unique<TAutoBackup>(programFolder_, main_.File(), ui_);
    autoBackup_->AtStart(); // the catalogue as the day found it, before any change
    // Changes made through the record rules reach the full-text index.
    indexer_ = std::make_unique<TFullTextIndexer>(session_->TableDVD(), programFolder_, ui_);
    session_->SetIndexer(indexer_.get());
    session_->SetSearcher(indexer_.get());
    if (beforeIndex)
        beforeIndex(*indexer_);
    if (openIndex) {
        try {
            indexer_->OpenAtStart();
        } catch (...) {
            if (!indexFailed)
                throw;
            indexFailed(std::current_exception());
        }
    }
    return true;
}

void TApplicationCore::SaveRunValues() {
    main_.SetFilterCounter(session_->FilterCounter());
    // Never older than what another program wrote meanwhile.
    session_->StoreLastDiscNumber();
}

void TApplicationCore::CancelPendingEdit() {
    TAdsTable& table = session_->TableDVD();
    if (table.Active() && table.State() != TAdsTable::TState::Browse)
        table.Cancel();
}

void TApplicationCore::Close() {
    CancelPendingEdit();
    SaveRunValues();
    session_->TableDVD().Close();
    if (indexer_)
        indexer_->Close(); // the cache's changed rows go into the words table
    if (autoBackup_)
        autoBackup_->AtClose(); // the catalogue's files are complete now
}

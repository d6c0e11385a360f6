#include "catalogue/CatalogueSession.h"

#include "platform/ZebINI.h"
#include "catalogue/CatalogueIndexer.h"
#include "catalogue/CatalogueSchema.h"
#include "catalogue/CatalogueSearcher.h"
#include "catalogue/CatalogueStatus.h"
#include "catalogue/CatalogueStore.h"
#include "catalogue/ColumnList.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <limits>

namespace {

constexpr int kSegmentSize = 1000;

} // namespace

TCatalogueSession::TCatalogueSession(const QString& programFolder, TZebINI& settings, TUserInterface& ui,
                                     TCatalogueStatus* status, TCatalogueIndexer* indexer)
    : programFolder_(programFolder), main_(settings), ui_(ui), status_(status), indexer_(indexer),
      clock_([] { return QDateTime::currentDateTime(); }) {
    lastDiscNumber_ = main_.LastDiscNumber();
    filterCounter_ = main_.FilterCounter();
    table_.BeforeInsert = [this](TAdsTable&) { TableDVDBeforeInsert(); };
    table_.AfterInsert = [this](TAdsTable&) { TableDVDAfterInsert(); };
    table_.BeforeEdit = [this](TAdsTable&) { TableDVDBeforeEdit(); };
    table_.BeforePost = [this](TAdsTable&) { TableDVDBeforePost(); };
    table_.OnPostLocked = [this](TAdsTable&) { TableDVDPostLocked(); };
    table_.AfterPost = [this](TAdsTable&) { TableDVDAfterPost(); };
    table_.AfterCancel = [this](TAdsTable&) { TableDVDAfterCancel(); };
    table_.AfterDelete = [this](TAdsTable&) { TableDVDAfterDelete(); };
    table_.AfterScroll = [this](TAdsTable&) { TableDVDAfterScroll(); };
}

TCatalogueSession::~TCatalogueSession() {
    // The handlers must not run on a half-destroyed session while the table closes.
    table_.BeforeInsert = table_.AfterInsert = table_.BeforeEdit = table_.BeforePost = table_.OnPostLocked =
        table_.AfterPost = table_.AfterCancel = table_.AfterDelete = table_.AfterScroll = nullptr;
}

bool TCatalogueSession::Open() {
    TCatalogueStore store(table_, programFolder_, ui_);
    // A table made in this start is upgraded at once (its creation list
    // predates "THX"); that is no change the user's layout has to follow.
    const bool existed = QFileInfo::exists(store.TablePath());
    QStringList appended;
    if (!store.Prepare(&appended))
        return false;
    if (existed && !appended.isEmpty()) {
        // The upgrade's columns join the film list the user sees (the saved
        // layout, else the default columns) and that list is saved.
        QList<TColumnDef> columns = TColumnList::ForKind(TDvdKind::Film, programFolder_);
        if (TColumnList::AppendNew(columns, appended) > 0)
            TColumnList::SaveFile(programFolder_ + QLatin1String(TDvdKinds::Info(TDvdKind::Film).columnFile),
                                  columns);
    }
    return true;
}

// ---------------------------------------------------------------- status

void TCatalogueSession::ShowRecordNumber() {
    if (status_)
        status_->ShowRecordNumber(table_.RecNo());
}

void TCatalogueSession::ShowRecordCount() {
    if (status_)
        status_->ShowRecordCount(table_.RecordCount());
}

// ---------------------------------------------------------------- record rules

QStringList TCatalogueSession::EditBoxFields() {
    return {QStringLiteral("Title"),        QStringLiteral("ShortDescription"), QStringLiteral("Owner"),
            QStringLiteral("Series"),       QStringLiteral("Source"),           QStringLiteral("Publisher"),
            QStringLiteral("Script"),       QStringLiteral("Producer"),         QStringLiteral("MusicProducer"),
            QStringLiteral("Director"),     QStringLiteral("LengthMinute"),     QStringLiteral("DVDCount"),
            QStringLiteral("Price"),        QStringLiteral("UD1"),              QStringLiteral("UD2"),
            QStringLiteral("UD3"),          QStringLiteral("UD4"),              QStringLiteral("UD5"),
            QStringLiteral("DVDNo")};
}

bool TCatalogueSession::SindAlleFelderLeer() const {
    for (const QString& name : EditBoxFields()) {
        if (name.toUpper() == QLatin1String("DVDNO"))
            continue;
        const TField* field = table_.FindField(name);
        if (field && !field->AsString().isEmpty())
            return false;
    }
    return true;
}

QString TCatalogueSession::ReferenceNumber(const QDateTime& moment) {
    return moment.toString(QStringLiteral("ddMMyyyyhhmmss")) +
           QStringLiteral("%1").arg(moment.time().msec(), 3, 10, QLatin1Char('0')).left(2);
}

int TCatalogueSession::FirstFreeDiscNumber() const {
    // Cursor-free seeks: they read what is stored now, also from inside a
    // post, and leave the view alone.
    const QString tag = QLatin1String(TDvdKinds::Info(kind_).discNoTag);
    const int count = table_.TotalRecordCount();
    for (int n = 0; n <= count; ++n)
        if (table_.SeekRecNo(tag, {QString::number(n)}) == 0)
            return n;
    return 0;
}

int TCatalogueSession::NextDiscNumber() const {
    const qint64 next = qint64(main_.LastDiscNumber()) + 1;
    if (next <= std::numeric_limits<int>::max())
        return int(next);
    // The next automatic number would not fit: when it is written into the
    // record the user must choose one; otherwise the count stays at the top.
    if (main_.AutomaticDiscNumbers())
        throw EMovarixError(Tr("Die letzte automatische DVD-Nummer 2147483647 ist erreicht; bitte geben Sie die "
                               "DVD-Nummer selbst ein."));
    return std::numeric_limits<int>::max();
}

void TCatalogueSession::ChooseDiscNumber() {
    numberBeforeInsert_ = lastDiscNumber_;
    if (main_.ReuseDiscNumberGaps()) {
        // Gap reuse: the first number from 0 on that no record of the kind
        // carries; the kind's disc-number tag becomes the view's order.
        table_.DisableControls();
        try {
            table_.SetIndexName(QLatin1String(TDvdKinds::Info(kind_).discNoTag));
            table_.First();
            lastDiscNumber_ = FirstFreeDiscNumber();
        } catch (...) {
            table_.EnableControls();
            throw;
        }
        table_.EnableControls();
    } else {
        lastDiscNumber_ = NextDiscNumber();
    }
    proposedDiscNumber_ = QString::number(lastDiscNumber_);
}

void TCatalogueSession::TableDVDBeforeInsert() {
    table_.SetFiltered(false);
    if (status_) {
        status_->SetProgressCaption(QString());
        status_->SetSearchText(Tr("Suchtext eingeben"));
    }
    ChooseDiscNumber();
    if (indexer_)
        indexer_->PrepareInsert();
}

void TCatalogueSession::MakeReference() {
    QString reference = ReferenceNumber(clock_());
    if (reference == lastReference_) {
        // Two inserts within the same hundredth of a second: wait, letting
        // the window work, and take the time again.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 50) {
            ui_.ProcessEvents();
            QThread::msleep(5);
        }
        reference = ReferenceNumber(clock_());
    }
    lastReference_ = reference;
}

void TCatalogueSession::TableDVDAfterInsert() {
    MakeReference();
    table_.FieldByName(QLatin1String(TDvdKinds::Info(kind_).flagField)).SetAsBoolean(true);
    for (const char* name : {"Anamorph", "THX"})
        if (TField* field = table_.FindField(QLatin1String(name)))
            field->SetAsBoolean(false);
    if (main_.AutomaticDiscNumbers())
        table_.FieldByName(QStringLiteral("DVDNo")).SetAsString(QString::number(lastDiscNumber_));
    table_.FieldByName(QStringLiteral("RefNr_DVD")).SetAsString(lastReference_);
    ShowRecordCount();
    ShowRecordNumber();
}

void TCatalogueSession::TableDVDBeforeEdit() {
    if (!searchRunning_ && indexer_)
        indexer_->CaptureOldText();
}

void TCatalogueSession::TableDVDBeforePost() {
    if (postCheck_ && !pastePending_ && !marking_) {
        const QString problem = postCheck_();
        if (!problem.isEmpty()) {
            ui_.Dialog(problem, TUserInterface::TDialogKind::Warning);
            throw EAbort();
        }
    }
    if (table_.State() != TAdsTable::TState::Insert || pastePending_)
        return;
    if (SindAlleFelderLeer()) {
        ui_.ShowMessage(Tr("Wichtige Felder sind noch leer, Daten eingeben oder Neuanlage abbrechen !"));
        throw EAbort();
    }
}

// The numbering runs while the post holds the catalogue's write lock: other
// programs on the same catalogue post one after another here, so each one
// reads the number the previous one wrote and no number is handed out twice.
void TCatalogueSession::TableDVDPostLocked() {
    if (!marking_)
        table_.AddToCounter(QLatin1String(ChangeCounter), 1);
    if (table_.State() != TAdsTable::TState::Insert || pastePending_)
        return;
    TField& discNo = table_.FieldByName(QStringLiteral("DVDNo"));
    const bool gapReuse = main_.ReuseDiscNumberGaps();
    // The number proposed at insert is chosen again from what is stored now,
    // unless the user typed another one.
    if (!proposedDiscNumber_.isEmpty()) {
        lastDiscNumber_ = gapReuse ? FirstFreeDiscNumber() : NextDiscNumber();
        if (main_.AutomaticDiscNumbers() && discNo.AsString() == proposedDiscNumber_)
            discNo.SetAsString(QString::number(lastDiscNumber_));
    }
    bool whole = false;
    const int number = discNo.AsString().toInt(&whole);
    if (whole && number > 0)
        lastDiscNumber_ = number;
    // Automatic numbers count on the stored last number: when it cannot be
    // written, the next record would get this number again.
    if (!main_.SetLastDiscNumber(lastDiscNumber_) && !gapReuse &&
        main_.AutomaticDiscNumbers())
        throw EMovarixError(Tr("Die Einstellungsdatei kann nicht geschrieben werden: ") + main_.File().FullPath());
    proposedDiscNumber_.clear();
    MakeReferenceUnique();
}

void TCatalogueSession::MakeReferenceUnique() {
    TField& reference = table_.FieldByName(QStringLiteral("RefNr_DVD"));
    // Another program may have stamped a record in the same hundredth of a
    // second; while the table holds the stamp, wait for the clock to move.
    // (A clock that stands still keeps the stamp after a second.)
    for (int attempt = 0; attempt < 100 && !reference.AsString().isEmpty() &&
                          table_.HasValue(reference.FieldName(), reference.AsString());
         ++attempt) {
        QThread::msleep(10);
        lastReference_ = ReferenceNumber(clock_());
        reference.SetAsString(lastReference_);
    }
}

void TCatalogueSession::StoreLastDiscNumber() {
    // Under the catalogue's write lock, so that no post of another program
    // writes meanwhile; a number older than the file's is never written back.
    const bool locked = table_.Active() && !table_.ReadOnly() && !table_.InTransaction() &&
                        table_.State() == TAdsTable::TState::Browse;
    if (locked)
        table_.BeginTransaction();
    try {
        if (!main_.HasLastDiscNumber() || lastDiscNumber_ > main_.LastDiscNumber())
            main_.SetLastDiscNumber(lastDiscNumber_);
    } catch (...) {
        if (locked)
            table_.Rollback();
        throw;
    }
    if (locked)
        table_.Commit();
}

void TCatalogueSession::TableDVDAfterPost() {
    THourglass hourglass(ui_);
    if (marking_)
        return;
    if (indexer_) {
        // The record is stored whatever happens to its words: a failure of
        // the index is reported as such and does not undo the post.
        try {
            // The file test first: it reads nothing from the table.
            if (!indexer_->IndexExists() && table_.HasRecords())
                indexer_->BuildIndexIfMissing(kSegmentSize);
            if (indexer_->IsOpen())
                indexer_->ApplyRecord();
        } catch (const EAbort&) {
            throw;
        } catch (const EMovarixError& error) {
            ui_.ErrorBox(Tr("Der Datensatz wurde gespeichert, aber der Volltext-Index konnte nicht aktualisiert "
                            "werden."),
                         error.Message());
        }
    }
    ShowRecordNumber();
    ShowRecordCount();
}

void TCatalogueSession::TableDVDAfterCancel() {
    // A new record that was never posted hands its proposed number back, so
    // that closing does not store it as the last disc number handed out.
    if (!proposedDiscNumber_.isEmpty()) {
        lastDiscNumber_ = numberBeforeInsert_;
        proposedDiscNumber_.clear();
    }
    ShowRecordNumber();
    ShowRecordCount();
}

void TCatalogueSession::TableDVDAfterDelete() {
    if (indexer_ && indexer_->IsOpen()) {
        indexer_->Refresh();
        indexer_->ResetSearch();
    }
    ShowRecordCount();
}

void TCatalogueSession::TableDVDAfterScroll() {
    if (!indexer_ || !indexer_->IsOpen())
        return;
    ShowRecordNumber();
    if (status_)
        status_->RecordScrolled();
}

// ---------------------------------------------------------------- commands

bool TCatalogueSession::SelectKind(TDvdKind kind) {
    if (table_.State() == TAdsTable::TState::Insert || table_.State() == TAdsTable::TState::Edit) {
        try {
            table_.Post();
        } catch (const EAbort&) {
            return false;
        }
    }
    if (table_.Filtered()) {
        FilterReset();
        ui_.ShowMessage(Tr("Wechsel des DVD-Typs (Film, Musik, Daten) , zuvor gesetzter Filter abgeschaltet!"));
    }
    kind_ = kind;
    const TDvdKindInfo& info = TDvdKinds::Info(kind);
    const QList<TColumnDef> columns = TColumnList::ForKind(kind, programFolder_);
    if (indexer_ && indexer_->IsOpen() && table_.HasRecords())
        indexer_->Refresh();
    table_.SetIndexName(QLatin1String(info.discNoTag));
    savedIndexName_ = table_.IndexName();
    if (status_)
        status_->KindSelected(kind, columns);
    TableDVDAfterScroll();
    ShowRecordCount(); // the count of the kind now shown
    return true;
}

void TCatalogueSession::TitleClick(const QString& fieldName) {
    const TDvdKindInfo& info = TDvdKinds::Info(kind_);
    const QString field = fieldName.toUpper();
    try {
        if (field == QLatin1String("TITLE"))
            table_.SetIndexName(QLatin1String(info.titleTag));
        else if (field == QLatin1String("DVDNO"))
            table_.SetIndexName(QLatin1String(info.discNoTag));
        else
            ui_.TimedNotice(Tr("Hinweis"), Tr("Angeklicktes Feld ist nicht indiziert, Sortierung nicht umgeschaltet !"),
                            5);
    } catch (const EMovarixError&) {
        ui_.TimedNotice(Tr("Hinweis"), Tr("Angeklicktes Feld ist nicht indiziert !"), 5);
        return;
    }
    savedIndexName_ = table_.IndexName();
}

void TCatalogueSession::FilterReset() {
    table_.SetFiltered(false);
    if (status_) {
        status_->SetProgressVisible(false);
        status_->SetSearchText(Tr("Suchtext eingeben"));
    }
    if (!savedIndexName_.isEmpty())
        table_.SetIndexName(savedIndexName_);
    ShowRecordCount();
}

void TCatalogueSession::Copy() {
    if (table_.IsEmpty() || table_.RecNo() == 0) {
        ui_.ShowMessage(Tr("Es existieren noch keine Datensätze zum Kopieren !"));
        return;
    }
    // What is stored, not what is being typed: a pending edit is not copied.
    std::map<QString, QVariant> values;
    const bool editing = table_.State() != TAdsTable::TState::Browse;
    if (editing)
        table_.Refresh();
    for (int i = 0; i < table_.FieldCount(); ++i) {
        const TField& field = table_.Fields(i);
        if (field.DataType() != TFieldType::AutoInc)
            values[field.FieldName()] = field.Value();
    }
    copied_ = std::move(values);
}

void TCatalogueSession::Paste() {
    if (!copied_) {
        ui_.ShowMessage(Tr("Kopieren Sie erst einen Satz !"));
    } else {
        pastePending_ = true;
        try {
            table_.Insert();
            table_.Post();
        } catch (...) {
            pastePending_ = false;
            if (table_.State() == TAdsTable::TState::Insert)
                table_.Cancel();
            throw;
        }
        pastePending_ = false;
        lastPastedFtsNo_ = table_.FieldByName(QStringLiteral("FTSNo")).AsInteger();
        // The copied values go over the new record; posting them applies the
        // record to the full-text index again, so the search finds it at once.
        table_.Edit();
        try {
            for (const auto& [name, value] : *copied_)
                if (TField* field = table_.FindField(name))
                    field->SetValue(value);
            table_.Post();
        } catch (...) {
            table_.Cancel();
            throw;
        }
        ui_.ShowMessage(Tr("Satz eingefügt !"));
    }
    table_.Last();
}

// ---------------------------------------------------------------- search

void TCatalogueSession::VolltextSucheStarten(const QString& text) {
    // Whatever happens below, the flags do not outlive the search.
    struct TFlags {
        TCatalogueSession& session;
        ~TFlags() { session.searchRunning_ = session.marking_ = false; }
    } flags{*this};
    searchRunning_ = true;
    if (status_)
        status_->SetProgressVisible(true);
    THourglass hourglass(ui_);
    if (table_.Filtered())
        table_.SetFiltered(false);

    qint64 searchMs = 0;
    const int count = searcher_ ? searcher_->Search(text, &searchMs) : 0;
    auto gauge = [this](const QString& caption) {
        if (status_)
            status_->SetProgressCaption(caption);
    };
    if (count == 0) {
        gauge(Tr("Nicht´s gefunden"));
        ui_.ShowMessage(Tr("Suchbegriff in keiner DVD-Kategorie (Film-DVD, Musik- und Daten-DVD) gefunden !"));
        return;
    }
    const QString treffer = Tr("%1 Treffer (%2 sec)");
    gauge(treffer.arg(count).arg(double(searchMs) / 1000.0, 0, 'f', 3));
    const qint64 matchMs = searcher_->MakeMatches();
    gauge(treffer.arg(count).arg(double(matchMs) / 1000.0, 0, 'f', 3));
    if (count > searcher_->MatchLimit())
        ui_.ShowMessage(Tr("Eingestelltes Limit von %1 Sätzen erreicht!").arg(searcher_->MatchLimit()));

    // Mark the matches of the kind shown with a new filter number.
    const TDvdKindInfo& info = TDvdKinds::Info(kind_);
    table_.DisableControls();
    struct TControls {
        TAdsTable& table;
        ~TControls() { table.EnableControls(); }
    } controls{table_};
    table_.SetFilter(QStringLiteral(".F."));
    // A view still on an earlier search's marks keeps the order chosen
    // before that search, so Filter-Reset returns to it.
    const bool onMarks = table_.IndexName().startsWith(QLatin1String("InternFilter"), Qt::CaseInsensitive);
    const QString saved = onMarks && !savedIndexName_.isEmpty() ? savedIndexName_ : table_.IndexName();
    savedIndexName_ = saved;
    table_.SetIndexName(QStringLiteral("FTSNO"));
    ++filterCounter_;
    marking_ = true;
    int marked = 0;
    bool lost = false;
    // All marks go in one commit: one flush to disk instead of one per match.
    const bool ownTransaction = !table_.InTransaction();
    if (ownTransaction)
        table_.BeginTransaction();
    try {
        for (int number : searcher_->MatchRowNumbers()) {
            if (!table_.FindKey({number})) {
                lost = true;
                break;
            }
            if (table_.FieldByName(QLatin1String(info.flagField)).AsBoolean()) {
                table_.Edit();
                table_.FieldByName(QStringLiteral("InternFilter")).SetAsInteger(filterCounter_);
                table_.Post();
                ++marked;
            }
        }
        if (ownTransaction)
            table_.Commit();
    } catch (...) {
        if (ownTransaction)
            table_.Rollback();
        throw;
    }
    if (lost) {
        ui_.ShowMessage(Tr("ACHTUNG, Fehler beim Volltext-Filtern!"));
        return;
    }
    gauge(QString::number(marked) + Tr(" Treffer"));
    if (marked > 0) {
        table_.SetIndexName(QLatin1String(info.matchTag));
        table_.SetFilter(QStringLiteral("InternFilter=%1").arg(filterCounter_));
        table_.SetFiltered(true);
    } else {
        table_.SetIndexName(saved);
        static const char* const notFound[] = {QT_TRANSLATE_NOOP("Movarix", "Suchbegriff in Film-DVD`s nicht gefunden !"),
                                               QT_TRANSLATE_NOOP("Movarix", "Suchbegriff in Musik-DVD`s nicht gefunden !"),
                                               QT_TRANSLATE_NOOP("Movarix", "Suchbegriff in Daten-DVD`s nicht gefunden !")};
        ui_.ShowMessage(Tr(notFound[static_cast<int>(kind_)]));
    }
    ShowRecordCount();
}

/*
 * Rebuilds the match table from a search's result and fills it with copies of the matching
 * catalogue records. MakeMatches checks the searcher and its catalogue table, builds a field
 * definition from the catalogue fields that pass FieldNames (plus a trailing rank column when the
 * search ranks), then drops, recreates and reopens the match table. Fill then copies rows in
 * MatchNumbers order up to MatchLimit. It either walks the catalogue record by record, which is
 * the path used with an accept handler or without a number tag, or hands over to FillFromTag,
 * which seeks record numbers and reads all fields in one query without moving the catalogue. Both
 * paths count rows_, which MakeMatches resets. Display attributes are copied by name only after
 * the rows are in.
 */
#include "fulltext/MatchMaker.h"

#include "fulltext/Quelvan.h"
#include "fulltext/Search.h"
#include "fulltext/TextLink.h"
#include "store/AdsTable.h"
#include "store/Field.h"
#include "store/FieldDef.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>
#include <map>

// A fixed list a caller can hand to SetFieldNames; Listed compares names case-insensitively, so
// the catalogue's spelling case does not have to match.
QStringList TrbMatchMaker::ProgramFieldNames() {
    return {QStringLiteral("AgeReleasing"), QStringLiteral("ArtQuality"),    QStringLiteral("DataDVD"),
            QStringLiteral("Date"),         QStringLiteral("Director"),      QStringLiteral("DVDCoding"),
            QStringLiteral("DVDCount"),     QStringLiteral("DVDNo"),         QStringLiteral("FilmDVD"),
            QStringLiteral("FilmFormat"),   QStringLiteral("FTSNo"),         QStringLiteral("Group"),
            QStringLiteral("InternFilter"), QStringLiteral("InternFlag"),    QStringLiteral("IsAvailable"),
            QStringLiteral("LengthMinute"), QStringLiteral("Marked1"),       QStringLiteral("MarkedUser"),
            QStringLiteral("MusicDVD"),     QStringLiteral("MusicProducer"), QStringLiteral("NotesFilm"),
            QStringLiteral("NotesMore"),    QStringLiteral("NotesMusic"),    QStringLiteral("NotesOther"),
            QStringLiteral("OtherDVD"),     QStringLiteral("Owner"),         QStringLiteral("Path"),
            QStringLiteral("Picture"),      QStringLiteral("PictureFormat"), QStringLiteral("Price"),
            QStringLiteral("Producer"),     QStringLiteral("ProducerDate"),  QStringLiteral("Publisher"),
            QStringLiteral("RefNr_Adr"),    QStringLiteral("RefNr_DVD"),     QStringLiteral("RefNr_Imgo"),
            QStringLiteral("RefNr_Spex"),   QStringLiteral("RESERVE1"),      QStringLiteral("RESERVE2"),
            QStringLiteral("RESERVE3"),     QStringLiteral("Script"),        QStringLiteral("Series"),
            QStringLiteral("ShortDescription"), QStringLiteral("Sounds"),    QStringLiteral("Source"),
            QStringLiteral("TechQuality"),  QStringLiteral("Thumbnail"),     QStringLiteral("Title"),
            QStringLiteral("UD1"),          QStringLiteral("UD2"),           QStringLiteral("UD3"),
            QStringLiteral("UD4"),          QStringLiteral("UD5")};
}

// Zero is accepted and makes MakeMatches leave the recreated table empty, because Fill is skipped.
void TrbMatchMaker::SetMatchLimit(int value) {
    if (value >= 0)
        matchLimit_ = value;
}

// The fallback keeps the rank column named, so the definition string never gets an empty field
// name.
void TrbMatchMaker::SetRankFieldName(const QString& name) {
    rankFieldName_ = name.isEmpty() ? QStringLiteral("Rank") : name;
}

// Zero means Fill writes without transactions, while FillFromTag still uses one transaction for
// all rows.
void TrbMatchMaker::SetTransactions(int value) {
    if (value >= 0)
        transactions_ = value;
}

namespace {

// An empty list lets every catalogue field through; otherwise this is a linear, case-insensitive
// scan.
bool Listed(const QStringList& names, const QString& name) {
    if (names.isEmpty())
        return true;
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Without a match table or a searcher it returns silently; a missing link, table or an inactive
// table raises instead. The dereference just below relies on Raise never returning.
void TrbMatchMaker::MakeMatches() {
    if (!dataSet_ || !searcher_)
        return;
    TrbTextLink* link = searcher_->TextLink();
    TAdsTable* table = link ? link->DataTable() : nullptr;
    if (!table || !table->Active())
        EQuelvan::Raise(EQuelvan::InvalidTextDataSet);
    TAdsTable& catalogue = *table;
    TAdsTable& matches = *dataSet_;

    // Times the whole rebuild (recreate, fill, attribute copy); the result lands in elapsed_ in
    // milliseconds.
    QElapsedTimer timer;
    timer.start();
    rows_ = 0;
    // The TEnable guard re-enables controls in its destructor, so a Raise or a failing Fill never
    // leaves the match table's controls disabled.
    matches.DisableControls();
    struct TEnable {
        TAdsTable& t;
        ~TEnable() { t.EnableControls(); }
    } enable{matches};

    // Recreate the table: the copied fields in the catalogue's order.
    const bool ranking = searcher_->RankMode() != TrbSearch::rmNone;
    // Each copied field adds "name,type,size,decimals;". For example, a Char field Title of size
    // 60 with no decimals adds Title, its TFieldDefs::TypeName, 60 and 0.
    QString definition;
    for (int i = 0; i < catalogue.FieldCount(); ++i) {
        const TField& field = catalogue.Fields(i);
        if (!Listed(fieldNames_, field.FieldName()))
            continue;
        // The rank column is appended under this name, so a copied field with the same name would
        // clash. It is raised before anything is dropped, so the old match table survives.
        if (ranking && field.FieldName().compare(rankFieldName_, Qt::CaseInsensitive) == 0)
            EQuelvan::Raise(EQuelvan::InvalidFieldName);
        // AutoInc becomes Integer so the new table stores the copied record numbers as given
        // rather than generating its own.
        const TFieldType type = field.DataType() == TFieldType::AutoInc ? TFieldType::Integer : field.DataType();
        definition += QStringLiteral("%1,%2,%3,%4;")
                          .arg(field.FieldName(), TFieldDefs::TypeName(type))
                          .arg(field.Size())
                          .arg(field.Decimals());
    }
    // The rank column goes last; Fill finds it by that position alone.
    if (ranking)
        definition += QStringLiteral("%1,Integer,4,0;").arg(rankFieldName_);
    // The table is dropped and created again at every call, so no row from an earlier search
    // survives, even when Fill is skipped.
    matches.Close();
    const QString path = matches.FullPath();
    TAdsTable::DeleteTable(path);
    TAdsTable::CreateTable(path, definition, /*durable=*/false);
    matches.Open();

    // With no matches or a limit of 0, the table keeps its columns but gets no rows.
    if (searcher_->Count() > 0 && matchLimit_ > 0)
        Fill(catalogue);

    // Attributes are matched by name after filling. The rank column finds no source here, because
    // no copied field may share its name.
    for (int i = 0; i < matches.FieldCount(); ++i) {
        TField& target = matches.Fields(i);
        const TField* source = catalogue.FindField(target.FieldName());
        if (!source)
            continue;
        target.SetAlignment(source->Alignment());
        target.SetDisplayLabel(source->DisplayLabel());
        target.SetDisplayWidth(source->DisplayWidth());
        target.SetReadOnly(source->ReadOnly());
        target.SetVisible(source->Visible());
    }
    elapsed_ = timer.elapsed();
}

// It requires dataSet_ and searcher_, which MakeMatches has checked. The TLeave guard clears the
// matching state on every exit, and the earlier cancel request is cleared so it cannot stop this
// fill.
void TrbMatchMaker::Fill(TAdsTable& catalogue) {
    TAdsTable& matches = *dataSet_;
    TrbSearch& search = *searcher_;
    TrbTextLink& link = *search.TextLink();
    QElapsedTimer timer;
    timer.start();
    search.SetMatching(true);
    search.ClearCancelRequest();
    struct TLeave {
        TrbSearch& s;
        ~TLeave() { s.SetMatching(false); }
    } leave{search};

    const TrbSearch::TRankMode rankMode = search.RankMode();
    // Maps record number to rank or percent. For example, with rmPercent an entry {number 17, rank
    // 3, percent 60} stores 17 → 60.
    std::map<int, int> ranks;
    if (rankMode != TrbSearch::rmNone)
        for (const TrbSearch::TRank& rank : search.RankTable())
            ranks[rank.number] = rankMode == TrbSearch::rmPercent ? rank.percent : rank.rank;
    // MatchNumbers gives the navigation order, which is the rank order when ranking unless natural
    // navigation is set; rows are written in this order.
    const QList<int> numbers = search.MatchNumbers();

    // Columns and their catalogue fields, resolved once.
    std::vector<std::pair<TField*, const TField*>> columns;
    TField* rankColumn = nullptr;
    for (int i = 0; i < matches.FieldCount(); ++i) {
        TField& target = matches.Fields(i);
        // The last field is the rank column only because MakeMatches appended it last when
        // ranking.
        if (rankMode != TrbSearch::rmNone && i == matches.FieldCount() - 1) {
            rankColumn = &target;
            continue;
        }
        if (const TField* source = catalogue.FindField(target.FieldName()))
            columns.emplace_back(&target, source);
    }
    // Both fill paths compare copied numbers against this field, so it is required before either
    // starts.
    const TField* number = catalogue.FindField(link.IndexFieldName());
    if (!number)
        EQuelvan::Raise(EQuelvan::MissingIndexFieldName);

    const QString numberTag = link.NumberTagName();
    // The fast path is taken only without an accept handler, because the handler reads the
    // catalogue's current record and FillFromTag never positions it.
    if (!onAcceptRecord_ && !numberTag.isEmpty()) {
        FillFromTag(catalogue, numberTag, numbers, columns, rankColumn, ranks, timer);
        return;
    }
    link.BeginBatch();
    // When the catalogue's active index is the link's index field, FindKey seeks the number
    // directly; otherwise the link locates it. Either way, the AsInteger check below drops a
    // record found at another number.
    const bool seek = catalogue.IndexName().compare(link.IndexFieldName(), Qt::CaseInsensitive) == 0;
    const bool transactions = transactions_ > 0;
    try {
        if (transactions)
            matches.BeginTransaction();
        int inTransaction = 0;
        for (int value : numbers) {
            // rows_ starts at 0 from MakeMatches, so MatchLimit caps the rows this call writes.
            if (rows_ >= matchLimit_ || (timeLimit_ > 0 && timer.elapsed() > timeLimit_) ||
                search.CancelRequested())
                break;
            bool found;
            if (seek) {
                found = catalogue.FindKey({value});
            } else {
                link.LocateFrom(value);
                found = !link.Eof();
            }
            // A record deleted since the search has nothing to copy.
            if (!found || number->AsInteger() != value)
                continue;
            // A refused record is skipped and does not count towards MatchLimit.
            if (onAcceptRecord_ && !onAcceptRecord_(catalogue))
                continue;
            matches.Append();
            // A number absent from the rank table leaves the rank column unset.
            if (rankColumn) {
                const auto it = ranks.find(value);
                if (it != ranks.end())
                    rankColumn->SetAsInteger(it->second);
            }
            for (const auto& [target, source] : columns)
                target->SetValue(source->Value());
            matches.Post();
            ++rows_;
            // Chunked commits: with Transactions 100 and 250 rows, it commits at 100 and 200, and
            // the commit after the loop stores the last 50.
            if (transactions && ++inTransaction >= transactions_) {
                matches.Commit();
                matches.BeginTransaction();
                inTransaction = 0;
            }
        }
        if (transactions)
            matches.Commit();
    } catch (...) {
        if (transactions && matches.InTransaction())
            matches.Rollback();
        if (matches.State() != TAdsTable::TState::Browse)
            matches.Cancel();
        link.EndBatch();
        throw;
    }
    // Paired with BeginBatch on both the normal path and the error path.
    link.EndBatch();
}

// The rows as the walk above writes them, read without moving the
// catalogue: the numbers are looked up on the number tag, the records read
// in one query and appended in one transaction (or one per Transactions()
// rows). The catalogue's view, filter and current record are not touched,
// so nothing has to be built again for a search at 100,000 records.
void TrbMatchMaker::FillFromTag(TAdsTable& catalogue, const QString& numberTag, const QList<int>& numbers,
                                const std::vector<std::pair<TField*, const TField*>>& columns,
                                const TField* rankColumn, const std::map<int, int>& ranks,
                                const QElapsedTimer& timer) {
    // The row limit is not checked here; it is enforced by the size of found.
    TAdsTable& matches = *dataSet_;
    TrbSearch& search = *searcher_;
    auto stopped = [&] {
        return (timeLimit_ > 0 && timer.elapsed() > timeLimit_) || search.CancelRequested();
    };
    // The first MatchLimit numbers that still have a record (a record
    // deleted since the search has nothing to copy).
    catalogue.CheckBrowseMode();
    std::vector<std::pair<int, qint64>> found; // number, record number
    for (int value : numbers) {
        // SeekRecNo gives 0 for a number without a record, which is skipped without taking a slot.
        // With limit 25 and one missing number, the 26th number still gets in.
        if (int(found.size()) >= matchLimit_ || stopped())
            break;
        if (const qint64 recno = catalogue.SeekRecNo(numberTag, {value}))
            found.emplace_back(value, recno);
    }
    // Runs parallel to columns; the row mapping below takes record value i for columns[i].
    std::vector<int> sourceFields;
    for (const auto& [target, source] : columns)
        sourceFields.push_back(source->Index());
    std::vector<qint64> recnos;
    for (const auto& [value, recno] : found)
        recnos.push_back(recno);
    // Keyed by record number, because the read callback reports rows that way. The loop below
    // walks found again, so navigation order is kept.
    std::map<qint64, std::vector<QVariant>> records;
    catalogue.ReadFieldsOf(recnos, sourceFields, [&](qint64 recno, const std::vector<QVariant>& values) {
        records.emplace(recno, values);
    });

    // A value of 0 means one transaction for every row, because the count never reaches INT_MAX.
    const int perTransaction = transactions_ > 0 ? transactions_ : std::numeric_limits<int>::max();
    // Cleared per record, so the rank column and fields without a source stay null rather than
    // carrying the previous row's values.
    std::vector<QVariant> row(size_t(matches.FieldCount()));
    matches.BeginTransaction();
    try {
        int inTransaction = 0;
        for (const auto& [value, recno] : found) {
            if (stopped())
                break;
            const auto record = records.find(recno);
            // A record number for which ReadFieldsOf reported no values is skipped and not
            // counted.
            if (record == records.end())
                continue;
            std::fill(row.begin(), row.end(), QVariant());
            for (size_t i = 0; i < columns.size(); ++i)
                row[size_t(columns[i].first->Index())] = record->second[i];
            if (rankColumn) {
                const auto rank = ranks.find(value);
                if (rank != ranks.end())
                    row[size_t(rankColumn->Index())] = rank->second;
            }
            matches.AppendRecord(row);
            ++rows_;
            if (++inTransaction >= perTransaction) {
                matches.Commit();
                matches.BeginTransaction();
                inTransaction = 0;
            }
        }
        matches.Commit();
    } catch (...) {
        if (matches.InTransaction())
            matches.Rollback();
        throw;
    }
}

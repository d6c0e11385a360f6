// search: the full-text search. Without --kind the engine's result; with
// --kind what the search box does in the window for that kind (marking,
// filter) and the records of the filtered view.

#include "CliArgs.h"
#include "CliCommand.h"
#include "CliSession.h"

#include "fulltext/Expression.h"
#include "fulltext/SearchLogic.h"

#include <cstdio>

namespace {

// Matches the --logic word exactly and case-sensitively against the table, so "AND" or "Phrase" is
// refused. An empty word never gets here because the caller uses slAnd for it. Any other word
// throws EUsage, which main turns into the command's usage lines and exit code 2.
TrbSearchLogic LogicOf(const QString& name) {
    const struct {
        const char* name;
        TrbSearchLogic logic;
    } logics[] = {{"and", slAnd},   {"or", slOr},       {"phrase", slPhrase},         {"near", slNear},
                  {"like", slLike}, {"not", slNot},     {"expression", slExpression}, {"smart", slSmart}};
    for (const auto& entry : logics)
        if (name == QLatin1String(entry.name))
            return entry.logic;
    throw EUsage(QStringLiteral("--logic must be and, or, phrase, near, like, not, expression or smart"));
}

} // namespace

// All options are taken from the arguments before Rest() is read, so only the query should remain.
// Every usage check runs before the session is opened, so a wrong call fails without touching the
// catalogue.
int CmdSearch(TCliContext& context) {
    TCliArgs args(context.args);
    const QString kindName = args.Take(QStringLiteral("--kind"));
    const QString logic = args.Take(QStringLiteral("--logic"));
    const QString near = args.Take(QStringLiteral("--near"));
    const bool narrow = args.TakeFlag(QStringLiteral("--narrow"));
    const bool widen = args.TakeFlag(QStringLiteral("--widen"));
    // Narrowing and widening combine with the result of an earlier search,
    // and each run of this tool is a new process without one.
    if (narrow || widen)
        throw EUsage(QStringLiteral("--narrow and --widen need an earlier result in the same process; "
                                    "search with all the words at once instead"));
    const TrbSearchLogic searchLogic = logic.isEmpty() ? slAnd : LogicOf(logic);
    int nearWords = 0;
    if (!near.isEmpty()) {
        bool ok = false;
        nearWords = near.toInt(&ok);
        // toInt fails on text such as "3x", and "0" or "-2" parse but are refused, so only
        // positive word counts get through.
        if (!ok || nearWords <= 0)
            throw EUsage(QStringLiteral("--near needs a number of words greater than 0"));
        // --near without any --logic is refused too, because an empty --logic has already become
        // slAnd.
        if (searchLogic != slNear)
            throw EUsage(QStringLiteral("--near goes with --logic near only"));
    }
    const QStringList rest = args.Rest();
    // An unquoted query such as Fritz Lang arrives as two words and is refused; the shell must
    // pass it as one argument.
    if (rest.size() != 1)
        throw EUsage(QStringLiteral("search needs one query"));
    TCliSession cli(context, true);
    TrbSearch& search = cli.indexer->SearchEngine();
    // The logic and the near distance are set on the engine before either path below searches.
    search.SetSearchLogic(searchLogic);
    if (nearWords > 0)
        search.SetNearWord(nearWords);

    TAdsTable& table = cli.Table();
    try {
        if (!kindName.isEmpty()) {
            cli.session->SelectKind(KindFromArgument(kindName));
            cli.session->VolltextSucheStarten(rest.front());
            // Records are printed only while the view is filtered. The IsEmpty test also stops the
            // loop at once when the filter lets nothing through.
            if (table.Filtered())
                for (table.First(); !table.Eof() && !table.IsEmpty(); table.Next())
                    PrintLine(table.FieldByName(QStringLiteral("FTSNo")).AsString() + QLatin1Char('\t') +
                              table.FieldByName(QStringLiteral("Title")).AsString());
            // The caption the session leaves in cli.status becomes the summary line of the --kind
            // path, in place of the "N Treffer" line.
            PrintLine(cli.status.progressCaption);
            return 0;
        }
        qint64 elapsed = 0;
        // The elapsed time is filled in by the indexer but is not printed.
        const int count = cli.indexer->Search(rest.front(), &elapsed);
        if (count > 0) {
            // Switching to the FTSNo index makes FindKey look up each match by its record number.
            // A match with no record found still prints, with an empty title.
            table.SetIndexName(QStringLiteral("FTSNo"));
            for (int number : search.MatchNumbers()) {
                QString title;
                if (table.FindKey({number}))
                    title = table.FieldByName(QStringLiteral("Title")).AsString();
                PrintLine(QString::number(number) + QLatin1Char('\t') + title);
            }
        }
        PrintLine(QStringLiteral("%1 Treffer").arg(count));
    } catch (const EExpression& error) {
        std::fprintf(stderr, "%s (position %d)\n", error.Message().toLocal8Bit().constData(), search.ErrorPosition());
        return 1;
    }
    return 0;
}

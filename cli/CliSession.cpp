/*
 * Shared plumbing of the commands: TCliSession starts the application core on the context's
 * folders and settings file as the window's start does, and closes it again in its destructor. The
 * free functions check option values and position tables for the commands. The session and indexer
 * pointers belong to core and are valid only while the TCliSession lives. Usage checks throw
 * EUsage, while failures throw EMovarixError.
 */
#include "CliSession.h"

#include "catalogue/CatalogueSchema.h"
#include "fulltext/WordsADSLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

void RequireCatalogue(const TFolders& folders) {
    if (!QFileInfo::exists(folders.ProgramFolder() + QLatin1String(TCatalogueSchema::TableName)))
        throw EMovarixError(QStringLiteral("no catalogue in %1 (movarix-cli init creates one)")
                                .arg(QDir::toNativeSeparators(folders.ProgramFolder())));
}

TCliSession::TCliSession(TCliContext& context, bool openIndex, TCreate create)
    : settings(QStringLiteral("ZebINI_Prog"), QCoreApplication::applicationDirPath()) {
    // Checked before EnsureProgramFolder, so with Never a missing catalogue throws before any
    // folder is made.
    if (create == TCreate::Never)
        RequireCatalogue(context.folders);
    context.folders.EnsureProgramFolder();
    QDir().mkpath(context.folders.WindowsFolder());
    settings.SetINIFileName(context.folders.SettingsFile());
    core = std::make_unique<TApplicationCore>(context.folders.ProgramFolder(), settings, context.ui, &status);
    if (!core->Start({}, openIndex))
        throw EMovarixError(QStringLiteral("The catalogue could not be opened"));
    session = &core->Session();
    indexer = core->Indexer();
}

TCliSession::~TCliSession() {
    // A throw out of a destructor would end the program, so a failing close is only printed.
    try {
        core->Close();
    } catch (const EMovarixError& error) {
        PrintError(error.Message());
    }
}

void TCliSession::ShowView(TDvdKind kind, const QString& order, const QString& filter) {
    session->SelectKind(kind);
    // Any other order, "dvdno" and empty included, keeps the order that selecting the kind set.
    if (order == QLatin1String("title"))
        session->TitleClick(QStringLiteral("Title"));
    if (!filter.isEmpty()) {
        Table().SetFilter(filter);
        Table().SetFiltered(true);
    }
}

void CheckOrder(const QString& order) {
    if (!order.isEmpty() && order != QLatin1String("dvdno") && order != QLatin1String("title"))
        throw EUsage(QStringLiteral("--order must be dvdno or title"));
}

void LocateRecord(TAdsTable& table, const QString& ftsNo) {
    bool ok = false;
    const int number = ftsNo.toInt(&ok);
    if (!ok)
        throw EUsage(QStringLiteral("--ftsno needs a number"));
    table.SetIndexName(QStringLiteral("FTSNo"));
    if (!table.FindKey({number}))
        throw EMovarixError(QStringLiteral("No record with FTSNo %1").arg(number));
}

int WordRowCount(TFullTextIndexer& indexer) {
    if (!indexer.IsOpen())
        return 0;
    int rows = indexer.TableFTS().TotalRecordCount();
    TrbWordsADSLink& link = indexer.WordsLink();
    link.SetIndexMode(TrbWordsLink::TIndexMode::Word);
    // The properties row is subtracted only when the search stands on a row that really holds that
    // word, checked by not Eof and an equal word; for example, 120 rows with it give 119.
    if (link.FindWord(TrbWordsLink::PropertiesWord()) && !link.Eof() && link.Word() == TrbWordsLink::PropertiesWord())
        --rows;
    return rows;
}

TDvdKind KindFromArgument(const QString& name) {
    TDvdKind kind;
    if (!TDvdKinds::FromName(name, &kind))
        throw EUsage(QStringLiteral("--kind must be film, music or data"));
    return kind;
}

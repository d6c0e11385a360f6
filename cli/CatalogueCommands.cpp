// init and info: the catalogue as the program's start prepares it.

#include "CliCommand.h"
#include "CliSession.h"

#include "catalogue/CatalogueSchema.h"
#include "catalogue/DatabaseUtils.h"
#include "store/AdsTable.h"

#include <QCoreApplication>

int CmdInit(TCliContext& context) {
    if (!context.args.isEmpty())
        throw EUsage(QStringLiteral("init takes no arguments"));
    // The program's own start: create when missing, open, upgrade (the film
    // grid's columns included), index check, then the words table.
    TCliSession cli(context, true, TCliSession::TCreate::WhenMissing);
    return 0;
}

int CmdInfo(TCliContext& context) {
    if (!context.args.isEmpty())
        throw EUsage(QStringLiteral("info takes no arguments"));
    RequireCatalogue(context.folders);
    TAdsTable table;
    TOpenFailure failure;
    if (!TDatabaseUtils::OpenTable(table, TTableType::ADT, context.folders.ProgramFolder(), true, false, QString(),
                                   QLatin1String(TCatalogueSchema::TableName), context.ui, &failure)) {
        if (failure.message.isEmpty())
            return 1; // the missing-file box has said why
        throw EMovarixError(QCoreApplication::translate("Movarix", "Fehler beim Öffnen von ") + context.folders.ProgramFolder() +
                            QLatin1String(TCatalogueSchema::TableName) + QStringLiteral(" !\n") + failure.message);
    }
    for (int i = 0; i < table.FieldCount(); ++i) {
        const TField& field = table.Fields(i);
        PrintLine(QStringLiteral("%1\t%2\t%3\t%4")
                      .arg(field.FieldName(), TFieldDefs::TypeName(field.DataType()))
                      .arg(field.Size())
                      .arg(field.Decimals()));
    }
    for (const TIndexDef& tag : table.IndexDefs())
        PrintLine(QStringLiteral("tag\t%1\t%2\t%3").arg(tag.name, tag.expression, tag.condition));
    PrintLine(QStringLiteral("records\t%1").arg(table.TotalRecordCount()));
    return 0;
}

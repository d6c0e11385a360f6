// Records of the catalogue from the command line, through the same session
// and record rules as the window: add, edit, delete, list, duplicate, import.

#include "CliArgs.h"
#include "CliCommand.h"
#include "CliSession.h"

#include "catalogue/CatalogueSession.h"
#include "exchange/ImportPreview.h"
#include "exchange/SemicolonImport.h"
#include "platform/TextEncoding.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

// Field=Value from the command line: Booleans also as wahr/falsch.
void Assign(TAdsTable& table, const QString& assignment) {
    // Splits at the first '=', so the value may contain more: "Notes=a=b" sets Notes to "a=b". A
    // missing '=' (-1) or an empty name (0) is a usage error.
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    if (equals <= 0)
        throw EUsage(QStringLiteral("expected Field=Value, got ") + assignment);
    TField& field = table.FieldByName(assignment.left(equals));
    QString value = assignment.mid(equals + 1);
    // WAHR and FALSCH are recognised in any case and with surrounding spaces. Any other text, such
    // as "true", goes to SetAsString unchanged.
    if (field.DataType() == TFieldType::Logical) {
        const QString upper = value.trimmed().toUpper();
        if (upper == QLatin1String("WAHR"))
            value = QStringLiteral("true");
        else if (upper == QLatin1String("FALSCH"))
            value = QStringLiteral("false");
    }
    field.SetAsString(value);
}


// Prints the current record's FTSNo, DVDNo and RefNr_DVD, separated by tabs.
void PrintRecord(TAdsTable& table) {
    PrintLine(QStringLiteral("%1\t%2\t%3")
                  .arg(table.FieldByName(QStringLiteral("FTSNo")).AsString(),
                       table.FieldByName(QStringLiteral("DVDNo")).AsString(),
                       table.FieldByName(QStringLiteral("RefNr_DVD")).AsString()));
}

// Posts; a record the rules refuse has shown its message: exit 1.
bool PostOrRefuse(TAdsTable& table) {
    // Only EAbort leads to Cancel and false. Any other exception from Post passes through without
    // Cancel.
    try {
        table.Post();
        return true;
    } catch (const EAbort&) {
        table.Cancel();
        return false;
    }
}

} // namespace

// The kind is selected before Insert, and each leftover word is applied in order, so a later
// assignment to the same field wins. A refused post gives exit 1 and no output.
int CmdAdd(TCliContext& context) {
    TCliArgs args(context.args);
    const TDvdKind kind = KindFromArgument(args.Require(QStringLiteral("--kind")));
    TCliSession cli(context, true);
    cli.session->SelectKind(kind);
    TAdsTable& table = cli.Table();
    table.Insert();
    for (const QString& assignment : args.Rest())
        Assign(table, assignment);
    if (!PostOrRefuse(table))
        return 1;
    PrintRecord(table);
    return 0;
}

// The check for at least one assignment happens before the session opens, so a bare "edit --ftsno
// N" touches nothing.
int CmdEdit(TCliContext& context) {
    TCliArgs args(context.args);
    const QString ftsNo = args.Require(QStringLiteral("--ftsno"));
    const QStringList assignments = args.Rest();
    if (assignments.isEmpty())
        throw EUsage(QStringLiteral("edit needs Field=Value"));
    TCliSession cli(context, true);
    TAdsTable& table = cli.Table();
    LocateRecord(table, ftsNo);
    table.Edit();
    for (const QString& assignment : assignments)
        Assign(table, assignment);
    if (!PostOrRefuse(table))
        return 1;
    PrintRecord(table);
    return 0;
}

int CmdDelete(TCliContext& context) {
    TCliArgs args(context.args);
    const QString ftsNo = args.Require(QStringLiteral("--ftsno"));
    if (!args.Rest().isEmpty())
        throw EUsage(QStringLiteral("delete takes only --ftsno"));
    TCliSession cli(context, true);
    LocateRecord(cli.Table(), ftsNo);
    // The window's question, with the record named since nothing shows it.
    const QString title = cli.Table().FieldByName(QStringLiteral("Title")).AsString();
    // Answered through context.ui, so the global --yes or --no decides it without a prompt. A
    // refusal leaves the record and exits with 1.
    if (!context.ui.Confirm(QCoreApplication::translate("Movarix", "Satz löschen ?") + QStringLiteral(" (FTSNo %1: %2)").arg(ftsNo, title),
                            TUserInterface::TDialogKind::Confirmation)) {
        PrintError(QStringLiteral("not deleted"));
        return 1;
    }
    cli.Table().Delete();
    return 0;
}

// Every column is resolved before the loop, so an unknown field name fails before any line is
// printed. IsEmpty is also checked, so an empty view prints nothing.
int CmdList(TCliContext& context) {
    TCliArgs args(context.args);
    const TDvdKind kind = KindFromArgument(args.Require(QStringLiteral("--kind")));
    const QString order = args.Take(QStringLiteral("--order"));
    QString fields = args.Take(QStringLiteral("--fields"));
    const QString filter = args.Take(QStringLiteral("--filter"));
    if (!args.Rest().isEmpty())
        throw EUsage(QStringLiteral("unexpected ") + args.Rest().join(QLatin1Char(' ')));
    CheckOrder(order);
    if (fields.isEmpty())
        fields = QStringLiteral("FTSNo,DVDNo,Title");

    TCliSession cli(context, true);
    TAdsTable& table = cli.Table();
    cli.ShowView(kind, order, filter);
    std::vector<TField*> columns;
    for (const QString& name : fields.split(QLatin1Char(',')))
        columns.push_back(&table.FieldByName(name.trimmed()));
    for (table.First(); !table.Eof() && !table.IsEmpty(); table.Next()) {
        QStringList values;
        for (TField* field : columns)
            values << field->AsString();
        PrintLine(values.join(QLatin1Char('\t')));
    }
    return 0;
}

// Copy runs while the source record is current, and the paste goes into the kind selected
// afterwards. The table is then located again by the new FTSNo, so the printed line shows the
// copy, not the source.
int CmdDuplicate(TCliContext& context) {
    TCliArgs args(context.args);
    const QString ftsNo = args.Require(QStringLiteral("--ftsno"));
    const TDvdKind kind = KindFromArgument(args.Require(QStringLiteral("--kind")));
    if (!args.Rest().isEmpty())
        throw EUsage(QStringLiteral("duplicate takes only --ftsno and --kind"));
    TCliSession cli(context, true);
    TAdsTable& table = cli.Table();
    LocateRecord(table, ftsNo);
    cli.session->Copy();
    cli.session->SelectKind(kind);
    cli.session->Paste();
    LocateRecord(table, QString::number(cli.session->LastPastedFtsNo()));
    PrintRecord(table);
    return 0;
}

// With --dry-run, prints the encoding used and the preview of the first 5 lines and adds nothing.
// Otherwise it prints the number that Run returns.
int CmdImport(TCliContext& context) {
    TCliArgs args(context.args);
    const TDvdKind kind = KindFromArgument(args.Require(QStringLiteral("--kind")));
    const QStringList fields = args.Require(QStringLiteral("--fields")).split(QLatin1Char(','));
    const bool dryRun = args.TakeFlag(QStringLiteral("--dry-run"));
    std::optional<TTextEncoding::TKind> encoding;
    if (const QString name = args.Take(QStringLiteral("--encoding")); !name.isNull()) {
        encoding = TTextEncoding::FromName(name);
        if (!encoding)
            throw EUsage(QStringLiteral("unknown encoding \"%1\"; use one of %2")
                             .arg(name, TTextEncoding::Names().join(QStringLiteral(", "))));
    }
    const QStringList rest = args.Rest();
    if (rest.size() != 1)
        throw EUsage(QStringLiteral("import needs one file"));
    TCliSession cli(context, true);
    cli.session->SelectKind(kind);
    for (const QString& field : fields)
        cli.Table().FieldByName(field.trimmed()); // an unknown field is an error before anything is added
    if (dryRun) {
        // what the import dialog's preview shows: the first lines split into the fields
        const TImportPreview preview(cli.Table(), fields);
        // The encoding given with --encoding is used when present. Otherwise it is detected from
        // the file, and the output line says which of the two applied.
        const TTextEncoding::TKind used = encoding ? *encoding : TSemicolonImport::DetectEncoding(rest.front());
        PrintLine(QStringLiteral("encoding: %1 (%2)")
                      .arg(TTextEncoding::Name(used), encoding ? QStringLiteral("given") : QStringLiteral("detected")));
        for (const QString& line : TImportPreview::AsText(preview.ImportFields(), preview.Read(rest.front(), 5, used)))
            PrintLine(line);
        return 0;
    }
    TSemicolonImport import(*cli.session, fields);
    import.SetEncoding(encoding);
    PrintLine(QString::number(import.Run(rest.front())));
    return 0;
}

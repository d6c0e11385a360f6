// print: the list of a kind as "Liste drucken" prints it, into a PDF file:
// the template chosen by the language setting (or given), the records of
// the kind's view in its order and filter. Prints the number of pages.

#include "CliArgs.h"
#include "CliCommand.h"
#include "CliSession.h"
#include "platform/MainSettings.h"

#include "printing/ReportRenderer.h"
#include "printing/ReportTemplate.h"
#include "printing/ReportTemplates.h"
#include "printing/TableReportData.h"

int CmdPrint(TCliContext& context) {
    TCliArgs args(context.args);
    const TDvdKind kind = KindFromArgument(args.Require(QStringLiteral("--kind")));
    const QString order = args.Take(QStringLiteral("--order"));
    const QString filter = args.Take(QStringLiteral("--filter"));
    QString templateFile = args.Take(QStringLiteral("--template"));
    const QString out = args.Require(QStringLiteral("--out"));
    if (!args.Rest().isEmpty())
        throw EUsage(QStringLiteral("unexpected ") + args.Rest().join(QLatin1Char(' ')));
    CheckOrder(order);

    TCliSession cli(context, false);
    if (templateFile.isEmpty())
        templateFile = TReportTemplates::Prepare(
            context.folders.ProgramFolder(),
            TMainSettings(cli.settings).Language(),
            kind);
    const TReportLayout layout = TReportTemplate::Load(templateFile);
    TAdsTable& table = cli.Table();
    cli.ShowView(kind, order, filter);
    TTableReportData data(table);
    PrintLine(QString::number(TReportRenderer::WritePdf(layout, data, out)));
    return 0;
}

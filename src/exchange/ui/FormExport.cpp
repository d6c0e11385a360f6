/*
 * The export dialog. It opens its own table on the catalogue file, wraps it in a
 * TAdsExportDataSet, and builds pages for the target, the field choice, the formats and the HTML,
 * Excel, RTF and SQL options. The tabs that are shown depend on the chosen target. On Start,
 * MakeWriter turns the pages into TExportSettings, gets a writer from TExportTargets::MakeWriter
 * and copies the per-target options onto it. btStartExportClick then runs the writer while
 * OnRecordExported updates the counter and processes events, so that btCancelClick can reach the
 * writer through running_. HTML colours and templates live in htmlExp_, and Excel and RTF fonts in
 * excelOptions_ and rtfOptions_, for as long as the dialog is open. File, colour, font, template
 * and input dialogs are reached through function members set in the constructor.
 */
#include "exchange/ui/FormExport.h"

#include "exchange/AdsExportDataSet.h"
#include "exchange/ExportTargets.h"
#include "exchange/FormatSettings.h"
#include "exchange/VASCIIExport.h"
#include "exchange/VClipboardExport.h"
#include "exchange/VExport.h"
#include "exchange/VHTMLExport.h"
#include "exchange/ui/FontSample.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The order here is the order used everywhere else: rgExpTypeClick fills formatEdits_ in it, and
// MakeWriter reads index 0 as the integer format through index 5 as the currency format.
const char* const kFormatCaptions[] = {"Integer Format", "Float Format",    "Date Format",
                                       "Time Format",    "DateTime Format", "Currency Format"};

// Empty text gives an empty list rather than one empty line. Otherwise the text is split at every
// '\n', so "a\nb" gives {"a","b"} and a trailing newline adds an empty last entry.
QStringList Lines(const QPlainTextEdit* edit) {
    const QString text = edit->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

TfrmExport::TfrmExport(const TAdsTable& catalogue, TUserInterface& ui, std::function<void(const QString&)> showHelp,
                       QWidget* parent)
    : QDialog(parent), ui_(ui), showHelp_(std::move(showHelp)) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(Tr("Export-Manager"));
    // Returns an empty string when the dialog is cancelled; the btFile_ handler treats that as no
    // choice.
    chooseFile_ = [this](const QString& filter, const QString& proposal) {
        return QFileDialog::getSaveFileName(this, QString(), proposal, filter);
    };
    // The value is changed only when OK is pressed, and the return value tells ChangeUserFormat
    // whether it was.
    inputBox_ = [this](QString& value) {
        bool ok = false;
        const QString text = QInputDialog::getText(this, Tr("New format value"), Tr("Enter Value:"),
                                                   QLineEdit::Normal, value, &ok);
        if (ok)
            value = text;
        return ok;
    };

    chooseColor_ = [this](const QColor& initial) { return QColorDialog::getColor(initial, this); };
    // Both modes return an empty string on cancel. The save dialog adds "htf" when the typed name
    // has no suffix.
    chooseTemplate_ = [this](bool save) {
        const QString filter = Tr("HTML template file (*.htf)");
        if (!save)
            return QFileDialog::getOpenFileName(this, Tr("Load HTML template"), QString(), filter);
        QFileDialog dialog(this, Tr("Save as HTML template"), QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("htf"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    chooseFont_ = [this](QFont& font) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, this);
        if (ok)
            font = chosen;
        return ok;
    };
    // the fonts of the spreadsheet and RTF writers as the dialog sets them up
    {
        // The static casts depend on All()[0] making a TVExcelExport and All()[2] a TVRTFExport.
        // Only the options are kept; both writers are destroyed at the end of the block.
        const std::unique_ptr<TVExport> excel = TExportTargets::MakeWriter(TExportTargets::All()[0], TExportSettings());
        excelOptions_ = static_cast<TVExcelExport&>(*excel).ExcelOptions();
        const std::unique_ptr<TVExport> rtf = TExportTargets::MakeWriter(TExportTargets::All()[2], TExportSettings());
        rtfOptions_ = static_cast<TVRTFExport&>(*rtf).RTFOptions();
    }
    // the colours and template of the HTML export live in this writer while
    // the dialog is open; each run's writer takes them over
    htmlExp_ = std::make_unique<TVHTMLExport>();
    // The header is cleared here because BuildHtmlPage fills the header memo from it, so this has
    // to happen before the HTML page is built.
    htmlExp_->Header().clear();

    // Its own table on the catalogue file: the records in the file's order,
    // restricted only by a filter the window has switched on.
    table1_ = std::make_unique<TAdsTable>();
    // The table has to be open before the pages are built, because the fields page and the formats
    // page read its field list. The filter is copied only when the catalogue is filtered and the
    // filter text is not empty.
    table1_->SetDatabaseName(catalogue.DatabaseName());
    table1_->SetTableName(catalogue.TableName());
    table1_->Open();
    if (catalogue.Filtered() && !catalogue.Filter().isEmpty()) {
        table1_->SetFilter(catalogue.Filter());
        table1_->SetFiltered(true);
    }
    data_ = std::make_unique<TAdsExportDataSet>(table1_.get());

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    pages_->addTab(BuildTypePage(), Tr("Export &Type"));
    pages_->addTab(BuildFieldsPage(), Tr("F&elder"));
    // The option pages are kept as members so that rgExpTypeClick can show and hide their tabs.
    formatsPage_ = BuildFormatsPage();
    pages_->addTab(formatsPage_, Tr("&Formats"));
    htmlPage_ = BuildHtmlPage();
    pages_->addTab(htmlPage_, Tr("&HTML Optionen"));
    excelPage_ = BuildExcelPage();
    pages_->addTab(excelPage_, Tr("&Excel Optionen"));
    rtfPage_ = BuildRtfPage();
    pages_->addTab(rtfPage_, Tr("Word/RTFOptionen"));
    sqlPage_ = BuildSqlPage();
    pages_->addTab(sqlPage_, Tr("&SQL Optionen"));
    // When the fields page comes to the front, focus goes to the source list if it has entries,
    // otherwise to the destination list, and the first row is selected. The fields page is
    // srcList_'s parent.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int) {
        if (pages_->currentWidget() != srcList_->parentWidget())
            return;
        QListWidget* list = srcList_->count() > 0 ? srcList_ : dstList_;
        list->setFocus();
        if (list->count() > 0)
            list->setCurrentRow(0);
    });

    progressCaption_ = new QLabel(Tr("Sätze exportiert:"), this);
    progressNumber_ = new QLabel(QStringLiteral("0"), this);
    progressNumber_->setObjectName(QStringLiteral("ProgressNumber"));
    btStart_ = new QPushButton(Tr("&Start Export"), this);
    btStart_->setObjectName(QStringLiteral("btStart"));
    btStart_->setDefault(true);
    auto* help = new QPushButton(Tr("Hilfe"), this);
    btCancel_ = new QPushButton(Tr("Schliessen"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    connect(btStart_, &QPushButton::clicked, this, &TfrmExport::btStartExportClick);
    connect(btCancel_, &QPushButton::clicked, this, &TfrmExport::btCancelClick);
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp_)
            showHelp_(QStringLiteral("Hlp_Export"));
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progressCaption_);
    bottom->addWidget(progressNumber_);
    bottom->addStretch();
    bottom->addWidget(btStart_);
    bottom->addWidget(help);
    bottom->addWidget(btCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(bottom);

    // This needs every page built. It checks the first target, fills the six format edits and sets
    // which tabs are visible. SetExporting(false) then hides the progress labels and sets the
    // Start button from the file name.
    rgExpTypeClick(0);
    SetExporting(false);
    resize(620, 460);
}

TfrmExport::~TfrmExport() = default;

QWidget* TfrmExport::BuildTypePage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(Tr(" Export nach  "), page);
    group->setObjectName(QStringLiteral("rgExpType"));
    auto* grid = new QGridLayout(group);
    const std::vector<TExportTarget>& all = TExportTargets::All();
    // Rows are the target count divided by three, rounded up. With 7 targets there are 3 rows, and
    // button i goes to row i % 3, column i / 3, giving the columns 0,0,0,1,1,1,2.
    const int rows = int(all.size() + 2) / 3;
    for (int i = 0; i < int(all.size()); ++i) {
        auto* button = new QRadioButton(Tr(all[size_t(i)].caption), group);
        targets_ << button;
        grid->addWidget(button, i % rows, i / rows);
        // The index is captured by value, so each button selects its own entry of
        // TExportTargets::All().
        connect(button, &QRadioButton::clicked, this, [this, i] { rgExpTypeClick(i); });
    }
    edFileName_ = new QLineEdit(page);
    edFileName_->setObjectName(QStringLiteral("edFileName"));
    btFile_ = new QPushButton(Tr("Auswählen..."), page);
    connect(edFileName_, &QLineEdit::textChanged, this, [this] { UpdateStartState(); });
    connect(btFile_, &QPushButton::clicked, this, [this] {
        const TExportTarget& target = CurrentTarget();
        // The proposal is Export.<extension> in the catalogue's directory; for the extension "csv"
        // it is <dir>/Export.csv.
        const QString proposal =
            QDir(table1_->DatabaseName()).filePath(QStringLiteral("Export.") + QLatin1String(target.extension));
        const QString chosen = chooseFile_ ? chooseFile_(QLatin1String(target.filter), proposal) : QString();
        if (!chosen.isEmpty())
            edFileName_->setText(chosen);
    });
    cbView_ = new QCheckBox(Tr("Nach dem Export öffnen"), page);
    cbPrint_ = new QCheckBox(Tr("Nach dem Export ausdrucken"), page);
    auto* file = new QHBoxLayout;
    file->addWidget(edFileName_);
    file->addWidget(btFile_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addWidget(new QLabel(Tr("Ziel-/Exportdatei (mit Suffix)"), page));
    layout->addLayout(file);
    layout->addWidget(cbView_);
    layout->addWidget(cbPrint_);
    layout->addStretch();
    return page;
}

QWidget* TfrmExport::BuildFieldsPage() {
    auto* page = new QWidget;
    srcList_ = new QListWidget(page);
    srcList_->setObjectName(QStringLiteral("SrcList"));
    // The source list stays sorted. The destination list keeps the order in which fields were
    // added, and MakeWriter uses that order for the exported fields.
    srcList_->setSortingEnabled(true);
    srcList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dstList_ = new QListWidget(page);
    dstList_->setObjectName(QStringLiteral("DstList"));
    dstList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < table1_->FieldCount(); ++i)
        srcList_->addItem(table1_->Fields(i).FieldName());
    btInclude_ = new QPushButton(QStringLiteral(">"), page);
    btIncludeAll_ = new QPushButton(QStringLiteral(">>"), page);
    btExclude_ = new QPushButton(QStringLiteral("<"), page);
    btExcludeAll_ = new QPushButton(QStringLiteral("<<"), page);
    connect(btInclude_, &QPushButton::clicked, this, &TfrmExport::btIncludeClick);
    connect(btIncludeAll_, &QPushButton::clicked, this, &TfrmExport::btIncludeAllClick);
    connect(btExclude_, &QPushButton::clicked, this, &TfrmExport::btExcludeClick);
    connect(btExcludeAll_, &QPushButton::clicked, this, &TfrmExport::btExcludeAllClick);
    connect(srcList_, &QListWidget::itemDoubleClicked, this, [this] { btIncludeClick(); });
    connect(dstList_, &QListWidget::itemDoubleClicked, this, [this] { btExcludeClick(); });
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {btInclude_, btIncludeAll_, btExclude_, btExcludeAll_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(Tr("Verfügbare Felder:"), page), 0, 0);
    layout->addWidget(new QLabel(Tr("Zu exportierende Felder:"), page), 0, 2);
    layout->addWidget(srcList_, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(dstList_, 1, 2);
    UpdateMoveButtons();
    return page;
}

QWidget* TfrmExport::BuildFormatsPage() {
    auto* page = new QWidget;
    auto* general = new QGroupBox(Tr("Allgemein"), page);
    auto* form = new QFormLayout(general);
    for (const char* caption : kFormatCaptions) {
        auto* edit = new QLineEdit(general);
        edit->setMinimumWidth(170); // a date-time picture in full
        formatEdits_ << edit;
        form->addRow(QLatin1String(caption), edit);
    }
    auto* user = new QGroupBox(Tr("Anwender"), page);
    userGroup_ = user;
    cbxFieldNames_ = new QComboBox(user);
    cbxUserFormats_ = new QComboBox(user);
    cbxUserFormats_->setEditable(true);
    lbUserFormats_ = new QListWidget(user);
    auto* add = new QPushButton(Tr("Hinzufügen"), user);
    auto* change = new QPushButton(Tr("Ändern"), user);
    auto* remove = new QPushButton(Tr("Löschen"), user);
    auto* clear = new QPushButton(Tr("Leeren"), user);
    connect(add, &QPushButton::clicked, this, &TfrmExport::AddUserFormat);
    connect(change, &QPushButton::clicked, this, &TfrmExport::ChangeUserFormat);
    connect(lbUserFormats_, &QListWidget::itemDoubleClicked, this, [this] { ChangeUserFormat(); });
    connect(remove, &QPushButton::clicked, this, &TfrmExport::DeleteUserFormat);
    connect(clear, &QPushButton::clicked, lbUserFormats_, &QListWidget::clear);
    // the fields a format applies to: numbers, dates and times
    for (int i = 0; i < data_->FieldCount(); ++i) {
        const TExportFieldType type = data_->Fields(i).DataType();
        if (TExportFieldTypes::IsNumeric(type) || TExportFieldTypes::IsDateTime(type))
            cbxFieldNames_->addItem(data_->Fields(i).FieldName());
    }
    connect(cbxFieldNames_, &QComboBox::currentIndexChanged, this, [this] { cbxFieldNamesChange(); });
    // The user group is disabled when the table has no numeric, date or time field, because there
    // would be no field to give a format to.
    user->setEnabled(cbxFieldNames_->count() > 0);
    auto* userLayout = new QGridLayout(user);
    userLayout->addWidget(cbxFieldNames_, 0, 0);
    userLayout->addWidget(cbxUserFormats_, 0, 1);
    userLayout->addWidget(lbUserFormats_, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add, change, remove, clear})
        buttons->addWidget(button);
    userLayout->addLayout(buttons, 2, 0, 1, 2);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(general);
    layout->addWidget(user);
    // Fills the proposals for the field that the combo shows first.
    cbxFieldNamesChange();
    return page;
}

QWidget* TfrmExport::BuildSqlPage() {
    auto* page = new QWidget;
    edSQLNullStr_ = new QLineEdit(QStringLiteral("NULL"), page);
    mmSQLHeader_ = new QPlainTextEdit(page);
    mmSQLFooter_ = new QPlainTextEdit(page);
    auto* run = new QGroupBox(Tr("Ausführenoptionen"), page);
    cbSQLUseCommit_ = new QCheckBox(Tr("Ausführen nach"), run);
    seSQLCommitRecCount_ = new QSpinBox(run);
    // The count runs from 0 to 100000 in steps of 20. MakeWriter uses it only while
    // cbSQLUseCommit_ is checked.
    seSQLCommitRecCount_->setRange(0, 100000);
    seSQLCommitRecCount_->setSingleStep(20);
    edSQLCommitStatement_ = new QLineEdit(QStringLiteral("COMMIT WORK;"), run);
    cbSQLCommitAfter_ = new QCheckBox(Tr("Ausführen nach Script"), run);
    auto* runLayout = new QGridLayout(run);
    runLayout->addWidget(cbSQLUseCommit_, 0, 0);
    runLayout->addWidget(seSQLCommitRecCount_, 0, 1);
    runLayout->addWidget(new QLabel(Tr("Sätzen"), run), 0, 2);
    runLayout->addWidget(new QLabel(Tr("Ausführen Statement"), run), 1, 0);
    runLayout->addWidget(edSQLCommitStatement_, 1, 1, 1, 2);
    runLayout->addWidget(cbSQLCommitAfter_, 2, 0, 1, 3);
    auto* create = new QGroupBox(Tr("Tabelle erzeugen"), page);
    cbSQLCreateTable_ = new QCheckBox(QStringLiteral("\"CreateTable\"") + Tr(" statement anfügen"), create);
    edSQLTableName_ = new QLineEdit(create);
    auto* createLayout = new QFormLayout(create);
    createLayout->addRow(cbSQLCreateTable_);
    createLayout->addRow(Tr("Tabellenname"), edSQLTableName_);
    // The commit statement edit is enabled while either commit option is on; the record count only
    // while committing after a number of records.
    auto commitState = [this] {
        seSQLCommitRecCount_->setEnabled(cbSQLUseCommit_->isChecked());
        edSQLCommitStatement_->setEnabled(cbSQLUseCommit_->isChecked() || cbSQLCommitAfter_->isChecked());
    };
    connect(cbSQLUseCommit_, &QCheckBox::toggled, this, commitState);
    connect(cbSQLCommitAfter_, &QCheckBox::toggled, this, commitState);
    // The table name edit follows the checkbox. When the box is first checked and the name is
    // empty, it proposes the base name of the catalogue table, for example "Filme.adt" → "Filme".
    connect(cbSQLCreateTable_, &QCheckBox::toggled, this, [this](bool on) {
        edSQLTableName_->setEnabled(on);
        if (on && edSQLTableName_->text().isEmpty())
            edSQLTableName_->setText(QFileInfo(table1_->TableName()).completeBaseName());
    });
    commitState();
    edSQLTableName_->setEnabled(false);
    auto* form = new QFormLayout;
    form->addRow(Tr("Exportiere Null-Werte als"), edSQLNullStr_);
    form->addRow(Tr("Kopfzeilen"), mmSQLHeader_);
    form->addRow(Tr("Fusszeilen"), mmSQLFooter_);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(run);
    layout->addWidget(create);
    return page;
}

QWidget* TfrmExport::BuildHtmlPage() {
    auto* page = new QWidget;
    auto* inner = new QTabWidget(page);

    // "Vorschau"
    auto* previewPage = new QWidget;
    // Clicking an element of the preview opens a colour choice for it through PreviewClick.
    preview_ = new THTMLPreview(previewPage);
    connect(preview_, &THTMLPreview::ElementClicked, this, &TfrmExport::PreviewClick);
    cbxTemplate_ = new QComboBox(previewPage);
    cbxTemplate_->setObjectName(QStringLiteral("cbxTemplate"));
    // The entries must stay in THTMLTemplate order, because cbxTemplateChange and
    // ShowTemplateChoice convert between combo index and enum value directly.
    cbxTemplate_->addItems(TVHTMLExport::TemplateNames());
    auto* save = new QPushButton(Tr("Als Vorlage speichern"), previewPage);
    auto* load = new QPushButton(Tr("Vorlage laden"), previewPage);
    connect(save, &QPushButton::clicked, this, &TfrmExport::SaveHTMLTemplate);
    connect(load, &QPushButton::clicked, this, &TfrmExport::LoadHTMLTemplate);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(Tr("Vorlagen"), previewPage));
    side->addWidget(cbxTemplate_);
    side->addWidget(save);
    side->addWidget(load);
    side->addStretch();
    auto* previewLayout = new QHBoxLayout(previewPage);
    previewLayout->addWidget(preview_, 1);
    previewLayout->addLayout(side);
    inner->addTab(previewPage, Tr("Vorschau"));

    // "Basis"
    auto* basePage = new QWidget;
    edHTMLTitle_ = new QLineEdit(basePage);
    mmHTMLHeader_ = new QPlainTextEdit(basePage);
    mmHTMLFooter_ = new QPlainTextEdit(basePage);
    auto* baseForm = new QFormLayout(basePage);
    baseForm->addRow(Tr("Titel"), edHTMLTitle_);
    baseForm->addRow(Tr("Kopftext"), mmHTMLHeader_);
    baseForm->addRow(Tr("Fusstext"), mmHTMLFooter_);
    inner->addTab(basePage, Tr("&Basis"));

    // "Erweitert"
    auto* extraPage = new QWidget;
    auto* css = new QGroupBox(Tr("Benutzte Kaskaden-Stil-Vorlagen "), extraPage);
    rbCSSInternal_ = new QRadioButton(Tr("Intern"), css);
    rbCSSExternal_ = new QRadioButton(Tr("Extern"), css);
    rbCSSInternal_->setChecked(true);
    edCSSFileName_ = new QLineEdit(css);
    btCSSFileName_ = new QPushButton(QStringLiteral("..."), css);
    connect(btCSSFileName_, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getSaveFileName(this, QString(), edCSSFileName_->text(),
                                                            Tr("Style sheets (*.css);;All files (*)"));
        if (!chosen.isEmpty())
            edCSSFileName_->setText(chosen);
    });
    auto cssState = [this] {
        edCSSFileName_->setEnabled(rbCSSExternal_->isChecked());
        btCSSFileName_->setEnabled(rbCSSExternal_->isChecked());
    };
    connect(rbCSSExternal_, &QRadioButton::toggled, this, cssState);
    cssState();
    auto* cssLayout = new QGridLayout(css);
    cssLayout->addWidget(rbCSSInternal_, 0, 0);
    cssLayout->addWidget(rbCSSExternal_, 0, 1);
    cssLayout->addWidget(new QLabel(Tr("CSS Dateiname"), css), 1, 0);
    cssLayout->addWidget(edCSSFileName_, 1, 1);
    cssLayout->addWidget(btCSSFileName_, 1, 2);

    auto* body = new QGroupBox(Tr("Körper Einstellungen"), extraPage);
    edBodyAttributes_ = new QLineEdit(body);
    edBackground_ = new QLineEdit(body);
    auto* background = new QPushButton(QStringLiteral("..."), body);
    connect(background, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(this, QString(), edBackground_->text(),
                                                            Tr("Pictures (*.gif *.jpg *.jpeg *.bmp)"));
        if (!chosen.isEmpty())
            edBackground_->setText(chosen);
    });
    htmlDefaultFont_ = new QComboBox(body);
    htmlDefaultFont_->setObjectName(QStringLiteral("HTMLDefaultFont"));
    htmlDefaultFont_->addItems(QFontDatabase::families());
    htmlDefaultFont_->setCurrentIndex(-1); // empty: the writer keeps its font
    auto* backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(edBackground_);
    backgroundRow->addWidget(background);
    auto* bodyForm = new QFormLayout(body);
    bodyForm->addRow(Tr("Erweiterte Attribute"), edBodyAttributes_);
    bodyForm->addRow(Tr("Hintergrund"), backgroundRow);
    bodyForm->addRow(Tr("Schriftname"), htmlDefaultFont_);

    auto* table = new QGroupBox(Tr("Tabellen-Optionen"), extraPage);
    // Each spin box takes values from 0 to 100 and starts with the value from htmlExp_'s table
    // options.
    auto spin = [table](int value) {
        auto* box = new QSpinBox(table);
        box->setRange(0, 100);
        box->setValue(value);
        return box;
    };
    seCellPadding_ = spin(htmlExp_->TableOptions().CellPadding);
    seCellSpacing_ = spin(htmlExp_->TableOptions().CellSpacing);
    seBorder_ = spin(htmlExp_->TableOptions().Border);
    edTableAttributes_ = new QLineEdit(table);
    auto* tableForm = new QFormLayout(table);
    tableForm->addRow(Tr("Zellenfüllung"), seCellPadding_);
    tableForm->addRow(Tr("Cell spacing"), seCellSpacing_);
    tableForm->addRow(Tr("Border"), seBorder_);
    tableForm->addRow(Tr("Erweiterte Attribute"), edTableAttributes_);

    auto* multi = new QGroupBox(Tr("Multidatei export"), extraPage);
    cbMultiFile_ = new QCheckBox(Tr("Benutze Multidatei export"), multi);
    seMaxRecords_ = new QSpinBox(multi);
    // The limit takes values from 0 to 1000 and is enabled only while cbMultiFile_ is checked.
    // ApplyHtmlOptions treats 0 as one single file.
    seMaxRecords_->setRange(0, 1000);
    seMaxRecords_->setEnabled(false);
    connect(cbMultiFile_, &QCheckBox::toggled, seMaxRecords_, &QSpinBox::setEnabled);
    auto* multiLayout = new QGridLayout(multi);
    multiLayout->addWidget(cbMultiFile_, 0, 0, 1, 3);
    multiLayout->addWidget(new QLabel(Tr("Maximal"), multi), 1, 0);
    multiLayout->addWidget(seMaxRecords_, 1, 1);
    multiLayout->addWidget(new QLabel(Tr("Sätze in einer Datei"), multi), 1, 2);

    auto* extraLayout = new QGridLayout(extraPage);
    extraLayout->addWidget(css, 0, 0);
    extraLayout->addWidget(body, 1, 0);
    extraLayout->addWidget(table, 0, 1);
    extraLayout->addWidget(multi, 1, 1);
    inner->addTab(extraPage, Tr("Erweitert"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(inner);

    // the writer's settings as the dialog opens
    edHTMLTitle_->setText(htmlExp_->Title());
    // One memo line per list entry. Lines splits the memo back into the same shape.
    mmHTMLHeader_->setPlainText(htmlExp_->Header().join(QLatin1Char('\n')));
    mmHTMLFooter_->setPlainText(htmlExp_->Footer().join(QLatin1Char('\n')));
    // The signal is connected after ShowTemplateChoice, so setting the initial index while the
    // page is built does not call cbxTemplateChange.
    ShowTemplateChoice();
    connect(cbxTemplate_, &QComboBox::currentIndexChanged, this, &TfrmExport::cbxTemplateChange);
    return page;
}

QWidget* TfrmExport::BuildExcelPage() {
    auto* page = new QWidget;
    // The edits start from the options copied in the constructor. MakeWriter writes them back into
    // excelOptions_ before each Excel run.
    edExcelPageHeader_ = new QLineEdit(excelOptions_.PageHeader, page);
    edExcelPageFooter_ = new QLineEdit(excelOptions_.PageFooter, page);
    auto* form = new QFormLayout(page);
    form->addRow(Tr("Seitenkopf"), edExcelPageHeader_);
    form->addRow(Tr("Seitenfuss"), edExcelPageFooter_);
    form->addRow(Tr("Vorgewählte Schrift"), FontRow(page, fcExcelDefault));
    form->addRow(Tr("Zeilenkopf-Schrift"), FontRow(page, fcExcelRowHeader));
    return page;
}

QWidget* TfrmExport::BuildRtfPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(Tr("Vorgewählte Schrift"), FontRow(page, fcRTFDefault));
    form->addRow(Tr("Zeilenkopf-Schrift"), FontRow(page, fcRTFHeader));
    return page;
}

// The sample is registered in fontSamples_ under its choice, which is where ShowFontSample looks
// it up. Both the button and a double click on the sample open ChooseFont for the same choice.
QWidget* TfrmExport::FontRow(QWidget* parent, TFontChoice choice) {
    auto* row = new QWidget(parent);
    auto* sample = new TFontSample(row);
    fontSamples_[choice] = sample;
    auto* button = new QPushButton(Tr("wählen..."), row);
    connect(button, &QPushButton::clicked, this, [this, choice] { ChooseFont(choice); });
    connect(sample, &TFontSample::DoubleClicked, this, [this, choice] { ChooseFont(choice); });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sample, 1);
    layout->addWidget(button);
    ShowFontSample(choice);
    return row;
}

void TfrmExport::ShowFontSample(TFontChoice choice) {
    switch (choice) {
    case fcExcelDefault:
        fontSamples_[choice]->ShowFont(excelOptions_.DefaultFont);
        break;
    case fcExcelRowHeader: {
        // in its colour when the spreadsheet's palette has that colour
        const TExportFont& font = excelOptions_.RowHeaderFont();
        const TColor c = font.color;
        // The colour is shown only when ExcelColorOf maps it to a palette entry other than
        // eclDefault; otherwise the sample is drawn in black.
        const bool palette = TExcelOptions::ExcelColorOf(c) != TExcelOptions::TExcelColor::eclDefault;
        fontSamples_[choice]->ShowFont(font, palette ? QColor(TExportColor::RedOf(c), TExportColor::GreenOf(c),
                                                              TExportColor::BlueOf(c))
                                                     : QColor(Qt::black));
        break;
    }
    case fcRTFDefault:
        fontSamples_[choice]->ShowFont(rtfOptions_.DefaultFont);
        break;
    case fcRTFHeader:
        fontSamples_[choice]->ShowFont(rtfOptions_.HeaderFont);
        break;
    }
}

void TfrmExport::ChooseFont(TFontChoice choice) {
    // The starting font is the one currently stored for this choice.
    TExportFont font = choice == fcExcelDefault     ? excelOptions_.DefaultFont
                       : choice == fcExcelRowHeader ? excelOptions_.RowHeaderFont()
                       : choice == fcRTFDefault     ? rtfOptions_.DefaultFont
                                                    : rtfOptions_.HeaderFont;
    QFont chosen = TFontSample::ToQFont(font);
    // If no chooser is set or the dialog is cancelled, the options stay unchanged.
    if (!chooseFont_ || !chooseFont_(chosen))
        return;
    // FromQFont keeps the colour that the font already had.
    TFontSample::FromQFont(chosen, font);
    switch (choice) {
    case fcExcelDefault: excelOptions_.DefaultFont = font; break;
    case fcExcelRowHeader: excelOptions_.SetRowHeaderFont(font); break; // the caption colour follows the font's
    case fcRTFDefault: rtfOptions_.DefaultFont = font; break;
    case fcRTFHeader: rtfOptions_.HeaderFont = font; break;
    }
    ShowFontSample(choice);
}

void TfrmExport::ShowTemplateChoice() {
    // The blocker keeps setCurrentIndex from calling cbxTemplateChange. That call would run
    // SetHTMLTemplate again and could replace the colours just chosen.
    const QSignalBlocker blocker(cbxTemplate_);
    // The combo index is the enum value, as the order of TemplateNames requires.
    cbxTemplate_->setCurrentIndex(int(htmlExp_->HTMLTemplate()));
    preview_->ShowColors(*htmlExp_);
}

void TfrmExport::cbxTemplateChange(int index) {
    // The index is -1 when the combo has no current entry.
    if (index < 0)
        return;
    // Custom keeps the colours; every other entry brings its own set
    htmlExp_->SetHTMLTemplate(TVHTMLExport::THTMLTemplate(index));
    preview_->ShowColors(*htmlExp_);
}

void TfrmExport::PreviewClick(THTMLPreview::TElement element) {
    // ColorOf returns a reference into htmlExp_, so the assignment below changes the writer's
    // colour directly.
    TColor& color = THTMLPreview::ColorOf(*htmlExp_, element);
    const QColor initial(TExportColor::RedOf(color), TExportColor::GreenOf(color), TExportColor::BlueOf(color));
    const QColor chosen = chooseColor_ ? chooseColor_(initial) : QColor();
    if (!chosen.isValid())
        return;
    color = TExportColor::FromRgb(chosen.red(), chosen.green(), chosen.blue());
    // Any colour picked by hand turns the template into htCustom. ShowTemplateChoice then moves
    // the combo to it without loading another colour set.
    htmlExp_->SetHTMLTemplate(TVHTMLExport::THTMLTemplate::htCustom);
    ShowTemplateChoice();
}

void TfrmExport::SaveHTMLTemplate() {
    QString name = chooseTemplate_ ? chooseTemplate_(true) : QString();
    if (name.isEmpty())
        return;
    // A name without a suffix gets ".htf", so "Blue" is saved as "Blue.htf".
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".htf");
    try {
        htmlExp_->SaveTemplate(name);
    } catch (const EMovarixError& error) {
        // The error is shown in a message box and the dialog stays open.
        ui_.ErrorBox(Tr("Export-Manager"), error.Message());
    }
}

void TfrmExport::LoadHTMLTemplate() {
    const QString name = chooseTemplate_ ? chooseTemplate_(false) : QString();
    if (name.isEmpty())
        return;
    try {
        htmlExp_->LoadTemplate(name);
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(Tr("Export-Manager"), error.Message());
        return;
    }
    // The template is switched to htCustom only after a successful load, and the combo then shows
    // the Custom entry.
    htmlExp_->SetHTMLTemplate(TVHTMLExport::THTMLTemplate::htCustom);
    ShowTemplateChoice();
}

void TfrmExport::ApplyHtmlOptions() {
    TVHTMLExport& html = *htmlExp_;
    html.SetTitle(edHTMLTitle_->text());
    html.Header() = Lines(mmHTMLHeader_);
    html.Footer() = Lines(mmHTMLFooter_);
    html.SetUsingCSS(rbCSSExternal_->isChecked() ? TVHTMLExport::TUsingCSS::usExternal
                                                 : TVHTMLExport::TUsingCSS::usInternal);
    // The CSS file name is stored only for the external option. With the internal option, the name
    // htmlExp_ already has stays.
    if (rbCSSExternal_->isChecked())
        html.SetCSSFileName(edCSSFileName_->text().trimmed());
    // An empty font combo, at index -1 since the page was built, leaves the writer's text font
    // name as it is.
    if (!htmlDefaultFont_->currentText().isEmpty())
        html.HTMLOptions().TextFont.name = htmlDefaultFont_->currentText();
    // kept with the writer (which does not write them), one line per start
    html.HTMLOptions().AdvancedAttributes << edBodyAttributes_->text();
    html.TableOptions().AdvancedAttributes << edTableAttributes_->text();
    html.HTMLOptions().BackgroundFileName = edBackground_->text().trimmed();
    html.TableOptions().CellPadding = seCellPadding_->value();
    html.TableOptions().CellSpacing = seCellSpacing_->value();
    html.TableOptions().Border = seBorder_->value();
    // The limit needs both the checkbox and a value above zero. Checked with 0 gives 0, which
    // means a single file.
    html.SetMaxRecords(cbMultiFile_->isChecked() && seMaxRecords_->value() > 0 ? seMaxRecords_->value() : 0);
}

QRadioButton* TfrmExport::Target(int index) const {
    // value() returns nullptr for an index outside targets_.
    return targets_.value(index);
}

const TExportTarget& TfrmExport::CurrentTarget() const {
    // This depends on targetIndex_ being a valid index, which rgExpTypeClick sets.
    return TExportTargets::All()[size_t(targetIndex_)];
}

void TfrmExport::rgExpTypeClick(int index) {
    targetIndex_ = index;
    // The radio button is checked here as well, because the constructor calls this without a
    // click.
    targets_[index]->setChecked(true);
    const TExportTarget& target = CurrentTarget();
    // The SQL page is shown only for the "sql" target, the HTML page for targets that use esHtml,
    // the Excel page for "xls", and the RTF page for "doc" and "rtf". The formats page is hidden
    // for "sql" and "xml".
    const bool sql = QLatin1String(target.key) == QLatin1String("sql");
    pages_->setTabVisible(pages_->indexOf(sqlPage_), sql);
    pages_->setTabVisible(pages_->indexOf(htmlPage_), target.Uses(esHtml));
    const QLatin1String key(target.key);
    pages_->setTabVisible(pages_->indexOf(excelPage_), key == QLatin1String("xls"));
    pages_->setTabVisible(pages_->indexOf(rtfPage_), key == QLatin1String("doc") || key == QLatin1String("rtf"));
    pages_->setTabVisible(pages_->indexOf(formatsPage_), !sql && QLatin1String(target.key) != QLatin1String("xml"));
    // Clipboard targets have no file, so the name and the button are disabled for them.
    edFileName_->setEnabled(!target.IsClipboard());
    btFile_->setEnabled(!target.IsClipboard());
    const QString name = edFileName_->text().trimmed();
    if (!target.IsClipboard() && !name.isEmpty()) {
        // the extension follows the target: /tmp/Liste.html → /tmp/Liste.csv
        const int slash = int(name.lastIndexOf(QLatin1Char('/')));
        const int dot = int(name.lastIndexOf(QLatin1Char('.')));
        // The base is cut at the last dot only when that dot comes after the first character
        // following the last '/'. "/tmp/Liste.html" becomes "/tmp/Liste", while "/tmp/.x" and
        // "Liste" are kept whole, giving "/tmp/.x.csv" and "Liste.csv".
        const QString base = dot > slash + 1 ? name.left(dot) : name;
        edFileName_->setText(base + QLatin1Char('.') + QLatin1String(target.extension));
    }
    // the six formats of a fresh writer of this target: the locale's defaults
    const std::unique_ptr<TVExport> writer = TExportTargets::MakeWriter(target, TExportSettings());
    const TVFormats& formats = writer->Formats();
    const QString values[] = {formats.IntegerFormat(), formats.FloatFormat(),    formats.DateFormat(),
                              formats.TimeFormat(),    formats.DateTimeFormat(), formats.CurrencyFormat()};
    for (int i = 0; i < 6; ++i)
        formatEdits_[i]->setText(values[i]);
    UpdateStartState();
}

void TfrmExport::UpdateStartState() {
    // A target counts as named when the file name is not blank or the target is the clipboard.
    // During a run the Start button stays disabled, and SetExporting(false) evaluates it again
    // afterwards.
    const bool named = !edFileName_->text().trimmed().isEmpty() || CurrentTarget().IsClipboard();
    if (!exporting_)
        btStart_->setEnabled(named);
    cbView_->setEnabled(named);
    cbPrint_->setEnabled(named);
}

void TfrmExport::MoveItems(QListWidget* from, QListWidget* to, bool all) {
    int first = -1;
    QList<int> rows;
    // Rows are collected in ascending order and taken out from the last one backwards, so the
    // indexes not yet taken stay valid.
    for (int row = 0; row < from->count(); ++row)
        if (all || from->item(row)->isSelected())
            rows << row;
    if (!rows.isEmpty())
        first = rows.front();
    for (int k = int(rows.size()) - 1; k >= 0; --k) {
        QListWidgetItem* item = from->takeItem(rows[k]);
        item->setSelected(false);
        // Each item is inserted before the items already moved. Moving rows {1,3} into a list of
        // two items: row 3 goes to position 2, then row 1 goes to position 2 as well, giving [a,
        // b, row1, row3].
        to->insertItem(to->count() - (int(rows.size()) - 1 - k), item); // keeps their order at the end
    }
    from->setFocus();
    if (from->count() > 0) {
        // The selection goes back to the position of the first moved row, capped at the last row.
        // Moving row 3 out of 4 items leaves 3 and selects row 2; when nothing was moved, row 0 is
        // selected.
        const int row = first < 0 ? 0 : qMin(first, from->count() - 1);
        from->clearSelection();
        from->setCurrentRow(row);
        from->item(row)->setSelected(true);
    }
}

void TfrmExport::UpdateMoveButtons() {
    // The buttons depend only on whether a list has entries, not on whether anything is selected.
    btInclude_->setEnabled(srcList_->count() > 0);
    btIncludeAll_->setEnabled(srcList_->count() > 0);
    btExclude_->setEnabled(dstList_->count() > 0);
    btExcludeAll_->setEnabled(dstList_->count() > 0);
}

void TfrmExport::btIncludeClick() {
    MoveItems(srcList_, dstList_, false);
    UpdateMoveButtons();
}

void TfrmExport::btIncludeAllClick() {
    MoveItems(srcList_, dstList_, true);
    UpdateMoveButtons();
}

void TfrmExport::btExcludeClick() {
    MoveItems(dstList_, srcList_, false);
    UpdateMoveButtons();
}

void TfrmExport::btExcludeAllClick() {
    MoveItems(dstList_, srcList_, true);
    UpdateMoveButtons();
}

void TfrmExport::cbxFieldNamesChange() {
    cbxUserFormats_->clear();
    const QString name = cbxFieldNames_->currentText();
    if (name.isEmpty())
        return;
    // Proposals come from the system's format settings. Every field with the chosen name adds its
    // proposals, so a duplicate field name adds a second set.
    const TFormatSettings s = TFormatSettings::System();
    QStringList proposals;
    for (int i = 0; i < data_->FieldCount(); ++i) {
        if (data_->Fields(i).FieldName() != name)
            continue;
        switch (data_->Fields(i).DataType()) {
        case TExportFieldType::ftFloat:
        case TExportFieldType::ftBCD:
            proposals << QStringLiteral("#,###,##0.00") << QStringLiteral("#,###,##0.000")
                      << QStringLiteral("#,###,##0.0000") << QStringLiteral("0.00");
            break;
        case TExportFieldType::ftCurrency:
            // With ',' as the decimal separator and '€' as the currency symbol, the proposal is
            // "00,00€".
            proposals << QStringLiteral("00") + s.decimalSeparator + QStringLiteral("00") + s.currencySymbol;
            break;
        case TExportFieldType::ftDate:
            proposals << s.shortDateFormat << s.longDateFormat;
            break;
        case TExportFieldType::ftTime:
            proposals << s.shortTimeFormat << s.longTimeFormat;
            break;
        case TExportFieldType::ftDateTime:
            proposals << s.shortDateFormat << s.longDateFormat << s.shortTimeFormat << s.longTimeFormat
                      << s.shortDateFormat + QLatin1Char(' ') + s.shortTimeFormat
                      << s.shortDateFormat + QLatin1Char(' ') + s.longTimeFormat
                      << s.longDateFormat + QLatin1Char(' ') + s.shortTimeFormat
                      << s.longDateFormat + QLatin1Char(' ') + s.longTimeFormat;
            break;
        default: // integer kinds and auto-increment
            proposals << QStringLiteral("#,###,##0") << QStringLiteral("0");
            break;
        }
    }
    cbxUserFormats_->addItems(proposals);
    // Selects the first proposal, so its text is ready to be added.
    cbxUserFormats_->setCurrentIndex(0);
}

void TfrmExport::AddUserFormat() {
    const QString format = cbxUserFormats_->currentText();
    if (format.isEmpty() || cbxFieldNames_->currentText().isEmpty())
        return;
    lbUserFormats_->addItem(cbxFieldNames_->currentText() + QLatin1Char('=') + format); // duplicates allowed
}

void TfrmExport::ChangeUserFormat() {
    QListWidgetItem* selected = lbUserFormats_->currentItem();
    if (!selected)
        return;
    const QString entry = selected->text();
    // The entry is split at its first '=', so a format that contains '=' stays whole in value.
    const int at = int(entry.indexOf(QLatin1Char('=')));
    const QString field = entry.left(at);
    QString value = entry.mid(at + 1);
    // Nothing changes when the chooser is missing, the input is cancelled, or the value is
    // unchanged.
    if (!inputBox_ || !inputBox_(value) || value == entry.mid(at + 1))
        return;
    // the writer uses the first entry of a field, so that is the one changed
    for (int row = 0; row < lbUserFormats_->count(); ++row) {
        QListWidgetItem* item = lbUserFormats_->item(row);
        if (item->text().section(QLatin1Char('='), 0, 0) != field)
            continue;
        // An empty value deletes that entry instead of storing "Field=".
        if (value.isEmpty())
            delete lbUserFormats_->takeItem(row);
        else
            item->setText(field + QLatin1Char('=') + value);
        break;
    }
}

void TfrmExport::DeleteUserFormat() {
    if (QListWidgetItem* item = lbUserFormats_->currentItem())
        delete lbUserFormats_->takeItem(lbUserFormats_->row(item));
}

// While exporting, the pages and the Start button are disabled, the progress labels are shown, and
// the close button reads "Abbrechen", so btCancelClick stops the run instead of closing.
void TfrmExport::SetExporting(bool exporting) {
    exporting_ = exporting;
    setWindowTitle(exporting ? Tr("Exportiere Daten...") : Tr("Export-Manager"));
    btCancel_->setText(exporting ? Tr("Abbrechen") : Tr("Schliessen"));
    progressCaption_->setVisible(exporting);
    progressNumber_->setVisible(exporting);
    pages_->setEnabled(!exporting);
    if (exporting)
        btStart_->setEnabled(false);
    else
        UpdateStartState();
}

std::unique_ptr<TVExport> TfrmExport::MakeWriter() {
    const TExportTarget& target = CurrentTarget();
    TExportSettings settings;
    // The destination list order becomes the field order of the export, and each user format is
    // passed as "Field=format".
    for (int row = 0; row < dstList_->count(); ++row)
        settings.fields << dstList_->item(row)->text();
    for (int row = 0; row < lbUserFormats_->count(); ++row)
        settings.userFormats << lbUserFormats_->item(row)->text();
    if (target.Uses(esSql)) {
        settings.headerLines = Lines(mmSQLHeader_);
        // The given flags mark header and footer as set even when the memo is empty, so an empty
        // memo is passed as no lines.
        settings.headerGiven = true;
        settings.footerLines = Lines(mmSQLFooter_);
        settings.footerGiven = true;
        settings.createTable = cbSQLCreateTable_->isChecked();
        settings.tableName = edSQLTableName_->text();
        settings.commitEvery = cbSQLUseCommit_->isChecked() ? seSQLCommitRecCount_->value() : 0;
        settings.commitAfter = cbSQLCommitAfter_->isChecked();
        settings.commitStatement = edSQLCommitStatement_->text();
        settings.nullString = edSQLNullStr_->text();
    }
    if (target.Uses(esHtml)) {
        // The page's values are written into htmlExp_ first, and the settings are then read back
        // from it.
        ApplyHtmlOptions();
        settings.title = htmlExp_->Title();
        settings.titleGiven = true;
        settings.headerLines = htmlExp_->Header();
        settings.headerGiven = true;
        settings.footerLines = htmlExp_->Footer();
        settings.footerGiven = true;
        settings.maxRecords = htmlExp_->MaxRecords();
        settings.cssExternal = htmlExp_->UsingCSS() == TVHTMLExport::TUsingCSS::usExternal;
        settings.cssFile = htmlExp_->CSSFileName();
    }
    std::unique_ptr<TVExport> writer = TExportTargets::MakeWriter(target, settings);
    // The options for the target's own page are copied onto the writer according to its dynamic
    // type, after TExportTargets::MakeWriter has applied the settings.
    if (auto* html = dynamic_cast<TVHTMLExport*>(writer.get())) {
        // the colours, fonts and table options chosen on the page
        html->SetHTMLTemplate(TVHTMLExport::THTMLTemplate::htCustom);
        html->HTMLOptions() = htmlExp_->HTMLOptions();
        html->TableOptions() = htmlExp_->TableOptions();
    } else if (auto* excel = dynamic_cast<TVExcelExport*>(writer.get())) {
        // The edits are stored in excelOptions_, so the next run and the Excel page keep them.
        excelOptions_.PageHeader = edExcelPageHeader_->text();
        excelOptions_.PageFooter = edExcelPageFooter_->text();
        excel->ExcelOptions() = excelOptions_;
    } else if (auto* rtf = dynamic_cast<TVRTFExport*>(writer.get())) {
        rtf->RTFOptions() = rtfOptions_;
    }
    // the six formats of the page "Formats" go in with the fields, as the run begins
    QStringList formats;
    for (QLineEdit* edit : formatEdits_)
        formats << edit->text();
    const bool takesFormats = !target.Uses(esSql); // the SQL writer writes plain values
    // The handler the writer already had runs first, then the six formats are set, at the start of
    // the run. The formats are captured by value, so editing the page during the run changes
    // nothing. For SQL targets the formats are skipped.
    writer->OnBeginExport = [begin = writer->OnBeginExport, formats, takesFormats](TVExport& sender) {
        if (begin)
            begin(sender);
        if (!takesFormats)
            return;
        TVFormats& f = sender.Formats();
        f.SetIntegerFormat(formats[0]);
        f.SetFloatFormat(formats[1]);
        f.SetDateFormat(formats[2]);
        f.SetTimeFormat(formats[3]);
        f.SetDateTimeFormat(formats[4]);
        f.SetCurrencyFormat(formats[5]);
    };
    writer->SetShowFile(cbView_->isChecked());
    writer->SetPrintFile(cbPrint_->isChecked());
    writer->SetDataset(data_.get());
    // Clipboard targets get no file name.
    if (!target.IsClipboard())
        writer->SetFileName(edFileName_->text().trimmed());
    return writer;
}

void TfrmExport::btStartExportClick() {
    // processEvents during a run could deliver another click; this check returns before a second
    // writer is built.
    if (exporting_)
        return;
    std::unique_ptr<TVExport> writer;
    try {
        // If the writer cannot be built, the error is shown and no run starts.
        writer = MakeWriter();
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(Tr("Export-Manager"), error.Message());
        return;
    }
    lastRecNo_ = 0;
    progressNumber_->setText(QStringLiteral("0"));
    // Only record numbers above zero update the counter; the last one is the count in the final
    // message.
    writer->OnRecordExported = [this](TVExport&, int recNo) {
        if (recNo > 0) {
            lastRecNo_ = recNo;
            progressNumber_->setText(QString::number(recNo));
        }
        // the window repaints and "Abbrechen" can be clicked during the run
        QCoreApplication::processEvents();
    };
    // the counting and measuring passes of the text and clipboard writers
    // keep the window responsive too
    const auto keepResponsive = [](TVExport&, int) { QCoreApplication::processEvents(); };
    // Only the ASCII and clipboard writers get the OnRecordFetched handler.
    if (auto* ascii = dynamic_cast<TVASCIIExport*>(writer.get()))
        ascii->OnRecordFetched = keepResponsive;
    else if (auto* clipboard = dynamic_cast<TVClipboardExport*>(writer.get()))
        clipboard->OnRecordFetched = keepResponsive;
    SetExporting(true);
    // running_ lets btCancelClick reach the writer while Execute runs. It is cleared whether
    // Execute returns or throws.
    running_ = writer.get();
    bool failed = false;
    try {
        writer->Execute();
    } catch (const EMovarixError& error) {
        failed = true;
        running_ = nullptr;
        SetExporting(false);
        ui_.ErrorBox(Tr("Export-Manager"), error.Message());
    }
    running_ = nullptr;
    // The count message appears only after a successful run and only when the file is not opened
    // afterwards. "%d" is replaced by the count, for example "120 Sätze wurden exportiert!".
    if (!failed) {
        SetExporting(false);
        if (!cbView_->isChecked()) {
            QString message = Tr("%d Sätze wurden exportiert!").replace(QLatin1String("%d"), QString::number(lastRecNo_));
            // When the writer replaced characters, a second line gives their count.
            if (writer->ReplacedCharacters() > 0)
                message += QStringLiteral("\n") +
                           Tr("%d Zeichen ohne Entsprechung im Zeichensatz Windows-1252 wurden als \"?\" geschrieben.")
                               .replace(QLatin1String("%d"), QString::number(writer->ReplacedCharacters()));
            ui_.ShowMessage(message);
        }
    }
    // When closeAfterRun_ is set, the dialog closes once the run has finished and the flag is
    // reset.
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        reject();
    }
}

void TfrmExport::btCancelClick() {
    // Outside a run the button closes the dialog.
    if (!exporting_) {
        reject();
        return;
    }
    // StopExport is called only after the user confirms and only while a writer is running; a
    // writer whose Stoppable is false, such as the SQL writer, runs to its end.
    if (ui_.Confirm(Tr("Abort export?"), TUserInterface::TDialogKind::Warning) && running_)
        running_->StopExport();
}

void TfrmExport::closeEvent(QCloseEvent* event) {
    if (exporting_) {
        // the window's close button during a run: ask as "Abbrechen" does,
        // and close once the writer has returned
        event->ignore();
        btCancelClick();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmExport::keyPressEvent(QKeyEvent* event) {
    // Escape goes through btCancelClick, so during a run it asks before stopping, and otherwise it
    // closes the dialog.
    if (event->key() == Qt::Key_Escape) {
        btCancelClick(); // Escape clicks the cancel button
        return;
    }
    // Delete removes the current entry only while the user format list has focus; everywhere else
    // the key reaches QDialog.
    if (event->key() == Qt::Key_Delete && lbUserFormats_->hasFocus()) {
        DeleteUserFormat();
        return;
    }
    QDialog::keyPressEvent(event);
}

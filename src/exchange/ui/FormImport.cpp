/*
 * Drives the import dialog: the constructor fills the left list with the fields of the session's
 * DVD table and leaves the right list empty, and the order of the right list is what ImportFields
 * hands to both the preview and the import. Moving fields or changing the encoding reruns the
 * preview for the file last shown, while Start chooses a file, previews it, asks for confirmation
 * and runs TSemicolonImport with a per-line callback. The flags importing_ and stopRequested_ link
 * that run to Escape: during a run Escape only sets the flag, the callback then returns false, and
 * the program is ended once Run has returned or thrown.
 */
#include "exchange/ui/FormImport.h"

#include "catalogue/CatalogueSession.h"
#include "exchange/ImportPreview.h"
#include "exchange/SemicolonImport.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsTable.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TFormImport::TFormImport(TCatalogueSession& session, TUserInterface& ui, std::function<void()> endProgram,
                         std::function<void(const QString&)> showHelp, QWidget* parent)
    : QDialog(parent), session_(session), ui_(ui), endProgram_(std::move(endProgram)), showHelp_(std::move(showHelp)) {
    setObjectName(QStringLiteral("FormImport"));
    setWindowTitle(Tr("ASCII-Daten in Datenbank importieren"));
    // Opens in previewFile_, so a second start begins at the file last previewed; an empty result
    // is treated as a cancel by BitBtnImportStartClick.
    chooseFile_ = [this] {
        return QFileDialog::getOpenFileName(this, QString(), previewFile_, QStringLiteral("*.* (*)"));
    };

    auto* heading = new QLabel(Tr("Datenbankfelder für Import auswählen !"), this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrameShape(QFrame::Panel);

    listBox3_ = new QListWidget(this);
    listBox3_->setObjectName(QStringLiteral("ListBox3"));
    listBox3_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Filled once, in the table's field order; after this, items only move between the two lists,
    // so no field name is lost or duplicated.
    TAdsTable& table = session_.TableDVD();
    for (int i = 0; i < table.FieldCount(); ++i)
        listBox3_->addItem(table.Fields(i).FieldName());
    listBox4_ = new QListWidget(this);
    listBox4_->setObjectName(QStringLiteral("ListBox4"));
    listBox4_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* toImport = new QPushButton(QStringLiteral(">"), this);
    toImport->setToolTip(Tr("Selektiertes Feld aus der Felderliste in die Importfelderliste übernehmen.."));
    auto* fromImport = new QPushButton(QStringLiteral("<"), this);
    connect(toImport, &QPushButton::clicked, this, &TFormImport::MoveToImport);
    connect(fromImport, &QPushButton::clicked, this, &TFormImport::MoveFromImport);
    // Moves the whole selection of the list, not just the double-clicked item.
    connect(listBox3_, &QListWidget::itemDoubleClicked, this, [this] { MoveToImport(); });
    connect(listBox4_, &QListWidget::itemDoubleClicked, this, [this] { MoveFromImport(); });

    auto* separator = new QGroupBox(Tr("Trennzeichen"), this);
    comma_ = new QRadioButton(Tr("Komma"), separator);
    comma_->setEnabled(false); // only the semicolon is read
    semicolon_ = new QRadioButton(Tr("Semikolon"), separator);
    semicolon_->setChecked(true);
    auto* separatorLayout = new QVBoxLayout(separator);
    separatorLayout->addWidget(comma_);
    separatorLayout->addWidget(semicolon_);

    encodingBox_ = new QComboBox(this);
    encodingBox_->setObjectName(QStringLiteral("Encoding"));
    // The item data holds the kind as an int, which Encoding() casts back and ShowPreview finds
    // again with findData.
    for (const TTextEncoding::TKind kind : TTextEncoding::All())
        encodingBox_->addItem(TTextEncoding::Name(kind), int(kind));
    encodingBox_->setCurrentIndex(-1); // nothing to claim until a file is chosen
    encodingBox_->setEnabled(false);
    detected_ = new QLabel(this);
    auto* encodingLabel = new QLabel(Tr("Zeichensatz:"), this);
    encodingLabel->setBuddy(encodingBox_);
    // RefreshPreview does nothing until a file has been previewed, so this is inert while the box
    // is still empty and disabled.
    connect(encodingBox_, &QComboBox::currentIndexChanged, this, [this] { RefreshPreview(); });

    previewCaption_ = new QLabel(Tr("Vorschau (die ersten fünf Zeilen)"), this);
    preview_ = new QTableWidget(this);
    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->horizontalHeader()->setStretchLastSection(true);

    start_ = new QPushButton(Tr("&Start"), this);
    start_->setObjectName(QStringLiteral("BitBtnImportStart"));
    start_->setDefault(true);
    auto* close = new QPushButton(Tr("Schließen"), this);
    auto* help = new QPushButton(Tr("Hilfe"), this);
    connect(start_, &QPushButton::clicked, this, &TFormImport::BitBtnImportStartClick);
    // Close accepts; only EndProgram rejects the dialog.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp_)
            showHelp_(QStringLiteral("Hlp_Import"));
    });

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(Tr("Felderliste"), this), 0, 0);
    lists->addWidget(new QLabel(Tr("Importfelderliste"), this), 0, 2);
    lists->addWidget(listBox3_, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(toImport);
    moves->addWidget(fromImport);
    moves->addStretch();
    lists->addLayout(moves, 1, 1);
    lists->addWidget(listBox4_, 1, 2);
    lists->addWidget(separator, 1, 3, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* encoding = new QHBoxLayout;
    encoding->addWidget(encodingLabel);
    encoding->addWidget(encodingBox_);
    encoding->addWidget(detected_);
    encoding->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(lists);
    layout->addLayout(encoding);
    layout->addWidget(previewCaption_);
    layout->addWidget(preview_);
    layout->addLayout(buttons);
    resize(640, 520);
}

void TFormImport::MoveSelected(QListWidget* from, QListWidget* to) {
    // in list order, not in the order the user clicked them
    for (int row = 0; row < from->count();) {
        if (from->item(row)->isSelected()) {
            QListWidgetItem* item = from->takeItem(row);
            // Otherwise the item would arrive selected and go back along with the next move out of
            // the target list.
            item->setSelected(false);
            // Appended at the end, so the import list grows in the order fields are moved, and
            // that order is the column order of the file.
            to->addItem(item);
        } else {
            ++row;
        }
    }
}

void TFormImport::MoveToImport() {
    MoveSelected(listBox3_, listBox4_);
    // The preview splits the file into ImportFields(), so every change of the list needs a fresh
    // preview.
    RefreshPreview();
}

void TFormImport::MoveFromImport() {
    MoveSelected(listBox4_, listBox3_);
    RefreshPreview();
}

QStringList TFormImport::ImportFields() const {
    QStringList fields;
    for (int row = 0; row < listBox4_->count(); ++row)
        fields << listBox4_->item(row)->text();
    return fields;
}

TTextEncoding::TKind TFormImport::Encoding() const {
    return TTextEncoding::TKind(encodingBox_->currentData().toInt());
}

void TFormImport::RefreshPreview() {
    if (previewFile_.isEmpty())
        return;
    try {
        ShowPreview(previewFile_);
    } catch (const EMovarixError& error) {
        // Reported instead of rethrown, since the callers are signal handlers with nobody above
        // them to catch it.
        ui_.ErrorBox(windowTitle(), error.Message());
    }
}

void TFormImport::ShowPreview(const QString& file) {
    // Detection runs only for a new file, so for the same file the encoding the user picked
    // survives later previews and starts.
    if (file != previewFile_) {
        const TTextEncoding::TKind detected = TSemicolonImport::DetectEncoding(file);
        previewFile_ = file;
        detected_->setText(Tr("(erkannt: %1)").arg(TTextEncoding::Name(detected)));
        // The blocker ends with this block, so later user changes to the box reach RefreshPreview
        // again.
        const QSignalBlocker quiet(encodingBox_); // the preview follows below
        encodingBox_->setCurrentIndex(encodingBox_->findData(int(detected)));
        encodingBox_->setEnabled(true);
    }
    // Built anew on each call from the current field list, so fields added or removed since the
    // last preview show up at once.
    const TImportPreview preview(session_.TableDVD(), ImportFields());
    const QList<TImportPreview::TLine> lines = preview.Read(file, 5, Encoding());
    preview_->clear();
    preview_->setColumnCount(int(preview.ImportFields().size()));
    preview_->setHorizontalHeaderLabels(preview.ImportFields());
    preview_->setRowCount(int(lines.size()));
    QStringList numbers;
    for (int row = 0; row < lines.size(); ++row) {
        // Row headers carry the line number the preview reports for each line rather than the
        // table row.
        numbers << QString::number(lines[row].number);
        for (int column = 0; column < lines[row].values.size(); ++column) {
            auto* cell = new QTableWidgetItem(lines[row].values[column]);
            // Only a null string is greyed; an empty but present field keeps the normal text
            // colour.
            if (lines[row].values[column].isNull())
                cell->setForeground(palette().color(QPalette::Disabled, QPalette::Text)); // no column: no value
            preview_->setItem(row, column, cell);
        }
    }
    preview_->setVerticalHeaderLabels(numbers);
}

void TFormImport::BitBtnImportStartClick() {
    // Without a chooser the result is empty and counts as a cancel.
    const QString file = chooseFile_ ? chooseFile_() : QString();
    if (file.isEmpty()) {
        ui_.Dialog(Tr("Vorgang abgebrochen !"), TUserInterface::TDialogKind::Warning);
        ui_.Dialog(Tr("Datenimport abgeschlossen !"), TUserInterface::TDialogKind::Warning);
        return;
    }
    try {
        // Previews before the question, which also detects and selects the encoding for a file not
        // shown before.
        ShowPreview(file);
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(windowTitle(), error.Message());
        return;
    }
    // No leaves the dialog open to change the fields or the encoding; the
    // next start keeps the encoding chosen for the same file.
    if (!ui_.Confirm(Tr("Zeichensatz: %1").arg(TTextEncoding::Name(Encoding())) + QStringLiteral("\n\n") +
                     Tr("Die Vorschau zeigt die ersten Zeilen der Datei in den Importfeldern. Import starten?"))) {
        ui_.Dialog(Tr("Vorgang abgebrochen !"), TUserInterface::TDialogKind::Warning);
        return;
    }
    // Kept because the progress callback overwrites the title with record numbers; idle() and the
    // error box restore and use it.
    const QString caption = windowTitle();
    // The callback calls ProcessEvents, so without this a second click on Start or a change of
    // encoding could reach the dialog during the run.
    start_->setEnabled(false);
    encodingBox_->setEnabled(false);
    importing_ = true;
    stopRequested_ = false;
    // Called on both the error and the normal path before any message, so the dialog is usable
    // again whatever follows.
    const auto idle = [this, caption] {
        importing_ = false;
        setWindowTitle(caption);
        start_->setEnabled(true);
        encodingBox_->setEnabled(true);
    };
    try {
        // Lives only inside the try block, so it is gone before any message box below.
        THourglass hourglass(ui_);
        TSemicolonImport import(session_, ImportFields());
        import.SetEncoding(Encoding());
        import.Run(file, [this](int line) {
            setWindowTitle(Tr("Lese Satz Nr. ") + QString::number(line));
            ui_.ProcessEvents();
            return !stopRequested_;
        });
    } catch (const EMovarixError& error) {
        idle();
        ui_.ErrorBox(caption, error.Message());
        // An error during a requested stop is still reported first, then the program ends as
        // asked.
        if (stopRequested_)
            EndProgram();
        return;
    }
    idle();
    // A stopped run ends the program without the completion message.
    if (stopRequested_) {
        EndProgram();
        return;
    }
    ui_.Dialog(Tr("Datenimport abgeschlossen !"), TUserInterface::TDialogKind::Warning);
}

void TFormImport::EscapePressed() {
    // A second Escape while a stop is pending is ignored, so the user is not asked twice.
    if (stopRequested_)
        return;
    if (!ui_.Confirm(Tr("ESC gedrückt, Programmstop") + QStringLiteral("\n\n") + Tr("Programm beenden?")))
        return;
    // importing_ is true only between the start of a run and idle(), which is when closing the
    // window must wait.
    if (importing_) {
        // The window must not close under a running import: the import
        // stops before its next line and ends the program from there.
        stopRequested_ = true;
        return;
    }
    EndProgram();
}

void TFormImport::EndProgram() {
    // The lambda captures a copy of endProgram_ and not this, so it does not touch the dialog when
    // it runs.
    reject();
    // after the dialog's own event loop has ended
    if (const std::function<void()> end = endProgram_)
        QTimer::singleShot(0, [end] { end(); });
}

void TFormImport::keyPressEvent(QKeyEvent* event) {
    // Escape is caught before QDialog's default handling, which would reject the dialog without
    // asking.
    if (event->key() == Qt::Key_Escape) {
        EscapePressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

/*
 * Connects the main window's picture commands to a TPictureStore over the table's current record.
 * Menu items, the toolbar button, the panel images, the grids' cover headers and a modal viewer
 * all call the store and then ApplyRule, which enables show, write out and clear from HasPicture.
 * RecordChanged and LoadViewer decode the stored picture into a TZebImage and keep in bildIstJpeg_
 * whether it was JPEG; that flag later picks the write-out filter.
 */
#include "pictures/ui/PictureCommands.h"

#include "pictures/CoverCache.h"
#include "pictures/CoverIntake.h"
#include "pictures/PictureConverter.h"
#include "pictures/ui/CoverDropTarget.h"
#include "pictures/ui/CoverHeader.h"
#include "pictures/ui/FormPicView.h"
#include "pictures/ui/PicturePreview.h"
#include "pictures/ui/ZebImage.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsTable.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// Indexed by kind (0 film, 1 music, 2 data); the three tables must stay in the same order, and
// CreatePanel takes kind unchecked, so it must be 0 to 2.
constexpr int kPanelWidths[] = {264, 308, 316};
const char* const kPanelNames[] = {"PanelBildFilm", "PanelBildMusic", "PanelBildData"};
const char* const kImageNames[] = {"ZebImageFilm1", "ZebImageMusic1", "ZebImageData1"};

} // namespace

TPictureCommands::TPictureCommands(QWidget* window, TAdsTable& table, TUserInterface& ui,
                                   const QString& programFolder, TSettings settings)
    : QObject(window), window_(window), table_(table), ui_(ui), programFolder_(programFolder),
      settings_(std::move(settings)), store_(table, programFolder) {
    // Attach switches the dialog to Qt's own widgets so that it can hold a preview of the file
    // under the cursor.
    chooseOpenFile_ = [this](const QString& folder, const QString& filter) {
        QFileDialog dialog(window_, QString(), folder, TPictureStore::DialogFilter(filter));
        TPicturePreview::Attach(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QStringLiteral("bmp"));
        // A cancelled dialog and an empty selection both give an empty string, which every caller
        // reads as cancelled.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                        : QString();
    };
    chooseSaveFile_ = [this](const QString& folder, const QString& filter) {
        QFileDialog dialog(window_, QString(), folder, TPictureStore::DialogFilter(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without extension gets the filter's.
        dialog.setDefaultSuffix(TPictureStore::FilterExtension(filter));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                        : QString();
    };
}

// grids_ holds QPointers, so grids already destroyed read as null and are skipped.
TPictureCommands::~TPictureCommands() {
    // The grids outlive this; their cover column must not outlive the cache.
    for (auto& [grid, recnoAt] : grids_)
        if (grid)
            TCoverHeader::Show(grid, nullptr, nullptr);
}

// ---------------------------------------------------------------- placing

void TPictureCommands::AddMenuItems(QMenu* edit) {
    edit->addSeparator();
    showItem_ = edit->addAction(Tr("Zugeordnetes Bild anzeigen"), this, &TPictureCommands::ShowPictureClick);
    bildauslesen1_ = edit->addAction(Tr("Bild auf Festplatte speichern"), this, &TPictureCommands::Bildauslesen1Click);
    bildeinlesen1_ = edit->addAction(Tr("Bild in Datenbank einlesen"), this, &TPictureCommands::Bildeinlesen1Click);
    bildausDatenbankloeschen1_ =
        edit->addAction(Tr("Bild aus Datenbank löschen"), this, &TPictureCommands::BildausDatenbankloeschen1Click);
    bildAusZwischenablage1_ =
        edit->addAction(Tr("Bild aus Zwischenablage einfügen"), this, &TPictureCommands::BildAusZwischenablage1Click);
    // Show, write out and clear wait for ApplyRule to see a picture; read-in and paste stay
    // enabled, since they also serve a record without one.
    showItem_->setEnabled(false);
    bildauslesen1_->setEnabled(false);
    bildausDatenbankloeschen1_->setEnabled(false);
}

void TPictureCommands::SetToolbarButton(QAction* button) {
    toolbarButton_ = button;
    // Takes over the show item's current state; before AddMenuItems, showItem_ is null and the
    // button starts disabled.
    toolbarButton_->setEnabled(showItem_ && showItem_->isEnabled());
    connect(button, &QAction::triggered, this, &TPictureCommands::ShowPictureClick);
}

QFrame* TPictureCommands::CreatePanel(int kind, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(kPanelNames[kind]));
    panel->setFixedWidth(kPanelWidths[kind]);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* image = new TZebImage(panel);
    image->setObjectName(QLatin1String(kImageNames[kind]));
    image->SetAlignment(TPictureView::THorizontal::LeftJustify);
    image->SetAlignmentVert(TPictureView::TVertical::BottomJustify);
    // Covers are shown decoded at the smallest scale that fills the panel.
    image->SetShowThumb(true);
    layout->addWidget(image);
    connect(image, &TZebImage::DblClick, this, &TPictureCommands::ShowPictureClick);
    new TCoverDropTarget(panel, [this](const TCoverDropTarget::TDrop& drop) { DropCover(drop.file, drop.image); });
    // Ctrl+V while the picture has the focus (a click gives it).
    auto* paste = new QAction(panel);
    paste->setShortcut(QKeySequence::Paste);
    // Fires only while the focus is inside this panel, so Ctrl+V elsewhere in the window keeps its
    // usual meaning.
    paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(paste, &QAction::triggered, this, &TPictureCommands::BildAusZwischenablage1Click);
    panel->addAction(paste);
    panels_[size_t(kind)] = panel;
    images_[size_t(kind)] = image;
    panel->setVisible(settings_.loadDirectly());
    return panel;
}

// ---------------------------------------------------------------- rule and steps

void TPictureCommands::ApplyRule() {
    bool has = false;
    try {
        has = store_.HasPicture();
    } catch (const EMovarixError&) {
        // A store error counts as no picture, so the items are switched off instead of the error
        // being shown.
        has = false;
    }
    // Null entries are skipped, so the rule may run before the menu items or the toolbar button
    // exist.
    for (QAction* action : {showItem_, bildauslesen1_, bildausDatenbankloeschen1_, toolbarButton_})
        if (action)
            action->setEnabled(has);
}

void TPictureCommands::AddGrid(QTableView* grid, std::function<qint64(int row)> recnoAt) {
    grids_.emplace_back(grid, std::move(recnoAt));
}

void TPictureCommands::BildAnzeigeInit() {
    const bool on = settings_.loadDirectly();
    for (QFrame* panel : panels_)
        if (panel)
            panel->setVisible(on);
    // An unset CoverColumn function counts as off.
    const bool covers = settings_.coverColumn && settings_.coverColumn();
    // The cache is made on the first switch-on and kept when the column goes off, so switching it
    // on again reuses the same cache.
    if (covers && !covers_)
        covers_ = std::make_unique<TCoverCache>(table_, QSize(36, 48));
    // Each grid gets the cache while the column is on and null while it is off, which makes
    // TCoverHeader::Show take the column off again.
    for (auto& [grid, recnoAt] : grids_)
        if (grid)
            TCoverHeader::Show(grid, covers ? covers_.get() : nullptr, recnoAt);
}

void TPictureCommands::RecordChanged(int kind, bool secondPartShown) {
    // The rule runs on every record change. With BildDirektLaden off, the tab hidden or no panel
    // for the kind, nothing else happens.
    ApplyRule();
    if (!settings_.loadDirectly() || !secondPartShown || !images_[size_t(kind)])
        return;
    TZebImage& image = *images_[size_t(kind)];
    // A record without a picture empties the panel instead of leaving the last record's cover.
    if (!store_.HasPicture()) {
        image.ClearPicture();
        return;
    }
    THourglass hourglass(ui_);
    try {
        // LoadStored reports whether the picture was JPEG; Bildauslesen1Click picks its filter
        // from this flag.
        bildIstJpeg_ = image.LoadStored(store_);
        image.SetStretch(true);
    } catch (const EMovarixError& error) {
        // The control stays empty; the reader says why.
        ui_.ErrorBox(QString(), error.Message());
    }
}

// ---------------------------------------------------------------- commands

void TPictureCommands::Bildeinlesen1Click() {
    const QString filter = TPictureStore::ReadInFilter(settings_.bmp());
    // The overwrite question comes before the file dialog; a No leaves without running the rule.
    if (store_.HasPicture() &&
        !ui_.Confirm(Tr("Achtung, dieser Datensatz enthält schon ein Bild, jetzt überschreiben ?"),
                     TUserInterface::TDialogKind::Confirmation))
        return;
    QString folder = settings_.picturePath();
    if (folder.isEmpty())
        folder = programFolder_;
    const QString file = chooseOpenFile_(folder, filter);
    if (!file.isEmpty()) {
        try {
            store_.ReadIn(file);
        } catch (const EAbort&) {
            // An abort ends the command with no message, no new PicturePath and no rule.
            return;
        } catch (const EMovarixError& error) {
            ui_.ErrorBox(QString(), error.Message());
            return;
        }
        // The folder is remembered only after a successful read-in; the rule below also runs when
        // the dialog was cancelled.
        settings_.setPicturePath(TPictureStore::PicturePathOf(file));
    }
    ApplyRule();
}

bool TPictureCommands::StoreCover(const QString& file, const QImage& image) {
    if (store_.HasPicture() &&
        !ui_.Confirm(Tr("Achtung, dieser Datensatz enthält schon ein Bild, jetzt überschreiben ?"),
                     TUserInterface::TDialogKind::Confirmation))
        return false;
    // An empty file name means the cover is the image; source names the origin in messages, the
    // clipboard for an image.
    const QString source = file.isEmpty() ? Tr("Zwischenablage") : file;
    try {
        QByteArray bytes;
        {
            // The hourglass covers only the conversion, and a failed conversion becomes the
            // store's save error naming the source.
            THourglass hourglass(ui_);
            try {
                bytes = file.isEmpty() ? TCoverIntake::FromImage(image, settings_.bmp())
                                       : TCoverIntake::FromFile(file, settings_.bmp());
            } catch (const EMovarixError&) {
                throw TPictureStore::SaveError(source);
            }
        }
        store_.Store(bytes, source);
    } catch (const EAbort&) {
        return false;
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
        ApplyRule();
        return false;
    }
    if (!file.isEmpty())
        settings_.setPicturePath(TPictureStore::PicturePathOf(file));
    ApplyRule();
    // The new cover appears on the visible panel at once, without waiting for a record change.
    ShowStoredCover();
    return true;
}

// Only visible images are reloaded, and RecordChanged still loads nothing while BildDirektLaden is
// off.
void TPictureCommands::ShowStoredCover() {
    // Only the current kind's "2. Teil" can be on screen.
    for (int kind = 0; kind < int(images_.size()); ++kind)
        if (images_[size_t(kind)] && images_[size_t(kind)]->isVisible())
            RecordChanged(kind, true);
}

void TPictureCommands::BildAusZwischenablage1Click() {
    PasteCover();
}

bool TPictureCommands::PasteCover() {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        ui_.ShowMessage(Tr("Die Zwischenablage enthält kein Bild !"));
        return false;
    }
    return StoreCover(QString(), image);
}

void TPictureCommands::DropCover(const QString& file, const QImage& image) {
    // A drop with neither a file nor an image is ignored silently; when there is a file,
    // StoreCover reads the file and ignores the image.
    if (file.isEmpty() && image.isNull())
        return;
    StoreCover(file, image);
}

void TPictureCommands::Bildauslesen1Click() {
    // The filter follows the format of the picture last loaded or converted, as kept in
    // bildIstJpeg_.
    const QString filter = TPictureStore::WriteOutFilter(bildIstJpeg_);
    if (!store_.HasPicture())
        return;
    QString folder = settings_.picturePath();
    if (folder.isEmpty())
        folder = programFolder_;
    QString file = chooseSaveFile_(folder, filter);
    if (file.isEmpty())
        return;
    // A name without an extension gets the filter's, for choosers (such as those set by tests)
    // that do not add the default suffix themselves.
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + TPictureStore::FilterExtension(filter);
    try {
        store_.WriteOut(file);
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
    }
}

void TPictureCommands::BildausDatenbankloeschen1Click() {
    try {
        // An abort is swallowed without a message; the rule runs in every case, so the items
        // follow what is stored.
        store_.Clear();
    } catch (const EAbort&) {
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
    }
    ApplyRule();
}

void TPictureCommands::ShowPictureClick() {
    bool has = false;
    {
        // An error is shown and leaves has false, so the viewer does not open; the hourglass ends
        // before the viewer opens.
        THourglass hourglass(ui_);
        try {
            has = store_.HasPicture();
        } catch (const EMovarixError& error) {
            ui_.ErrorBox(QString(), error.Message());
        }
    }
    if (has)
        zebShowPic();
}

bool TPictureCommands::LoadViewer(TFormPicView& viewer) {
    // The hourglass covers the decoding, not the time the viewer is open.
    THourglass hourglass(ui_);
    try {
        // A record without a picture counts as success with an empty viewer, so paging through the
        // records goes on past it.
        if (!store_.HasPicture()) {
            viewer.ZebImage1().ClearPicture();
            return true;
        }
        bildIstJpeg_ = viewer.ZebImage1().LoadStored(store_);
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
        return false;
    }
    return true;
}

void TPictureCommands::ViewerMoveRecord(TFormPicView& viewer, int delta) {
    // When the move leaves RecNo unchanged, the picture and the zoom stay as they are.
    const qint64 before = table_.RecNo();
    try {
        delta > 0 ? table_.Next() : table_.Prior();
    } catch (const EAbort&) {
        return;
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
        return;
    }
    if (table_.RecNo() == before)
        return;
    // An empty viewer (PicW() of 0) counts as fitted, so the next record's picture is fitted
    // rather than shown at the empty view's zoom.
    const bool wasFitted = viewer.ZebImage1().Fitted() || viewer.ZebImage1().PicW() == 0;
    const int zoom = viewer.ZebImage1().Zoom();
    if (LoadViewer(viewer))
        viewer.KeepZoom(wasFitted, zoom);
}

void TPictureCommands::zebShowPic() {
    // The viewer lives on the stack for the modal exec; the lambdas that capture it hang on
    // connections whose sender is the viewer or its child action, and Qt removes those connections
    // when the sender is destroyed.
    TFormPicView viewer(window_);
    if (!LoadViewer(viewer))
        return; // the viewer goes without being shown
    viewer.ZebImage1().SetStretch(true);
    connect(&viewer, &TFormPicView::MoveRecord, this, [this, &viewer](int delta) { ViewerMoveRecord(viewer, delta); });
    new TCoverDropTarget(&viewer, [this, &viewer](const TCoverDropTarget::TDrop& drop) {
        // A dropped cover reloads the viewer only when it was stored, and is then fitted.
        if (StoreCover(drop.file, drop.image) && LoadViewer(viewer))
            viewer.ZebImage1().SetStretch(true);
    });
    auto* paste = new QAction(&viewer);
    paste->setShortcut(QKeySequence::Paste);
    viewer.addAction(paste);
    connect(paste, &QAction::triggered, this, [this, &viewer] {
        if (PasteCover() && LoadViewer(viewer))
            viewer.ZebImage1().SetStretch(true);
    });
    viewer.showMaximized();
    // Emitted before exec so that a slot can close the viewer; if the viewer was hidden, exec is
    // skipped.
    emit ViewerShown(&viewer);
    if (viewer.isVisible())
        viewer.exec();
}

// ---------------------------------------------------------------- conversion

void TPictureCommands::CheckBlobType() {
    // The title is saved because the progress callback overwrites it; it is put back after an
    // error and at the end.
    const QString caption = window_->windowTitle();
    TPictureConverter converter(table_, programFolder_);
    TPictureConverter::TResult result;
    try {
        THourglass hourglass(ui_);
        result = converter.Run(settings_.bmp(), [this](int visited, int converted, int count) {
            if (progressPanel_)
                progressPanel_->setText(QString::number(converted));
            window_->setWindowTitle(QStringLiteral("%1/%2").arg(visited).arg(count));
            // ProcessEvents lets the title and the panel repaint during the pass; when 17 of 250
            // pictures have been visited, the title reads 17/250.
            ui_.ProcessEvents();
        });
    } catch (const EMovarixError& error) {
        // The pass has put the view's order and display back; the program
        // goes on where it was.
        window_->setWindowTitle(caption);
        ApplyRule();
        ui_.ErrorBox(QString(), error.Message());
        return;
    }
    bildIstJpeg_ = result.lastWasJpeg;
    if (result.skipped > 0)
        ui_.ShowMessage(QString::number(result.skipped) +
                        Tr(" Bilder konnten nicht gelesen werden und bleiben, wie sie sind !"));
    if (result.converted > 0) {
        ui_.ShowMessage(QString::number(result.converted) +
                        Tr(" Bilder wurden konvertiert, das Programm wird jetzt erneut gestartet... !"));
        if (restart_)
            restart_();
    }
    window_->setWindowTitle(caption);
}

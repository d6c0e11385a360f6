/*
 * Builds the options dialog, loads its saved values and writes them back when it closes. The
 * constructor creates the widgets and wires the tool-tip controls straight to the shared hint
 * timing, so changes take effect at once. It then points settings_ at the main settings file and
 * reads it; the read callback fills the check boxes and the radio buttons. showEvent fills the
 * captions and the hide pause again on each show. Closing ends in done, which runs FormClose once;
 * a format change in RadioButtonMouseUp may instead write, flush and end the process.
 */
#include "app/ui/FormProgrammOptionen.h"

#include "controls/ui/HintTiming.h"
#include "maintenance/ui/AutoBackupOptions.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

} // namespace

// A zero gives a short 200 ms delay instead of none; any other value is whole seconds, e.g. 3
// gives 3000 ms.
int TFormProgrammOptionen::HintPauseMs(int seconds) {
    return seconds == 0 ? 200 : seconds * 1000;
}

TFormProgrammOptionen::TFormProgrammOptionen(TZebINI& mainSettings, THintTiming& hints, TUserInterface& ui,
                                             TMainWindow main, QWidget* parent)
    : QDialog(parent), main_(mainSettings), hints_(hints), ui_(ui), mainWindow_(std::move(main)),
      settings_(QStringLiteral("ZebINISettings"), QString(), static_cast<TFormPlacement*>(this)) {
    setWindowTitle(Tr("Einstellungen / Optionen"));
    setObjectName(QStringLiteral("FormProgrammOptionen"));
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QFormLayout;
    // Field numbers run 1 to 5 while captions_ is indexed 0 to 4, hence i - 1.
    for (int i = 1; i <= 5; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("EditBenutzerdefiniertFeld%1").arg(i));
        edit->setToolTip(Tr("Geben Sie hier eine Feldüberschrift für das %1. Benutzerdefinierte Feld (UD%1) ein..")
                             .arg(i));
        fields->addRow(Tr("Feldüberschirft für Feld%1").arg(i), edit);
        captions_[size_t(i - 1)] = edit;
    }
    layout->addLayout(fields);

    maushilfe_ = new QCheckBox(Tr("Maushilfe"), this);
    maushilfe_->setToolTip(Tr("Soll die Maushilfe (Sprechblasen) aktiviert sein, dann hier ankreuzen..."));
    layout->addWidget(maushilfe_);
    auto* timing = new QFormLayout;
    hintPause_ = new QSpinBox(this);
    hintPause_->setRange(1, 30);
    hintPause_->setValue(1);
    hintPause_->setToolTip(Tr("Geben Sie hier eine Verzögerungszeit (in Sek.) ein, nach der die Maushilfe angezeigt "
                              "werden soll..."));
    timing->addRow(Tr("Verzögerungszeit für Maushilfe"), hintPause_);
    hintHidePause_ = new QSpinBox(this);
    hintHidePause_->setRange(1, 60);
    hintHidePause_->setToolTip(Tr("Geben Sie hier eine Zeit in Sek. an, die die Maushilfe angezeigt bleiben soll..."));
    timing->addRow(Tr("Anzeigezeit für Maushilfe"), hintHidePause_);
    layout->addLayout(timing);

    dvdNoInc_ = new QCheckBox(Tr("DVDNr. automatisch hochzählen"), this);
    dvdNoInc_->setToolTip(Tr("Zählt die DVD-Nr. bei der Erfassung automatisch hoch...."));
    lueckenNutzen_ = new QCheckBox(Tr("Lücken beim Hochzählen der DVDNr. nutzen"), this);
    lueckenNutzen_->setToolTip(Tr("Zählt die DVD-Nr. bei der Erfassung automatisch hoch und nutzt frei gewordene "
                                  "Nummern......"));
    bildDirektLaden_ = new QCheckBox(Tr("Bild automatisch laden (in 2. Teil)"), this);
    bildDirektLaden_->setToolTip(Tr("Lädt beim Blättern automatisch in der Datenbank gespeicherte Bilder in die "
                                    "Anzeige...."));
    coverColumn_ = new QCheckBox(Tr("Cover in der Listenanzeige zeigen"), this);
    coverColumn_->setToolTip(Tr("Zeigt in der Listenanzeige zu jedem Datensatz ein kleines Cover...."));
    rtf_ = new QCheckBox(Tr("Formatierter Text (RTF) in Memofeldern"), this);
    rtf_->setToolTip(Tr("Übernimmt formatierten Text (RTF) über die Zwischenablage..."));
    for (QCheckBox* box : {dvdNoInc_, lueckenNutzen_, bildDirektLaden_, coverColumn_, rtf_})
        layout->addWidget(box);

    auto* format = new QGroupBox(Tr("Unterstützter Grafiktyp"), this);
    auto* formatRow = new QHBoxLayout(format);
    bmp_ = new QRadioButton(QStringLiteral("BMP"), format);
    bmp_->setToolTip(Tr("Wenn Sie BMP-Bilder der Datenbank zuordnen möchten (als Cover)..."));
    jpg_ = new QRadioButton(QStringLiteral("JPG"), format);
    jpg_->setToolTip(Tr("Wenn Sie JPG-Bilder der Datenbank zuordnen möchten (als Cover)..."));
    formatRow->addWidget(bmp_);
    formatRow->addWidget(jpg_);
    layout->addWidget(format);
    autoBackup_ = new TAutoBackupOptions(this);
    layout->addWidget(autoBackup_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (mainWindow_.showHelpContext)
            mainWindow_.showHelpContext(kHelpContext);
    });

    // valueChanged also fires on setValue, so loading a value in showEvent reapplies the timing,
    // not only user edits.
    connect(hintPause_, &QSpinBox::valueChanged, this, [this](int value) { hints_.SetHintPause(HintPauseMs(value)); });
    connect(hintHidePause_, &QSpinBox::valueChanged, this,
            [this](int value) { hints_.SetHintHidePause(value * 1000); });
    // clicked is emitted only by the user, not by setChecked, so filling the box from the settings
    // does not switch hints on or off.
    connect(maushilfe_, &QCheckBox::clicked, this, [this](bool on) { hints_.SetActive(on); });
    connect(dvdNoInc_, &QCheckBox::clicked, this, &TFormProgrammOptionen::CheckBoxDVDNoIncMouseUp);
    connect(bmp_, &QRadioButton::clicked, this, &TFormProgrammOptionen::RadioButtonMouseUp);
    connect(jpg_, &QRadioButton::clicked, this, &TFormProgrammOptionen::RadioButtonMouseUp);

    // FormCreate.
    settings_.SetINIFileName(main_.FullPath());
    settings_.SetSaveWinPos(TSaveWinPos::swpPosition);
    settings_.OnReadINI = [this](TZebINI&) { ZebINISettingsReadINI(); };
    settings_.OnWriteINI = [this](TZebINI&) { ZebINISettingsWriteINI(); };
    if (mainWindow_.reReadSettings)
        mainWindow_.reReadSettings();
    settings_.ReadINI();
    // Brings the gap check box in line with the numbering flag just loaded.
    CheckBoxDVDNoIncMouseUp();
}

void TFormProgrammOptionen::ZebINISettingsReadINI() {
    maushilfe_->setChecked(options_.MouseHelp());
    dvdNoInc_->setChecked(options_.AutomaticDiscNumbers());
    lueckenNutzen_->setChecked(options_.ReuseDiscNumberGaps());
    bildDirektLaden_->setChecked(options_.LoadPicturesDirectly());
    coverColumn_->setChecked(options_.CoverColumn());
    rtf_->setChecked(options_.NotesAsRichText());
    // Kept so that a declined format check can put the radio buttons back to the stored format.
    formatInForce_ = options_.PicturesAsBmp();
    (formatInForce_ ? bmp_ : jpg_)->setChecked(true);
    autoBackup_->Read(settings_);
}

// Writes only part of the values; the mouse help, pauses, captions and gap reuse are written in
// FormClose.
void TFormProgrammOptionen::ZebINISettingsWriteINI() {
    options_.SetNotesAsRichText(rtf_->isChecked());
    options_.SetAutomaticDiscNumbers(dvdNoInc_->isChecked());
    options_.SetLoadPicturesDirectly(bildDirektLaden_->isChecked());
    options_.SetCoverColumn(coverColumn_->isChecked());
    options_.SetPicturesAsBmp(bmp_->isChecked());
    autoBackup_->Write(settings_);
}

void TFormProgrammOptionen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The captions are reloaded on every show, with "FeldN" as the default when none is stored.
    for (int i = 1; i <= 5; ++i)
        captions_[size_t(i - 1)]->setText(
            options_.UserFieldCaption(i, Tr("Feld%1").arg(i)));
    const int hide = options_.HintHidePauseSeconds(20);
    hintHidePause_->setValue(hide);
    // The seconds are clamped to max()/1000 before the ×1000, so the product cannot overflow int.
    hints_.SetHintHidePause(std::min(hide, std::numeric_limits<int>::max() / 1000) * 1000);
    maushilfe_->setChecked(hints_.Active());
}

void TFormProgrammOptionen::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // On each reactivation the box follows the shared hint state, which can change while the
    // dialog is inactive.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        maushilfe_->setChecked(hints_.Active());
}

// Reusing gaps only applies to automatic numbering, so the gap box is disabled and cleared while
// numbering is off.
void TFormProgrammOptionen::CheckBoxDVDNoIncMouseUp() {
    lueckenNutzen_->setEnabled(dvdNoInc_->isChecked());
    if (!dvdNoInc_->isChecked())
        lueckenNutzen_->setChecked(false);
}

// Writing first stores the new format and the load flag before the question. On a decline the
// radio buttons return to the stored format and the dialog stays open.
void TFormProgrammOptionen::RadioButtonMouseUp() {
    settings_.WriteINI();
    if (mainWindow_.setLoadPictures)
        mainWindow_.setLoadPictures(bildDirektLaden_->isChecked());
    if (!ui_.Confirm(Tr("Jetzt überprüfen, ob das richtige Grafikformat in der Datenbank gespeichert ist ?"))) {
        (formatInForce_ ? bmp_ : jpg_)->setChecked(true);
        return;
    }
    // The dialog is hidden during the conversion. The hourglass is reset before an exception is
    // passed on, so it does not stay on.
    hide();
    ui_.SetHourglass(true);
    try {
        if (mainWindow_.checkBlobType)
            mainWindow_.checkBlobType();
    } catch (...) {
        ui_.SetHourglass(false);
        throw;
    }
    ui_.SetHourglass(false);
    ui_.ShowMessage(Tr("ACHTUNG, ändern Sie den Grafiktype im Reporteditor (rechte Maustaste auf dem "
                       "Picture-Objekt/Feld) entsprechend dieser Auswahl!"));
    ui_.ShowMessage(Tr("Führen Sie nach dem Neustart des Programmes die Reorganisation der Datenbank durch "
                       "(Datei->Reorganisieren)!"));
    // The settings are written and flushed here because endProcess ends the process without
    // running FormClose.
    settings_.WriteINI();
    settings_.INIFlush();
    closed_ = true; // nothing more is written: the process ends here
    if (mainWindow_.endProcess)
        mainWindow_.endProcess();
}

// closed_ makes the write run only once, and not at all after a format change ended the process.
void TFormProgrammOptionen::FormClose() {
    if (closed_)
        return;
    closed_ = true;
    settings_.WriteINI();
    // The live hint state follows the check box too, not only the stored value.
    hints_.SetActive(maushilfe_->isChecked());
    options_.SetMouseHelp(maushilfe_->isChecked());
    options_.SetHintPause(HintPauseMs(hintPause_->value()));
    for (int i = 1; i <= 5; ++i)
        options_.SetUserFieldCaption(i, captions_[size_t(i - 1)]->text());
    options_.SetHintHidePauseSeconds(hintHidePause_->value());
    options_.SetReuseDiscNumberGaps(lueckenNutzen_->isChecked());
    // The settings are on disk before the main window reads them again.
    settings_.INIFlush();
}

// OK, Escape and the close box all end in done, so FormClose writes the settings whichever way the
// dialog is closed.
void TFormProgrammOptionen::done(int result) {
    FormClose();
    QDialog::done(result);
}

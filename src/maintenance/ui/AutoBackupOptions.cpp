/*
 * Builds the checkable group box of automatic backup options and moves values between its controls
 * and TAutoBackupSettings. The constructor fills the controls from default settings, Read loads
 * saved settings from the ini file, and Write gathers the controls into a new settings object and
 * writes that. The group's check state stands for enabled. The folder is shown with native
 * separators and stored with forward ones.
 */
#include "maintenance/ui/AutoBackupOptions.h"

#include "maintenance/AutoBackupSettings.h"
#include "platform/Translate.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

TAutoBackupOptions::TAutoBackupOptions(QWidget* parent) : QGroupBox(Tr("Automatisches Backup"), parent) {
    setObjectName(QStringLiteral("GroupBoxAutoBackup"));
    setCheckable(true);
    setToolTip(Tr("Sichert den Katalog automatisch in ein geprüftes Backup-Archiv..."));
    auto* layout = new QVBoxLayout(this);
    auto* when = new QHBoxLayout;
    onClose_ = new QRadioButton(Tr("beim Beenden des Programmes"), this);
    daily_ = new QRadioButton(Tr("täglich beim ersten Start"), this);
    when->addWidget(onClose_);
    when->addWidget(daily_);
    layout->addLayout(when);

    auto* form = new QFormLayout;
    auto* folderRow = new QHBoxLayout;
    folder_ = new QLineEdit(this);
    folder_->setPlaceholderText(Tr("Programmordner"));
    folder_->setToolTip(Tr("Der Ordner für die automatischen Backups; leer: der Programmordner..."));
    browse_ = new QToolButton(this);
    browse_->setText(QStringLiteral("..."));
    browse_->setToolTip(Tr("Ordner wählen..."));
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse_);
    form->addRow(Tr("Ordner"), folderRow);
    copies_ = new QSpinBox(this);
    // The spin box keeps the count between 1 and MaxCopies, so Write never stores a value outside
    // that range.
    copies_->setRange(1, TAutoBackupSettings::MaxCopies);
    copies_->setToolTip(Tr("So viele automatische Backups werden aufbewahrt; die ältesten werden erst gelöscht, "
                           "wenn ein neues geprüft ist..."));
    form->addRow(Tr("Anzahl aufbewahrter Backups"), copies_);
    layout->addLayout(form);

    connect(browse_, &QToolButton::clicked, this, &TAutoBackupOptions::ChooseFolder);
    // Starting from default settings gives the controls valid values before the dialog calls Read.
    Read(TAutoBackupSettings());
}

void TAutoBackupOptions::Read(const TZebINI& settings) {
    Read(TAutoBackupSettings::Read(settings));
}

void TAutoBackupOptions::Read(const TAutoBackupSettings& settings) {
    setChecked(settings.enabled);
    (settings.daily ? daily_ : onClose_)->setChecked(true);
    folder_->setText(QDir::toNativeSeparators(settings.folderSetting));
    copies_->setValue(settings.copies);
}

void TAutoBackupOptions::Write(TZebINI& settings) const {
    TAutoBackupSettings written;
    written.enabled = isChecked();
    written.daily = daily_->isChecked();
    // Surrounding spaces are dropped; an empty field stays empty, which the placeholder presents
    // as the program folder.
    written.folderSetting = QDir::fromNativeSeparators(folder_->text().trimmed());
    written.copies = copies_->value();
    written.Write(settings);
}

void TAutoBackupOptions::ChooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(this, Tr("Ordner für die automatischen Backups"),
                                                             folder_->text());
    // A cancelled folder dialog returns an empty string and leaves the field as it was.
    if (!chosen.isEmpty())
        folder_->setText(QDir::toNativeSeparators(chosen));
}

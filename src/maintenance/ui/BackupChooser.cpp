#include "maintenance/ui/BackupChooser.h"

#include "platform/Translate.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TBackupChooser::TBackupChooser(const QString& programFolder, QWidget* parent)
    : QDialog(parent), items_(TBackupList::Find(programFolder)) {
    setWindowTitle(Tr("Backup zurückladen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Tr("Wählen Sie das Backup, dessen Katalog den jetzigen ersetzen soll. Der jetzige "
                                    "Katalog wird vorher in einem Ordner \"Sicherung_...\" aufbewahrt."),
                                 this));
    list_ = new QTreeWidget(this);
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({Tr("Datum"), Tr("Datensätze"), Tr("Datei", "column of file names")});
    for (const TBackupList::TItem& item : items_) {
        auto* row = new QTreeWidgetItem(list_);
        row->setText(0, QLocale().toString(item.moment, QLocale::ShortFormat));
        row->setText(1, item.recordCount >= 0 ? QString::number(item.recordCount) : Tr("beschädigt"));
        row->setText(2, item.name);
        if (item.recordCount < 0) {
            row->setToolTip(1, item.problem);
            row->setFlags(row->flags() & ~Qt::ItemIsSelectable);
            row->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list_, 1);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &TBackupChooser::SelectionChanged);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!ChosenArchive().isEmpty())
            accept();
    });
    // The newest good archive is the likely choice.
    for (int i = 0; i < int(items_.size()); ++i)
        if (items_[size_t(i)].recordCount >= 0) {
            list_->setCurrentItem(list_->topLevelItem(i));
            break;
        }
    SelectionChanged();
    resize(560, 320);
}

QString TBackupChooser::ChosenArchive() const {
    QTreeWidgetItem* row = list_->currentItem();
    if (!row || !row->isSelected())
        return {};
    const int index = list_->indexOfTopLevelItem(row);
    if (index < 0 || items_[size_t(index)].recordCount < 0)
        return {};
    return items_[size_t(index)].path;
}

void TBackupChooser::SelectionChanged() {
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!ChosenArchive().isEmpty());
}

QString TBackupChooser::Choose(QWidget* parent, const QString& programFolder) {
    TBackupChooser chooser(programFolder, parent);
    return chooser.exec() == QDialog::Accepted ? chooser.ChosenArchive() : QString();
}

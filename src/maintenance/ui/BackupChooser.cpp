/*
 * Builds the restore dialog from the archives TBackupList::Find reports for the given folders, one
 * row per item in that order, and keeps those items so that a row's index is its item's index.
 * Damaged items (non-empty problem) show their reason as a tooltip and cannot be selected. Usable
 * and ChosenArchive apply the same rule, so the OK button, a double-click and Choose only ever
 * yield the path of a selected, undamaged row.
 */
#include "maintenance/ui/BackupChooser.h"

#include "platform/Translate.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A negative count is shown as "?": -1 gives "?", 12 gives "12".
QString Count(int count) {
    return count >= 0 ? QString::number(count) : QStringLiteral("?");
}

} // namespace

TBackupChooser::TBackupChooser(const QString& programFolder, QWidget* parent)
    : TBackupChooser(QStringList{programFolder}, parent) {}

TBackupChooser::TBackupChooser(const QStringList& folders, QWidget* parent)
    : QDialog(parent), items_(TBackupList::Find(folders)) {
    setWindowTitle(Tr("Backup zurückladen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Tr("Wählen Sie das Backup, dessen Katalog den jetzigen ersetzen soll. Der jetzige "
                                    "Katalog wird vorher in einem Ordner \"Sicherung_...\" aufbewahrt."),
                                 this));
    list_ = new QTreeWidget(this);
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({Tr("Datum"), Tr("Version"), Tr("Datensätze"), Tr("Bilder"), Tr("Datei", "column of file names")});
    for (const TBackupList::TItem& item : items_) {
        auto* row = new QTreeWidgetItem(list_);
        row->setText(0, QLocale().toString(item.moment, QLocale::ShortFormat));
        row->setText(1, item.version.isEmpty() ? QStringLiteral("?") : item.version);
        // A damaged archive shows "beschädigt" in place of its record count and leaves the
        // pictures column empty.
        row->setText(2, item.problem.isEmpty() ? Count(item.recordCount) : Tr("beschädigt"));
        row->setText(3, item.problem.isEmpty() ? Count(item.pictureCount) : QString());
        row->setText(4, item.name);
        row->setToolTip(4, QDir::toNativeSeparators(item.path));
        for (int column : {1, 2, 3})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        if (!item.problem.isEmpty()) {
            row->setToolTip(2, item.problem);
            // Clearing the selectable flag keeps the row from being chosen; only the date column
            // is drawn greyed.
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
    // A double-click accepts only when the current row is selected and usable; otherwise nothing
    // happens.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!ChosenArchive().isEmpty())
            accept();
    });
    // The newest good archive is the likely choice.
    for (int i = 0; i < int(items_.size()); ++i)
        if (Usable(i)) {
            // Makes the first usable row current; when no row is usable nothing is current and OK
            // stays disabled.
            list_->setCurrentItem(list_->topLevelItem(i));
            break;
        }
    // Called once directly, because the OK button's state must be set even when no selection
    // change was signalled.
    SelectionChanged();
    resize(640, 320);
}

QString TBackupChooser::ChosenArchive() const {
    QTreeWidgetItem* row = list_->currentItem();
    // A current row that is not selected counts as no choice.
    if (!row || !row->isSelected())
        return {};
    const int index = list_->indexOfTopLevelItem(row);
    // Usable also rejects -1, the index of a row not found among the top-level items.
    if (!Usable(index))
        return {};
    return items_[size_t(index)].path;
}

bool TBackupChooser::Usable(int index) const {
    return index >= 0 && index < int(items_.size()) && items_[size_t(index)].problem.isEmpty();
}

void TBackupChooser::SelectionChanged() {
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!ChosenArchive().isEmpty());
}

QString TBackupChooser::Choose(QWidget* parent, const QString& programFolder) {
    return Choose(parent, QStringList{programFolder});
}

QString TBackupChooser::Choose(QWidget* parent, const QStringList& folders) {
    TBackupChooser chooser(folders, parent);
    // A cancelled dialog yields an empty string even when a row was selected.
    return chooser.exec() == QDialog::Accepted ? chooser.ChosenArchive() : QString();
}

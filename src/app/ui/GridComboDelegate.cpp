/*
 * Supplies the grid's cell editors. Fields with a set of items get a combo box, while other fields
 * get the default line editor set up for their field, and memo columns get no editor and show one
 * line of their text. ItemsFor chooses the items for a field, and createEditor splits each item at
 * a tab into the text shown and the value stored. setEditorData selects by stored value and
 * setModelData writes the stored value back. For value-list fields, the list's Enter in
 * createEditor is paired with its Exit in setModelData.
 */
#include "app/ui/GridComboDelegate.h"

#include "app/ui/FieldEditors.h"
#include "app/ui/NotesEdit.h"

#include "catalogue/GridModel.h"
#include "catalogue/ValueLists.h"

#include <QComboBox>
#include <QLineEdit>

TGridComboDelegate::TGridComboDelegate(TDvdKind kind, const TGridModel& model, TValueLists& valueLists,
                                       const QString& programFolder, QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind), model_(model), valueLists_(valueLists), programFolder_(programFolder) {}

QString TGridComboDelegate::FieldOf(const QModelIndex& index) const {
    // QList::value gives a default-constructed column for an index outside the list instead of
    // failing.
    return model_.Columns().value(index.column()).field;
}

bool TGridComboDelegate::IsValueList(const QString& field) const {
    static const QStringList gridLists = {QStringLiteral("Group"), QStringLiteral("TechQuality"),
                                          QStringLiteral("ArtQuality")};
    // Only these three fields qualify, and only when the value lists hold a list for the field and
    // this kind; a null Find result excludes the field.
    return gridLists.contains(field, Qt::CaseInsensitive) && valueLists_.Find(field, kind_);
}

QStringList TGridComboDelegate::ItemsFor(const QString& field) const {
    // IsValueList has just confirmed that Find returns a list here.
    if (IsValueList(field))
        return valueLists_.Find(field, kind_)->GridItems();
    if (field.compare(QLatin1String("AgeReleasing"), Qt::CaseInsensitive) == 0)
        return TValueLists::AgeReleasing(kind_);
    // DVDCoding and FilmFormat have fixed items only for films; for other kinds they fall through
    // to no items and so to the default editor.
    if (kind_ == TDvdKind::Film) {
        if (field.compare(QLatin1String("DVDCoding"), Qt::CaseInsensitive) == 0)
            return TValueLists::DVDCodingGrid();
        if (field.compare(QLatin1String("FilmFormat"), Qt::CaseInsensitive) == 0)
            return TValueLists::FilmFormatGrid();
    }
    return {};
}

void TGridComboDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Memo cells are drawn as one line built from the stored text, following the rich-text setting
    // held in notesRich_.
    if (model_.IsMemoColumn(index.column()))
        option->text = TNotesEdit::OneLine(index.data(Qt::DisplayRole).toString(), notesRich_);
}

QWidget* TGridComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    // Returning null opens no editor in the cell.
    if (model_.IsMemoColumn(index.column()))
        return nullptr; // the grid's notes pop-up edits them
    const QString field = FieldOf(index);
    const bool valueList = IsValueList(field);
    // For films, PictureFormat gets a combo box even though ItemsFor gives it no items.
    const bool fixed = !ItemsFor(field).isEmpty() ||
                       (kind_ == TDvdKind::Film && field.compare(QLatin1String("PictureFormat"), Qt::CaseInsensitive) == 0);
    if (!valueList && !fixed) {
        // Numbers and dates take only what fits, as on the pages.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = qobject_cast<QLineEdit*>(editor);
        // Configure runs only when the default editor is a QLineEdit and the model has a field
        // definition for the column.
        if (const TField* target = model_.FieldAt(index.column()); edit && target)
            TFieldEditors::Configure(*edit, *target);
        return editor;
    }
    if (valueList)
        valueLists_.Find(field, kind_)->Enter(programFolder_);
    auto* combo = new QComboBox(parent);
    // Only value-list combos accept typed text; combos with fixed items allow only their items.
    combo->setEditable(valueList);
    for (const QString& item : ItemsFor(field)) {
        const qsizetype tab = item.indexOf(QLatin1Char('\t'));
        // An item "A\tB" shows "A" and stores "B"; an item without a tab shows and stores the
        // whole text.
        combo->addItem(tab < 0 ? item : item.left(tab), tab < 0 ? item : item.mid(tab + 1));
    }
    return combo;
}

void TGridComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return QStyledItemDelegate::setEditorData(editor, index);
    const QString value = index.data(Qt::EditRole).toString();
    // The cell's value is matched against the stored values (item data), not the shown texts.
    const int item = combo->findData(value);
    if (item >= 0)
        combo->setCurrentIndex(item);
    else if (combo->isEditable())
        combo->setCurrentText(value);
}

void TGridComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return QStyledItemDelegate::setModelData(editor, model, index);
    const QString field = FieldOf(index);
    QString value = combo->currentText();
    // In a fixed combo, or when typed text equals an item's shown text, the item's stored value is
    // written; text typed that matches no item is written as typed.
    if (!combo->isEditable() || combo->findText(value) >= 0) {
        const int item = combo->findText(value);
        if (item >= 0)
            value = combo->itemData(item).toString();
    }
    model->setData(index, value, Qt::EditRole);
    if (IsValueList(field))
        valueLists_.Find(field, kind_)->Exit(programFolder_, QString(), combo->currentText());
}

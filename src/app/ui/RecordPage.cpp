/*
 * Builds the page for one kind from the kFields table, keeping only the specs flagged for that
 * kind, then adds five user fields. Each control gets a TBinding holding its field name, editor, a
 * load function, an optional value list, a caption and an optional pending check. Load pushes the
 * record's values into the controls with signals blocked and loading_ set. User edits go through
 * Store, which puts the table into Insert or Edit and runs the assignment with loading_ set, so
 * change notices do not reload the control being typed in. PendingError and eventFilter walk the
 * same bindings, the latter syncing value lists on focus changes.
 */
#include "app/ui/RecordPage.h"

#include "app/ui/FieldEditors.h"
#include "catalogue/FieldText.h"
#include "catalogue/ValueLists.h"
#include "controls/ui/DateBox.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "store/AdsTable.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>

namespace {

// Edit is a line edit, Date a TDateBox, Check a check box, Fixed a non-editable combo filled by
// FixedItems, Values an editable combo backed by a value list.
enum class TControl { Edit, Date, Check, Fixed, Values };

// field is the table column; caption is only marked for translation here and translated with Tr
// when the page is built; film, music and data say which kinds' pages show the field.
struct TFieldSpec {
    const char* field;
    const char* caption;
    TControl control;
    bool film, music, data;
};

// The fields of the pages, in the order they are laid out (two columns).
const TFieldSpec kFields[] = {
    {"DVDNo", QT_TRANSLATE_NOOP("Movarix", "DVD-Nr."), TControl::Edit, true, true, true},
    {"Title", QT_TRANSLATE_NOOP("Movarix", "Titel"), TControl::Edit, true, true, true},
    {"ShortDescription", QT_TRANSLATE_NOOP("Movarix", "Kurzbeschreibung"), TControl::Edit, true, true, true},
    {"Series", QT_TRANSLATE_NOOP("Movarix", "Serie"), TControl::Edit, true, true, true},
    {"Source", QT_TRANSLATE_NOOP("Movarix", "Quelle"), TControl::Edit, true, true, true},
    {"Owner", QT_TRANSLATE_NOOP("Movarix", "Eigentümer"), TControl::Edit, true, true, true},
    {"Publisher", QT_TRANSLATE_NOOP("Movarix", "Verlag"), TControl::Edit, true, true, true},
    {"Producer", QT_TRANSLATE_NOOP("Movarix", "Produzent"), TControl::Edit, true, true, true},
    {"Script", QT_TRANSLATE_NOOP("Movarix", "Drehbuch"), TControl::Edit, true, false, false},
    {"MusicProducer", QT_TRANSLATE_NOOP("Movarix", "Musikproduzent"), TControl::Edit, true, false, false},
    {"Director", QT_TRANSLATE_NOOP("Movarix", "Regie"), TControl::Edit, true, false, false},
    {"Date", QT_TRANSLATE_NOOP("Movarix", "Erfassungsdatum"), TControl::Date, true, true, true},
    {"ProducerDate", QT_TRANSLATE_NOOP("Movarix", "Produktionsdatum"), TControl::Date, true, true, true},
    {"LengthMinute", QT_TRANSLATE_NOOP("Movarix", "Spielzeit (Min.)"), TControl::Edit, true, true, true},
    {"DVDCount", QT_TRANSLATE_NOOP("Movarix", "Anzahl DVDs"), TControl::Edit, true, false, true},
    {"Price", QT_TRANSLATE_NOOP("Movarix", "Preis "), TControl::Edit, true, true, true},
    {"AgeReleasing", QT_TRANSLATE_NOOP("Movarix", "Altersfreigabe"), TControl::Fixed, true, true, true},
    {"Group", QT_TRANSLATE_NOOP("Movarix", "Gruppenzuord."), TControl::Values, true, true, true},
    {"TechQuality", QT_TRANSLATE_NOOP("Movarix", "Technische Qualität"), TControl::Values, true, true, true},
    {"ArtQuality", QT_TRANSLATE_NOOP("Movarix", "Künstlerische Qualität"), TControl::Values, true, true, true},
    {"Genre", QT_TRANSLATE_NOOP("Movarix", "Genre"), TControl::Values, true, false, false},
    {"SoundFormat", QT_TRANSLATE_NOOP("Movarix", "Soundformat"), TControl::Values, true, true, false},
    {"DVDCoding", QT_TRANSLATE_NOOP("Movarix", "Ländercode"), TControl::Fixed, true, false, false},
    {"PictureFormat", QT_TRANSLATE_NOOP("Movarix", "Bildformat"), TControl::Fixed, true, false, false},
    {"FilmFormat", QT_TRANSLATE_NOOP("Movarix", "Filmformat"), TControl::Fixed, true, false, false},
    {"US-Ratings", QT_TRANSLATE_NOOP("Movarix", "US-Ratings"), TControl::Fixed, true, false, false},
    {"Anamorph", QT_TRANSLATE_NOOP("Movarix", "Anamorph"), TControl::Check, true, false, false},
    {"THX", QT_TRANSLATE_NOOP("Movarix", "THX"), TControl::Check, true, false, false},
};

// Any kind other than Film or Music takes the data flag.
bool OnPage(const TFieldSpec& spec, TDvdKind kind) {
    return kind == TDvdKind::Film ? spec.film : kind == TDvdKind::Music ? spec.music : spec.data;
}

// Any name not tested here falls through to the US ratings, the last Fixed spec in kFields.
QStringList FixedItems(const QString& field, TDvdKind kind) {
    if (field == QLatin1String("AgeReleasing"))
        return TValueLists::AgeReleasing(kind);
    if (field == QLatin1String("DVDCoding"))
        return TValueLists::DVDCodingPage();
    if (field == QLatin1String("PictureFormat"))
        return TValueLists::PictureFormatPage();
    if (field == QLatin1String("FilmFormat"))
        return TValueLists::FilmFormatPage();
    return TValueLists::USRatings();
}

} // namespace

TRecordPage::TRecordPage(TDvdKind kind, TAdsTable& table, TValueLists& valueLists, const QString& programFolder,
                         QWidget* parent)
    : QWidget(parent), kind_(kind), table_(table), programFolder_(programFolder) {
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(12);
    // Caption and editor pairs in table order; they are laid out only after every control exists.
    std::vector<std::pair<QString, QWidget*>> rows;

    for (const TFieldSpec& spec : kFields) {
        if (!OnPage(spec, kind))
            continue;
        const QString field = QString::fromLatin1(spec.field);
        QWidget* editor = nullptr;
        switch (spec.control) {
        case TControl::Edit: {
            auto* edit = new QLineEdit(this);
            BindLineEdit(field, edit, Tr(spec.caption));
            editor = edit;
            break;
        }
        case TControl::Date: {
            auto* date = new TDateBox(TFieldText::DateOrder(), TFieldText::DateSeparator(), this);
            // A complete date or an emptied box is stored at once; an
            // unfinished one starts the edit and waits (the post reports it).
            connect(date, &TDateBox::Edited, this, [this, field, date] {
                // The lambda captures by reference, which holds because Store calls it before
                // returning. An unfinished date stores nothing, yet Store has already put the
                // table into Insert or Edit.
                Store(field, [&] {
                    if (date->HasAcceptableInput())
                        table_.FieldByName(field).SetValue(date->IsEmpty() ? QVariant() : QVariant(date->Date()));
                });
            });
            TBinding binding{field, date, [this, field, date] { date->SetDate(table_.FieldByName(field).AsDate()); }};
            binding.caption = Tr(spec.caption);
            // Only an unfinished date counts as pending; PendingError reports its raw text.
            binding.pending = [date] { return date->HasAcceptableInput() ? QString() : date->Text(); };
            AddBinding(std::move(binding));
            editor = date;
            break;
        }
        case TControl::Check: {
            auto* check = new QCheckBox(Tr(spec.caption), this);
            connect(check, &QCheckBox::toggled, this, [this, field](bool on) {
                Store(field, [&] { table_.FieldByName(field).SetAsBoolean(on); });
            });
            AddBinding({field, check, [this, field, check] {
                            check->setChecked(table_.FieldByName(field).AsBoolean());
                        }});
            editor = check;
            break;
        }
        case TControl::Fixed: {
            auto* combo = new QComboBox(this);
            for (const QString& item : FixedItems(field, kind)) {
                // An item "A\tB" shows "A" and stores "B" as item data; an item without a tab
                // shows and stores the whole text.
                const qsizetype tab = item.indexOf(QLatin1Char('\t'));
                combo->addItem(tab < 0 ? item : item.left(tab), tab < 0 ? item : item.mid(tab + 1));
            }
            // activated fires only on user choices, so setting the index in load stores nothing.
            connect(combo, &QComboBox::activated, this, [this, field, combo](int index) {
                Store(field, [&] { table_.FieldByName(field).SetAsString(combo->itemData(index).toString()); });
            });
            AddBinding({field, combo, [this, field, combo] {
                            // A stored value missing from the list makes findData return -1,
                            // leaving the combo with no selection.
                            combo->setCurrentIndex(combo->findData(table_.FieldByName(field).AsString()));
                        }});
            editor = combo;
            break;
        }
        case TControl::Values: {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            // Qt adds nothing to the items itself; typed values reach the list through Exit on
            // focus out, after which eventFilter rebuilds the items.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setToolTip(Tr("Wählen Sie hier einen Begriff aus oder geben Sie einen neuen Begriff ein, in dem "
                                 "Sie das Fenster aufklappen, den neuen Begriff eingeben und dann ENTER drücken....."));
            // Find may return null; the combo then starts empty and the binding carries no list,
            // so eventFilter ignores it.
            TValueList* list = valueLists.Find(field, kind);
            if (list)
                combo->addItems(list->PageItems());
            combo->installEventFilter(this);
            connect(combo, &QComboBox::currentTextChanged, this, [this, field, combo](const QString& text) {
                // Only text the user types while the combo has focus, or picks from its open
                // popup, is stored.
                if (combo->hasFocus() || combo->view()->isVisible())
                    Store(field, [&] { table_.FieldByName(field).SetAsString(text); });
            });
            AddBinding({field, combo,
                        [this, field, combo] { combo->setCurrentText(table_.FieldByName(field).AsString()); }, list});
            editor = combo;
            break;
        }
        }
        // eventFilter matches editors by pointer, while the layout loop reads this name to find
        // the UD rows.
        editor->setObjectName(field);
        // A check box shows its caption beside itself, so its grid label stays empty.
        rows.emplace_back(spec.control == TControl::Check ? QString() : Tr(spec.caption), editor);
    }
    // The five user fields appear on every kind's page, captioned "BenutzerdefiniertFeld1" to "5"
    // until SetUserCaptions renames them.
    for (int i = 1; i <= 5; ++i) {
        const QString field = QStringLiteral("UD%1").arg(i);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(field);
        BindLineEdit(field, edit, QStringLiteral("BenutzerdefiniertFeld%1").arg(i));
        rows.emplace_back(QStringLiteral("BenutzerdefiniertFeld%1").arg(i), edit);
    }

    // Two columns of label + control, filled top to bottom.
    const int half = int(rows.size() + 1) / 2;
    // half is the row count of the left column: 27 rows give half 14, so rows 0 to 13 go to
    // columns 0 and 1 and rows 14 to 26 go to rows 0 to 12 of columns 2 and 3.
    for (int i = 0; i < int(rows.size()); ++i) {
        const int column = i < half ? 0 : 2;
        const int row = i < half ? i : i - half;
        auto* label = new QLabel(rows[i].first, this);
        label->setBuddy(rows[i].second);
        // UD labels are collected in creation order, UD1 to UD5, so their index matches the
        // caption list in SetUserCaptions.
        if (rows[i].second->objectName().startsWith(QLatin1String("UD")))
            userCaptions_.push_back(label);
        grid->addWidget(label, row, column, Qt::AlignRight);
        grid->addWidget(rows[i].second, row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Stretch below the tallest column keeps the rows packed at the top.
    grid->setRowStretch(half, 1);
}

// Field names match in any letter case; the first binding found wins, and a field not on this page
// gives null.
QWidget* TRecordPage::Editor(const QString& field) const {
    for (const TBinding& binding : bindings_)
        if (binding.field.compare(field, Qt::CaseInsensitive) == 0)
            return binding.editor;
    return nullptr;
}

// Only as many captions as both lists hold are applied. The binding's caption is also updated, so
// PendingError's messages name the user's caption.
void TRecordPage::SetUserCaptions(const QStringList& captions) {
    for (size_t i = 0; i < userCaptions_.size() && i < size_t(captions.size()); ++i) {
        userCaptions_[i]->setText(captions[qsizetype(i)]);
        for (TBinding& binding : bindings_)
            if (binding.editor == userCaptions_[i]->buddy())
                binding.caption = captions[qsizetype(i)];
    }
}

// Bindings are checked in creation order; check boxes and combos carry no pending function and
// never report. The first field with text left unstored takes the focus.
QString TRecordPage::PendingError() const {
    for (const TBinding& binding : bindings_) {
        const QString text = binding.pending ? binding.pending() : QString();
        if (text.isEmpty())
            continue;
        binding.editor->setFocus();
        return TFieldEditors::CannotStore(text, binding.caption);
    }
    return QString();
}

// Runs once, and only after the table is open; only line edits whose field exists get validators
// and limits.
void TRecordPage::ConfigureEditors() {
    if (configured_ || !table_.Active())
        return;
    configured_ = true;
    for (const TBinding& binding : bindings_)
        if (auto* edit = qobject_cast<QLineEdit*>(binding.editor))
            if (const TField* field = table_.FindField(binding.field))
                TFieldEditors::Configure(*edit, *field);
}

// loading_ stops a load started from inside another load or a store.
void TRecordPage::Load() {
    if (loading_ || !table_.Active())
        return;
    ConfigureEditors();
    loading_ = true;
    // A field that cannot be read must not leave the page unable to store.
    const auto restore = qScopeGuard([this] { loading_ = false; });
    for (const TBinding& binding : bindings_) {
        // Blocking signals keeps setText and setChecked from calling Store.
        const QSignalBlocker blocker(binding.editor);
        if (table_.FindField(binding.field))
            binding.load();
        // A field the table lacks keeps whatever its editor showed and is disabled.
        binding.editor->setEnabled(table_.FindField(binding.field) != nullptr);
    }
}

void TRecordPage::BindLineEdit(const QString& field, QLineEdit* edit, const QString& caption) {
    // A number field takes only what its validator lets through; an
    // unfinished number ("-", "7,") starts the edit but is stored only once
    // it is a number. Numbers and dates read and are typed in the program's
    // language.
    auto storable = [edit] { return edit->text().trimmed().isEmpty() || !edit->validator() || edit->hasAcceptableInput(); };
    // textEdited fires only on typing, not on setText in load.
    connect(edit, &QLineEdit::textEdited, this, [this, field, edit, caption, storable] {
        Store(field, [&] {
            if (storable())
                TFieldText::Assign(table_.FieldByName(field), edit->text(), caption);
        });
    });
    TBinding binding{field, edit, [this, field, edit] {
                         edit->setText(TFieldText::Display(table_.FieldByName(field)));
                         edit->setCursorPosition(0);
                     }};
    binding.caption = caption;
    binding.pending = [edit, storable] { return storable() ? QString() : edit->text(); };
    AddBinding(std::move(binding));
}

// Nothing is stored while loading, with the table closed, or for a field the table lacks.
void TRecordPage::Store(const QString& field, const std::function<void()>& assign) {
    if (loading_ || !table_.Active() || !table_.FindField(field))
        return;
    loading_ = true; // the table's change notice must not reload the control being typed in
    try {
        // From Browse, an empty table gets a new record and any other table edits its current one;
        // in Insert or Edit the value goes straight into the open record.
        if (table_.State() == TAdsTable::TState::Browse) {
            if (table_.IsEmpty())
                table_.Insert();
            else
                table_.Edit();
        }
        assign();
    } catch (const EMovarixError& error) {
        loading_ = false;
        emit EditFailed(error.Message());
        return;
    }
    loading_ = false;
}

// Only bindings that carry a value list react: gaining focus calls Enter, and losing it calls Exit
// with the combo's text.
bool TRecordPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (const TBinding& binding : bindings_) {
            if (binding.editor != watched || !binding.valueList)
                continue;
            // The cast holds because only Values bindings carry a list, and their editors are
            // combos.
            auto* combo = static_cast<QComboBox*>(binding.editor);
            try {
                if (event->type() == QEvent::FocusIn)
                    binding.valueList->Enter(programFolder_);
                else
                    binding.valueList->Exit(programFolder_, combo->currentText());
            } catch (const EMovarixError& error) {
                // The items are rebuilt even after a failure, so the combo still matches the list.
                emit EditFailed(error.Message());
            }
            // The list may have grown from the file or by the typed value.
            const QSignalBlocker blocker(combo);
            const QString text = combo->currentText();
            combo->clear();
            combo->addItems(binding.valueList->PageItems());
            // Clearing the items would drop the current text, so it is saved and put back with
            // signals blocked, which keeps Store from running.
            combo->setCurrentText(text);
        }
    }
    return QWidget::eventFilter(watched, event);
}

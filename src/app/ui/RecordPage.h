#pragma once
// The single-record page ("1. Teil") of one kind: a labelled control per
// field of the kind, bound to the current record of TableDVD. Typing starts
// an edit of the record (or fills the record being inserted); the record
// rules run when the record is posted. Value-list boxes grow their lists as
// the user types new values.

#include "catalogue/DvdKind.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class TAdsTable;
class TValueList;
class TValueLists;

class TRecordPage : public QWidget {
    Q_OBJECT

public:
    TRecordPage(TDvdKind kind, TAdsTable& table, TValueLists& valueLists, const QString& programFolder,
                QWidget* parent = nullptr);

    // Shows the current record's values.
    void Load();
    // Captions of the five user-defined fields.
    void SetUserCaptions(const QStringList& captions);
    // The edit widget of a field, or null (tests and focus handling).
    QWidget* Editor(const QString& field) const;
    // Empty when every field's text can be stored; otherwise the message for
    // the first field whose text is unfinished or does not fit (typed, not
    // stored), which also gets the focus. The post asks it first.
    QString PendingError() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A value could not be stored in the field.
    void EditFailed(const QString& message);

private:
    struct TBinding {
        TBinding(QString f, QWidget* e, std::function<void()> l, TValueList* list = nullptr)
            : field(std::move(f)), editor(e), load(std::move(l)), valueList(list) {}
        QString field;
        QWidget* editor;
        std::function<void()> load;
        TValueList* valueList = nullptr;
        QString caption;
        // The text typed that is not stored (unfinished or not fitting);
        // empty when the field holds what the editor shows.
        std::function<QString()> pending;
    };

    void AddBinding(TBinding binding) { bindings_.push_back(std::move(binding)); }
    // Puts a value typed into a control into the record.
    void Store(const QString& field, const std::function<void()>& assign);
    // Edits go to the field as typed; a shown value starts at its first
    // character, not scrolled to its end.
    void BindLineEdit(const QString& field, QLineEdit* edit, const QString& caption);
    // Validators and length limits once the table's fields are known.
    void ConfigureEditors();

    TDvdKind kind_;
    TAdsTable& table_;
    QString programFolder_;
    std::vector<TBinding> bindings_;
    std::vector<QLabel*> userCaptions_;
    bool loading_ = false;
    bool configured_ = false;
};

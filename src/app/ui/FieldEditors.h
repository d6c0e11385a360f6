#pragma once
// What a field's editor accepts while the user types, by the field's type:
// whole numbers within the type's range, decimal numbers with the language's
// decimal separator and the field's decimals, dates in the language's form.
// Text fields take no more characters than the field holds. The pages and
// the grids' in-place editors use the same rules, so a value either fits or
// is still unfinished; an unfinished one is reported when the record is
// posted.

#include <QString>

class QLineEdit;
class QObject;
class QValidator;
class TField;

class TFieldEditors {
public:
    // The validator for typing into a field; null for text fields.
    static QValidator* ValidatorFor(const TField& field, QObject* parent);
    // Gives a line edit the field's validator and length limit.
    static void Configure(QLineEdit& edit, const TField& field);
    // The message when the text in a field's editor cannot be stored.
    static QString CannotStore(const QString& text, const QString& caption);
};

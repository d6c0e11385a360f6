/*
 * Chooses, by a field's data type, the validator that limits what a line edit accepts while the
 * user types, and sets the edit's length limit for text fields. ValidatorFor builds the validator
 * and parents it to the object it is given, so that object frees it. Configure applies the
 * validator and the length limit to one edit. CannotStore builds the message for a value that does
 * not fit its field.
 */
#include "app/ui/FieldEditors.h"

#include "catalogue/FieldText.h"
#include "controls/ui/DateValidator.h"
#include "platform/Translate.h"
#include "store/Field.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>

#include <cmath>
#include <limits>

QValidator* TFieldEditors::ValidatorFor(const TField& field, QObject* parent) {
    QValidator* validator = nullptr;
    // Only dates, the two integer types and the two decimal types get a validator; every other
    // type falls to default and returns null.
    switch (field.DataType()) {
    case TFieldType::Date:
        validator = new TDateValidator(TFieldText::DateOrder(), TFieldText::DateSeparator(), parent);
        break;
    case TFieldType::Integer:
        validator = new QIntValidator(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), parent);
        break;
    case TFieldType::ShortInt:
        // The bounds are the range of a signed 16-bit integer.
        validator = new QIntValidator(-32768, 32767, parent);
        break;
    case TFieldType::CurDouble:
    case TFieldType::Double: {
        // A field without decimals of its own gets 2 if it is a currency field and 6 if it is a
        // plain decimal field.
        const int decimals = field.Decimals() > 0 ? field.Decimals() : (field.DataType() == TFieldType::CurDouble ? 2 : 6);
        // A currency field of width 10 with 2 decimals holds 7 digits before them.
        const int whole = field.DataType() == TFieldType::CurDouble && field.Size() > decimals + 1
                              ? field.Size() - decimals - 1
                              : 12;
        // The largest value with that many whole digits and decimals. Currency width 10 with 2
        // decimals gives 10^7 − 0.01 = 9999999.99; a plain decimal field gives 10^12 − 10^-6.
        const double limit = std::pow(10.0, whole) - std::pow(10.0, -decimals);
        auto* number = new QDoubleValidator(-limit, limit, decimals, parent);
        // Standard notation refuses exponent input such as "1e5".
        number->setNotation(QDoubleValidator::StandardNotation);
        validator = number;
        break;
    }
    default:
        break;
    }
    // The current default locale decides the decimal and group separators the validator accepts.
    if (validator)
        validator->setLocale(QLocale());
    return validator;
}

void TFieldEditors::Configure(QLineEdit& edit, const TField& field) {
    // An edit that already has a validator keeps it. A new one is parented to the edit and lives
    // as long as the edit.
    if (!edit.validator())
        edit.setValidator(ValidatorFor(field, &edit));
    // Only character fields with a positive size get a length limit.
    if (field.DataType() == TFieldType::Char && field.Size() > 0)
        edit.setMaxLength(field.Size());
}

QString TFieldEditors::CannotStore(const QString& text, const QString& caption) {
    // The entered text and the field caption are trimmed before they go into the message.
    return Tr("„%1“ im Feld „%2“ ist unvollständig oder passt nicht in das Feld. Bitte korrigieren Sie den Wert "
              "oder brechen Sie das Editieren ab.")
        .arg(text.trimmed(), caption.trimmed());
}

#pragma once
// A table's filter expression: comparisons of a field with a value, combined
// with AND, OR, NOT and parentheses.
//
//   expression := term { OR term }
//   term       := factor { AND factor }
//   factor     := NOT factor | "(" expression ")" | ".T." | ".F." | comparison
//   comparison := FIELD op value         op := = <> != < > <= >=
//   value      := 'text' | "text" | .T. | .F. | bare text
//
// Keywords and field names are case-insensitive. A bare value runs to the
// next AND/OR, ")" or the end and is trimmed, so "Title=Das Boot" compares
// with "Das Boot". Values are read as the field's type (numbers with "." or
// ",", dates D.M.YYYY, Logical .T./.F./true/false). An empty value stands for
// an empty field. Text compares exactly for = and <>, case-insensitively for
// the order operators; an empty field is neither less nor greater than
// anything.

#include "store/FieldDef.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TFilterExpression {
public:
    // The field of a name: its index in the record, or -1 when there is none.
    using TFieldLookup = std::function<int(const QString& name)>;
    // A value as the table stores it for a field (cut, trimmed, typed).
    using TNormalize = std::function<QVariant(const TFieldDef& def, const QVariant& value)>;

    // Compiles an expression over fields defs. Throws EAdsError with the
    // 1-based position of the fault: an unknown field, an unclosed quote or
    // parenthesis, a missing operator, a value that is not of the field's
    // type, a comparison on a blob field.
    TFilterExpression(const QString& text, const std::vector<TFieldDef>& defs, const TFieldLookup& lookup,
                      const TNormalize& normalize);
    ~TFilterExpression();
    TFilterExpression(TFilterExpression&&) noexcept;
    TFilterExpression& operator=(TFilterExpression&&) noexcept;

    // Whether a record holds, from its values in field order (only the fields
    // of Fields() need to be filled in).
    bool Matches(const std::vector<QVariant>& values) const;
    // The indexes of the fields the expression reads, ascending, no repeats.
    const std::vector<int>& Fields() const { return fields_; }
    // True when the expression is the constant .T. or .F.; then Matches
    // does not read any value.
    bool IsConstant() const { return fields_.empty(); }
    // A whole number that a field of a whole-number type must equal in every
    // matching record (the expression is that comparison, or an AND with
    // it): lets a table pick those records in its file before Matches
    // judges them. False when the expression requires no such value.
    bool RequiredWholeNumber(int& field, qint64& value) const;

    struct TNode;

private:
    std::unique_ptr<TNode> root_;
    std::vector<TFieldDef> defs_;
    std::vector<int> fields_;
};

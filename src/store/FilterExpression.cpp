/*
 * Compiles a filter text into a tree of TNode objects with a recursive-descent parser, then judges
 * records by walking that tree. The parser resolves field names through the caller's lookup,
 * converts each literal to the field's stored form with the caller's normalize function, and
 * records each compared field index. The constructor sorts and deduplicates that index list.
 * Matches reads record values by field position, and RequiredWholeNumber searches the AND chain
 * for an equality on a whole-number field. The parser keeps references to the text, definitions,
 * callbacks and field list, so it lives only inside the constructor call.
 */
#include "store/FilterExpression.h"

#include "store/AdsError.h"

#include <QDate>

#include <algorithm>

namespace {

enum class TOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

} // namespace

// A node of the compiled expression: a constant, a comparison, or NOT, AND,
// OR over its children.
struct TFilterExpression::TNode {
    // A default node is Constant with constant true, so it matches every record; the constructor
    // relies on this for an empty text.
    enum class TKind { Constant, Compare, Not, And, Or } kind = TKind::Constant;
    bool constant = true;
    // For Compare nodes, the index into both defs and the record's values; it stays -1 for other
    // kinds.
    int field = -1;
    TOp op = TOp::Equal;
    QVariant value; // normalised as the field stores it; invalid: empty
    std::vector<std::unique_ptr<TNode>> children;
};

namespace {

using TNode = TFilterExpression::TNode;

// Precedence runs from OR (lowest) through AND to NOT (tightest). pos_ only moves forward, and
// every fault leaves through Fail as an EAdsError.
class TParser {
public:
    TParser(const QString& text, const std::vector<TFieldDef>& defs, const TFilterExpression::TFieldLookup& lookup,
            const TFilterExpression::TNormalize& normalize, std::vector<int>& fields)
        : text_(text), defs_(defs), lookup_(lookup), normalize_(normalize), fields_(fields) {}

    // After the whole expression only blanks may remain. In "A='x' B='y'" the parse stops after
    // 'x', so the message is "AND or OR expected"; a leftover ")" gets its own message.
    std::unique_ptr<TNode> Parse() {
        auto root = Expression();
        SkipBlanks();
        if (pos_ < text_.size())
            Fail(text_.at(pos_) == QLatin1Char(')') ? QStringLiteral("\")\" without \"(\"")
                                                    : QStringLiteral("AND or OR expected"));
        return root;
    }

private:
    // Positions are counted in the trimmed text the constructor passes and reported 1-based, so a
    // fault at index 0 reads "position 1"; at overrides the current position.
    [[noreturn]] void Fail(const QString& problem, qsizetype at = -1) const {
        throw EAdsError(QStringLiteral("Invalid filter expression \"%1\": %2 at position %3")
                            .arg(text_, problem)
                            .arg((at < 0 ? pos_ : at) + 1));
    }

    void SkipBlanks() {
        while (pos_ < text_.size() && text_.at(pos_).isSpace())
            ++pos_;
    }

    // The keyword at the current position as a whole word (not a field name
    // that starts with it).
    bool IsKeyword(const char* word, qsizetype at) const {
        // mid past the end yields a shorter string, so the comparison fails near the end. The
        // following character check keeps "ORDER" from reading as OR.
        const QLatin1String keyword(word);
        if (text_.mid(at, keyword.size()).compare(keyword, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype end = at + keyword.size();
        return end >= text_.size() || !(text_.at(end).isLetterOrNumber() || text_.at(end) == QLatin1Char('_'));
    }

    bool TakeKeyword(const char* word) {
        SkipBlanks();
        if (!IsKeyword(word, pos_))
            return false;
        pos_ += qsizetype(qstrlen(word));
        return true;
    }

    bool TakeSymbol(QChar symbol) {
        SkipBlanks();
        if (pos_ < text_.size() && text_.at(pos_) == symbol) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Loops call this repeatedly, so chains associate to the left: "A=1 OR B=2 OR C=3" becomes
    // Or(Or(A=1, B=2), C=3).
    std::unique_ptr<TNode> Combine(TNode::TKind kind, std::unique_ptr<TNode> left, std::unique_ptr<TNode> right) {
        auto node = std::make_unique<TNode>();
        node->kind = kind;
        node->children.push_back(std::move(left));
        node->children.push_back(std::move(right));
        return node;
    }

    std::unique_ptr<TNode> Expression() {
        auto left = Term();
        while (TakeKeyword("OR"))
            left = Combine(TNode::TKind::Or, std::move(left), Term());
        return left;
    }

    std::unique_ptr<TNode> Term() {
        auto left = Factor();
        while (TakeKeyword("AND"))
            left = Combine(TNode::TKind::And, std::move(left), Factor());
        return left;
    }

    // NOT recurses into Factor rather than Expression, so "NOT A=1 AND B=2" negates only A=1.
    std::unique_ptr<TNode> Factor() {
        SkipBlanks();
        if (TakeKeyword("NOT")) {
            auto node = std::make_unique<TNode>();
            node->kind = TNode::TKind::Not;
            node->children.push_back(Factor());
            return node;
        }
        // The position of "(" is kept so an unclosed parenthesis is reported where it opens, not
        // where the text ran out.
        const qsizetype open = pos_;
        if (TakeSymbol(QLatin1Char('('))) {
            auto inner = Expression();
            if (!TakeSymbol(QLatin1Char(')')))
                Fail(QStringLiteral("\"(\" is not closed"), open);
            return inner;
        }
        // A constant node names no field, so an expression made only of .T./.F. leaves fields_
        // empty and IsConstant holds.
        for (const auto& [word, value] : {std::pair{".T.", true}, std::pair{".F.", false}}) {
            if (text_.mid(pos_, 3).compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
                pos_ += 3;
                auto node = std::make_unique<TNode>();
                node->constant = value;
                return node;
            }
        }
        return Comparison();
    }

    // The field name is the run of letters, digits and underscores at the current position. An
    // operator with no name before it gives "a field name expected".
    std::unique_ptr<TNode> Comparison() {
        SkipBlanks();
        const qsizetype nameAt = pos_;
        while (pos_ < text_.size() && (text_.at(pos_).isLetterOrNumber() || text_.at(pos_) == QLatin1Char('_')))
            ++pos_;
        const QString name = text_.mid(nameAt, pos_ - nameAt);
        if (name.isEmpty())
            Fail(pos_ >= text_.size() ? QStringLiteral("a field name expected at the end")
                                      : QStringLiteral("a field name expected"));
        const int field = lookup_(name);
        if (field < 0)
            Fail(QStringLiteral("unknown field %1").arg(name), nameAt);
        const TFieldDef& def = defs_[size_t(field)];
        if (def.IsBlob())
            Fail(QStringLiteral("%1 is a blob field and cannot be compared").arg(name), nameAt);

        auto node = std::make_unique<TNode>();
        node->kind = TNode::TKind::Compare;
        node->field = field;
        node->op = Operator();
        // Logical fields take only = and <>, since an ordering of true and false is not offered.
        if (def.type == TFieldType::Logical && node->op != TOp::Equal && node->op != TOp::NotEqual)
            Fail(QStringLiteral("a Logical field takes only = and <>"));
        // Blanks are skipped before the position is saved, so value errors point at the first
        // character of the value.
        const qsizetype valueAt = (SkipBlanks(), pos_);
        node->value = Value(def, valueAt);
        // Repeats are allowed here; the constructor sorts them away afterwards.
        fields_.push_back(field);
        return node;
    }

    TOp Operator() {
        SkipBlanks();
        const struct {
            const char* symbol;
            TOp op;
        } ops[] = {{"<>", TOp::NotEqual}, {"!=", TOp::NotEqual}, {"<=", TOp::LessEqual}, {">=", TOp::GreaterEqual},
                   {"=", TOp::Equal},     {"<", TOp::Less},      {">", TOp::Greater}};
        // Two-character symbols come first in the table, so "<=" is not read as "<" with a value
        // starting "=".
        for (const auto& entry : ops) {
            const QLatin1String symbol(entry.symbol);
            if (text_.mid(pos_, symbol.size()) == symbol) {
                pos_ += symbol.size();
                return entry.op;
            }
        }
        Fail(QStringLiteral("=, <>, <, >, <= or >= expected"));
    }

    // The value text: quoted, or bare up to AND/OR, ")" or the end.
    QString ValueText() {
        // A quoted value runs to the next identical quote with no escape, and its inside is kept
        // untrimmed. A bare value stops at ")" or at an AND/OR that begins the value or follows a
        // blank. For example, "Name=Mandor" is not cut at "and", because 'M' precedes it, and
        // "Anderson" is not a keyword, because 'e' follows "And".
        if (pos_ < text_.size() && (text_.at(pos_) == QLatin1Char('\'') || text_.at(pos_) == QLatin1Char('"'))) {
            const QChar quote = text_.at(pos_);
            const qsizetype open = pos_;
            const qsizetype close = text_.indexOf(quote, pos_ + 1);
            if (close < 0)
                Fail(QStringLiteral("the quote is not closed"), open);
            pos_ = close + 1;
            return text_.mid(open + 1, close - open - 1);
        }
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_.at(pos_) != QLatin1Char(')') &&
               !((pos_ == start || text_.at(pos_ - 1).isSpace()) && (IsKeyword("AND", pos_) || IsKeyword("OR", pos_))))
            ++pos_;
        return text_.mid(start, pos_ - start).trimmed();
    }

    // An empty literal, from a bare blank value or from '' or "", becomes an invalid QVariant,
    // which Evaluate treats as "the field is empty".
    QVariant Value(const TFieldDef& def, qsizetype at) {
        const QString literal = ValueText();
        if (literal.isEmpty())
            return QVariant();
        switch (def.type) {
        case TFieldType::Logical: {
            const QString upper = literal.toUpper();
            if (upper == QLatin1String(".T.") || upper == QLatin1String("TRUE") || upper == QLatin1String("T"))
                return QVariant(true);
            if (upper == QLatin1String(".F.") || upper == QLatin1String("FALSE") || upper == QLatin1String("F"))
                return QVariant(false);
            Fail(QStringLiteral("%1 is not .T. or .F.").arg(literal), at);
        }
        case TFieldType::Date: {
            // The format "d.M.yyyy" accepts both 1.2.2020 and 01.02.2020.
            const QDate date = QDate::fromString(literal, QStringLiteral("d.M.yyyy"));
            if (!date.isValid())
                Fail(QStringLiteral("%1 is not a date D.M.YYYY").arg(literal), at);
            return normalize_(def, QVariant(date));
        }
        case TFieldType::Char:
        case TFieldType::Memo:
        case TFieldType::Raw:
            return normalize_(def, QVariant(literal));
        default:
            break;
        }
        // A comma is turned into a dot, so "3,5" reads as 3.5. Integer types keep the parsed
        // double without normalizing. For other numeric types, an EAdsError from normalize is
        // rethrown as a positioned "does not fit" message.
        bool ok = false;
        QString number = literal;
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        const double value = number.toDouble(&ok);
        if (!ok)
            Fail(QStringLiteral("%1 is not a number").arg(literal), at);
        try {
            return def.type == TFieldType::Integer || def.type == TFieldType::ShortInt ||
                           def.type == TFieldType::AutoInc
                       ? QVariant(value)
                       : normalize_(def, QVariant(value));
        } catch (const EAdsError&) {
            Fail(QStringLiteral("%1 does not fit field %2").arg(literal, def.name), at);
        }
    }

    const QString& text_;
    const std::vector<TFieldDef>& defs_;
    const TFilterExpression::TFieldLookup& lookup_;
    const TFilterExpression::TNormalize& normalize_;
    std::vector<int>& fields_;
    qsizetype pos_ = 0;
};

// <0, 0, >0 as a is less than, equal to or greater than b; both valid.
int Compare(const TFieldDef& def, const QVariant& a, const QVariant& b) {
    switch (def.type) {
    case TFieldType::Date: {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case TFieldType::Char:
    case TFieldType::Memo:
    case TFieldType::Raw:
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    default: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    }
}

// AND and OR use && and ||, so the right child is not evaluated once the left one decides.
bool Evaluate(const TNode& node, const std::vector<TFieldDef>& defs, const std::vector<QVariant>& values) {
    switch (node.kind) {
    case TNode::TKind::Constant:
        return node.constant;
    case TNode::TKind::Not:
        return !Evaluate(*node.children[0], defs, values);
    case TNode::TKind::And:
        return Evaluate(*node.children[0], defs, values) && Evaluate(*node.children[1], defs, values);
    case TNode::TKind::Or:
        return Evaluate(*node.children[0], defs, values) || Evaluate(*node.children[1], defs, values);
    case TNode::TKind::Compare:
        break;
    }
    const TFieldDef& def = defs[size_t(node.field)];
    const QVariant& value = values[size_t(node.field)];
    // A value is empty when the variant is invalid or null. wantEmpty means the comparison's
    // literal was empty.
    const bool empty = !value.isValid() || value.isNull();
    const bool wantEmpty = !node.value.isValid();
    bool equal;
    // For Logical fields, an empty literal also converts to false, so "Flag=" matches records
    // whose flag is false or empty.
    if (def.type == TFieldType::Logical)
        equal = value.toBool() == node.value.toBool(); // an empty Logical is false
    else if (empty || wantEmpty)
        equal = empty && wantEmpty;
    else if (def.type == TFieldType::Char || def.type == TFieldType::Memo || def.type == TFieldType::Raw)
        equal = value.toString() == node.value.toString();
    else
        equal = Compare(def, value, node.value) == 0;
    switch (node.op) {
    case TOp::Equal:
        return equal;
    case TOp::NotEqual:
        return !equal;
    default:
        break;
    }
    // Order operators are false when either side is empty: "Price<10" never matches an empty
    // Price, and "Price>=" matches nothing.
    if (empty || wantEmpty)
        return false;
    const int order = Compare(def, value, node.value);
    switch (node.op) {
    case TOp::Less:
        return order < 0;
    case TOp::Greater:
        return order > 0;
    case TOp::LessEqual:
        return order <= 0;
    default:
        return order >= 0;
    }
}

} // namespace

TFilterExpression::TFilterExpression(const QString& text, const std::vector<TFieldDef>& defs,
                                     const TFieldLookup& lookup, const TNormalize& normalize)
    : defs_(defs) {
    // Because the text is trimmed, a text of only blanks behaves like an empty one.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        root_ = std::make_unique<TNode>(); // no expression lets every record through
    } else {
        root_ = TParser(trimmed, defs_, lookup, normalize, fields_).Parse();
    }
    // Sorting, then unique and erase, turns the parse order [3, 0, 3] from "B=1 OR A=2 OR B=3" (A
    // at 0, B at 3) into [0, 3].
    std::sort(fields_.begin(), fields_.end());
    fields_.erase(std::unique(fields_.begin(), fields_.end()), fields_.end());
}

TFilterExpression::~TFilterExpression() = default;
TFilterExpression::TFilterExpression(TFilterExpression&&) noexcept = default;
TFilterExpression& TFilterExpression::operator=(TFilterExpression&&) noexcept = default;

namespace {

// The search descends only through And nodes, left child first. In "A=5 AND (B=1 OR C=2)" it finds
// A=5, but under Or or Not neither branch is required, so it returns false. An equality with an
// empty literal requires no number and is skipped.
bool FindRequiredWholeNumber(const TNode& node, const std::vector<TFieldDef>& defs, int& field, qint64& value) {
    if (node.kind == TNode::TKind::And)
        return FindRequiredWholeNumber(*node.children[0], defs, field, value) ||
               FindRequiredWholeNumber(*node.children[1], defs, field, value);
    if (node.kind != TNode::TKind::Compare || node.op != TOp::Equal || !node.value.isValid())
        return false;
    const TFieldType type = defs[size_t(node.field)].type;
    if (type != TFieldType::Integer && type != TFieldType::ShortInt && type != TFieldType::AutoInc)
        return false;
    field = node.field;
    value = node.value.toLongLong();
    return true;
}

} // namespace

// The root_ check covers an object whose tree was moved away, leaving root_ null.
bool TFilterExpression::RequiredWholeNumber(int& field, qint64& value) const {
    return root_ && FindRequiredWholeNumber(*root_, defs_, field, value);
}

// values is indexed by field position, so it must reach at least the highest index in Fields().
bool TFilterExpression::Matches(const std::vector<QVariant>& values) const {
    return Evaluate(*root_, defs_, values);
}

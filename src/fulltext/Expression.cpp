/*
 * Compiles a query into a byte list of operations by recursive descent, then runs that list over
 * an operand stack. TCompiler reads tokens lazily through a one-token lookahead (Peek and Take),
 * and each grammar level emits its operands before its operator, so the list comes out in postfix
 * order. TExecutor decodes each byte and hands it, with the text of push and phrase operations, to
 * one shared operation object. Those objects pop and push TExpressionEntry values, turning texts
 * into record sets through the search's EvaluateWords. Each Compile resets all of the compiler's
 * scan state, and errors on either side are raised as EExpression with a code and a 1-based
 * position.
 */
#include "fulltext/Expression.h"

#include "fulltext/Quelvan.h"
#include "fulltext/Search.h"
#include "fulltext/WordParser.h"

EExpression::EExpression(int code, int position) : EMovarixError(EQuelvan::TextOf(code), code), position_(position) {}

// --- TCompile ----------------------------------------------------------------

void TCompile::Reserve(qsizetype more, int position) {
    // The check is on the size the list would reach, so 1023 bytes is the largest list accepted.
    // For example, 1020 bytes plus a push of a one-letter word (3 header bytes + 1) gives 1024,
    // which fails.
    if (bytes_.size() + more > MaxSize)
        throw EExpression(EQuelvan::CodeArrayFull, position);
}

void TCompile::Emit(TOpCode op, int position) {
    Reserve(1, position);
    bytes_.append(char(op));
}

void TCompile::EmitText(TOpCode op, const QByteArray& text, int position) {
    Reserve(3 + text.size(), position);
    bytes_.append(char(op));
    // The length goes in low byte first: a 300-byte text writes 44, then 1. Scan cuts words at 256
    // characters but not phrases; those are bounded only by the MaxSize check in Reserve.
    bytes_.append(char(text.size() & 0xFF));
    bytes_.append(char((text.size() >> 8) & 0xFF));
    bytes_.append(text);
}

// --- TCompiler ---------------------------------------------------------------

TCompiler::TCompiler(const QStringList& tokens) {
    static const char* const defaults[] = {"and", "or", "not", "like", "near"};
    // A token missing from the list falls back to the English keyword at the same index, and
    // tokens beyond five are ignored. An empty token leaves that keyword empty, which Scan never
    // matches.
    for (int i = 0; i < 5; ++i) {
        const QString token = i < tokens.size() ? tokens[i] : QString::fromLatin1(defaults[i]);
        keywords_.append(TrbWordParser::Fold(token.toLatin1()));
    }
}

void TCompiler::Fail(int code, int position) {
    throw EExpression(code, position);
}

namespace {
bool IsBlank(unsigned char c) {
    return c <= 32; // blank, tab and the other control characters separate items
}
} // namespace

TCompiler::TToken TCompiler::Scan() {
    const qsizetype n = query_.size();
    while (pos_ < n && IsBlank(static_cast<unsigned char>(query_[pos_])))
        ++pos_;
    TToken token;
    // The position is taken after the skipped blanks, so at the end of the query it is the length
    // + 1.
    token.position = int(pos_) + 1;
    if (pos_ >= n)
        return token;
    const char c = query_[pos_];
    if (c == '(' || c == ')') {
        token.kind = c == '(' ? tkOpen : tkClose;
        ++pos_;
        return token;
    }
    if (c == '"' || c == '\'') {
        // The phrase ends at the next quote of the same kind, so the other kind inside it stays
        // part of the text. An unclosed quote fails at the length + 1.
        const qsizetype close = query_.indexOf(c, pos_ + 1);
        if (close < 0)
            Fail(EQuelvan::MissingQuote, int(n) + 1);
        token.kind = tkPhrase;
        token.text = TrbWordParser::Fold(QByteArrayView(query_).sliced(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
        return token;
    }
    const qsizetype start = pos_;
    // A run longer than MaxWordLength is cut after 256 characters; the next Scan starts where this
    // one stopped and returns the rest as another word.
    while (pos_ < n && pos_ - start < TCompile::MaxWordLength) {
        const unsigned char b = static_cast<unsigned char>(query_[pos_]);
        if (IsBlank(b) || b == '(' || b == ')')
            break;
        ++pos_;
    }
    token.kind = tkWord;
    token.text = TrbWordParser::Fold(QByteArrayView(query_).sliced(start, pos_ - start));
    // Only a blank, a tab, "(" or the end after the run lets it be a keyword. "and)" stays a word,
    // as does "and" followed by any other control character.
    const bool wholeItem = pos_ >= n || query_[pos_] == ' ' || query_[pos_] == '\t' || query_[pos_] == '(';
    if (wholeItem) {
        static const TKind kinds[] = {tkAnd, tkOr, tkNot, tkLike, tkNear};
        for (int i = 0; i < keywords_.size(); ++i)
            if (!keywords_[i].isEmpty() && token.text == keywords_[i]) {
                token.kind = kinds[i];
                break;
            }
    }
    return token;
}

const TCompiler::TToken& TCompiler::Peek() {
    // The token is scanned only once until Take consumes it, so repeated Peek calls return the
    // same token without moving pos_.
    if (!peeked_) {
        next_ = Scan();
        peeked_ = true;
    }
    return next_;
}

TCompiler::TToken TCompiler::Take() {
    Peek();
    peeked_ = false;
    return next_;
}

void TCompiler::Compile(const QByteArray& query, TCompile& code) {
    query_ = query;
    pos_ = 0;
    peeked_ = false;
    onlyWords_ = true;
    openGroups_ = 0;
    code_ = &code;
    code.Clear();
    if (Peek().kind == tkEnd) {
        code.Emit(TCompile::opEnd, 1);
        return;
    }
    Expression();
    // Expression returns at the first token it cannot use; for example, the ")" in "a)" is
    // reported here at position 2.
    if (Peek().kind != tkEnd)
        Fail(EQuelvan::SyntaxError, Peek().position);
    code.Emit(TCompile::opEnd, Peek().position);
}

void TCompiler::Expression() {
    // Each term is followed by its operator, and "and" and "or" have equal rank. So "a or b and c"
    // becomes push a, push b, or, push c, and, which evaluates as (a or b) and c.
    Term();
    for (;;) {
        const TKind kind = Peek().kind;
        if (kind != tkAnd && kind != tkOr)
            return;
        const TToken op = Take();
        onlyWords_ = false;
        Term();
        code_->Emit(kind == tkAnd ? TCompile::opAnd : TCompile::opOr, op.position);
    }
}

void TCompiler::Term() {
    // "not" covers only one factor: "not a and b" compiles to push a, not, push b, and.
    if (Peek().kind == tkNot) {
        const TToken op = Take();
        onlyWords_ = false;
        Factor();
        code_->Emit(TCompile::opNot, op.position);
        return;
    }
    Factor();
}

TCompiler::TToken TCompiler::ExpectWord() {
    const TToken token = Take();
    if (token.kind != tkWord)
        Fail(EQuelvan::MissingString, token.position);
    return token;
}

void TCompiler::Factor() {
    if (Peek().kind == tkLike) {
        const TToken op = Take();
        onlyWords_ = false;
        const TToken word = ExpectWord();
        code_->EmitText(TCompile::opPush, word.text, word.position);
        code_->Emit(TCompile::opLike, op.position);
        // "like" takes exactly one word, so a "near" after it is rejected instead of joining a
        // chain.
        if (Peek().kind == tkNear)
            Fail(EQuelvan::MissingString, Peek().position);
        return;
    }
    if (Peek().kind != tkWord) {
        Primary();
        // A phrase or a parenthesised group cannot start a near chain.
        if (Peek().kind == tkNear)
            Fail(EQuelvan::MissingString, Peek().position);
        return;
    }
    // A word, or a chain "a near b near c": the chain's words are one operand
    // that must occur within the near window together.
    const TToken first = Take();
    QByteArray words = first.text;
    int nearPosition = 0;
    while (Peek().kind == tkNear) {
        const TToken op = Take();
        onlyWords_ = false;
        if (nearPosition == 0)
            nearPosition = op.position;
        // For example, "a near b near c" pushes the single text "a b c", followed by one opNear at
        // the position of the first "near".
        words += ' ' + ExpectWord().text;
    }
    code_->EmitText(TCompile::opPush, words, first.position);
    if (nearPosition != 0)
        code_->Emit(TCompile::opNear, nearPosition);
}

bool TCompiler::Primary() {
    const TToken token = Take();
    switch (token.kind) {
    case tkWord:
        code_->EmitText(TCompile::opPush, token.text, token.position);
        return true;
    case tkPhrase:
        onlyWords_ = false;
        code_->EmitText(TCompile::opPhrase, token.text, token.position);
        return false;
    case tkOpen: {
        onlyWords_ = false;
        // Every open group still owes its opGroup byte, and the list its end
        // mark: past that the list can never fit, and going on would only
        // nest the recursion until the stack runs out.
        ++openGroups_;
        // For example, with 1000 bytes emitted and 22 groups open, 1000 + 22 + 1 = 1023 is still
        // allowed; one more open group fails.
        if (code_->Bytes().size() + openGroups_ + 1 > TCompile::MaxSize)
            Fail(EQuelvan::CodeArrayFull, token.position);
        // An empty group "()" fails at its ")".
        if (Peek().kind == tkClose)
            Fail(EQuelvan::SyntaxError, Peek().position);
        Expression();
        const TToken close = Take();
        if (close.kind != tkClose)
            Fail(EQuelvan::MissingParenthesis, close.position);
        --openGroups_;
        code_->Emit(TCompile::opGroup, close.position);
        return false;
    }
    default:
        // The end, a stray ")" or an operator keyword where an operand belongs all land here; Fail
        // never returns, so no value is needed.
        Fail(EQuelvan::MissingString, token.position);
    }
}

// --- TExpressionStack --------------------------------------------------------

TExpressionEntry TExpressionStack::Pop() {
    // A well-formed compiled list always leaves an operand for each pop; an empty stack reports
    // position 0, since no query position applies.
    if (entries_.empty())
        throw EExpression(EQuelvan::SyntaxError, 0);
    TExpressionEntry entry = std::move(entries_.back());
    entries_.pop_back();
    return entry;
}

// --- operations --------------------------------------------------------------

namespace {

TExpressionEntry Bits(TrbBitSet bits) {
    TExpressionEntry entry;
    entry.kind = TExpressionEntry::MatchBits;
    entry.bits = std::move(bits);
    return entry;
}

} // namespace

void TPush::Execute(TExecutor& executor, const QByteArray& text) const {
    // The text is left unevaluated so that the operator that consumes it picks the logic and, for
    // "and", the starting set.
    executor.Stack().Push(TExpressionEntry{TExpressionEntry::Text, text, {}});
}

void TPhrase::Execute(TExecutor& executor, const QByteArray& text) const {
    executor.Stack().Push(executor.Evaluate(text, slPhrase));
}

void TAnd::Execute(TExecutor& executor, const QByteArray&) const {
    TExpressionEntry b = executor.Stack().Pop();
    TExpressionEntry a = executor.Stack().Pop();
    // An operand whose words were all ignored drops out of "and", and the other operand stands
    // alone. When both are ignored, the right one is pushed, still Ignored.
    if (a.kind == TExpressionEntry::Ignored) {
        executor.Stack().Push(std::move(b));
        return;
    }
    if (b.kind == TExpressionEntry::Ignored) {
        executor.Stack().Push(std::move(a));
        return;
    }
    // Only the left operand is resolved first, so a right text can be checked against the left set
    // alone; a right set is intersected instead.
    a = executor.Resolve(std::move(a));
    if (a.kind == TExpressionEntry::Ignored) {
        executor.Stack().Push(std::move(b));
        return;
    }
    if (b.kind == TExpressionEntry::Text) {
        // Evaluated from the left operand's set: only its records are checked.
        TExpressionEntry e = executor.Evaluate(b.text, slAnd, &a.bits);
        // When every word of the right text is ignored, the left set stands unchanged.
        executor.Stack().Push(e.kind == TExpressionEntry::Ignored ? std::move(a) : std::move(e));
        return;
    }
    a.bits.And(b.bits);
    executor.Stack().Push(std::move(a));
}

void TOr::Execute(TExecutor& executor, const QByteArray&) const {
    TExpressionEntry b = executor.Stack().Pop();
    TExpressionEntry a = executor.Stack().Pop();
    // Each text is evaluated under or logic, which starts from an empty set.
    if (a.kind == TExpressionEntry::Text)
        a = executor.Evaluate(a.text, slOr);
    if (b.kind == TExpressionEntry::Text)
        b = executor.Evaluate(b.text, slOr);
    if (a.kind == TExpressionEntry::Ignored) {
        executor.Stack().Push(std::move(b));
        return;
    }
    if (b.kind == TExpressionEntry::Ignored) {
        executor.Stack().Push(std::move(a));
        return;
    }
    a.bits.Or(b.bits);
    executor.Stack().Push(std::move(a));
}

void TNot::Execute(TExecutor& executor, const QByteArray&) const {
    TExpressionEntry a = executor.Stack().Pop();
    // A text goes straight to not logic instead of being resolved and inverted; an Ignored operand
    // is pushed back unchanged.
    if (a.kind == TExpressionEntry::Text) {
        executor.Stack().Push(executor.Evaluate(a.text, slNot));
        return;
    }
    if (a.kind == TExpressionEntry::MatchBits) {
        a.bits.Invert();
        // Positions of records that no longer exist never match.
        a.bits.And(executor.Search().ExistingRecords());
    }
    executor.Stack().Push(std::move(a));
}

void TLike::Execute(TExecutor& executor, const QByteArray&) const {
    TExpressionEntry a = executor.Stack().Pop();
    executor.Stack().Push(executor.Evaluate(a.text, slLike));
}

void TNear::Execute(TExecutor& executor, const QByteArray&) const {
    // The operand holds every word of the chain, blank separated.
    TExpressionEntry words = executor.Stack().Pop();
    executor.Stack().Push(executor.Evaluate(words.text, slNear));
}

// --- TExecutor ---------------------------------------------------------------

TExecutor::TExecutor(TrbSearch& search) : search_(search) {}

TExpressionEntry TExecutor::Evaluate(const QByteArray& text, int logic, const TrbBitSet* start) {
    const TrbSearchLogic l = static_cast<TrbSearchLogic>(logic);
    // The start set is a copy of `start` when one is given. Otherwise or and not begin with the
    // set as constructed, and every other logic begins with all bits set.
    TrbBitSet bits(search_.RangeBits());
    if (start)
        bits = *start;
    else if (l != slOr && l != slNot)
        bits.SetAll();
    // EvaluateWords returning false means no word of the text was used, for example all of them
    // stop words; the caller then drops the operand.
    const bool used = search_.EvaluateWords(text, l, bits);
    if (!used) {
        TExpressionEntry ignored;
        ignored.kind = TExpressionEntry::Ignored;
        return ignored;
    }
    return Bits(std::move(bits));
}

TExpressionEntry TExecutor::Resolve(TExpressionEntry entry) {
    if (entry.kind == TExpressionEntry::Text)
        return Evaluate(entry.text, slAnd);
    return entry;
}

TrbBitSet TExecutor::Execute(const TCompile& code) {
    static const TPush push;
    static const TPhrase phrase;
    static const TAnd opAnd;
    static const TOr opOr;
    static const TNot opNot;
    static const TLike like;
    static const TNear near;
    const QByteArray& bytes = code.Bytes();
    qsizetype at = 0;
    while (at < bytes.size()) {
        // Each opcode is one unsigned byte; push and phrase then carry a two-byte little-endian
        // length. For example, the bytes 1, 3, 0, 'c', 'a', 't' push "cat" and advance `at` by 6.
        const auto op = static_cast<TCompile::TOpCode>(static_cast<unsigned char>(bytes[at++]));
        QByteArray text;
        if (op == TCompile::opPush || op == TCompile::opPhrase) {
            // A list cut short inside a text operation is reported as a syntax error at position
            // 0.
            if (at + 2 > bytes.size())
                throw EExpression(EQuelvan::SyntaxError, 0);
            const int length = static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
            at += 2;
            if (at + length > bytes.size())
                throw EExpression(EQuelvan::SyntaxError, 0);
            text = bytes.mid(at, length);
            at += length;
        }
        const TOperation* operation = nullptr;
        switch (op) {
        case TCompile::opEnd:
            // opEnd stops the loop even if bytes follow it.
            at = bytes.size();
            continue;
        case TCompile::opGroup:
            continue;
        case TCompile::opPush: operation = &push; break;
        case TCompile::opPhrase: operation = &phrase; break;
        case TCompile::opAnd: operation = &opAnd; break;
        case TCompile::opOr: operation = &opOr; break;
        case TCompile::opNot: operation = &opNot; break;
        case TCompile::opLike: operation = &like; break;
        case TCompile::opNear: operation = &near; break;
        default:
            throw EExpression(EQuelvan::SyntaxError, 0);
        }
        operation->Execute(*this, text);
    }
    TrbBitSet result(search_.RangeBits());
    // An empty stack (a list of opEnd alone) or a final Ignored entry returns the range-sized set
    // as constructed. A final text is evaluated with and, and any entries below the top are
    // dropped.
    if (stack_.Size() == 0)
        return result;
    TExpressionEntry last = Resolve(stack_.Pop());
    if (last.kind == TExpressionEntry::MatchBits)
        result = std::move(last.bits);
    return result;
}

/*
 * Tests the full-text word chain: the delimiter set decoded from a caret-notation string, the
 * splitter and list splitter that cut text into runs, the parser that folds text to upper-case
 * Windows-1252 and drops short words and cuts long ones, and the sound-alike key with its code
 * table. Each test or case table takes one of these steps. Table-driven suites hold readable UTF-8
 * cases that helpers convert to single-byte text. The randomised tests check the fast paths
 * (SplitInto, FoldUnicodeInto, FoldUtf8Into) against the plain steps they must match byte for
 * byte.
 */
#include "fulltext/Quelvan.h"
#include "fulltext/SoundAlike.h"
#include "fulltext/WordDelims.h"
#include "fulltext/WordParser.h"
#include "platform/Ansi.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Test literals are UTF-8 source text; going through QString to the ANSI code page turns each
// accented letter such as "ü" into the one byte the parser sees.
QByteArray Ansi(const char* utf8) {
    return TAnsi::FromUnicode(QString::fromUtf8(utf8));
}

// Expected word lists are converted the same way, so they compare byte for byte with parser
// output.
QList<QByteArray> AnsiList(const std::vector<const char*>& words) {
    QList<QByteArray> out;
    for (const char* w : words)
        out.append(Ansi(w));
    return out;
}

// ---- delimiter set ---------------------------------------------------------

TEST(WordDelims, DefaultStringAndItsMembers) {
    // The 33 printable delimiters take 34 caret characters, because the caret itself is written
    // doubled, and CR, LF and TAB take six as "^M^J^I", which gives 40.
    const QByteArray caret = TrbWordDelims::DefaultCaret();
    EXPECT_EQ(caret.size(), 40);
    // Without the markers, control bytes other than CR, LF and TAB, and all bytes 128 to 255,
    // count as word characters by default.
    EXPECT_FALSE(caret.contains("<<<"));
    EXPECT_FALSE(caret.contains(">>>"));

    const TrbWordDelims delims;
    // 33 printable members plus CR, LF and TAB give 36 expected members.
    const QByteArray expected = QByteArray(" ,.;:?![]{}()<>/+-*=\\|_&#%$@^~`\"'") + "\r\n\t";
    // Every byte value is checked, so an extra member fails the test as surely as a missing one.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(delims.Contains(static_cast<unsigned char>(b)), expected.contains(static_cast<char>(b)))
            << "byte " << b;
    EXPECT_EQ(delims.Count(), expected.size());
    // Decoded gives one raw byte per member, so its length equals Count.
    EXPECT_EQ(delims.Decoded().size(), expected.size());
}

TEST(WordDelims, ProgramStringMakesControlsDelimitersAndKeepsHighBytes) {
    const QByteArray caret = TrbWordDelims::ProgramCaret();
    EXPECT_EQ(caret.size(), 37);
    EXPECT_TRUE(caret.startsWith("<<<"));
    // The program string is "<<<" followed by the printable part of the default (its first 34
    // caret characters); the control escapes are left out because "<<<" already adds bytes 0 to
    // 31.
    EXPECT_EQ(caret.mid(3), TrbWordDelims::DefaultCaret().left(34));
    EXPECT_TRUE(caret.endsWith('\''));

    const TrbWordDelims delims(caret);
    for (int b = 0; b < 32; ++b)
        EXPECT_TRUE(delims.Contains(static_cast<unsigned char>(b))) << b;
    // High bytes stay word characters, so accented letters remain inside words.
    for (int b = 128; b < 256; ++b)
        EXPECT_FALSE(delims.Contains(static_cast<unsigned char>(b))) << b;
    for (char c : QByteArray("09AZaz"))
        EXPECT_FALSE(delims.Contains(static_cast<unsigned char>(c)));
    // 32 control bytes plus the printable members of the default list.
    EXPECT_EQ(delims.Count(), 32 + 33);
}

TEST(WordDelims, HighMarkerMakesUpperHalfDelimiters) {
    // " >>>" decodes to a space and the marker; the marker adds bytes 128 to 255 and '>' also
    // becomes a member, so the count is 128 + 2.
    const TrbWordDelims delims(QByteArray(" >>>"));
    for (int b = 128; b < 256; ++b)
        EXPECT_TRUE(delims.Contains(static_cast<unsigned char>(b))) << b;
    // Control bytes are added only by "<<<", not by ">>>".
    EXPECT_FALSE(delims.Contains(10));
    EXPECT_TRUE(delims.Contains('>'));
    EXPECT_TRUE(delims.Contains(' '));
    EXPECT_EQ(delims.Count(), 128 + 2);
}

TEST(WordDelims, MarkersMustBeThreeInARow) {
    // Runs of two are no marker, so the characters are plain members; repeats count once, which
    // leaves '<' and '>' as the 2 members.
    const TrbWordDelims delims(QByteArray("<<>><"));
    EXPECT_EQ(delims.Count(), 2);
    EXPECT_FALSE(delims.Contains(0));
    EXPECT_FALSE(delims.Contains(200));
}

TEST(WordDelims, EmptyStringGivesTheDefault) {
    TrbWordDelims delims(QByteArray("x"));
    // An empty string resets the set to the default, which equals a default-constructed set and
    // reads back as the default caret string.
    delims.SetCaret(QByteArray());
    EXPECT_EQ(delims, TrbWordDelims());
    EXPECT_EQ(delims.Caret(), TrbWordDelims::DefaultCaret());
}

// The caret field is the notation as stored, decoded is the byte set it yields, and readBack is
// what EncodeCaret writes for those bytes; readBack differs from caret where a literal caret must
// be doubled.
struct TCaretCase {
    const char* name;
    QByteArray caret;
    QByteArray decoded;
    QByteArray readBack;
};

class CaretNotation : public ::testing::TestWithParam<TCaretCase> {};

TEST_P(CaretNotation, DecodesAndReadsBack) {
    const TCaretCase& c = GetParam();
    EXPECT_EQ(TrbWordDelims::DecodeCaret(c.caret), c.decoded);
    EXPECT_EQ(TrbWordDelims::EncodeCaret(c.decoded), c.readBack);
    // Building a set from a caret string and reading it back gives the encoded form, not the input
    // as written.
    EXPECT_EQ(TrbWordDelims(c.caret).Caret(), c.readBack);
}

// "^" followed by A to "_" gives bytes 1 to 31 (A is 1, "_" is 31); "^^" is one literal caret; any
// other follower, or a caret at the end, leaves the caret literal, and encoding doubles every
// literal caret, so "^a" reads back as "^^a".
INSTANTIATE_TEST_SUITE_P(
    Cases, CaretNotation,
    ::testing::Values(
        TCaretCase{"ControlLetters", "^M^J^I", "\r\n\t", "^M^J^I"},
        // "@" lies below "A": byte 0 is written "^@" but that reads back as
        // two literal characters.
        TCaretCase{"AtIsNotAnEscape", "^@x", "^@x", "^^@x"},
        TCaretCase{"AIsOne", "^A", "\x01", "^A"},
        TCaretCase{"UnderscoreIs31", "^_", "\x1f", "^_"},
        TCaretCase{"DoubleCaretIsCaret", "a^^b", "a^b", "a^^b"},
        TCaretCase{"CaretBeforeOtherCharIsLiteral", "^a^1", "^a^1", "^^a^^1"},
        TCaretCase{"TrailingCaretIsLiteral", "x^", "x^", "x^^"},
        TCaretCase{"BacktickIsNotAnEscape", "^`", "^`", "^^`"},
        TCaretCase{"TripleCaret", "^^^M", "^\r", "^^^M"},
        TCaretCase{"HighBytesStayRaw", "\xe4\xdf", "\xe4\xdf", "\xe4\xdf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordDelims, EncodeDecodeRoundTripsEveryByteButTwo) {
    // Byte 0 reads back as "^@" (not an escape), byte 30 as "^^" (a caret).
    EXPECT_EQ(TrbWordDelims::DecodeCaret(TrbWordDelims::EncodeCaret(QByteArray(1, '\0'))), "^@");
    // "\x1e" is byte 30.
    EXPECT_EQ(TrbWordDelims::DecodeCaret(TrbWordDelims::EncodeCaret("\x1e")), "^");
    // All other bytes from 1 to 255 must survive the round trip.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        if (b != 30)
            all.append(static_cast<char>(b));
    const QByteArray caret = TrbWordDelims::EncodeCaret(all);
    for (int i = 0; i < caret.size(); ++i)
        EXPECT_GE(static_cast<unsigned char>(caret[i]), 32) << "control byte in caret form at " << i;
    EXPECT_EQ(TrbWordDelims::DecodeCaret(caret), all);
}

// ---- splitting and the word step ------------------------------------------

TrbWordParser ProgramParser() {
    // This parser serves most split cases: control bytes split words, high bytes stay inside them,
    // words shorter than 3 are dropped, and the field size stays at its default of 20.
    TrbWordParser parser;
    parser.SetWordDelims(TrbWordDelims::ProgramCaret());
    parser.SetMinWordLen(3);
    return parser;
}

struct TSplitCase {
    const char* name;
    const char* text; // UTF-8, converted to Windows-1252
    std::vector<const char*> words;
};

class ProgramWords : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(ProgramWords, TextYieldsWords) {
    const TSplitCase& c = GetParam();
    // WordsOf returns the folded, length-filtered and cut words in text order.
    EXPECT_EQ(ProgramParser().WordsOf(Ansi(c.text)), AnsiList(c.words));
}

// Traces: the drive "C" is too short and is dropped; the lone "ÿ" and the lone "2" fall below
// length 3; é and è are upper-cased while ß has no upper form and stays; 25 letters are cut to 20;
// the 45-letter run yields its first 20 and "zz" is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramWords,
    ::testing::Values(
        TSplitCase{"Hyphenated", "Blade-Runner", {"BLADE", "RUNNER"}},
        TSplitCase{"PathDropsShortDrive", "C:\\Filme\\Alien.avi", {"FILME", "ALIEN", "AVI"}},
        TSplitCase{"SharpSStaysUnfolded", "Größe", {"GRÖßE"}},
        TSplitCase{"AccentsAreFolded", "café crème ÿ", {"CAFÉ", "CRÈME"}},
        TSplitCase{"ControlBytesSplit", "eins\x01zwei\r\ndrei\tvier", {"EINS", "ZWEI", "DREI", "VIER"}},
        TSplitCase{"DigitsAreWordCharacters", "Teil 2 von MP3s", {"TEIL", "VON", "MP3S"}},
        TSplitCase{"DelimitersOnly", " ,.;  ", {}},
        TSplitCase{"Empty", "", {}},
        TSplitCase{"CutTo20", "abcdefghijklmnopqrstuvwxy", {"ABCDEFGHIJKLMNOPQRST"}},
        TSplitCase{"LongRunGivesOneWord",
                   "aaaaaaaaaabbbbbbbbbbccccccccccddddddddddeeeee zz xyz",
                   {"AAAAAAAAAABBBBBBBBBB", "XYZ"}},
        TSplitCase{"ExactlyMinWordLen", "ab abc", {"ABC"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Leading delimiters yield nothing, and the 45 X's come out cut to 40, which is the splitter's own
// limit and not the parser's field size; the two trailing delimiters yield one empty word at the
// end.
TEST(WordParser, SplitterEmitsRunsCutTo40AndOneEmptyWordForTrailingDelimiters) {
    const TrbWordDelims delims;
    QList<QByteArray> runs;
    const QByteArray longRun(45, 'X');
    // The splitter works on what it is given; folding is the caller's step.
    TrbWordParser::Split(QByteArray("  ab ") + longRun + "-cd  ", delims,
                         [&runs](QByteArrayView w) { runs.append(w.toByteArray()); });
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[0], "ab");
    EXPECT_EQ(runs[1], QByteArray(40, 'X'));
    EXPECT_EQ(runs[2], "cd");
    EXPECT_EQ(runs[3], "");
}

TEST(WordParser, SplitIntoListsTheNonEmptyWordsOfSplit) {
    // The list splitter works on 64-byte blocks: words across block
    // boundaries, runs longer than 40 and texts of every length near a
    // block size are where it could part from Split.
    const TrbWordDelims program(TrbWordDelims::ProgramCaret());
    const TrbWordDelims high(QByteArray(" >>>"));
    // The fixed seed makes the random texts the same on every run.
    std::mt19937 random(11);
    // The alphabet mixes letters, a digit, a space, a high byte, a control byte, a comma and a
    // hyphen; the high byte is a delimiter only under " >>>", so the two sets split the same text
    // differently.
    const QByteArray alphabet("ab \xE4\x01,-Z9");
    // Hand-picked texts sit at block edges: a run filling 63 or 64 bytes before a word, a run
    // starting at offset 1 that crosses the boundary, and 128 delimiters with no word.
    std::vector<QByteArray> texts = {"", " ", "a", "  ab ", QByteArray(130, 'x'), QByteArray(63, 'x') + " y",
                                     QByteArray(64, 'x') + " y", " " + QByteArray(64, 'x'), QByteArray(128, ' ')};
    for (int length : {1, 2, 39, 40, 41, 63, 64, 65, 127, 128, 129, 200, 1000})
        for (int round = 0; round < 20; ++round) {
            QByteArray text;
            for (int i = 0; i < length; ++i)
                text.append(alphabet[int(random() % unsigned(alphabet.size()))]);
            texts.push_back(text);
        }
    // listed is reused for every text, so the sizes match only if SplitInto replaces what it held
    // before.
    std::vector<QByteArrayView> listed;
    for (const TrbWordDelims* delims : {&program, &high}) {
        for (const QByteArray& text : texts) {
            std::vector<QByteArrayView> expected;
            TrbWordParser::Split(text, *delims, [&](QByteArrayView w) {
                // Empty runs are left out, because the list form gives only non-empty words.
                if (!w.isEmpty())
                    expected.push_back(w);
            });
            TrbWordParser::SplitInto(text, *delims, listed);
            ASSERT_EQ(listed.size(), expected.size()) << text.toHex().constData();
            for (size_t i = 0; i < listed.size(); ++i) {
                EXPECT_EQ(listed[i], expected[i]) << text.toHex().constData();
                // Equal pointers show that both forms return views into the text and not copies.
                EXPECT_EQ(listed[i].data(), expected[i].data()) << "a view into the text";
            }
        }
    }
}

// The check's one-pass conversion gives the bytes of the two-step one, for
// every kind of UTF-16 unit, with a buffer that shrinks and grows between
// texts.
TEST(WordParser, FoldUnicodeIntoEqualsConvertingThenFolding) {
    std::mt19937 random(99);
    // The pool holds ASCII, NUL, controls, the C1 range, Latin-1 letters, characters that
    // Windows-1252 maps from outside Latin-1 (euro sign, š, Ÿ, en dash), characters it cannot
    // represent, both surrogate halves and the replacement character.
    const char16_t pool[] = {u'a', u'Z', u' ', u'-', u'?', u'\0', u'\x1F', u'\x7F', 0x80, 0x9F, 0xA0, 0xDF, 0xE4,
                             0xF7, 0xFF, 0x20AC, 0x0161, 0x0178, 0x2013, 0x0416, 0x4E1C, 0xD83D, 0xDE00, 0xFFFD};
    // One buffer serves all rounds, so each call must overwrite the buffer, not append to it.
    QByteArray buffer;
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // Every tenth round builds up to 299 units and the others up to 11, so the buffer shrinks
        // and grows between rounds.
        const int length = int(random() % (round % 10 == 0 ? 300 : 12));
        for (int i = 0; i < length; ++i)
            text += QChar(pool[random() % std::size(pool)]);
        TrbWordParser::FoldUnicodeInto(text, buffer);
        // The reference converts the whole text to ANSI first and then folds it.
        ASSERT_EQ(buffer, TrbWordParser::Fold(TAnsi::FromUnicode(text))) << round;
    }
}

// The same for a memo's stored UTF-8: one- and two-byte characters, those
// of three and four bytes, and malformed bytes (a lone continuation byte, a
// sequence cut off at the end, an overlong form).
TEST(WordParser, FoldUtf8IntoEqualsConvertingThenFolding) {
    std::mt19937 random(7);
    const char* const pool[] = {"a", "Z", " ", "-", "?", "\x01", "\x7F", "\xC3\xA4", "\xC3\x9F", "\xC3\xBF",
                                "\xC2\x80", "\xC2\xA0", "\xC5\xA1", "\xD0\x96", "\xE2\x82\xAC",
                                "\xE4\xB8\x9C", "\xF0\x9F\x98\x80", "\x80", "\xC3", "\xC0\xAF", "\xFF"};
    QByteArray buffer;
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        const int length = int(random() % (round % 10 == 0 ? 300 : 12));
        for (int i = 0; i < length; ++i)
            text += pool[random() % std::size(pool)];
        TrbWordParser::FoldUtf8Into(text, buffer);
        // The reference converts the UTF-8 to ANSI with FromUtf8 and then folds it.
        ASSERT_EQ(buffer, TrbWordParser::Fold(TAnsi::FromUtf8(text))) << round;
    }
}

TEST(WordParser, HighMarkerSplitsUmlautWords) {
    TrbWordParser parser;
    parser.SetWordDelims(QByteArray(" >>>"));
    // With high bytes as delimiters, "ü" cuts the name in two; the default minimum length of 1
    // keeps "M".
    EXPECT_EQ(parser.WordsOf(Ansi("Müller")), AnsiList({"M", "LLER"}));
}

TEST(WordParser, SingleWordValuesAreFoldedButNotSplit) {
    TrbWordParser parser = ProgramParser();
    QList<QByteArray> words;
    auto collect = [&words](const QByteArray& w) { words.append(w); };
    // ProcessSingleWord applies folding, the minimum length and the callback to the whole value
    // without splitting it, so "12" (2 < 3) is dropped while digits and full stops pass unchanged.
    parser.ProcessSingleWord("12", collect);           // too short
    parser.ProcessSingleWord("1234.5", collect);       // not split at the full stop
    parser.ProcessSingleWord("31.12.1999", collect);
    parser.ProcessSingleWord("true", collect);
    EXPECT_EQ(words, (QList<QByteArray>{"1234.5", "31.12.1999", "TRUE"}));
}

TEST(WordParser, AcceptHandlerSeesCutWordsAtLeastMinWordLen) {
    TrbWordParser parser = ProgramParser();
    QList<QByteArray> offered;
    // The handler sees only words that meet the minimum, so "ab" never reaches it, and it sees the
    // long word already cut to 20; returning false drops "ZWEI" from the output.
    parser.SetOnAcceptWord([&offered](const QByteArray& w) {
        offered.append(w);
        return w != "ZWEI";
    });
    EXPECT_EQ(parser.WordsOf("ab eins zwei drei abcdefghijklmnopqrstuvwxyz"),
              (QList<QByteArray>{"EINS", "DREI", "ABCDEFGHIJKLMNOPQRST"}));
    EXPECT_EQ(offered, (QList<QByteArray>{"EINS", "ZWEI", "DREI", "ABCDEFGHIJKLMNOPQRST"}));
}

TEST(WordParser, StopRequestEndsWordProcessing) {
    TrbWordParser parser = ProgramParser();
    QList<QByteArray> words;
    // The stop is set while "ZWEI" is being accepted; that word is still delivered because the
    // handler returns true, and no later word is processed.
    parser.SetOnAcceptWord([&parser](const QByteArray& w) {
        if (w == "ZWEI")
            parser.SetStopRequested(true);
        return true;
    });
    parser.ProcessText("eins zwei drei vier", [&words](const QByteArray& w) { words.append(w); });
    EXPECT_EQ(words, (QList<QByteArray>{"EINS", "ZWEI"}));
}

TEST(WordParser, SettersIgnoreValuesOutOfRange) {
    TrbWordParser parser;
    // The defaults are a minimum of 1 and a field size of 20; values out of range leave the
    // previous value in place, and 5 and 40 are accepted while 4 and 41 are not.
    EXPECT_EQ(parser.MinWordLen(), 1);
    EXPECT_EQ(parser.WordFieldSize(), 20);
    parser.SetMinWordLen(0);
    parser.SetMinWordLen(-3);
    EXPECT_EQ(parser.MinWordLen(), 1);
    parser.SetMinWordLen(4);
    EXPECT_EQ(parser.MinWordLen(), 4);

    for (int bad : {4, 41, 0, -1})
        parser.SetWordFieldSize(bad);
    EXPECT_EQ(parser.WordFieldSize(), 20);
    parser.SetWordFieldSize(5);
    EXPECT_EQ(parser.WordFieldSize(), 5);
    // A field size of 5 cuts "Abenteuer" to "ABENT".
    EXPECT_EQ(parser.WordsOf("Abenteuer"), QList<QByteArray>{"ABENT"});
    parser.SetWordFieldSize(40);
    EXPECT_EQ(parser.WordsOf(QByteArray(45, 'q')), QList<QByteArray>{QByteArray(40, 'Q')});
}

// A list of 501 entries throws EQuelvan with code 30501 and leaves the old list in place; 500
// entries are accepted.
TEST(WordParser, OmitListAboveFiveHundredIsRefusedUnchanged) {
    TrbWordParser parser;
    parser.SetOmitList({"DER", "DIE", "DAS"});
    QList<QByteArray> many;
    for (int i = 0; i < 501; ++i)
        many.append(QByteArray::number(i));
    try {
        parser.SetOmitList(many);
        FAIL() << "no error";
    } catch (const EQuelvan& e) {
        EXPECT_EQ(e.Code(), 30501);
    }
    EXPECT_EQ(parser.OmitList(), (QList<QByteArray>{"DER", "DIE", "DAS"}));
    many.removeLast();
    parser.SetOmitList(many);
    EXPECT_EQ(parser.OmitList().size(), 500);
}

TEST(WordParser, ParseHandlerReplacesTheSplitter) {
    TrbWordParser parser;
    QList<QByteArray> seenText;
    // Words of two characters each, whatever the delimiters say.
    parser.SetOnParseWord([&seenText](QByteArrayView& rest) {
        seenText.append(rest.toByteArray());
        const QByteArray word = rest.first(qMin<qsizetype>(2, rest.size())).toByteArray();
        rest = rest.sliced(word.size());
        return word;
    });
    EXPECT_EQ(parser.WordsOf("ab c,d"), (QList<QByteArray>{"AB", " C", ",D"}));
    EXPECT_EQ(seenText.first(), "AB C,D"); // the handler gets folded text
}

TEST(WordParser, ParseHandlerThatDoesNotAdvanceIsAnError) {
    TrbWordParser parser;
    // The handler returns a word but never shortens rest, and WordsOf then throws EQuelvan.
    parser.SetOnParseWord([](QByteArrayView&) { return QByteArray("X"); });
    EXPECT_THROW(parser.WordsOf("abc"), EQuelvan);
}

// ---- sound-alike key --------------------------------------------------------

struct TKeyCase {
    const char* word; // UTF-8
    const char* key;
};

class SoundAlikeKeys : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(SoundAlikeKeys, KeyOfWord) {
    // Key gives five characters: the first two letters upper-cased with accents removed, then up
    // to three digit codes from the remaining letters, padded with "0"; words shorter than two
    // letters give "00000".
    EXPECT_EQ(TrbSoundAlike::Key(Ansi(GetParam().word)), QByteArray(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundAlikeKeys,
    ::testing::Values(TKeyCase{"MEYER", "ME600"}, TKeyCase{"MEIER", "ME600"}, TKeyCase{"SCHMIDT", "SC530"},
                      TKeyCase{"MÜLLER", "MU460"}, TKeyCase{"MULLER", "MU460"}, TKeyCase{"", "00000"},
                      TKeyCase{"A", "00000"}, TKeyCase{"AB", "AB000"}, TKeyCase{"éa", "EA000"},
                      TKeyCase{"ÇA", "CA000"},
                      // codes beyond the third position are dropped
                      TKeyCase{"ABCDFGLMR", "AB231"},
                      // a vowel between equal codes does not separate them
                      TKeyCase{"ATATAT", "AT300"},
                      // the first code is compared with the second character
                      TKeyCase{"X2C", "X2000"},
                      // accented consonants with a code
                      TKeyCase{"ABÇÑ", "AB250"},
                      // lower case gets codes too; the first two are upper-cased
                      TKeyCase{"meyer", "ME600"}));

TEST(SoundAlike, CodeTable) {
    // The six groups give codes 1 to 6 in order, to upper and lower case alike.
    const QByteArray groups[6] = {"BFPV", "CGJKQSXZ", "DT", "L", "MN", "R"};
    int withCode = 0;
    for (int b = 0; b < 256; ++b) {
        const char code = TrbSoundAlike::CodeOf(static_cast<unsigned char>(b));
        if (code)
            ++withCode;
        char expected = 0;
        for (int g = 0; g < 6; ++g)
            if (groups[g].contains(static_cast<char>(b)) || groups[g].toLower().contains(static_cast<char>(b)))
                expected = static_cast<char>('1' + g);
        // In Windows-1252, 0xC7 and 0xE7 are Ç and ç, and 0xD1 and 0xF1 are Ñ and ñ; they take the
        // codes of C and N.
        if (b == 0xC7 || b == 0xE7)
            expected = '2';
        if (b == 0xD1 || b == 0xF1)
            expected = '5';
        EXPECT_EQ(code, expected) << "byte " << b;
    }
    // The 18 group letters in two cases plus the 4 accented ones give 40 bytes with a code.
    EXPECT_EQ(withCode, 2 * 18 + 4);
}

} // namespace

// Malformed UTF-8 meets several readers of it: the finder's typed text, the
// engine's name lookup, the code-page encoder and the writer. One table says
// what each makes of the same bytes, so that they cannot drift apart.
#include <gtest/gtest.h>

#include <string>

#include "jet/codepage.h"
#include "jet/read/text_decoder.h"
#include "text/name_folding.h"
#include "text/utf8.h"
#include "jet/write/jet3_writer_cells.h"
#include "marking/typed_name.h"

namespace ormis::test {
namespace {

struct Case {
    const char* what;
    std::string bytes;
    std::string typed;      // marking::nameFromTyped
    std::u32string folded;  // the engine's folded name
};

// Each byte that begins no well-formed sequence reads as one U+FFFD, wherever it is met.
const Case kCases[] = {
    {"stray 0xFF", "\xFF", "\xEF\xBF\xBD", U"\uFFFD"},
    {"stray continuation byte", "\x80", "\xEF\xBF\xBD", U"\uFFFD"},
    {"two-byte lead at the end", "\xC3", "\xEF\xBF\xBD", U"\uFFFD"},
    {"lead before an ASCII byte", "\xC3(", "\xEF\xBF\xBD(", U"\uFFFD("},
    {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", U"\uFFFD\uFFFD"},
    {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", U"\uFFFD\uFFFD\uFFFD"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
     U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"three-byte sequence cut short", "\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD", U"\uFFFD\uFFFD"},
    {"five-byte form", "\xF8\x88\x80\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
     U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"stray byte between letters",
     "a\xFE"
     "b",
     "\xD0\x90\xEF\xBF\xBD\xD0\x91", U"a\uFFFDb"},
    {"Cyrillic letter, then a cut one", "\xD0\x9A\xD0", "\xD0\x9A\xEF\xBF\xBD", U"\u043A\uFFFD"},
};

TEST(MalformedUtf8, EveryReaderSaysWhatItMakesOfIt)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(marking::nameFromTyped(c.bytes), c.typed);
        EXPECT_EQ(text::foldedName(c.bytes), c.folded);
        // Text to be stored must be exact: the encoder and the writer refuse it.
        EXPECT_FALSE(jet::encodeSingleByte(c.bytes, 1251).has_value());
        const auto written = jet::jet3::encodeText(c.bytes, 1251, "Запись 1", "");
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error().text, "Запись 1: текст не в кодировке UTF-8.");
    }
}

// How many bytes a lead byte begins, for every reader of UTF-8 (the Jet text
// decoder among them): the edges of every length, and the bytes that begin no
// well-formed sequence. C0 and C1 could only begin overlong forms, F5 to F7
// only values past U+10FFFF.
TEST(MalformedUtf8, LeadBytesAndTheLengthsTheyBegin)
{
    struct Lead {
        unsigned char byte;
        std::size_t length;
    };
    const Lead cases[] = {
        {0x00, 1}, {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 0}, {0xC1, 0}, {0xC2, 2}, {0xDF, 2},
        {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF4, 4}, {0xF5, 0}, {0xF7, 0}, {0xF8, 0}, {0xFF, 0},
    };
    const auto cp1251 = jet::TextDecoder::builtIn(1251);
    for (const Lead& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(text::utf8LengthOf(c.byte), c.length);
        // A byte that begins nothing is no character, whatever follows it, and no record's text.
        if (c.length == 0) {
            const std::string bytes = std::string(1, static_cast<char>(c.byte)) + "\x80\x80\x80";
            EXPECT_FALSE(text::codePointAt(bytes, 0));
            EXPECT_FALSE(cp1251.onlyBytesOf(bytes));
        }
    }
}

TEST(MalformedUtf8, CodePointsThatAreNoCharactersAreWrittenAsReplacements)
{
    struct Written {
        char32_t codePoint;
        std::string bytes;
    };
    const Written cases[] = {{0xD800, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"}};
    for (const Written& w : cases) {
        std::string out;
        text::appendUtf8(out, w.codePoint);
        EXPECT_EQ(out, w.bytes) << std::hex << static_cast<unsigned>(w.codePoint);
        EXPECT_EQ(text::encodeUtf8(std::u32string(1, w.codePoint)), w.bytes);
    }
}

}  // namespace
}  // namespace ormis::test

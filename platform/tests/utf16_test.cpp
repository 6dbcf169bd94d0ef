/*
 * Checks the conversion from UTF-8 to UTF-16 and the way back from a count of units to a count of
 * bytes. The tables take the edges of each encoded length, then malformed input, then counts that
 * end inside a surrogate pair.
 */
#include "platform/utf16.hpp"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using platform::utf16::from_utf8;
using platform::utf16::utf8_length;

std::u16string units(std::initializer_list<char16_t> list) { return list; }

TEST(Utf16FromUtf8, WellFormed) {
  const struct {
    // A literal converts to a view only up to its first NUL, so the case with one inside passes
    // its length, 3.
    std::string_view bytes;
    std::u16string want;
  } cases[] = {
      {"", u""},
      {"8\n", u"8\n"},
      {"\r\n\t", u"\r\n\t"},
      {std::string_view{"a\0b", 3}, units({'a', 0, 'b'})},
      {"Казнить нельзя помиловать\n", u"Казнить нельзя помиловать\n"},
      {"\xC2\x80", units({0x0080})},
      {"\xDF\xBF", units({0x07FF})},
      {"\xE0\xA0\x80", units({0x0800})},
      {"\xEF\xBF\xBF", units({0xFFFF})},
      {"\xEE\x80\x80", units({0xE000})},
      // Above U+FFFF: a high and a low surrogate.
      {"\xF0\x90\x80\x80", units({0xD800, 0xDC00})},    // U+10000
      {"\xF0\x9F\x98\x80", units({0xD83D, 0xDE00})},    // U+1F600
      {"\xF4\x8F\xBF\xBF", units({0xDBFF, 0xDFFF})},    // U+10FFFF
      {"x\xF0\x9F\x98\x80y", units({'x', 0xD83D, 0xDE00, 'y'})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(from_utf8<char16_t>(c.bytes), c.want) << c.bytes;
  }
}

// A broken sequence is not replaced as a whole: E2 82 gives two replacement characters, one for
// each byte. In the last case only the stray 80 is replaced, and the letters on both sides
// survive.
TEST(Utf16FromUtf8, EachMalformedByteIsOneReplacementCharacter) {
  constexpr char16_t bad = 0xFFFD;
  const struct {
    std::string_view bytes;
    std::u16string want;
  } cases[] = {
      {"\x80", units({bad})},                                 // lone continuation byte
      {"\xFF\xFE", units({bad, bad})},                        // never in UTF-8
      {"\xD0", units({bad})},                                 // cut off at the end
      {"\xD0" "A", units({bad, 'A'})},                        // cut off before a letter
      {"\xE2\x82", units({bad, bad})},                        // three-byte form, one short
      {"\xC0\xAF", units({bad, bad})},                        // overlong '/'
      {"\xE0\x9F\xBF", units({bad, bad, bad})},               // overlong U+07FF
      {"\xED\xA0\x80", units({bad, bad, bad})},               // encoded surrogate
      {"\xF4\x90\x80\x80", units({bad, bad, bad, bad})},      // above U+10FFFF
      {"\xD0\x91\x80\xD1\x8B", units({u'Б', bad, u'ы'})},     // good text resumes at once
  };
  for (const auto& c : cases) {
    EXPECT_EQ(from_utf8<char16_t>(c.bytes), c.want) << c.bytes;
  }
}

// The first and last surrogates, the first value past Unicode and the largest 32-bit value.
TEST(Utf16Append, OutOfRangeValuesAreReplaced) {
  for (const char32_t character :
       {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    std::u16string out;
    platform::utf16::append(out, character);
    EXPECT_EQ(out, units({0xFFFD})) << static_cast<unsigned long>(character);
  }
}

#ifdef _WIN32
// wchar_t has 16 bits on Windows, so the last character before the line end is a surrogate pair in
// both strings.
TEST(Utf16FromUtf8, WideCharactersOfWindows) {
  EXPECT_EQ(from_utf8<wchar_t>("Быть \xF0\x9F\x98\x80\n"), L"Быть \U0001F600\n");
}
#endif

// Three units cover "a", "Б" and only the high surrogate, so the count stays at 1 + 2 = 3 bytes.
// The fourth unit completes the pair and brings it to 7, and a count beyond the end adds nothing.
TEST(Utf16Utf8Length, CountsOnlyCharactersWrittenWhole) {
  // "aБ" then U+1F600: 1 + 2 + 4 bytes, 1 + 1 + 2 units.
  constexpr std::string_view text = "a\xD0\x91\xF0\x9F\x98\x80";
  const struct {
    std::size_t units;
    std::size_t bytes;
  } cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 7}, {5, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_length(text, c.units), c.bytes) << c.units << " units";
  }
  // The count is of bytes in the source: 1 here, not the 3 that U+FFFD takes in UTF-8.
  // write_console reports its progress through this function, so the two must agree.
  EXPECT_EQ(utf8_length("\x80\xFF", 1), 1U) << "a malformed byte is one unit";
  EXPECT_EQ(utf8_length("", 3), 0U);
}

}  // namespace

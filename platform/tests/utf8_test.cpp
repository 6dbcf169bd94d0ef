/*
 * Runs map_characters with functions that keep, replace or delete characters, and checks both what
 * each function was given and the text that came back. A negative result deletes the character,
 * and a result that is no valid code point is written as U+FFFD. The first test goes through a
 * table and repeats each text under the identity; the second uses texts of many thousand bytes.
 */
#include "platform/utf8.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::utf8::map_characters;
using namespace std::string_view_literals;

// A well-formed U+FFFD in the text looks the same to the function, so only the output shows which
// of the two was stored.
constexpr std::int32_t bad = 0xFFFD;  // what the function sees for a malformed byte

constexpr std::int32_t identity(std::int32_t character) { return character; }
constexpr std::int32_t delete_all(std::int32_t) { return -1; }
// Shows in the output how many characters the function saw in place of malformed bytes.
constexpr std::int32_t mark_malformed(std::int32_t character) { return character == bad ? '?' : character; }
// Changes ASCII letters only and hands U+FFFD back as it came, which is how the cases below mix
// changed characters with untouched malformed bytes.
constexpr std::int32_t upper(std::int32_t character) {
  return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}
// The replacement is a template argument, so that each instance is a plain function whose address
// fits Case::function; a capturing lambda would not.
template <std::int32_t replacement>
constexpr std::int32_t replace_a(std::int32_t character) { return character == 'a' ? replacement : character; }

struct Case {
  std::string_view name;
  std::string_view text;
  std::int32_t (*function)(std::int32_t);
  // The arguments in call order, one for each well-formed character or malformed byte. "Быть!" has
  // nine bytes but five entries.
  std::vector<std::int32_t> seen;
  std::string_view mapped;
};

// Some literals are split, as in "a\x80" "b", because a hex escape takes in every hex digit that
// follows: unsplit, the b would become part of the escape. The result U+0000 needs the sv suffix,
// without which the view would end before the NUL and be empty.
const Case cases[] = {
    {"empty text", "", delete_all, {}, ""},
    {"delete all", "Быть!", delete_all, {0x0411, 0x044B, 0x0442, 0x044C, '!'}, ""},
    {"identity keeps a lone continuation byte", "a\x80" "b", identity, {'a', bad, 'b'}, "a\x80" "b"},
    {"identity keeps an encoded U+FFFD", "\xEF\xBF\xBD", identity, {bad}, "\xEF\xBF\xBD"},
    {"negative results of any size delete", "bab", replace_a<std::numeric_limits<std::int32_t>::min()>,
     {'b', 'a', 'b'}, "bb"},
    {"one byte becomes four", "bab", replace_a<0x10348>, {'b', 'a', 'b'}, "b\xF0\x90\x8D\x88" "b"},
    {"one byte becomes two", "a", replace_a<0x044C>, {'a'}, "\xD1\x8C"},
    {"result above U+10FFFF", "bab", replace_a<0x110000>, {'b', 'a', 'b'}, "b\xEF\xBF\xBD" "b"},
    {"largest result", "a", replace_a<std::numeric_limits<std::int32_t>::max()>, {'a'}, "\xEF\xBF\xBD"},
    {"surrogate results", "aa", replace_a<0xD800>, {'a', 'a'}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"result U+0000", "a", replace_a<0>, {'a'}, "\0"sv},
    {"result U+10FFFF", "a", replace_a<0x10FFFF>, {'a'}, "\xF4\x8F\xBF\xBF"},

    // Every byte that cannot begin a well-formed character is one U+FFFD of its own.
    {"three bytes cut after two", "\xE0\xA0z", mark_malformed, {bad, bad, 'z'}, "??z"},
    {"two bytes cut at the end", "z\xD0", mark_malformed, {'z', bad}, "z?"},
    {"four bytes cut after three", "\xF0\x90\x8D", mark_malformed, {bad, bad, bad}, "???"},
    {"lead followed by a lead", "\xD0\xD0\x9A", mark_malformed, {bad, 0x041A}, "?\xD0\x9A"},
    {"overlong two bytes", "\xC0\xAF\xC1\xBF", mark_malformed, {bad, bad, bad, bad}, "????"},
    {"overlong three bytes", "\xE0\x9F\xBF", mark_malformed, {bad, bad, bad}, "???"},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", mark_malformed, {bad, bad, bad, bad}, "????"},
    {"surrogate encodings", "\xED\xA0\x80\xED\xBF\xBF", mark_malformed, {bad, bad, bad, bad, bad, bad}, "??????"},
    {"encoding above U+10FFFF", "\xF4\x90\x80\x80", mark_malformed, {bad, bad, bad, bad}, "????"},
    {"leads F5 to F7", "\xF5\x80\x80\x80\xF7", mark_malformed, {bad, bad, bad, bad, bad}, "?????"},
    {"bytes F8 to FF", "\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF", mark_malformed,
     {bad, bad, bad, bad, bad, bad, bad, bad}, "????????"},
    {"edges of each length", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
     identity, {0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF},
     "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},

    // A malformed byte that comes back unchanged beside a change stays the byte it was,
    // wherever the change falls.
    {"malformed byte after a change", "a\x80" "b", upper, {'a', bad, 'b'}, "A\x80" "B"},
    {"malformed bytes before a change", "\xE0\xA0z", upper, {bad, bad, 'z'}, "\xE0\xA0Z"},
    {"malformed bytes among deletions", "\xFF,\xC0.", delete_all, {bad, ',', bad, '.'}, ""},
};

TEST(MapCharacters, Cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int32_t> seen;
    // The wrapper notes the argument before passing it on, so characters that the function deletes
    // are recorded too.
    const std::string mapped = map_characters(c.text, [&](std::int32_t character) {
      seen.push_back(character);
      return c.function(character);
    });
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(mapped, c.mapped);

    // Under the identity the function sees the same characters, and the text comes back
    // as stored.
    std::vector<std::int32_t> seen_by_identity;
    // What the function returns must not affect how the text is decoded, so the identity has to
    // see the same list. The stored bytes must return even where c.function replaced or deleted
    // them.
    EXPECT_EQ(map_characters(c.text, [&](std::int32_t character) {
                seen_by_identity.push_back(character);
                return character;
              }),
              c.text);
    EXPECT_EQ(seen_by_identity, c.seen);
  }
}

// Texts many times longer than the block in which the mapping gathers its output.
TEST(MapCharacters, LongTexts) {
  constexpr int repeats = 1000;
  // The text added in each round holds 21 characters, with the lone \xFF counted as one. They take
  // 34 bytes, since its 13 Cyrillic letters have two each.
  constexpr std::size_t characters = 21 * repeats;
  std::string text, without_commas, four_bytes_each;
  for (int i = 0; i < repeats; ++i) {
    text += "Быть, \xFF или не быть. ";
    without_commas += "Быть \xFF или не быть. ";
  }
  // One four-byte character for each character of the text: 84,000 bytes out of 34,000, so the
  // output far outgrows its input.
  for (std::size_t i = 0; i < characters; ++i) four_bytes_each += "\xF0\x90\x8D\x88";
  std::string last_changed = text;
  // The last byte is a blank, a whole character by itself, so overwriting it leaves the text well
  // formed there.
  last_changed.back() = '!';

  EXPECT_EQ(map_characters(text, identity), text);
  EXPECT_EQ(map_characters(text, delete_all), "");
  // Each \xFF comes after a deleted comma and must still be written as that byte, not as an
  // encoded U+FFFD.
  EXPECT_EQ(map_characters(text, [](std::int32_t character) { return character == ',' ? -1 : character; }),
            without_commas);
  // Here the function returns something other than U+FFFD for the malformed bytes as well, so they
  // are replaced like the rest.
  EXPECT_EQ(map_characters(text, [](std::int32_t) { return std::int32_t{0x10348}; }), four_bytes_each);
  std::size_t calls = 0;
  // The first 20,999 results are unchanged and only the last one differs, so a change at the very
  // end must not disturb what came before it.
  EXPECT_EQ(map_characters(text,
                           [&](std::int32_t character) {
                             return ++calls == characters ? std::int32_t{'!'} : character;
                           }),
            last_changed);
  // One call for each character: a second pass over the text would show here as a higher count.
  EXPECT_EQ(calls, characters);
}

}  // namespace

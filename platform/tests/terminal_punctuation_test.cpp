/*
 * Asks is_terminal_punctuation about each code point from 0 to U+10FFFF, joins the members into
 * runs, and compares their counts, their ends and the runs themselves with the generated ranges. A
 * second test asks about named examples inside and outside the set, with values past the end of
 * Unicode among them.
 */
#include "platform/terminal_punctuation.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::is_terminal_punctuation;

// The table is data of the program's image, usable where a constant is needed.
static_assert(is_terminal_punctuation(U'.') && !is_terminal_punctuation(U' '));

// Both ends are inclusive, so a single code point has first equal to last. The defaulted
// comparison is what lets EXPECT_EQ compare whole vectors of runs.
struct run {
  char32_t first;
  char32_t last;
  friend bool operator==(const run&, const run&) = default;
};

struct tally {
  std::size_t code_points = 0;
  std::size_t runs = 0;
};

TEST(TerminalPunctuation, EveryCodePoint) {
  std::vector<run> runs;
  std::vector<char32_t> below_0100;
  tally below_10000, from_10000;
  // char32_t is unsigned and has at least 32 bits, so c can step to 0x110000 and end the loop.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!is_terminal_punctuation(c)) continue;
    // Both counters below go through this reference, so a run is counted on the side where it
    // starts.
    tally& plane = c < 0x10000 ? below_10000 : from_10000;
    ++plane.code_points;
    // A run grows only when c directly follows its last member. U+003A and U+003B make one run,
    // while U+002C and U+002E make two, because U+002D between them is no member.
    if (runs.empty() || runs.back().last + 1 != c) {
      runs.push_back({c, c});
      ++plane.runs;
    } else {
      runs.back().last = c;
    }
    if (c < 0x100) below_0100.push_back(c);
  }

  EXPECT_EQ(below_10000.code_points, 150U);
  EXPECT_EQ(below_10000.runs, 63U);
  EXPECT_EQ(from_10000.code_points, 88U);
  EXPECT_EQ(from_10000.runs, 27U);
  // front() and back() are undefined on an empty vector, so the test has to stop here if nothing
  // was found.
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.front().first, U'\u0021');
  EXPECT_EQ(runs.back().last, U'\U0001DA8A');
  EXPECT_EQ(below_0100, (std::vector<char32_t>{U'!', U',', U'.', U':', U';', U'?'}));

  // The bitmap and the search answer exactly what the generated table holds.
  std::vector<run> table;
  // The runs found above are as long as they can be and in ascending order. The comparison
  // therefore also requires the table to be sorted, with no two ranges touching or overlapping.
  for (const auto& range : platform::detail::terminal_punctuation_ranges) table.push_back({range.first, range.last});
  EXPECT_EQ(runs, table);
}

TEST(TerminalPunctuation, Members) {
  struct Case {
    std::string_view name;
    char32_t first;
    char32_t last;
    bool member;
  };
  const Case cases[] = {
      {"exclamation mark", 0x0021, 0x0021, true},
      {"comma", 0x002C, 0x002C, true},
      {"full stop", 0x002E, 0x002E, true},
      {"colon, semicolon", 0x003A, 0x003B, true},
      {"question mark", 0x003F, 0x003F, true},
      {"Greek question mark", 0x037E, 0x037E, true},
      {"Armenian full stop", 0x0589, 0x0589, true},
      {"Arabic comma", 0x060C, 0x060C, true},
      {"Arabic full stop", 0x06D4, 0x06D4, true},
      {"Devanagari danda, double danda", 0x0964, 0x0965, true},
      {"double exclamation mark, interrobang", 0x203C, 0x203D, true},
      {"ideographic comma, full stop", 0x3001, 0x3002, true},
      {"fullwidth comma", 0xFF0C, 0xFF0C, true},
      {"halfwidth ideographic full stop", 0xFF61, 0xFF61, true},
      {"new in 8.0.0: Ahom", 0x1173C, 0x1173E, true},
      {"new in 8.0.0: Sutton SignWriting", 0x1DA87, 0x1DA8A, true},
      {"Canadian syllabics chi sign, dropped later", 0x166D, 0x166D, true},

      {"NUL, line feed", 0x0000, 0x000A, false},
      {"space", 0x0020, 0x0020, false},
      {"quotation mark", 0x0022, 0x0022, false},
      {"apostrophe, parentheses", 0x0027, 0x0029, false},
      {"hyphen-minus", 0x002D, 0x002D, false},
      {"digits", 0x0030, 0x0039, false},
      {"left square bracket", 0x005B, 0x005B, false},
      {"right square bracket", 0x005D, 0x005D, false},
      {"left curly bracket", 0x007B, 0x007B, false},
      {"right curly bracket", 0x007D, 0x007D, false},
      {"inverted exclamation mark", 0x00A1, 0x00A1, false},
      {"left double angle quotation mark", 0x00AB, 0x00AB, false},
      {"right double angle quotation mark", 0x00BB, 0x00BB, false},
      {"inverted question mark", 0x00BF, 0x00BF, false},
      {"Cyrillic", 0x0400, 0x04FF, false},
      {"en dash, em dash", 0x2013, 0x2014, false},
      {"horizontal ellipsis", 0x2026, 0x2026, false},
      {"replacement character", 0xFFFD, 0xFFFD, false},
      {"last code point", 0x10FFFF, 0x10FFFF, false},
      {"Arabic triple dot punctuation mark, added later", 0x061E, 0x061E, false},
      {"assigned after 8.0.0: Newa", 0x1144B, 0x1144D, false},
      {"assigned after 8.0.0: Bhaiksuki", 0x11C41, 0x11C43, false},
      {"above U+10FFFF", 0x110000, 0x110000, false},
      {"largest value", 0xFFFFFFFF, 0xFFFFFFFF, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The end is tested inside the loop, after the check: for a last value of 0xFFFFFFFF, a
    // condition of code_point <= c.last would hold for every 32-bit value, and the increment would
    // wrap to 0.
    for (char32_t code_point = c.first;; ++code_point) {
      EXPECT_EQ(is_terminal_punctuation(code_point), c.member) << std::hex << "U+" << static_cast<std::uint32_t>(code_point);
      if (code_point == c.last) break;
    }
  }
}

}  // namespace

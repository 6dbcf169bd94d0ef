/*
 * Compares whole lines from format_line with literal text, so that operand forms, the blanks
 * between operands and the closing line end are checked together.
 */
#include "platform/print.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using platform::format_line;

namespace own {
// A program's own type that prints as the integer it stands for.
struct Tally {
  std::int32_t value;
};
// Found by argument-dependent lookup, so it belongs in the same namespace as Tally.
constexpr std::int32_t format_as(Tally tally) { return tally.value; }
}  // namespace own

TEST(FormatLine, Integers) {
  EXPECT_EQ(format_line(8), "8\n");
  EXPECT_EQ(format_line(0), "0\n");
  EXPECT_EQ(format_line(-1), "-1\n");
  EXPECT_EQ(format_line(std::numeric_limits<std::int32_t>::min()), "-2147483648\n");
  EXPECT_EQ(format_line(std::numeric_limits<std::int32_t>::max()), "2147483647\n");
  EXPECT_EQ(format_line(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808\n");
  EXPECT_EQ(format_line(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615\n");
  // uint8_t is normally unsigned char, which a stream would print as a character; here the number
  // is wanted.
  EXPECT_EQ(format_line(std::uint8_t{200}), "200\n");
}

TEST(FormatLine, BooleansAndTexts) {
  EXPECT_EQ(format_line(true, false), "true false\n");
  EXPECT_EQ(format_line("Быть или не быть"), "Быть или не быть\n");
  EXPECT_EQ(format_line(std::string("a \"b\"\t\\")), "a \"b\"\t\\\n");
  EXPECT_EQ(format_line(""), "\n");
  EXPECT_EQ(format_line(std::string("\x80\xff", 2)), "\x80\xff\n");
}

TEST(FormatLine, OperandsOneBlankApart) {
  EXPECT_EQ(format_line(), "\n");
  EXPECT_EQ(format_line(own::Tally{0}, 0, 1, 0, true), "0 0 1 0 true\n");
  // The blank separates operands, not visible text: two empty ones still give one blank.
  EXPECT_EQ(format_line("", ""), " \n");
  EXPECT_EQ(format_line("a", -2, false, own::Tally{-3}), "a -2 false -3\n");
}

}  // namespace

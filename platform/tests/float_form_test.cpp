#include "platform/float_form.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/print.hpp"

namespace {

std::string form(double value) {
  std::string out;
  platform::append_float_form(out, value);
  return out;
}

constexpr double from_bits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

std::string hex_bits(double value) {
  char text[16];
  const auto end =
      std::to_chars(text, text + sizeof text, std::bit_cast<std::uint64_t>(value), 16).ptr;
  return "0x" + std::string(text, end);
}

TEST(FloatForm, Table) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    std::string_view written;
  } cases[] = {
      // The value that typeshow prints, and the examples beside the layout rules.
      {from_bits(0x40025D5CCB9DFBBC), "2.29558714939"},
      {1, "1"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {123456, "123456"},
      {1000000, "1e+06"},
      {1234567, "1.234567e+06"},
      {1e100, "1e+100"},
      // Both sides of each switch between the layouts; zeros that fill up to the units
      // place or down to the first digit.
      {9.999e-05, "9.999e-05"},
      {0.00012, "0.00012"},
      {123456.7, "123456.7"},
      {999999.5, "999999.5"},
      {999999, "999999"},
      {100000, "100000"},
      {1e+21, "1e+21"},
      {1e-07, "1e-07"},
      // Signs and zeros.
      {0.0, "0"},
      {-0.0, "-0"},
      {-1, "-1"},
      {-0.0001, "-0.0001"},
      {-1234567, "-1.234567e+06"},
      // Fractions with no short decimal form.
      {0.1, "0.1"},
      {0.3, "0.3"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.3333333333333333"},
      // The ends of the range.
      {from_bits(0x0000000000000001), "5e-324"},
      {from_bits(0x000FFFFFFFFFFFFF), "2.225073858507201e-308"},
      {from_bits(0x0010000000000000), "2.2250738585072014e-308"},
      {from_bits(0x7FEFFFFFFFFFFFFF), "1.7976931348623157e+308"},
      {from_bits(0xFFEFFFFFFFFFFFFF), "-1.7976931348623157e+308"},
      // Known hard cases of shortest conversion.
      {from_bits(0x3E60000000000000), "2.9802322387695312e-08"},
      {-2.109808898695963e+16, "-2.109808898695963e+16"},
      {from_bits(0x4830F0CF064DD592), "5.764607523034235e+39"},
      {from_bits(0x433FFFFFFFFFFFFF), "9.007199254740991e+15"},
      {from_bits(0x43E0000000000000), "9.223372036854776e+18"},
      {1e+23, "1e+23"},
      // Not finite: every NaN alike, whatever its sign and payload.
      {infinity, "+Inf"},
      {-infinity, "-Inf"},
      {from_bits(0x7FF8000000000000), "NaN"},
      {from_bits(0xFFF8000000000000), "NaN"},
      {from_bits(0x7FF0000000000001), "NaN"},
  };
  for (const auto& [value, written] : cases) {
    EXPECT_EQ(form(value), written) << hex_bits(value);
  }
}

TEST(FloatForm, IsTheFormOfADoubleInAPrintedLine) {
  EXPECT_EQ(platform::format_line(2.29558714939, -0.0, 1e-05), "2.29558714939 -0 1e-05\n");
}

// A finite form read by the layout rules alone.
struct layout {
  std::string digits;  // the significant digits, empty for zero
  int exponent = 0;    // X, the power of ten of the first digit
  bool exponent_form = false;
};

bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Reads `text` by the layout rules; nothing for a text that they do not allow.
std::optional<layout> read_layout(std::string_view text) {
  layout result;
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  const std::string_view mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  if (!all_digits(whole) || (point != std::string_view::npos && !all_digits(fraction))) {
    return std::nullopt;
  }
  if (!fraction.empty() && fraction.back() == '0') return std::nullopt;

  if (e != std::string_view::npos) {
    // d[.ddd]e±XX, with three exponent digits only from 100 on.
    const std::string_view exponent = text.substr(e + 1);
    if (whole.size() != 1 || whole == "0") return std::nullopt;
    if (exponent.size() < 3 || exponent.size() > 4 || !all_digits(exponent.substr(1))) {
      return std::nullopt;
    }
    if (exponent.size() == 4 && exponent[1] == '0') return std::nullopt;
    std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), result.exponent);
    if (exponent[0] == '-' && result.exponent != 0) {
      result.exponent = -result.exponent;
    } else if (exponent[0] != '+') {
      return std::nullopt;
    }
    result.digits = std::string(whole) + std::string(fraction);
    result.exponent_form = true;
    return result;
  }

  if (whole.size() > 1 && whole[0] == '0') return std::nullopt;
  if (whole != "0") {
    // Zeros at the end of a whole number only fill up to the units place.
    result.exponent = static_cast<int>(whole.size()) - 1;
    result.digits = std::string(whole) + std::string(fraction);
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
  } else if (!fraction.empty()) {
    const std::size_t zeros = fraction.find_first_not_of('0');
    result.exponent = -static_cast<int>(zeros) - 1;
    result.digits = fraction.substr(zeros);
  }
  return result;
}

// Read with strtod, not from_chars: the 32-bit MinGW library's from_chars rounds some
// texts to a neighbouring double (-5.62278824380069e+22, for one).
std::optional<double> read_back(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

bool reads_back_to(const std::string& text, double value) {
  const std::optional<double> read = read_back(text);
  return read && std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(value);
}

// `value` in exponent form with `digits` significant digits, correctly rounded.
std::string rounded(double value, int digits) {
  char text[40];
  const int length = std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
  return std::string(text, static_cast<std::size_t>(length));
}

testing::AssertionResult follows_the_rules(double value) {
  const std::string text = form(value);
  const auto failure = [&] {
    return testing::AssertionFailure() << hex_bits(value) << " written " << text;
  };
  if (!reads_back_to(text, value)) return failure() << ": does not read back";
  const std::optional<layout> read = read_layout(text);
  if (!read) return failure() << ": malformed";
  if (read->exponent_form != (read->exponent < -4 || read->exponent >= 6)) {
    return failure() << ": wrong layout for exponent " << read->exponent;
  }
  const int count = static_cast<int>(read->digits.size());
  if (count == 0) return testing::AssertionSuccess();  // zero, which the table covers
  if (count > 1 && reads_back_to(rounded(value, count - 1), value)) {
    return failure() << ": " << rounded(value, count - 1) << " is shorter";
  }
  // Where the correctly rounded digits of that length read back, they are the nearest.
  const std::string nearest = rounded(value, count);
  if (reads_back_to(nearest, value)) {
    const std::optional<layout> want = read_layout(nearest);
    if (!want || want->digits != read->digits || want->exponent != read->exponent) {
      return failure() << ": " << nearest << " is nearer";
    }
  }
  return testing::AssertionSuccess();
}

// Fixed seeds, so that a failure comes back on every run.
TEST(FloatForm, RandomBitPatterns) {
  std::mt19937_64 engine(0x5EED'F10A7);
  for (int i = 0; i < 1 << 20; ++i) {
    const double value = from_bits(static_cast<std::uint64_t>(engine()));
    if (!std::isfinite(value)) continue;  // the table covers these
    ASSERT_TRUE(follows_the_rules(value));
  }
}

// Random fractions and signs with the binary exponent held between -20 and 23, where the
// layout switches, at 1e-05 and at 1e+06; bit patterns drawn at large reach there rarely.
TEST(FloatForm, RandomBitPatternsAroundTheLayoutSwitches) {
  std::mt19937_64 engine(0x5EED'5171C);
  std::uniform_int_distribution<std::uint64_t> biased_exponent(1023 - 20, 1023 + 23);
  for (int i = 0; i < 1 << 18; ++i) {
    const std::uint64_t sign_and_fraction = engine() & 0x800F'FFFF'FFFF'FFFF;
    const double value = from_bits(sign_and_fraction | biased_exponent(engine) << 52);
    ASSERT_TRUE(follows_the_rules(value));
  }
}

}  // namespace

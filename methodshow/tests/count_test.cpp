#include "count.hpp"

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();

// The type is its own, not the plain integer, and holds nothing else.
static_assert(!std::is_same_v<Count, std::int32_t>);
// is_convertible asks about implicit conversion only, so this holds although
// static_cast<std::int32_t>(count) compiles.
static_assert(!std::is_convertible_v<Count, std::int32_t>);
static_assert(!std::is_convertible_v<std::int32_t, Count>);
static_assert(sizeof(Count) == sizeof(std::int32_t));
static_assert(std::is_trivially_copyable_v<Count>);

// Each operation is tried on the result of a call that returns T: Count& is a variable the
// caller holds, const Count& one that may not be changed, Count a temporary (a returned
// value), Count&& one handed on with std::move.
template <class T>
concept can_increment = requires(T (&make)()) { make().Increment(); };
template <class T>
concept can_decrement = requires(T (&make)()) { make().Decrement(); };
template <class T>
concept can_test_zero = requires(T (&make)()) { make().IsZero(); };

// Only a variable the caller holds and may change takes Increment and Decrement.
static_assert(can_increment<Count&> && can_decrement<Count&>);
static_assert(!can_increment<const Count&> && !can_decrement<const Count&>);
static_assert(!can_increment<Count> && !can_decrement<Count>);
static_assert(!can_increment<const Count> && !can_decrement<const Count>);
static_assert(!can_increment<Count&&> && !can_decrement<Count&&>);
// IsZero works on every Count.
static_assert(can_test_zero<Count&> && can_test_zero<const Count&>);
static_assert(can_test_zero<Count> && can_test_zero<const Count> && can_test_zero<Count&&>);

// The wrap is defined behaviour, so it is a constant expression.
static_assert([] {
  Count count{max};
  count.Increment();
  return static_cast<std::int32_t>(count) == min;
}());

struct Case {
  std::string_view name;
  // Kept apart from a start of 0 so that the default constructor is exercised too.
  std::optional<std::int32_t> start;  // none: made without a starting value
  std::string_view steps;             // '+' Increment, '-' Decrement, in order
  std::int32_t value;
  bool zero;
};

// The last row runs 5, 6, 7, 8, 7, 6; the max "+-" row crosses the wrap to min and comes back.
constexpr Case cases[] = {
    {"default", std::nullopt, "", 0, true},
    {"default up", std::nullopt, "+", 1, false},
    {"default up down", std::nullopt, "+-", 0, true},
    {"down from zero", 0, "-", -1, false},
    {"up from minus one", -1, "+", 0, true},
    {"one", 1, "", 1, false},
    {"minus one", -1, "", -1, false},
    {"max", max, "", max, false},
    {"min", min, "", min, false},
    {"max wraps up", max, "+", min, false},
    {"min wraps down", min, "-", max, false},
    {"max round trip up down", max, "+-", max, false},
    {"max round trip down up", max, "-+", max, false},
    {"min round trip up down", min, "+-", min, false},
    {"min round trip down up", min, "-+", min, false},
    {"many steps", 5, "+++--", 6, false},
};

TEST(Count, Operations) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Count count = c.start ? Count{*c.start} : Count{};
    // Any character but '+' decrements, so rows must use only '+' and '-'.
    for (const char step : c.steps) {
      if (step == '+') count.Increment();
      else count.Decrement();
    }
    EXPECT_EQ(static_cast<std::int32_t>(count), c.value);
    EXPECT_EQ(count.IsZero(), c.zero);
    EXPECT_EQ(static_cast<std::int32_t>(count), c.value) << "IsZero changed the Count";
  }
}

TEST(Count, CopyTakenBeforeIncrementKeepsOldValue) {
  Count count{41};
  const Count copy = count;
  count.Increment();
  EXPECT_EQ(static_cast<std::int32_t>(copy), 41);
  EXPECT_EQ(static_cast<std::int32_t>(count), 42);
}

// Calls format_as directly; append_form finds the same function by argument-dependent lookup when
// a Count is printed.
TEST(Count, PrintsAsItsPlainInteger) {
  EXPECT_EQ(format_as(Count{-17}), -17);
  EXPECT_EQ(format_as(Count{}), 0);
}

}  // namespace

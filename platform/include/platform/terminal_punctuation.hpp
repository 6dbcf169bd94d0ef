#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/terminal_punctuation_table.hpp"

namespace platform {
namespace detail {

constexpr bool runs_ascend_apart() {
  const auto& ranges = terminal_punctuation_ranges;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (ranges[i].first > ranges[i].last || ranges[i].last > 0x10FFFF) return false;
    // A gap of at least one code point, so that each range is a whole run.
    if (i > 0 && ranges[i - 1].last + 1 >= ranges[i].first) return false;
  }
  return true;
}
static_assert(runs_ascend_apart(), "the binary search needs sorted, disjoint runs");

// Every character of one or two UTF-8 bytes, Latin, Greek, Cyrillic, Armenian, Hebrew and
// Arabic among them, is answered from a bitmap of 256 bytes; the rest by binary search.
inline constexpr char32_t terminal_punctuation_bitmap_end = 0x800;

inline constexpr auto terminal_punctuation_bitmap = [] {
  std::array<std::uint64_t, terminal_punctuation_bitmap_end / 64> bits{};
  for (const code_point_range& range : terminal_punctuation_ranges) {
    for (char32_t c = range.first; c <= range.last && c < terminal_punctuation_bitmap_end; ++c) {
      bits[c / 64] |= std::uint64_t{1} << (c % 64);
    }
  }
  return bits;
}();

// The first run that reaches past the bitmap: the binary search starts there.
inline constexpr std::size_t terminal_punctuation_search_start = [] {
  std::size_t i = 0;
  while (terminal_punctuation_ranges[i].last < terminal_punctuation_bitmap_end) ++i;
  return i;
}();

}  // namespace detail

// Whether `character` has the Terminal_Punctuation property as Unicode 8.0.0 gives it:
// exactly 238 code points. Later versions add and drop members, so this table is the
// version's own, not the system's. A value above U+10FFFF is not a member.
constexpr bool is_terminal_punctuation(char32_t character) noexcept {
  using namespace detail;
  if (character < terminal_punctuation_bitmap_end) {
    return (terminal_punctuation_bitmap[character / 64] >> (character % 64) & 1) != 0;
  }
  // The first run that ends at or after `character`; it holds it or lies above it.
  std::size_t low = terminal_punctuation_search_start;
  std::size_t high = terminal_punctuation_ranges.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (terminal_punctuation_ranges[middle].last < character) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < terminal_punctuation_ranges.size() && terminal_punctuation_ranges[low].first <= character;
}

}  // namespace platform

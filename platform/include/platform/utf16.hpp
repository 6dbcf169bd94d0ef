#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/utf8.hpp"

namespace platform::utf16 {

// A UTF-16 code unit: char16_t, or wchar_t where it is 16 bits wide (Windows).
template <class Unit>
concept code_unit =
    (std::same_as<Unit, char16_t> || std::same_as<Unit, wchar_t>) && sizeof(Unit) == 2;

// How many UTF-16 units `character` takes: 2 above U+FFFF, else 1.
constexpr std::size_t length(char32_t character) noexcept { return character > 0xFFFF ? 2 : 1; }

// Appends the UTF-16 form of `character`: one unit up to U+FFFF, a surrogate pair above
// it. A value above U+10FFFF or a surrogate is written as U+FFFD.
template <code_unit Unit>
constexpr void append(std::basic_string<Unit>& out, char32_t character) {
  character = utf8::scalar_or_replacement(character);
  if (length(character) == 1) {
    out.push_back(static_cast<Unit>(character));
  } else {
    const char32_t offset = character - 0x10000;  // 20 bits, 10 in each half
    out.push_back(static_cast<Unit>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<Unit>(0xDC00 + (offset & 0x3FF)));
  }
}

// The UTF-16 form of the UTF-8 `bytes`, read as utf8::decode reads them: each byte that
// is not part of a well-formed sequence becomes one U+FFFD.
template <code_unit Unit>
constexpr std::basic_string<Unit> from_utf8(std::string_view bytes) {
  std::basic_string<Unit> out;
  out.reserve(bytes.size());  // never more units than bytes
  while (!bytes.empty()) {
    const auto [character, taken] = utf8::decode(bytes);
    append(out, character);
    bytes.remove_prefix(taken);
  }
  return out;
}

// How many leading bytes of the UTF-8 `bytes` make the characters whose UTF-16 form fits
// whole in its first `units` units: a character cut off by the count is not counted.
constexpr std::size_t utf8_length(std::string_view bytes, std::size_t units) noexcept {
  std::size_t taken = 0;
  while (taken < bytes.size()) {
    const auto [character, size] = utf8::decode(bytes.substr(taken));
    if (length(character) > units) break;
    units -= length(character);
    taken += size;
  }
  return taken;
}

}  // namespace platform::utf16

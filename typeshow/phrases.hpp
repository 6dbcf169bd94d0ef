#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/print.hpp"
#include "platform/utf8.hpp"

// A function that maps one character, a code point, to another: the result takes the
// argument's place, or, when negative, asks that the argument be deleted.
using RuneForRuneFunc = std::int32_t (*)(std::int32_t character);

// Prints each of `phrases`, in order and one per line, with each of its characters mapped
// through `function`. A text is mapped only once the line before it is out.
inline void processPhrases(std::span<const std::string_view> phrases, RuneForRuneFunc function) {
  for (const std::string_view phrase : phrases) {
    platform::print(platform::utf8::map_characters(phrase, function));
  }
}

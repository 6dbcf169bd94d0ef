#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

inline constexpr char32_t replacement_character = U'\uFFFD';

// One character read from the front of a text, and how many bytes it took.
struct decoded {
  char32_t character;
  std::size_t length;  // 1 to 4
};

// Reads the character at the front of `bytes`, which must not be empty. A well-formed
// sequence (RFC 3629: shortest form, no surrogate, nothing above U+10FFFF) gives its
// character; any other byte gives U+FFFD and takes that one byte only, so that decoding
// resumes at the next byte.
constexpr decoded decode(std::string_view bytes) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
    return i < bytes.size() && byte(i) >= low && byte(i) <= high;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return {lead, 1};

  // The range the second byte must fall in forbids overlong forms, surrogates and values
  // above U+10FFFF; every later byte is a plain continuation byte.
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {replacement_character, 1};
  }
  if (!continuation(1, low, high)) return {replacement_character, 1};
  for (std::size_t i = 2; i < length; ++i) {
    if (!continuation(i)) return {replacement_character, 1};
  }
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  return {value, length};
}

// Appends the UTF-8 form of `character`, one to four bytes; a value above U+10FFFF or a
// surrogate is written as U+FFFD.
constexpr void append(std::string& out, char32_t character) {
  if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
    character = replacement_character;
  }
  const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (character < 0x80) {
    put(character);
  } else if (character < 0x800) {
    put(0xC0 | (character >> 6));
    put(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    put(0xE0 | (character >> 12));
    put(0x80 | ((character >> 6) & 0x3F));
    put(0x80 | (character & 0x3F));
  } else {
    put(0xF0 | (character >> 18));
    put(0x80 | ((character >> 12) & 0x3F));
    put(0x80 | ((character >> 6) & 0x3F));
    put(0x80 | (character & 0x3F));
  }
}

}  // namespace platform::utf8

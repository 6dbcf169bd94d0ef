#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::utf8 {

inline constexpr char32_t replacement_character = U'\uFFFD';

// `character` when it is a Unicode scalar value, else U+FFFD: what an encoder writes in
// place of a value above U+10FFFF or a surrogate.
constexpr char32_t scalar_or_replacement(char32_t character) noexcept {
  const bool scalar = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
  return scalar ? character : replacement_character;
}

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
  const auto byte = [&](std::size_t i) -> char32_t { return static_cast<unsigned char>(bytes[i]); };
  const auto continues = [&](std::size_t i) { return i < bytes.size() && (byte(i) & 0xC0) == 0x80; };
  constexpr decoded malformed{replacement_character, 1};

  const char32_t lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  // Below 0xC2: a continuation byte, or the lead of an overlong two-byte form.
  if (lead < 0xC2) return malformed;
  if (lead < 0xE0) {
    if (!continues(1)) return malformed;
    return {(lead & 0x1F) << 6 | (byte(1) & 0x3F), 2};
  }
  // For longer forms the value itself tells an overlong form, a surrogate or a value above
  // U+10FFFF, which is the same as bounding the second byte.
  if (lead < 0xF0) {
    if (!continues(1) || !continues(2)) return malformed;
    const char32_t value = (lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    if (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF)) return malformed;
    return {value, 3};
  }
  if (lead < 0xF5) {
    if (!continues(1) || !continues(2) || !continues(3)) return malformed;
    const char32_t value = (lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 |
                           (byte(3) & 0x3F);
    if (value < 0x10000 || value > 0x10FFFF) return malformed;
    return {value, 4};
  }
  return malformed;
}

namespace detail {

// Writes the UTF-8 form of `character` at `out`, which has room for 4 bytes, and returns
// how many bytes it took; a value above U+10FFFF or a surrogate is written as U+FFFD.
constexpr std::size_t encode(char32_t character, char* out) noexcept {
  character = scalar_or_replacement(character);
  const auto put = [&](std::size_t i, char32_t bits) { out[i] = static_cast<char>(bits); };
  if (character < 0x80) {
    put(0, character);
    return 1;
  }
  if (character < 0x800) {
    put(0, 0xC0 | character >> 6);
    put(1, 0x80 | (character & 0x3F));
    return 2;
  }
  if (character < 0x10000) {
    put(0, 0xE0 | character >> 12);
    put(1, 0x80 | (character >> 6 & 0x3F));
    put(2, 0x80 | (character & 0x3F));
    return 3;
  }
  put(0, 0xF0 | character >> 18);
  put(1, 0x80 | (character >> 12 & 0x3F));
  put(2, 0x80 | (character >> 6 & 0x3F));
  put(3, 0x80 | (character & 0x3F));
  return 4;
}

}  // namespace detail

// Appends the UTF-8 form of `character`, one to four bytes; a value above U+10FFFF or a
// surrogate is written as U+FFFD.
constexpr void append(std::string& out, char32_t character) {
  char bytes[4]{};
  out.append(bytes, detail::encode(character, bytes));
}

// A function that maps one character to another: it takes a code point and returns the
// code point to put in its place, or a negative value to leave the character out.
template <class Function>
concept character_mapping = std::is_invocable_r_v<std::int32_t, Function&, std::int32_t>;

// Passes each character of `text` (read as `decode` reads it, so each malformed byte is one
// U+FFFD) to `function`, once and in order, and returns the text of the results: a negative
// result leaves its character out, any other is written in its place, as U+FFFD when it is
// above U+10FFFF or a surrogate. When no result differs from its character, the result is
// `text` byte for byte. Like the standard algorithms, it takes `function` by value.
template <character_mapping Function>
std::string map_characters(std::string_view text, Function function) {
  // The result is written into `mapped` by hand: its size is the room made so far, of which
  // the first `written` bytes are in use. It stays empty until a character changes.
  std::string mapped;
  std::size_t written = 0;
  // Characters that come back unchanged are not written one by one: each stretch of them,
  // from `kept` on, is copied as stored when the next change comes, or at the end. So a
  // malformed byte returned unchanged stays that byte beside a change too, rather than
  // turning into the three bytes of U+FFFD: the text changes only where the function asked.
  std::size_t kept = 0;
  // Copies the stretch that ends at `end`, and makes room for `more` bytes after it.
  const auto copy_kept = [&](std::size_t end, std::size_t more) {
    const std::size_t needed = written + (end - kept) + more;
    if (needed > mapped.size()) mapped.resize(std::max(needed, 2 * mapped.size()));
    text.copy(mapped.data() + written, end - kept, kept);
    written += end - kept;
  };

  std::size_t at = 0;
  for (;;) {
    // The common case, a character that stays, is a loop of its own: it keeps the little
    // it needs in registers across the calls of `function`.
    decoded next{};
    std::int32_t result = 0;
    for (; at < text.size(); at += next.length) {
      next = decode(std::string_view(text.data() + at, text.size() - at));
      result = function(static_cast<std::int32_t>(next.character));
      if (result != static_cast<std::int32_t>(next.character)) break;
    }
    if (at == text.size()) break;

    // Most mappings keep a text's length or shorten it: room for the text and one result of
    // four bytes is then all the room ever made.
    if (mapped.empty()) mapped.resize(text.size() + 4);
    copy_kept(at, 4);
    if (result >= 0) written += detail::encode(static_cast<char32_t>(result), mapped.data() + written);
    at += next.length;
    kept = at;
  }
  if (mapped.empty()) return std::string(text);
  copy_kept(text.size(), 0);
  mapped.resize(written);
  return mapped;
}

}  // namespace platform::utf8

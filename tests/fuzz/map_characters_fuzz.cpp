// libFuzzer target for platform::utf8::map_characters. For any bytes it checks, against a
// decoder and encoder of its own written from the table of well-formed UTF-8 sequences:
// - the function sees exactly the characters of the text, one U+FFFD per byte that begins
//   none, and the identity gives the text back byte for byte;
// - a function that changes every character (deleting some, giving invalid values for
//   others) gives exactly the UTF-8 of its results;
// - a function that changes some characters gives their UTF-8 where they changed and the
//   stored bytes elsewhere.
// Built and run by tools/fuzz.sh.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf8.hpp"

namespace {

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "map_characters: %s\n", what);
    std::abort();
  }
}

// One character of the text and the bytes it came from.
struct piece {
  std::int32_t character;
  std::string_view bytes;
};

// The well-formed byte sequences: a range of lead bytes, the range its second byte must
// fall in, and the length; every later byte is 80..BF.
struct form {
  unsigned lead_low, lead_high, second_low, second_high;
  std::size_t length;
};
constexpr form forms[] = {
    {0x00, 0x7F, 0, 0, 1},          {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},    {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},    {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

std::vector<piece> reference_decode(std::string_view text) {
  std::vector<piece> pieces;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    std::size_t length = 0;
    for (const form& f : forms) {
      if (byte(0) < f.lead_low || byte(0) > f.lead_high) continue;
      bool whole = at + f.length <= text.size();
      for (std::size_t i = 1; whole && i < f.length; ++i) {
        const unsigned low = i == 1 ? f.second_low : 0x80, high = i == 1 ? f.second_high : 0xBF;
        whole = byte(i) >= low && byte(i) <= high;
      }
      if (whole) length = f.length;
    }
    if (length == 0) {
      pieces.push_back({0xFFFD, text.substr(at, 1)});
      ++at;
      continue;
    }
    std::int32_t value = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) value = value << 6 | (byte(i) & 0x3F);
    pieces.push_back({value, text.substr(at, length)});
    at += length;
  }
  return pieces;
}

void reference_encode(std::string& out, std::int32_t value) {
  if (value < 0) return;
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) value = 0xFFFD;
  const auto put = [&](std::int32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (value < 0x80) {
    put(value);
  } else if (value < 0x800) {
    put(0xC0 | value >> 6), put(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    put(0xE0 | value >> 12), put(0x80 | (value >> 6 & 0x3F)), put(0x80 | (value & 0x3F));
  } else {
    put(0xF0 | value >> 18), put(0x80 | (value >> 12 & 0x3F)), put(0x80 | (value >> 6 & 0x3F)),
        put(0x80 | (value & 0x3F));
  }
}

// Each result differs from its character; the kind is picked by the character's position.
std::int32_t change(std::int32_t character, std::size_t position) {
  switch (position % 5) {
    case 0: return -1 - character;              // deleted
    case 1: return character ^ 1;               // same length or nearly
    case 2: return character + 0x10000;         // four bytes, or U+FFFD above U+10FFFF
    case 3: return 0xD800 | (character & 0x7FF);  // a surrogate: U+FFFD
    default: return 0x110000 + character;       // above U+10FFFF: U+FFFD
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<piece> pieces = reference_decode(text);

  std::vector<std::int32_t> seen;
  const std::string same = platform::utf8::map_characters(text, [&](std::int32_t character) {
    seen.push_back(character);
    return character;
  });
  require(same == text, "the identity changed the text");
  require(seen.size() == pieces.size(), "one call per character");
  for (std::size_t i = 0; i < seen.size(); ++i) require(seen[i] == pieces[i].character, "the characters seen");

  std::size_t position = 0;
  const std::string changed = platform::utf8::map_characters(
      text, [&](std::int32_t character) { return change(character, position++); });
  std::string want;
  for (std::size_t i = 0; i < pieces.size(); ++i) reference_encode(want, change(pieces[i].character, i));
  require(changed == want, "every character changed: the UTF-8 of the results");
  for (const piece& p : reference_decode(changed)) {
    const bool malformed = p.bytes.size() == 1 && static_cast<unsigned char>(p.bytes[0]) >= 0x80;
    require(!malformed, "every character changed: valid UTF-8");
  }

  // Only characters at even positions change; the others keep their stored bytes.
  position = 0;
  const std::string some = platform::utf8::map_characters(text, [&](std::int32_t character) {
    const std::size_t at = position++;
    return at % 2 == 0 ? change(character, at / 2) : character;
  });
  want.clear();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i % 2 == 0) reference_encode(want, change(pieces[i].character, i / 2));
    else want.append(pieces[i].bytes);
  }
  require(some == want, "some characters changed");
  return 0;
}

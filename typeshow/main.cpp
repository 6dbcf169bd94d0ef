// typeshow: puts fixed values through four named types and prints what comes out.

#include <array>
#include <cstdint>
#include <string_view>

#include "phrases.hpp"
#include "platform/print.hpp"
#include "platform/terminal_punctuation.hpp"

namespace {

// A counter number. It has no operations of its own: it changes by plain arithmetic and
// prints as its integer value.
using Count = std::int32_t;

}  // namespace

int main() {
  // Counter step: line 1.
  {
    Count count = 7;
    count += 1;
    platform::print(count);
  }

  // String map demonstration: line 2.

  // Float channel demonstration: line 3.

  // Phrase demonstration: lines 4 and 5.
  {
    // Deletes every character with the Terminal_Punctuation property of Unicode 8.0.0. It
    // captures nothing, so it passes as a plain RuneForRuneFunc.
    const auto dropTerminalPunctuation = [](std::int32_t character) -> std::int32_t {
      return platform::is_terminal_punctuation(static_cast<char32_t>(character)) ? -1 : character;
    };
    const std::array<std::string_view, 2> phrases{"Казнить, нельзя, помиловать.", "Быть или не быть."};
    processPhrases(phrases, dropTerminalPunctuation);
  }
}

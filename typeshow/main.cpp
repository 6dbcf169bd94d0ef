// typeshow: puts fixed values through four named types and prints what comes out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "phrases.hpp"
#include "platform/channel.hpp"
#include "platform/print.hpp"
#include "platform/terminal_punctuation.hpp"

namespace {

// A counter number. It has no operations of its own: it changes by plain arithmetic and
// prints as its integer value.
using Count = std::int32_t;

// A hash map from text to text. It prints in the default form of a map.
using StringMap = std::unordered_map<std::string, std::string>;

// A first-in-first-out channel of 64-bit floats.
using FloatChan = platform::channel<double>;

}  // namespace

int main() {
  // Counter step: line 1.
  {
    Count count = 7;
    count += 1;
    platform::print(count);
  }

  // String map demonstration: line 2. The map and the channel below live on, unused, until
  // main returns.
  StringMap sm;
  sm["key1"] = "Значение1";
  sm["key2"] = "Значение2";
  platform::print(sm);

  // Float channel demonstration: line 3. Room for one value, so that the send completes with
  // no receiver waiting: this thread is the only receiver.
  FloatChan fc(1);
  fc.send(2.29558714939);
  platform::print(fc.receive());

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

// The character-wise mapping with typeshow's Terminal_Punctuation filter over 1 MiB of
// mixed Cyrillic and ASCII text, beside the same loop written on ICU's UTF-8 macros and its
// own property lookup. Both call their filter once per character through a RuneForRuneFunc
// that the compiler cannot see through, as processPhrases does.
//
// Run: build/release/bench/map_characters_bench

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "phrases.hpp"
#include "platform/terminal_punctuation.hpp"
#include "platform/utf8.hpp"

namespace {

std::string mixed_text() {
  constexpr std::size_t size = std::size_t{1} << 20;
  constexpr std::string_view paragraph =
      "Казнить, нельзя, помиловать. Быть или не быть. To be, or not to be: that is the "
      "question! Съешь же ещё этих мягких французских булок, да выпей чаю; 42 раза? "
      "The quick brown fox jumps over the lazy dog.\n";
  std::string text;
  while (text.size() + paragraph.size() <= size) text += paragraph;
  text.resize(size, 'x');
  return text;
}

// The program's filter.
std::int32_t drop_terminal_punctuation(std::int32_t character) {
  return platform::is_terminal_punctuation(static_cast<char32_t>(character)) ? -1 : character;
}

std::int32_t drop_terminal_punctuation_icu(std::int32_t character) {
  return u_hasBinaryProperty(character, UCHAR_TERMINAL_PUNCTUATION) ? -1 : character;
}

// A plain per-character loop on ICU: U8_NEXT to decode, U8_APPEND to encode. The macros
// convert between signed and unsigned code points inside.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"
std::string map_characters_icu(std::string_view text, RuneForRuneFunc function) {
  std::string mapped;
  mapped.reserve(text.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t at = 0;
  while (at < length) {
    UChar32 character = 0;
    U8_NEXT(bytes, at, length, character);
    const std::int32_t result = function(character < 0 ? 0xFFFD : character);
    if (result < 0) continue;
    std::uint8_t encoded[U8_MAX_LENGTH];
    std::int32_t used = 0;
    [[maybe_unused]] UBool error = false;  // only for a result above U+10FFFF
    U8_APPEND(encoded, used, U8_MAX_LENGTH, result, error);
    mapped.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(used));
  }
  return mapped;
}
#pragma GCC diagnostic pop

template <class Map>
void run(benchmark::State& state, Map map, RuneForRuneFunc function) {
  const std::string text = mixed_text();
  for (auto _ : state) {
    // The function is a value the compiler must take as unknown, as processPhrases's is.
    benchmark::DoNotOptimize(function);
    std::string mapped = map(text, function);
    benchmark::DoNotOptimize(mapped);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void map_characters(benchmark::State& state) {
  const auto map = [](std::string_view text, RuneForRuneFunc function) {
    return platform::utf8::map_characters(text, function);
  };
  run(state, map, drop_terminal_punctuation);
}
void icu_loop(benchmark::State& state) { run(state, map_characters_icu, drop_terminal_punctuation_icu); }

BENCHMARK(map_characters)->Unit(benchmark::kMicrosecond);
BENCHMARK(icu_loop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Both loops must give the same text, or the comparison means nothing.
  const std::string text = mixed_text();
  if (platform::utf8::map_characters(text, drop_terminal_punctuation) !=
      map_characters_icu(text, drop_terminal_punctuation_icu)) {
    std::fputs("the two loops disagree\n", stderr);
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

/*
 * Runs processPhrases with standard output sent to a temporary file, and checks both the text
 * printed and how much of it was out at each mapping call. The mapping functions are plain
 * function pointers, so they log through `noted` into the shared `calls`, along with the file's
 * size at that moment. `run` ties these together: it clears the log, captures the output and
 * returns both. The expected sizes hold only if a line has reached descriptor 1 before the next
 * text is mapped.
 */
#include "phrases.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "platform/terminal_punctuation.hpp"

namespace {

// Standard output sent to a temporary file while the object lives.
class captured_stdout {
 public:
  captured_stdout() : file_(std::tmpfile()), saved_(dup(1)) {
    if (file_ == nullptr || saved_ < 0) throw std::runtime_error("cannot capture standard output");
    std::fflush(stdout);  // nothing of the test runner's own output goes into the file
    // Replaces descriptor 1 itself, so output that bypasses stdio is captured too.
    if (dup2(fileno(file_), 1) < 0) throw std::runtime_error("cannot capture standard output");
  }
  captured_stdout(const captured_stdout&) = delete;
  captured_stdout& operator=(const captured_stdout&) = delete;
  ~captured_stdout() {
    // Must come before descriptor 1 is restored, or text still buffered would go to the real
    // output.
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
    std::fclose(file_);
  }

  // How many bytes standard output has taken so far.
  static long long size() {
    // Descriptor 1 is the temporary file here, so its size is the output so far, without what
    // stdio still buffers. The -1 of a failure equals no expected count.
    struct stat status {};
    return fstat(1, &status) == 0 ? static_cast<long long>(status.st_size) : -1;
  }

  std::string contents() const {
    std::string bytes;
    // Reads the file without flushing stdout, so text still buffered there would be missing from
    // the result.
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;) bytes.push_back(static_cast<char>(c));
    return bytes;
  }

 private:
  std::FILE* file_;
  int saved_;
};

// One call of the mapping function: what it got and gave, and how much had been printed.
struct call {
  std::int32_t character;
  std::int32_t result;
  long long printed;
  friend bool operator==(const call&, const call&) = default;
  // GoogleTest finds this by argument-dependent lookup and uses it to show calls when a comparison
  // fails.
  friend void PrintTo(const call& c, std::ostream* out) {
    *out << "{U+" << std::hex << c.character << std::dec << " -> " << c.result << " after " << c.printed << " bytes}";
  }
};

// A RuneForRuneFunc is a plain function, so what it sees is kept here.
std::vector<call> calls;

std::int32_t noted(std::int32_t character, std::int32_t result) {
  calls.push_back({character, result, captured_stdout::size()});
  return result;
}

constexpr RuneForRuneFunc identity = [](std::int32_t character) { return noted(character, character); };
constexpr RuneForRuneFunc delete_all = [](std::int32_t character) { return noted(character, -1); };
// The program's filter.
constexpr RuneForRuneFunc drop_terminal_punctuation = [](std::int32_t character) {
  return noted(character, platform::is_terminal_punctuation(static_cast<char32_t>(character)) ? -1 : character);
};

struct printed {
  std::vector<call> calls;
  std::string output;
};

printed run(std::span<const std::string_view> phrases, RuneForRuneFunc function) {
  calls.clear();
  captured_stdout out;
  processPhrases(phrases, function);
  // The result is built before `out` is destroyed, while the file is still open.
  return {calls, out.contents()};
}

TEST(ProcessPhrases, TwoPhrasesWithoutTerminalPunctuation) {
  const std::array<std::string_view, 2> phrases{"Казнить, нельзя, помиловать.", "Быть или не быть."};
  const printed got = run(phrases, drop_terminal_punctuation);

  // Each text's calls fall after the previous line and before its own.
  constexpr std::u32string_view first = U"Казнить, нельзя, помиловать.";
  constexpr std::u32string_view second = U"Быть или не быть.";
  constexpr std::string_view line_4 = "Казнить нельзя помиловать\n";
  constexpr std::string_view line_5 = "Быть или не быть\n";
  std::vector<call> want;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const auto character = static_cast<std::int32_t>(first[i]);
    // Counting from one, the commas are characters 8 and 16 and the full stop is 28. The printed
    // size is 0 because no line is out yet.
    want.push_back({character, i + 1 == 8 || i + 1 == 16 || i + 1 == 28 ? -1 : character, 0});
  }
  for (std::size_t i = 0; i < second.size(); ++i) {
    const auto character = static_cast<std::int32_t>(second[i]);
    want.push_back({character, i + 1 == 17 ? -1 : character, static_cast<long long>(line_4.size())});
  }
  ASSERT_EQ(first.size(), 28U);
  ASSERT_EQ(second.size(), 17U);
  EXPECT_EQ(got.calls, want);
  EXPECT_EQ(got.output, std::string(line_4) + std::string(line_5));
  // Cyrillic letters take two bytes: 23 letters, two spaces and a newline make 49, and 13 letters,
  // three spaces and a newline make 30.
  EXPECT_EQ(got.output.size(), 79U);

  EXPECT_EQ(phrases[0], "Казнить, нельзя, помиловать.");
  EXPECT_EQ(phrases[1], "Быть или не быть.");
}

TEST(ProcessPhrases, Cases) {
  constexpr std::int32_t bad = 0xFFFD;
  struct Case {
    std::string_view name;
    std::vector<std::string_view> phrases;
    RuneForRuneFunc function;
    std::vector<call> calls;
    std::string_view output;
  };
  // The printed sizes count newlines: in the third case the empty first text has put out one byte
  // before 'a' is mapped. In the last case the lone byte 80 is seen as U+FFFD, yet stays as stored
  // because the function returns it unchanged; 'ы' then follows four bytes. That literal is split
  // because 'b' would otherwise be read as part of the hex escape.
  const Case cases[] = {
      {"no texts", {}, identity, {}, ""},
      {"empty text", {""}, identity, {}, "\n"},
      {"empty texts around one", {"", "a", ""}, identity, {{'a', 'a', 1}}, "\na\n\n"},
      {"delete all", {"ab", "c"}, delete_all, {{'a', -1, 0}, {'b', -1, 0}, {'c', -1, 1}}, "\n\n"},
      {"identity prints texts as stored",
       {"a\x80" "b", "ы"},
       identity,
       {{'a', 'a', 0}, {bad, bad, 0}, {'b', 'b', 0}, {0x044B, 0x044B, 4}},
       "a\x80" "b\nы\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const printed got = run(c.phrases, c.function);
    EXPECT_EQ(got.calls, c.calls);
    EXPECT_EQ(got.output, c.output);
  }
}

}  // namespace

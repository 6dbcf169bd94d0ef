/*
 * Checks platform::write_all against a scripted writer in place of a real one. A test lists
 * attempt results, passes the sink through std::ref so that the object it inspects afterwards is
 * the one that was called, then compares the bytes taken, the sizes offered and the returned
 * result. The sizes offered show where each attempt resumed.
 */
#include "platform/write_all.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::write_all;
using platform::write_attempt;
using outcome = write_attempt::outcome;

// A stand-in for the system call: plays back scripted attempts and keeps what it took.
// An attempt of `wrote` takes at most its count; the script's last attempt repeats.
struct scripted_sink {
  explicit scripted_sink(std::vector<write_attempt> attempts) : script(std::move(attempts)) {}

  std::vector<write_attempt> script;
  std::string taken;
  std::vector<std::size_t> offered;
  std::size_t next = 0;

  write_attempt operator()(const char* data, std::size_t size) {
    offered.push_back(size);
    // `next` stops at the script's end, which makes the last attempt repeat. The script must hold
    // at least one attempt, since `size() - 1` wraps around on an empty one.
    write_attempt attempt = script[next < script.size() ? next++ : script.size() - 1];
    if (attempt.result == outcome::wrote) {
      // Lets a script write 100 for "all that is left": offered 7, the attempt reports 7.
      attempt.count = std::min(attempt.count, size);
      taken.append(data, attempt.count);
    }
    return attempt;
  }
};

constexpr std::string_view line = "0 0 1 0 true\n";

TEST(WriteAll, WholeLineInOneAttempt) {
  scripted_sink sink{{{outcome::wrote, 100}}};
  const auto result = write_all(line, std::ref(sink));
  EXPECT_EQ(sink.taken, line);
  EXPECT_EQ(result.written, line.size());
  EXPECT_FALSE(result.failed);
  EXPECT_EQ(sink.offered, (std::vector<std::size_t>{13}));
}

TEST(WriteAll, ShortWriteContinuesWhereItStopped) {
  scripted_sink sink{{{outcome::wrote, 5}, {outcome::wrote, 1}, {outcome::wrote, 100}}};
  const auto result = write_all(line, std::ref(sink));
  EXPECT_EQ(sink.taken, line);
  EXPECT_EQ(result.written, line.size());
  EXPECT_FALSE(result.failed);
  // 13 - 5 = 8, then 8 - 1 = 7.
  EXPECT_EQ(sink.offered, (std::vector<std::size_t>{13, 8, 7}));
}

TEST(WriteAll, InterruptedWriteIsRetried) {
  scripted_sink sink{{{outcome::interrupted},
                      {outcome::wrote, 4},
                      {outcome::interrupted},
                      {outcome::interrupted},
                      {outcome::wrote, 100}}};
  const auto result = write_all(line, std::ref(sink));
  EXPECT_EQ(sink.taken, line);
  EXPECT_FALSE(result.failed);
  // An interruption leaves the offer unchanged: 13 twice, then 13 - 4 = 9 three times.
  EXPECT_EQ(sink.offered, (std::vector<std::size_t>{13, 13, 9, 9, 9}));
}

TEST(WriteAll, ErrorEndsTheLine) {
  scripted_sink sink{{{outcome::wrote, 3}, {outcome::failed}, {outcome::wrote, 100}}};
  const auto result = write_all(line, std::ref(sink));
  EXPECT_EQ(sink.taken, "0 0");
  EXPECT_EQ(result.written, 3U);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(sink.offered.size(), 2U) << "no attempt after the failure";
}

TEST(WriteAll, AttemptThatTakesNothingEndsTheLine) {
  // This attempt repeats, so a loop that retried after a count of zero would never end here.
  scripted_sink sink{{{outcome::wrote, 0}}};
  const auto result = write_all(line, std::ref(sink));
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.written, 0U);
  EXPECT_EQ(sink.offered.size(), 1U);
}

TEST(WriteAll, EmptyDataMakesNoAttempt) {
  scripted_sink sink{{{outcome::failed}}};
  const auto result = write_all(std::string_view{}, std::ref(sink));
  EXPECT_FALSE(result.failed);
  EXPECT_TRUE(sink.offered.empty());
}

TEST(WriteAll, WorksOnWideUnits) {
  std::u16string taken;
  const auto result = write_all(std::u16string_view{u"Быть"}, [&](const char16_t* data, std::size_t size) {
    // Takes one unit whatever the size offered, so four letters need four calls. Counts are in
    // char16_t units: 4, not 8 bytes.
    taken.append(data, 1);
    (void)size;
    return write_attempt{outcome::wrote, 1};
  });
  EXPECT_EQ(taken, u"Быть");
  EXPECT_EQ(result.written, 4U);
}

}  // namespace

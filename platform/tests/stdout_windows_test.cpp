// write_stdout on Windows, with the process's standard output handle pointed at a file, a
// pipe, the NUL device or no usable handle at all. The console is tested end to end, since
// a test run has none.
#include "platform/stdout.hpp"

#include <string>
#include <string_view>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <gtest/gtest.h>

namespace {

using platform::write_stdout;

// Points the standard output handle elsewhere for one scope. The C runtime's own stdout,
// which GoogleTest prints to, keeps the handle it took at start.
class stdout_set_to {
 public:
  explicit stdout_set_to(HANDLE handle) : saved_(GetStdHandle(STD_OUTPUT_HANDLE)) {
    SetStdHandle(STD_OUTPUT_HANDLE, handle);
  }
  stdout_set_to(const stdout_set_to&) = delete;
  stdout_set_to& operator=(const stdout_set_to&) = delete;
  ~stdout_set_to() { SetStdHandle(STD_OUTPUT_HANDLE, saved_); }

 private:
  HANDLE saved_;
};

// Lines a program may print: plain, Cyrillic, line ends that must not be translated, and
// bytes that are not UTF-8, which a file or pipe takes unchanged.
constexpr std::string_view lines[] = {
    "0 0 1 0 true\n",
    "Казнить нельзя помиловать\n",
    "\n",
    "a\nb\r\nc\r",
    "\x80\xFF\xD0\n",
};

std::string read_all(HANDLE from) {
  std::string got;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(from, buffer, sizeof buffer, &n, nullptr) && n > 0) got.append(buffer, n);
  return got;
}

TEST(WriteStdout, FileTakesTheBytesUnchanged) {
  wchar_t directory[MAX_PATH + 1];
  wchar_t path[MAX_PATH + 1];
  ASSERT_NE(GetTempPathW(MAX_PATH + 1, directory), 0U);
  ASSERT_NE(GetTempFileNameW(directory, L"out", 0, path), 0U);
  const HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  std::string want;
  {
    stdout_set_to redirected(file);
    for (const auto line : lines) {
      const auto result = write_stdout(line);
      EXPECT_FALSE(result.failed) << line;
      EXPECT_EQ(result.written, line.size()) << line;
      want += line;
    }
  }
  ASSERT_NE(SetFilePointer(file, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(read_all(file), want);
  CloseHandle(file);
}

TEST(WriteStdout, PipeTakesTheBytesUnchanged) {
  HANDLE reader = nullptr, writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 1 << 16));
  std::string want;
  {
    stdout_set_to redirected(writer);
    for (const auto line : lines) {
      EXPECT_EQ(write_stdout(line).written, line.size()) << line;
      want += line;
    }
  }
  CloseHandle(writer);
  EXPECT_EQ(read_all(reader), want);
  CloseHandle(reader);
}

TEST(WriteStdout, NulDeviceIsNoConsole) {
  // A character device, as a console is; taken for one, the line would fail.
  const HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(nul, INVALID_HANDLE_VALUE);
  {
    stdout_set_to redirected(nul);
    constexpr std::string_view line = "Быть или не быть\n";
    const auto result = write_stdout(line);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.written, line.size());
  }
  CloseHandle(nul);
}

TEST(WriteStdout, MissingOrUnwritableHandleLosesTheLineQuietly) {
  HANDLE reader = nullptr, writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 0));
  HANDLE gone_reader = nullptr, orphaned_writer = nullptr;
  ASSERT_TRUE(CreatePipe(&gone_reader, &orphaned_writer, nullptr, 0));
  CloseHandle(gone_reader);
  HANDLE closed = nullptr, closed_writer = nullptr;
  ASSERT_TRUE(CreatePipe(&closed, &closed_writer, nullptr, 0));
  CloseHandle(closed_writer);
  CloseHandle(closed);

  const struct {
    const char* name;
    HANDLE handle;
  } cases[] = {
      {"no handle", nullptr},
      {"invalid handle", INVALID_HANDLE_VALUE},
      {"closed handle", closed},
      {"read end of a pipe", reader},
      {"pipe whose reader has gone", orphaned_writer},
  };
  for (const auto& c : cases) {
    stdout_set_to redirected(c.handle);
    SetLastError(ERROR_INVALID_DATA);
    const auto result = write_stdout("8\n");
    EXPECT_TRUE(result.failed) << c.name;
    EXPECT_EQ(result.written, 0U) << c.name;
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_DATA}) << c.name << ": error code kept";
  }
  CloseHandle(orphaned_writer);
  CloseHandle(writer);
  CloseHandle(reader);
}

}  // namespace

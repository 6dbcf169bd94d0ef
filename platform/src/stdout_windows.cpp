#include "platform/stdout.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/utf16.hpp"

namespace platform {
namespace {

// The most units one call hands over. A DWORD holds the count, and the consoles of Windows
// 7 and earlier fail a WriteConsoleW of more than about 64 KiB outright.
constexpr std::size_t file_chunk = std::size_t{1} << 30;
constexpr std::size_t console_chunk = 8192;

write_attempt wrote(DWORD count) { return {write_attempt::outcome::wrote, count}; }
constexpr write_attempt failed{write_attempt::outcome::failed};

// Bytes unchanged: no code page, no line-end translation.
write_result write_bytes(HANDLE out, std::string_view bytes) {
  return write_all(bytes, [out](const char* data, std::size_t size) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(std::min(size, file_chunk));
    return WriteFile(out, data, count, &written, nullptr) ? wrote(written) : failed;
  });
}

// The characters as UTF-16 through the console's own character output, so that they show
// whatever its code page is. The count reported is that of the bytes whose characters went
// out whole.
write_result write_console(HANDLE out, std::string_view bytes) {
  const std::wstring text = utf16::from_utf8<wchar_t>(bytes);
  const auto write_some = [out](const wchar_t* data, std::size_t size) {
    std::size_t count = std::min(size, console_chunk);
    // A surrogate pair goes in one call, never split between two.
    if (count < size && data[count - 1] >= 0xD800 && data[count - 1] <= 0xDBFF) --count;
    DWORD written = 0;
    const bool ok = WriteConsoleW(out, data, static_cast<DWORD>(count), &written, nullptr);
    return ok ? wrote(written) : failed;
  };
  const write_result units = write_all(std::wstring_view{text}, write_some);
  return {utf16::utf8_length(bytes, units.written), units.failed};
}

}  // namespace

write_result write_stdout(std::string_view bytes) noexcept {
  const DWORD saved_error = GetLastError();
  // Without a handle the line is lost, as on any failed write; a closed handle fails in
  // the write itself.
  write_result result{0, !bytes.empty()};
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out != nullptr && out != INVALID_HANDLE_VALUE) {
    // Only a console answers for its mode; a file, a pipe or a character device such as
    // NUL gets the bytes.
    DWORD mode = 0;
    try {
      result = GetConsoleMode(out, &mode) ? write_console(out, bytes) : write_bytes(out, bytes);
    } catch (...) {  // no memory for the UTF-16 text: the line is lost
    }
  }
  SetLastError(saved_error);
  return result;
}

}  // namespace platform

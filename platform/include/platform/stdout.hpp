#pragma once

#include <string_view>

#include "platform/write_all.hpp"

namespace platform {

// Writes `bytes` (UTF-8) to standard output at once, unbuffered. A short or interrupted
// write is continued; any failure, a missing or closed standard output and a pipe whose
// reader has gone included, ends the write quietly and is only reported in the result.
// It never raises a signal, throws or prints anything else.
write_result write_stdout(std::string_view bytes) noexcept;

}  // namespace platform

#pragma once

#include <string>

#include "platform/form.hpp"
#include "platform/stdout.hpp"

namespace platform {

// One Printed line: the operands in their default forms, one blank between two, then a
// single line feed and no carriage return.
template <class... Operands>
std::string format_line(const Operands&... operands) {
  std::string line;
  bool first = true;
  [[maybe_unused]] const auto append = [&](const auto& operand) {
    if (!first) line.push_back(' ');
    first = false;
    append_form(line, operand);
  };
  (append(operands), ...);
  line.push_back('\n');
  return line;
}

// Writes one Printed line to standard output. The line is formed whole first and handed to
// standard output in one write; the result says what that write did, and callers that have
// no use for it may drop it.
template <class... Operands>
write_result print(const Operands&... operands) {
  return write_stdout(format_line(operands...));
}

}  // namespace platform

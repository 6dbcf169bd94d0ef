#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// What one attempt to hand data to the system did.
struct write_attempt {
  enum class outcome { wrote, interrupted, failed };
  outcome result;
  std::size_t count = 0;  // units taken, when result is wrote
};

// What a whole write did: how many units went out, and whether it stopped on a failure.
struct write_result {
  std::size_t written = 0;
  bool failed = false;
};

// Hands all of `data` to `write_some(const Char*, std::size_t) -> write_attempt`, continuing
// after a short write from where it stopped and retrying an interrupted one, until every
// unit is out or an attempt fails. An attempt that takes nothing counts as a failure, so a
// sink that keeps refusing cannot hold the caller forever.
template <class Char, class WriteSome>
write_result write_all(std::basic_string_view<Char> data, WriteSome&& write_some) {
  write_result result;
  while (result.written < data.size()) {
    const std::size_t left = data.size() - result.written;
    const write_attempt attempt = write_some(data.data() + result.written, left);
    if (attempt.result == write_attempt::outcome::interrupted) continue;
    if (attempt.result == write_attempt::outcome::failed || attempt.count == 0 ||
        attempt.count > left) {
      result.failed = true;
      break;
    }
    result.written += attempt.count;
  }
  return result;
}

}  // namespace platform

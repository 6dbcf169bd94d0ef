// typeshow: puts fixed values through four named types and prints what comes out.

#include <cstdint>

#include "platform/print.hpp"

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
}

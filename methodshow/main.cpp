// methodshow: drives one Count through its operations and prints what it held.

#include <cstdint>

#include "count.hpp"
#include "platform/print.hpp"

int main() {
  Count count;
  const auto initial = static_cast<std::int32_t>(count);
  count.Increment();
  const auto incremented = static_cast<std::int32_t>(count);
  count.Decrement();
  const auto decremented = static_cast<std::int32_t>(count);
  platform::print(count, initial, incremented, decremented, count.IsZero());
}

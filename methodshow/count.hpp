#pragma once

#include <cstdint>

// A counter held as one 32-bit signed integer, with operations of its own. It is a type of
// its own, not the plain integer, and starts at 0.
class Count {
 public:
  constexpr Count() noexcept = default;
  constexpr explicit Count(std::int32_t value) noexcept : value_(value) {}

  // The plain integer it holds, unchanged.
  constexpr explicit operator std::int32_t() const noexcept { return value_; }

  // Adds 1 in place; 2147483647 wraps to -2147483648.
  constexpr void Increment() & noexcept { value_ = wrapped_sum(value_, 1U); }

  // Subtracts 1 in place; -2147483648 wraps to 2147483647.
  constexpr void Decrement() & noexcept { value_ = wrapped_sum(value_, ~0U); }

  // A step on a temporary would be lost with it, so only a changeable Count that the caller
  // holds takes one; a const Count is refused because neither step is const.
  void Increment() && = delete;
  void Decrement() && = delete;

  // Whether it holds 0. Only reads, so it works on a Count that may not be changed.
  [[nodiscard]] constexpr bool IsZero() const noexcept { return value_ == 0; }

 private:
  // Signed overflow is undefined, so the step is taken in unsigned arithmetic, which wraps
  // modulo 2^32, and read back as signed, which C++20 defines as the same modulo.
  static constexpr std::int32_t wrapped_sum(std::int32_t value, std::uint32_t step) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + step);
  }

  std::int32_t value_ = 0;
};

// A Count has no text form of its own: it prints as the plain integer it holds.
constexpr std::int32_t format_as(Count count) noexcept { return static_cast<std::int32_t>(count); }

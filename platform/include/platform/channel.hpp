#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// A bounded first-in-first-out channel of values of T, safe to use from any number of
// threads at once. Its capacity, the number of values that it holds sent and not yet
// received, is fixed when it is made.
//
// A send while the channel holds fewer values than its capacity stores the value behind
// the others and returns at once; into a full channel it waits until a receive makes room.
// A receive takes the oldest value, exactly as it was sent, and waits while there is none.
//
// Capacity 0 makes an unbuffered channel: a send hands its value straight to a receiver
// and returns only once a receive has taken it, so a thread that sends with no other
// thread to receive waits forever.
template <class T>
class channel {
 public:
  // Room for all `capacity` values is taken here, once.
  explicit channel(std::size_t capacity)
      : capacity_(capacity), slots_(std::max<std::size_t>(capacity, 1)) {}

  channel(const channel&) = delete;
  channel& operator=(const channel&) = delete;

  void send(T value) {
    std::unique_lock lock(mutex_);
    not_full_.wait(lock, [&] { return held_ < slots_.size(); });
    slots_[(first_ + held_) % slots_.size()].emplace(std::move(value));
    ++held_;
    const std::uint64_t ticket = ++sent_;
    not_empty_.notify_one();
    if (capacity_ == 0) taken_.wait(lock, [&] { return received_ >= ticket; });
  }

  T receive() {
    std::unique_lock lock(mutex_);
    not_empty_.wait(lock, [&] { return held_ > 0; });
    std::optional<T>& slot = slots_[first_];
    T value = std::move(*slot);
    slot.reset();
    first_ = (first_ + 1) % slots_.size();
    --held_;
    ++received_;
    not_full_.notify_one();
    if (capacity_ == 0) taken_.notify_all();
    return value;
  }

 private:
  std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable not_full_;
  std::condition_variable not_empty_;
  std::condition_variable taken_;        // an unbuffered channel's sender waits on it
  std::vector<std::optional<T>> slots_;  // a ring; one slot when unbuffered
  std::size_t first_ = 0;                // the oldest value held
  std::size_t held_ = 0;
  std::uint64_t sent_ = 0, received_ = 0;  // counts that never wrap, so tickets stay ordered
};

}  // namespace platform

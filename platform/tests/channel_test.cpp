#include "platform/channel.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::channel;

std::uint64_t bits_of(double value) { return std::bit_cast<std::uint64_t>(value); }

// Gives a thread that ought to be waiting the chance to run on wrongly. A right channel
// keeps it waiting however long this lasts, so no outcome of a test depends on timing.
void let_the_other_thread_run() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

TEST(Channel, FirstInFirstOutWithEveryBit) {
  const std::uint64_t sent[] = {
      0x40025D5CCB9DFBBC,  // 2.29558714939
      0x8000000000000000,  // -0
      0x7FF8000000000123,  // a NaN with a payload
      0xFFF0000000000000,  // -infinity
      0x0000000000000001,  // the smallest subnormal
      0x3FF0000000000000,  // 1
      0x7FEFFFFFFFFFFFFF,  // the largest finite value
  };
  // Filled by three sends, then kept full, so that the values go round the slots more
  // than once.
  channel<double> ch(3);
  std::vector<std::uint64_t> received;
  for (std::size_t i = 0; i < std::size(sent); ++i) {
    if (i >= 3) received.push_back(bits_of(ch.receive()));
    ch.send(std::bit_cast<double>(sent[i]));
  }
  while (received.size() < std::size(sent)) received.push_back(bits_of(ch.receive()));
  EXPECT_EQ(received, std::vector<std::uint64_t>(std::begin(sent), std::end(sent)));
}

TEST(Channel, OneSlotUsedFromOneThreadNeverWaits) {
  channel<double> fc(1);
  for (int i = 0; i < 3; ++i) {
    fc.send(2.29558714939);
    EXPECT_EQ(bits_of(fc.receive()), 0x40025D5CCB9DFBBCU);
  }
}

TEST(Channel, SendIntoAFullChannelWaitsForAReceive) {
  channel<int> ch(3);
  for (int i = 1; i <= 3; ++i) ch.send(i);
  std::atomic<bool> sent = false;
  std::thread sender([&] {
    ch.send(4);
    sent = true;
  });
  let_the_other_thread_run();
  EXPECT_FALSE(sent);
  EXPECT_EQ(ch.receive(), 1);
  sender.join();
  EXPECT_TRUE(sent);
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(ch.receive(), i);
}

TEST(Channel, ReceiveFromAnEmptyChannelWaitsForASend) {
  channel<int> ch(3);
  std::atomic<bool> received = false;
  int value = 0;
  std::thread receiver([&] {
    value = ch.receive();
    received = true;
  });
  let_the_other_thread_run();
  EXPECT_FALSE(received);
  ch.send(7);
  receiver.join();
  EXPECT_TRUE(received);
  EXPECT_EQ(value, 7);
}

TEST(Channel, UnbufferedSendWaitsUntilItsValueIsTaken) {
  channel<int> ch(0);
  std::atomic<bool> sent = false;
  std::thread sender([&] {
    ch.send(7);
    sent = true;
  });
  let_the_other_thread_run();
  EXPECT_FALSE(sent);
  EXPECT_EQ(ch.receive(), 7);
  sender.join();
  EXPECT_TRUE(sent);
}

TEST(Channel, CarriesMoveOnlyValues) {
  channel<std::unique_ptr<int>> ch(2);
  ch.send(std::make_unique<int>(1));
  ch.send(std::make_unique<int>(2));
  EXPECT_EQ(*ch.receive(), 1);
  EXPECT_EQ(*ch.receive(), 2);
}

// Two senders and two receivers at once: every value arrives exactly once, and each
// receiver sees each sender's values in the order they were sent.
TEST(Channel, ManySendersAndReceivers) {
  constexpr int per_sender = 5000;
  for (const std::size_t capacity : {0U, 1U, 3U}) {
    channel<int> ch(capacity);
    std::vector<std::vector<int>> taken(2);
    std::vector<std::thread> threads;
    for (int sender = 0; sender < 2; ++sender) {
      threads.emplace_back([&ch, sender] {
        for (int i = 0; i < per_sender; ++i) ch.send(sender * per_sender + i);
      });
    }
    for (auto& mine : taken) {
      threads.emplace_back([&ch, &mine] {
        for (int i = 0; i < per_sender; ++i) mine.push_back(ch.receive());
      });
    }
    for (auto& thread : threads) thread.join();

    std::vector<int> seen(2 * per_sender);
    for (const auto& mine : taken) {
      int last[2] = {-1, -1};
      for (const int value : mine) {
        ++seen[static_cast<std::size_t>(value)];
        EXPECT_LT(last[value / per_sender], value) << "capacity " << capacity;
        last[value / per_sender] = value;
      }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 2 * per_sender) << "capacity " << capacity;
  }
}

}  // namespace

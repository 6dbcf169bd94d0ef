/*
 * Compares the lines that format_line gives for maps: "map[", then key:value entries one blank
 * apart, then "]". An unordered_map may iterate in any order, so its line is looked up in a list
 * of accepted ones. A std::map iterates in key order, so one exact line is expected.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/print.hpp"

namespace {

using platform::format_line;

TEST(MapForm, TextToText) {
  const struct {
    std::unordered_map<std::string, std::string> map;
    std::vector<std::string> accepted;  // one line per order the entries may come in
  } cases[] = {
      {{}, {"map[]\n"}},
      {{{"key1", "Значение1"}}, {"map[key1:Значение1]\n"}},
      {{{"key1", "Значение1"}, {"key2", "Значение2"}},
       {"map[key1:Значение1 key2:Значение2]\n", "map[key2:Значение2 key1:Значение1]\n"}},
      {{{"два слова", "и ещё три"}}, {"map[два слова:и ещё три]\n"}},
      {{{"", ""}}, {"map[:]\n"}},
      {{{"\"a\"", "b:c\\"}}, {"map[\"a\":b:c\\]\n"}},  // no quotes or escapes added
  };
  for (const auto& [map, accepted] : cases) {
    const std::string line = format_line(map);
    EXPECT_NE(std::find(accepted.begin(), accepted.end(), line), accepted.end()) << line;
  }
}

namespace own {
// print.hpp comes before this type, so its templates find format_as only by argument-dependent
// lookup: the function has to stay in the namespace of Tally.
struct Tally {
  std::int32_t value;
};
constexpr std::int32_t format_as(Tally tally) { return tally.value; }
}  // namespace own

TEST(MapForm, EntriesInIterationOrderEachInItsOwnForm) {
  EXPECT_EQ(format_line(std::map<std::string, int>{{"c", 3}, {"a", -1}, {"b", 2}}),
            "map[a:-1 b:2 c:3]\n");
  EXPECT_EQ(format_line(std::map<int, bool>{{2, false}, {1, true}}), "map[1:true 2:false]\n");
  EXPECT_EQ(format_line(std::map<std::string, double>{{"x", 0.5}, {"y", 1e+06}}),
            "map[x:0.5 y:1e+06]\n");
  EXPECT_EQ(format_line(std::map<int, own::Tally>{{1, {-3}}}), "map[1:-3]\n");
  // "empty" sorts before "outer", whatever the order in the initialiser. An inner map brings its
  // own brackets, even with no entries.
  EXPECT_EQ(format_line(std::map<std::string, std::map<std::string, std::string>>{
                {"outer", {{"inner", "v"}}}, {"empty", {}}}),
            "map[empty:map[] outer:map[inner:v]]\n");
}

TEST(MapForm, OneOperandAmongOthers) {
  EXPECT_EQ(format_line("a", std::map<int, int>{{1, 2}}, 3), "a map[1:2] 3\n");
}

}  // namespace

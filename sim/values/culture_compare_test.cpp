#include "sim/values/culture_compare.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Raid {
namespace {

// Orders the backend runtime gives for its default culture comparison; they
// differ from an ordinal (byte) comparison in case, punctuation and accents.
TEST(CultureCompareTest, OrdersAsTheRuntime) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"a", "B", -1},       // ordinal: 'B' first
      {"Perk", "perk", 1},  // lower case first on a tie of letters
      {"perk_a", "perk-b", -1},
      {"perk_b", "perk-a", -1},        // '_' before '-', unlike their codes
      {"perk_0002", "perk_0010", -1},  // digits compare one by one
      {"perk_10", "perk_9", -1},
      {"perk_0001a", "perk_0001", 1},
      {"\xC3\xA9", "f", -1},  // e acute sorts with e
      {"item_rune", "item rune", 1},
      {"same", "same", 0},
      {"", "a", -1},
  };
  for (const Case& c : cases) {
    const int r = CultureCompare(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(-((r > 0) - (r < 0)), (CultureCompare(c.b, c.a) > 0) - (CultureCompare(c.b, c.a) < 0));
  }
}

TEST(CultureCompareTest, SafeFromSeveralThreads) {
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 2000; ++i) {
        if (CultureCompare("perk_" + std::to_string(i), "perk_" + std::to_string(i) + "a") >= 0)
          ++wrong[static_cast<std::size_t>(t)];
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace Raid

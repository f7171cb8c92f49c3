#include "sim/values/intro_sort.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Raid {
namespace {

struct Item {
  int key;
  int index;
};

int ByKey(const Item& a, const Item& b) { return a.key < b.key ? -1 : (a.key > b.key ? 1 : 0); }

std::vector<int> SortedIndices(const std::vector<int>& keys) {
  std::vector<Item> items;
  for (size_t i = 0; i < keys.size(); ++i) items.push_back({keys[i], static_cast<int>(i)});
  IntroSort(std::span<Item>(items), ByKey);
  std::vector<int> order;
  for (const Item& it : items) order.push_back(it.index);
  return order;
}

std::vector<int> ParseList(const std::string& s) {
  std::vector<int> out;
  std::istringstream in(s);
  for (std::string t; std::getline(in, t, ',');) out.push_back(std::stoi(t));
  return out;
}

TEST(IntroSortTest, TiesFallAsTheRuntimeOrdersThem) {
  // Three elements: compare-and-swap (0,1), (0,2), (1,2).
  EXPECT_EQ(SortedIndices({1, 1, 0}), (std::vector<int>{2, 1, 0}));
  // Two elements swap only when the first compares greater.
  EXPECT_EQ(SortedIndices({5, 5}), (std::vector<int>{0, 1}));
  EXPECT_EQ(SortedIndices({6, 5}), (std::vector<int>{1, 0}));
}

TEST(IntroSortTest, WorksOnAnyElementTypeAndEmptySpans) {
  std::vector<std::string> words = {"pear", "fig", "apple", "fig"};
  IntroSort(std::span<std::string>(words), [](const std::string& a, const std::string& b) { return a.compare(b); });
  EXPECT_EQ(words, (std::vector<std::string>{"apple", "fig", "fig", "pear"}));
  std::vector<int> empty;
  IntroSort(std::span<int>(empty), [](int a, int b) { return a - b; });
  EXPECT_TRUE(empty.empty());
}

// Replays the runtime's own orders (sim/values/testdata/sort_vectors.txt): all-equal
// arrays of every length to 40, random arrays full of ties, and adversarial
// arrays that drive the partitioning past its depth limit into heapsort.
TEST(IntroSortTest, MatchesTheRuntime) {
  std::ifstream in(std::string(SKARNHOLD_SOURCE_DIR) + "/sim/values/testdata/sort_vectors.txt");
  ASSERT_TRUE(in);
  std::string line;
  int cases = 0;
  while (std::getline(in, line)) {
    const size_t space = line.find(' ');
    const std::vector<int> keys = ParseList(line.substr(0, space));
    const std::vector<int> expected = ParseList(line.substr(space + 1));
    ASSERT_EQ(SortedIndices(keys), expected) << "keys " << line.substr(0, space);
    ++cases;
  }
  EXPECT_GT(cases, 400);
}

}  // namespace
}  // namespace Raid

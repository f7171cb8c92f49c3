/*
 * Pins down the order in which MergeSort asks its test as well as the sorted result. Most tests
 * pass a lambda that records or counts its calls, because callers can observe which pairs are
 * asked, in which order, and what happens on ties.
 */
#include "core/utils/merge_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<std::string, int>;

TEST(MergeSortTest, EmptyAndSingleListsAskNothing) {
  int asked = 0;
  auto before = [&](const int& a, const int& b) {
    ++asked;
    return a <= b;
  };
  std::vector<int> empty;
  GameUtils::MergeSort(empty, before);
  std::vector<int> one{7};
  GameUtils::MergeSort(one, before);
  EXPECT_EQ(one, std::vector<int>{7});
  // Ranges of length 0 or 1 return before any merge, so the test is never called.
  EXPECT_EQ(asked, 0);
}

TEST(MergeSortTest, TwoElementsTakeOneTestAskedLowerRunFirst) {
  std::vector<std::pair<std::string, std::string>> asked;
  std::vector<std::string> list{"b", "a"};
  GameUtils::MergeSort(list, [&](const std::string& a, const std::string& b) {
    asked.emplace_back(a, b);
    return a <= b;
  });
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
  // One question is enough: after "a" is taken the upper run is used up, and "b" is copied
  // unasked.
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::string>>{{"b", "a"}}));
}

TEST(MergeSortTest, TiesKeepOrderWithAnInclusiveTestAndSwapWithAStrictOne) {
  const std::vector<Entry> input{{"quest", 2}, {"first", 1}, {"chest", 2}, {"second", 1}, {"bonus", 3}};
  std::vector<Entry> inclusive = input;
  GameUtils::MergeSort(inclusive, [](const Entry& a, const Entry& b) { return a.second <= b.second; });
  EXPECT_EQ(inclusive, (std::vector<Entry>{{"first", 1}, {"second", 1}, {"quest", 2}, {"chest", 2}, {"bonus", 3}}));

  std::vector<Entry> pair{{"earlier", 1}, {"later", 1}};
  // For equal values the strict test answers false, and MergeRuns then takes the element from the
  // upper run, which puts "later" first.
  GameUtils::MergeSort(pair, [](const Entry& a, const Entry& b) { return a.second < b.second; });
  EXPECT_EQ(pair, (std::vector<Entry>{{"later", 1}, {"earlier", 1}}));
}

TEST(MergeSortTest, FiveElementsSplitTwoThenThree) {
  // The runs merged, in order, show the split: [0,1)+[1,2), [3,4)+[4,5),
  // [2,3)+[3,5), [0,2)+[2,5).
  std::vector<std::pair<int, int>> asked;
  std::vector<int> list{4, 3, 2, 1, 0};
  GameUtils::MergeSort(list, [&](const int& a, const int& b) {
    asked.emplace_back(a, b);
    return a <= b;
  });
  EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_FALSE(asked.empty());
  // The left half is finished before the right one starts, so 4 and 3 meet first. The full
  // sequence is (4,3), (1,0), (2,0), (2,1), (3,0), (3,1), (3,2).
  EXPECT_EQ(asked.front(), std::make_pair(4, 3));
  EXPECT_EQ(asked[1], std::make_pair(1, 0)) << "the upper half [2, 5) splits into [2, 3) and [3, 5)";
}

}  // namespace

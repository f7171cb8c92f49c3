/*
 * Checks the order in which IntroSort leaves equal elements, which a plain "is it sorted" test
 * would miss. Keys are sorted together with their starting positions, and the resulting positions
 * are compared with fixed cases and with a recorded file. ReachesHeapSort repeats the partitioning
 * separately, to prove that the recorded arrays reach the heapsort branch as well as the ordinary
 * one.
 */
#include "sim/values/intro_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sim/values/golden_vectors.h"

namespace Raid {
namespace {

// The index is the element's position before sorting; ByKey ignores it, so ties stay ties and the
// index reveals where each one went.
struct Item {
  int key;
  int index;
};

// Compares instead of subtracting, which could overflow for keys far apart.
int ByKey(const Item& a, const Item& b) { return a.key < b.key ? -1 : (a.key > b.key ? 1 : 0); }

std::vector<int> SortedIndices(const std::vector<int>& keys) {
  std::vector<Item> items;
  for (size_t i = 0; i < keys.size(); ++i) items.push_back({keys[i], static_cast<int>(i)});
  IntroSort(std::span<Item>(items), ByKey);
  std::vector<int> order;
  for (const Item& it : items) order.push_back(it.index);
  return order;
}

// An empty string gives an empty list.
std::vector<int> ParseList(const std::string& s) {
  std::vector<int> out;
  std::istringstream in(s);
  for (std::string t; std::getline(in, t, ',');) out.push_back(std::stoi(t));
  return out;
}

// In the first case (0,2) swaps the outer elements and the equal pairs stay put, giving 2, 1, 0; a
// stable sort would give 2, 0, 1.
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
  // Spans of fewer than two elements return before any comparison.
  IntroSort(std::span<int>(empty), [](int a, int b) { return a - b; });
  EXPECT_TRUE(empty.empty());
}

// Whether sorting these keys runs past the depth limit into heapsort: the
// sort's own partition steps, followed on a copy.
bool ReachesHeapSort(std::vector<int> keys) {
  using intro_sort_detail::Index;
  const auto compare = [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); };
  bool reached = false;
  const std::function<void(Index, Index, int)> partition = [&](Index lo, Index hi, int depthLimit) {
    // Ranges of 16 or fewer are left unsorted here: they never reach heapsort, and no other range
    // reads them.
    while (hi - lo + 1 > 16 && !reached) {
      // Tested before it is lowered, as in IntroSortRange: a limit of 10 allows ten nested
      // partitions, and an eleventh range still above 16 counts as heapsort.
      if (depthLimit-- == 0) {
        reached = true;
        return;
      }
      const Index p = intro_sort_detail::PickPivotAndPartition(keys.data(), lo, hi, compare);
      partition(p + 1, hi, depthLimit);
      hi = p - 1;
    }
  };
  if (keys.size() > 1) {
    // The same limit as IntroSort computes: 17 keys have 5 binary digits, so 10.
    partition(0, static_cast<Index>(keys.size()) - 1, 2 * intro_sort_detail::BinaryDigits(keys.size()));
  }
  return reached;
}

// Replays the runtime's own orders (sim/values/testdata/sort_vectors.txt): all-equal
// arrays of every length to 40, random arrays full of ties, and adversarial
// arrays that drive the partitioning past its depth limit into heapsort.
TEST(IntroSortTest, MatchesTheRuntime) {
  const GoldenVectors vectors = ReadGoldenVectors("sort_vectors.txt");
  ASSERT_TRUE(vectors.found);
  EXPECT_NE(vectors.provenance, "") << "the file does not say which runtime wrote it";
  std::set<size_t> allEqualLengths;
  int partitioned = 0;
  int heapSorted = 0;
  for (const std::string& line : vectors.lines) {
    const size_t space = line.find(' ');
    ASSERT_NE(space, std::string::npos) << line;
    const std::vector<int> keys = ParseList(line.substr(0, space));
    const std::vector<int> expected = ParseList(line.substr(space + 1));
    ASSERT_EQ(SortedIndices(keys), expected) << "keys " << line.substr(0, space);
    // Also true for an empty list, which is how length 0 gets into the set; front() is not called
    // then.
    if (std::all_of(keys.begin(), keys.end(), [&](int k) { return k == keys.front(); })) {
      allEqualLengths.insert(keys.size());
    } else if (keys.size() > 16) {
      // Unequal arrays of 16 or fewer keys count in neither tally, as they are never partitioned.
      ++(ReachesHeapSort(keys) ? heapSorted : partitioned);
    }
  }
  EXPECT_GT(vectors.lines.size(), 400u);
  for (size_t n = 0; n <= 40; ++n) EXPECT_EQ(allEqualLengths.count(n), 1u) << "all equal, length " << n;
  // Without these minimums, a file of short arrays would pass while leaving the partitioning and
  // heapsort untested.
  EXPECT_GT(partitioned, 100) << "partitioned arrays with ties";
  EXPECT_GT(heapSorted, 10) << "arrays that reach heapsort";
}

}  // namespace
}  // namespace Raid

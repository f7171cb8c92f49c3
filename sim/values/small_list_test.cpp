/*
 * Tests the small list mostly with shared_ptr entries, whose use counts reveal an entry that was
 * left behind or held twice. Lists with room for 3 inline entries are filled below, at and past
 * that limit, then copied, moved, cleared and refilled, and Values reads them back in order.
 */
#include "sim/values/small_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Raid {
namespace {

std::vector<int> Values(const SmallList<std::shared_ptr<int>, 3>& list) {
  std::vector<int> values;
  for (const std::shared_ptr<int>& entry : list) values.push_back(*entry);
  return values;
}

TEST(SmallListTest, KeepsOrderWithinAndBeyondItsInlineRoom) {
  SmallList<std::shared_ptr<int>, 3> list;
  EXPECT_TRUE(list.empty());
  std::vector<int> expected;
  // The fourth push, i = 3, finds the inline room full and moves the list to the heap; checking
  // after each push covers the step itself.
  for (int i = 0; i < 8; ++i) {
    list.push_back(std::make_shared<int>(i));
    expected.push_back(i);
    EXPECT_EQ(Values(list), expected);
    EXPECT_EQ(list.size(), expected.size());
    EXPECT_EQ(*list[list.size() - 1], i);
  }
  EXPECT_EQ(*list.front(), 0);

  // A copy and a moved list hold the same entries.
  const SmallList<std::shared_ptr<int>, 3> copy = list;
  EXPECT_EQ(Values(copy), expected);
  const SmallList<std::shared_ptr<int>, 3> moved = std::move(list);
  EXPECT_EQ(Values(moved), expected);
  EXPECT_TRUE(list.empty());  // a moved-from list is empty
  // Spilling moved the first entries out: each is held once per list.
  EXPECT_EQ(copy[0].use_count(), 2);
}

TEST(SmallListTest, ClearingReleasesTheEntriesAndTheListTakesNewOnes) {
  for (const int count : {2, 3, 7}) {  // inside, at and beyond the inline room
    SmallList<std::shared_ptr<int>, 3> list;
    const auto held = std::make_shared<int>(-1);
    for (int i = 0; i < count; ++i) list.push_back(held);
    list.clear();
    EXPECT_TRUE(list.empty()) << count;
    EXPECT_EQ(held.use_count(), 1) << "cleared entries are let go, " << count;
    // After 2 or 3 entries the list is still inline, and the fourth push spills it. After 7 it has
    // already spilled, and clear leaves it on the heap.
    for (int i = 0; i < 4; ++i) list.push_back(std::make_shared<int>(i));
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3})) << count;
  }
}

TEST(SmallListTest, EqualsAVectorWithTheSameEntriesInOrder) {
  // With room for 2, the third value spills the list, so these comparisons read from the heap.
  SmallList<int, 2> list;
  for (const int v : {4, 5, 6}) list.push_back(v);
  EXPECT_TRUE(list == (std::vector<int>{4, 5, 6}));
  EXPECT_FALSE(list == (std::vector<int>{4, 5}));
  EXPECT_FALSE(list == (std::vector<int>{4, 6, 5}));
  EXPECT_TRUE((SmallList<int, 2>() == std::vector<int>()));
}

}  // namespace
}  // namespace Raid

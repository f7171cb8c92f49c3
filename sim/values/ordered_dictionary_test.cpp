/*
 * Exercises the ordered dictionary through its public calls, with string keys and int values in
 * nearly every case. Keys flattens a table into its enumeration order, so one comparison catches a
 * lost, extra or misplaced entry. The first three tests use a handful of entries to fix order,
 * errors and copying. The last repeats the same operations at sizes around kIndexedFrom, where
 * lookup changes its method, and expects no visible difference.
 */
#include "sim/values/ordered_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Raid {
namespace {

using Table = OrderedDictionary<std::string, int>;

std::vector<std::string> Keys(const Table& t) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : t) keys.push_back(key);
  return keys;
}

TEST(OrderedDictionaryTest, EnumeratesInInsertionOrder) {
  Table t;
  for (const char* key : {"perk_9", "perk_1", "perk_5", "perk_3"}) t.Add(key, 0);
  t["perk_1"] = 7;  // replacing keeps the position
  t["perk_0"] = 2;  // a new key goes last
  EXPECT_EQ(Keys(t), (std::vector<std::string>{"perk_9", "perk_1", "perk_5", "perk_3", "perk_0"}));
  EXPECT_EQ(t.At("perk_1"), 7);
  EXPECT_TRUE(t.Remove("perk_5"));
  EXPECT_FALSE(t.Remove("perk_5"));
  t.Add("perk_5", 1);
  // The second Add of perk_5 does not bring back its old third place: a removed key counts as new
  // and goes last.
  EXPECT_EQ(Keys(t), (std::vector<std::string>{"perk_9", "perk_1", "perk_3", "perk_0", "perk_5"}));
  EXPECT_EQ(t.Count(), 5u);
}

TEST(OrderedDictionaryTest, MissingAndDuplicateKeysAreErrors) {
  Table t;
  t.Add("hero_0001", 1);
  try {
    t.Add("hero_0001", 2);
    FAIL() << "duplicate accepted";
  } catch (const DuplicateKeyError& e) {
    EXPECT_NE(std::string(e.what()).find("hero_0001"), std::string::npos);
  }
  EXPECT_EQ(t.At("hero_0001"), 1);  // the failed Add changed nothing
  try {
    // The cast makes At run on a const table; the calls on numbers below go through a non-const
    // one.
    static_cast<const Table&>(t).At("hero_0002");
    FAIL() << "missing key found";
  } catch (const KeyNotFoundError& e) {
    EXPECT_NE(std::string(e.what()).find("hero_0002"), std::string::npos);
  }
  OrderedDictionary<int, int> numbers;
  // A missing key can also be caught as std::out_of_range. Since a throw is demanded here, the try
  // block below needs no FAIL and only checks that the message shows an int key.
  EXPECT_THROW(numbers.At(42), std::out_of_range);
  try {
    numbers.At(42);
  } catch (const KeyNotFoundError& e) {
    EXPECT_NE(std::string(e.what()).find("42"), std::string::npos);
  }
  // The -1 is a marker: a failed lookup must leave the caller's variable as it was.
  int out = -1;
  EXPECT_FALSE(t.TryGetValue("hero_0002", out));
  EXPECT_EQ(out, -1);
  EXPECT_TRUE(t.TryGetValue("hero_0001", out));
  EXPECT_EQ(out, 1);
  EXPECT_FALSE(t.ContainsKey("hero_0002"));
  EXPECT_EQ(t.Find("hero_0002"), nullptr);
}

TEST(OrderedDictionaryTest, CopiesAreIndependent) {
  Table a;
  a.Add("x", 1);
  a.Add("y", 2);
  Table b = a;
  b["x"] = 10;
  b.Remove("y");
  b.Add("z", 3);
  EXPECT_EQ(a.At("x"), 1);
  EXPECT_EQ(Keys(a), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(Keys(b), (std::vector<std::string>{"x", "z"}));
  Table c = std::move(b);
  EXPECT_EQ(c.At("z"), 3);
  c = a;
  EXPECT_EQ(Keys(c), (std::vector<std::string>{"x", "y"}));
}

// Small tables are searched in order; past kIndexedFrom entries a hash
// index takes over. Every operation must agree on either side of that line,
// and across it.
TEST(OrderedDictionaryTest, TablesBehaveAlikeSmallAndLarge) {
  for (const std::size_t size :
       {Table::kIndexedFrom - 1, Table::kIndexedFrom, Table::kIndexedFrom + 1, 3 * Table::kIndexedFrom}) {
    SCOPED_TRACE(size);
    Table t;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < size; ++i) {
      // Numbers run downwards, key_3, key_2, key_1 for size 3, so a table that sorted its keys
      // would fail.
      expected.push_back("key_" + std::to_string(size - i));
      t.Add(expected.back(), static_cast<int>(i));
    }
    EXPECT_EQ(Keys(t), expected);
    for (std::size_t i = 0; i < size; ++i) EXPECT_EQ(t.At(expected[i]), static_cast<int>(i));
    EXPECT_THROW(t.Add(expected.front(), 0), DuplicateKeyError);
    EXPECT_EQ(t.Find("missing"), nullptr);

    // Remove the first and the middle entry, then re-add the first: it
    // goes last, and a copy (which rebuilds its index) agrees.
    EXPECT_TRUE(t.Remove(expected.front()));
    EXPECT_TRUE(t.Remove(expected[size / 2]));
    EXPECT_FALSE(t.ContainsKey(expected.front()));
    t[expected.front()] = 99;
    std::vector<std::string> after(expected.begin() + 1, expected.end());
    // The front is already gone from this list, so the middle entry sits one place lower: with
    // size 8, expected[4] is after[3].
    after.erase(after.begin() + static_cast<std::ptrdiff_t>(size / 2 - 1));
    after.push_back(expected.front());
    EXPECT_EQ(Keys(t), after);
    EXPECT_EQ(t.At(expected.front()), 99);
    const Table copy = t;
    EXPECT_EQ(Keys(copy), after);
    for (const std::string& key : after) EXPECT_EQ(copy.At(key), t.At(key));
    EXPECT_FALSE(copy.ContainsKey(expected[size / 2]));
  }
}

}  // namespace
}  // namespace Raid

// Copies share until one is edited, and each still acts as its own value.
#include "sim/values/shared_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Raid {
namespace {

// The defaulted comparison covers both members, so records with the same m_Id and different counts
// are unequal.
struct Record {
  std::string m_Id;
  int m_Count = 0;
  friend bool operator==(const Record&, const Record&) = default;
};

TEST(SharedValueTest, AnEditLeavesEveryOtherCopyAsItWas) {
  SharedValue<Record> original(Record{"a_long_identifier_beyond_inline", 1});
  SharedValue<Record> copy = original;
  SharedValue<Record> third;
  third = copy;
  EXPECT_TRUE(copy.SharesWith(original));

  // Three holders share the record here, so Edit first gives this copy its own. The other two must
  // go on sharing the old one, which the last check confirms.
  copy.Edit().m_Count = 2;
  EXPECT_FALSE(copy.SharesWith(original));
  EXPECT_EQ(original->m_Count, 1);
  EXPECT_EQ(third->m_Count, 1);
  EXPECT_EQ(copy->m_Count, 2);
  EXPECT_EQ(copy->m_Id, original->m_Id);
  EXPECT_TRUE(third.SharesWith(original));
}

TEST(SharedValueTest, AnUnsharedEditChangesInPlace) {
  SharedValue<Record> value(Record{"x", 1});
  // The address of the held object: if it is unchanged after Edit, no new record was made.
  const Record* before = &*value;
  value.Edit().m_Count = 5;
  EXPECT_EQ(&*value, before);
  { const SharedValue<Record> gone = value; }
  // The copy in the inner scope raised the use count to 2 and its end brought it back to 1, so
  // Edit has no reason to copy.
  value.Edit().m_Count = 6;
  EXPECT_EQ(&*value, before) << "a copy that went away no longer shares";
}

TEST(SharedValueTest, EmplaceAndAssignmentGiveThisCopyItsOwnValue) {
  SharedValue<Record> original(Record{"x", 1});
  SharedValue<Record> emplaced = original;
  // Called without arguments, emplace starts from a default Record, so the "x" of the shared one
  // is not carried over.
  emplaced.emplace().m_Count = 3;
  SharedValue<Record> assigned = original;
  assigned = Record{"y", 4};
  EXPECT_EQ(original->m_Count, 1);
  EXPECT_EQ(emplaced->m_Count, 3);
  EXPECT_EQ(assigned->m_Id, "y");
  assigned = std::nullopt;
  EXPECT_FALSE(assigned.has_value());
  EXPECT_TRUE(original.has_value());
}

TEST(SharedValueTest, ComparesByValue) {
  struct Case {
    const char* name;
    std::optional<Record> a;
    std::optional<Record> b;
    bool equal;
  };
  const Case cases[] = {
      {"both empty", std::nullopt, std::nullopt, true},     {"one empty", Record{"x", 1}, std::nullopt, false},
      {"other empty", std::nullopt, Record{"x", 1}, false}, {"equal, not shared", Record{"x", 1}, Record{"x", 1}, true},
      {"different", Record{"x", 1}, Record{"x", 2}, false},
  };
  for (const Case& c : cases) {
    // Each side builds its own object, so the pair with equal records cannot pass by the
    // shared-pointer shortcut and must compare the records themselves.
    const SharedValue<Record> a = c.a ? SharedValue<Record>(*c.a) : SharedValue<Record>();
    const SharedValue<Record> b = c.b ? SharedValue<Record>(*c.b) : SharedValue<Record>();
    EXPECT_EQ(a == b, c.equal) << c.name;
  }
}

TEST(SharedValueTest, AnEmptyValueRefusesToBeReadOrEdited) {
  SharedValue<Record> empty;
  EXPECT_FALSE(empty);
  EXPECT_THROW(empty.value(), std::bad_optional_access);
  EXPECT_THROW(empty.Edit(), std::bad_optional_access);
}

}  // namespace
}  // namespace Raid

// The element table: a missing element reads 100, writes update the first
// entry of an element or append one.
#include "content/defs/resistances.h"

#include <gtest/gtest.h>

#include "content/defs/element_def.h"

namespace {

using Raid::Element;

// A default ElementDef has no entries, so each read falls through to 100. NORMAL has no accessor
// of its own and is read through the list.
TEST(ResistancesTest, AnEmptyTableReadsOneHundredForEveryElement) {
  const ElementDef element;
  EXPECT_EQ(element.m_ExtraDamage.Fire(), 100);
  EXPECT_EQ(element.m_ExtraDamage.Nature(), 100);
  EXPECT_EQ(element.m_ExtraDamage.Water(), 100);
  EXPECT_EQ(element.m_ExtraDamage.m_Resistances[Element::NORMAL], 100);
  EXPECT_EQ(element.m_ExtraDamage.m_BaseResistance, 100);
}

TEST(ResistancesTest, WritingAnElementTwiceKeepsOneEntry) {
  Resistances table;
  table.SetWater(150);
  // Stops the test on a wrong count, since At(0) throws on an empty list.
  ASSERT_EQ(table.m_Resistances.Count(), 1u);
  EXPECT_EQ(table.m_Resistances.At(0), ResistanceValue(Element::WATER, 150));
  // Finds the WATER entry and replaces 150 with 120 instead of appending.
  table.SetWater(120);
  EXPECT_EQ(table.m_Resistances.Count(), 1u);
  EXPECT_EQ(table.Water(), 120);
  EXPECT_EQ(table.Fire(), 100);
}

TEST(ResistancesTest, OfTwoEntriesForOneElementOnlyTheFirstCounts) {
  Resistances table;
  // Assigned directly, because a second SetFire would overwrite the 130 and leave one entry.
  table.m_Resistances.resistances = {{Element::FIRE, 130}, {Element::FIRE, 80}};
  EXPECT_EQ(table.Fire(), 130);
  table.SetFire(90);
  EXPECT_EQ(table.m_Resistances.At(0).Value, 90);
  EXPECT_EQ(table.m_Resistances.At(1).Value, 80);
  // Two entries occupy positions 0 and 1, so 2 is the first position out of range.
  EXPECT_THROW(table.m_Resistances.At(2), std::out_of_range);
}

TEST(ResistancesTest, ValuesCompareByElementAndValue) {
  // The one-argument constructor fills in 100, while a default-constructed value holds 0.
  EXPECT_EQ(ResistanceValue(Element::NATURE).Value, 100);
  EXPECT_TRUE(ResistanceValue(Element::NATURE, 100).Equals(ResistanceValue(Element::NATURE)));
  EXPECT_FALSE(ResistanceValue(Element::NATURE, 100).Equals(ResistanceValue(Element::WATER, 100)));
  EXPECT_FALSE(ResistanceValue(Element::NATURE, 100).Equals(ResistanceValue(Element::NATURE, 99)));
}

TEST(ResistancesTest, TheDropDownListsTheMissingElementsFirst) {
  Resistances table;
  table.SetWater(150);
  const auto values = table.m_Resistances.GetDropdownValues();
  // Only WATER has an entry, so it comes last with its 150, although the name table puts it before
  // UNDEFINED.
  const std::vector<std::pair<std::string, ResistanceValue>> expected = {
      {"FIRE", {Element::FIRE, 100}},           {"NATURE", {Element::NATURE, 100}}, {"NORMAL", {Element::NORMAL, 100}},
      {"UNDEFINED", {Element::UNDEFINED, 100}}, {"WATER", {Element::WATER, 150}},
  };
  EXPECT_EQ(values, expected);
}

}  // namespace

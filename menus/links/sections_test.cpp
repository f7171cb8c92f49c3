// The sections' list: the enum, its count and the names the journal and
// the template addresses use are made from one list.
#include "menus/links/sections.h"

#include <string>

#include <gtest/gtest.h>

namespace menus {
namespace {

TEST(Sections, EachValueHasItsNameAndTheCountIsOnePastTheLast) {
  const struct {
    SECTIONS section;
    const char* name;
  } cases[] = {
      {SECTIONS::UNDEFINED, "UNDEFINED"},
      {SECTIONS::HOME, "HOME"},
      {SECTIONS::BATTLEPASS, "BATTLEPASS"},
      {SECTIONS::CHARACTER_DETAILS, "CHARACTER_DETAILS"},
      {SECTIONS::RAID_ENTRY, "RAID_ENTRY"},
      {SECTIONS::CHARACTER_SELECTION, "CHARACTER_SELECTION"},
      {SECTIONS::BATTLE_TO_MASTER, "BATTLE_TO_MASTER"},
  };
  for (const auto& c : cases) EXPECT_EQ(SectionName(c.section), c.name) << static_cast<int>(c.section);
  // Every value below the count is a section of the list, none past it.
  for (int value = 1; value < kSectionCount; ++value) {
    EXPECT_NE(SectionName(static_cast<SECTIONS>(value)), "UNDEFINED") << value;
  }
  EXPECT_GT(kSectionCount, static_cast<int>(SECTIONS::BATTLE_TO_MASTER));
}

TEST(Sections, AValueOutsideTheListIsNamedUndefined) {
  for (const int value : {-1, kSectionCount, 99}) {
    EXPECT_EQ(SectionName(static_cast<SECTIONS>(value)), "UNDEFINED") << value;
  }
}

}  // namespace
}  // namespace menus

// The menu shell's sections, the configuration each one is loaded from and
// the names the journal writes for them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace menus {

// Every section with the number the section configuration stores, in one
// list that the enum, its count and its names are made from: a new section
// adds its line here (and registers itself from its folder,
// `RegisterSection`).
#define MENUS_SECTIONS(X)    \
  X(UNDEFINED, 0)            \
  X(HOME, 1)                 \
  X(COLLECTION, 2)           \
  X(STORE, 3)                \
  X(EVENTS, 4)               \
  X(GUILD, 5)                \
  X(BATTLEPASS, 6)           \
  X(PROFILE, 7)              \
  X(CHARACTER_DETAILS, 8)    \
  X(PROGRESSION, 9)          \
  X(RAID_ENTRY, 10)          \
  X(CHARACTER_SELECTION, 11) \
  X(SHOP_ITEM, 12)           \
  X(BATTLE_TO_MASTER, 13)

#define MENUS_SECTION_VALUE(name, value) name = value,
enum class SECTIONS : int { MENUS_SECTIONS(MENUS_SECTION_VALUE) };
#undef MENUS_SECTION_VALUE

// One past the highest value: the size of a table indexed by section.
#define MENUS_SECTION_NUMBER(name, value) value,
inline constexpr int kSectionCount = [] {
  int bound = 0;
  for (const int value : {MENUS_SECTIONS(MENUS_SECTION_NUMBER)}) bound = value >= bound ? value + 1 : bound;
  return bound;
}();
#undef MENUS_SECTION_NUMBER

// "HOME", "RAID_ENTRY" …; "UNDEFINED" for a value outside the enum.
std::string_view SectionName(SECTIONS section);

// Where a section's scene object comes from and how it sits in the shell.
struct SectionConfig {
  std::string m_DesktopAssetReference;
  std::string m_MobileAssetReference;
  // Kept with the record; consoles load the desktop layout.
  std::string m_ConsoleAssetReference;
  // The header's top strip shows while the section is current.
  bool m_HasHeader = true;
  // Placed under the container with the header bar.
  bool m_HasBar = true;
  // Loaded when first opened instead of at set-up.
  bool m_LoadOnDemand = false;
};

struct SectionEntry {
  SECTIONS m_SectionType = SECTIONS::UNDEFINED;
  SectionConfig m_Config;
};

using SectionList = std::vector<SectionEntry>;

}  // namespace menus

namespace menus {

// The store's tabs, in the numbers the scene manager passes.
enum class ShopTab : int { FEATURED = 0, OFFERS = 1, SKINS = 2, RUNESTONES = 3, ELEMENTAL_CRYSTALS = 4 };

}  // namespace menus

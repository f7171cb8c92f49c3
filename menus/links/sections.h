// The menu shell's sections, the configuration each one is loaded from and
// the names the journal writes for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace menus {

// The numeric values are the ones the section configuration stores.
enum class SECTIONS : int {
  UNDEFINED = 0,
  HOME = 1,
  COLLECTION = 2,
  STORE = 3,
  EVENTS = 4,
  GUILD = 5,
  BATTLEPASS = 6,
  PROFILE = 7,
  CHARACTER_DETAILS = 8,
  PROGRESSION = 9,
  RAID_ENTRY = 10,
  CHARACTER_SELECTION = 11,
  SHOP_ITEM = 12,
  BATTLE_TO_MASTER = 13,
};

inline constexpr int kSectionCount = 14;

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

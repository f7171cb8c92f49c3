#include "menus/links/sections.h"

#include <array>

namespace menus {

std::string_view SectionName(SECTIONS section) {
  static constexpr std::array<std::string_view, kSectionCount> kNames = {"UNDEFINED",
                                                                         "HOME",
                                                                         "COLLECTION",
                                                                         "STORE",
                                                                         "EVENTS",
                                                                         "GUILD",
                                                                         "BATTLEPASS",
                                                                         "PROFILE",
                                                                         "CHARACTER_DETAILS",
                                                                         "PROGRESSION",
                                                                         "RAID_ENTRY",
                                                                         "CHARACTER_SELECTION",
                                                                         "SHOP_ITEM",
                                                                         "BATTLE_TO_MASTER"};
  const int value = static_cast<int>(section);
  if (value < 0 || value >= kSectionCount) return kNames[0];
  return kNames[static_cast<std::size_t>(value)];
}

}  // namespace menus

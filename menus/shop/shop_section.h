// The shop's tabs, in their order on the strip, and the slot sizes the tab
// layouts know.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "menus/links/sections.h"

namespace menus {

enum class ShopSection : std::int32_t {
  FEATURED = 0,
  OFFERS = 1,
  SKINS = 2,
  CHESTS = 3,
  RUNESTONES = 4,
  ELEMENTAL_CRYSTALS = 5,
  UNDEFINED = 6,
};

enum class ShopSlotSize : std::int32_t { SMALL = 0, MEDIUM = 1, BIG = 2 };

inline constexpr std::array<ShopSection, 6> kShopSections = {ShopSection::FEATURED,   ShopSection::OFFERS,
                                                             ShopSection::SKINS,      ShopSection::CHESTS,
                                                             ShopSection::RUNESTONES, ShopSection::ELEMENTAL_CRYSTALS};

// "FEATURED" … "ELEMENTAL_CRYSTALS", "UNDEFINED".
std::string_view ShopSectionName(ShopSection section);
// The tab's title text id; empty for UNDEFINED.
std::string_view ShopSectionTitle(ShopSection section);
// The section a store opener's tab names.
ShopSection ShopSectionOf(ShopTab tab);

}  // namespace menus

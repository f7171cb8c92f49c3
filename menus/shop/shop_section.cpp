/*
 * Turns a ShopSection into its fixed name or title text id, and a store opener's ShopTab into the
 * section to show. The functions are plain switches with no shared state, and the views they
 * return point at string literals, so they stay valid for the whole run. A value that matches no
 * case leaves the switch and gets the fallback after it.
 */
#include "menus/shop/shop_section.h"

namespace menus {

std::string_view ShopSectionName(ShopSection section) {
  switch (section) {
    case ShopSection::FEATURED:
      return "FEATURED";
    case ShopSection::OFFERS:
      return "OFFERS";
    case ShopSection::SKINS:
      return "SKINS";
    case ShopSection::CHESTS:
      return "CHESTS";
    case ShopSection::RUNESTONES:
      return "RUNESTONES";
    case ShopSection::ELEMENTAL_CRYSTALS:
      return "ELEMENTAL_CRYSTALS";
    case ShopSection::UNDEFINED:
      break;
  }
  return "UNDEFINED";
}

std::string_view ShopSectionTitle(ShopSection section) {
  switch (section) {
    case ShopSection::FEATURED:
      return "MAIN_MENU/TID_TEXT_FEATURED";
    case ShopSection::OFFERS:
      return "MAIN_MENU/TID_TEXT_DAILY_DEALS";
    case ShopSection::SKINS:
      return "MAIN_MENU/TID_TEXT_SKINS";
    case ShopSection::CHESTS:
      return "MAIN_MENU/TID_TEXT_CHESTS";
    case ShopSection::RUNESTONES:
      return "MAIN_MENU/TID_TEXT_RUNE_STONES";
    case ShopSection::ELEMENTAL_CRYSTALS:
      return "MISC/TID_ELEMENTAL_CRYSTALS";
    case ShopSection::UNDEFINED:
      break;
  }
  return "";
}

// No case here yields CHESTS, so that section can't be reached through a ShopTab. FEATURED and
// unlisted values end at FEATURED.
ShopSection ShopSectionOf(ShopTab tab) {
  switch (tab) {
    case ShopTab::OFFERS:
      return ShopSection::OFFERS;
    case ShopTab::SKINS:
      return ShopSection::SKINS;
    case ShopTab::RUNESTONES:
      return ShopSection::RUNESTONES;
    case ShopTab::ELEMENTAL_CRYSTALS:
      return ShopSection::ELEMENTAL_CRYSTALS;
    case ShopTab::FEATURED:
      break;
  }
  return ShopSection::FEATURED;
}

}  // namespace menus

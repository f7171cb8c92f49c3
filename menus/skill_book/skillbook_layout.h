// The skill book's layout, a panel of the hero details: the hero's
// loadout row with its average mana cost, the sort and filter buttons and
// the found counter, the scrolling grid of cards, the card template, the
// copy that follows a dragged card, the equipping-mode dimming and the
// strip of the runes the hero's skills can carry.
#pragma once

namespace engine {
class Object;
}

namespace menus {

class PopupSkillbookHandler;
struct PopupSkillbookServices;

struct SkillbookControls {
  static constexpr const char* kPanel = "Skillbook";
  static constexpr const char* kLoadoutSlot = "Skillbook/Loadout/Slot";
  static constexpr const char* kAverageCost = "Skillbook/AverageCost";
  static constexpr const char* kFound = "Skillbook/Found";
  static constexpr const char* kSort = "Skillbook/Sort";
  static constexpr const char* kFilterAll = "Skillbook/FilterAll";
  static constexpr const char* kFilterBasic = "Skillbook/FilterBasic";
  static constexpr const char* kFilterNft = "Skillbook/FilterNft";
  static constexpr const char* kNoNft = "Skillbook/NoNft";
  static constexpr const char* kGrid = "Skillbook/Grid/Cards";
  static constexpr const char* kBack = "Skillbook/Back";
  static constexpr const char* kEquipText = "Skillbook/EquipText";
  static constexpr const char* kRunesStrip = "Skillbook/RuneStrip";
  static constexpr const char* kRuneSlot = "RuneSlot";  // "RuneSlot0" …
  // Within a card.
  static constexpr const char* kEquipped = "Equipped";
  static constexpr const char* kNew = "New";
  static constexpr const char* kUpgradeable = "Upgradeable";
  static constexpr const char* kToDo = "ToDo";
  static constexpr const char* kMobileEquip = "MobileButtons/Equip";
  static constexpr const char* kMobileOpen = "MobileButtons/Open";
};

// The book under `parent` (the hero details' root), hidden, it, its cards
// and its rune slots handed their services.
PopupSkillbookHandler& BuildSkillbookPanel(engine::Object& parent, const PopupSkillbookServices& services);

}  // namespace menus

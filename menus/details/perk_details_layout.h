// The perk details popup's layout: the rarity header, the perk slot and
// description, the keyword buttons of an item perk or the card of a rune
// perk, and the unlock text with its progress bar.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupPerkDetailsServices;

struct PerkDetailsControls {
  static constexpr const char* kSlot = "PerkSlot";
  static constexpr const char* kDescription = "PerkDescription";
  static constexpr const char* kKeywords = "PerkKeywords";
  static constexpr const char* kCard = "PerkCard";
  static constexpr const char* kUnlock = "PerkUnlock";
  static constexpr const char* kProgress = "PerkProgress";
  static constexpr const char* kProgressText = "PerkProgress/Text";
  static constexpr const char* kClose = "PerkClose";
};

void BuildPerkDetailsLayout(engine::Object& root, const PopupPerkDetailsServices& services);

}  // namespace menus

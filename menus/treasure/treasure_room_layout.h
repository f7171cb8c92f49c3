// The treasure room's screen, built in code: the carousel of chest kinds
// (five labels, four buttons and the arrows), the ELO selector, the
// footer, the open-loot control, the main button and the back button, in
// a desktop and a phone form. The control names are `TreasureRoomControls`.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace menus {

struct TreasureRoomUIServices;

struct TreasureRoomControls {
  static constexpr const char* kScreen = "TreasureRoomScreen";
  static constexpr const char* kCarousel = "Carousel";
  static constexpr const char* kTypeArrowLeft = "TypeArrowL";
  static constexpr const char* kTypeArrowRight = "TypeArrowR";
  static constexpr const char* kElo = "EloSelector";
  static constexpr const char* kEloTag = "EloTag";
  static constexpr const char* kEloIcon = "EloIcon";
  static constexpr const char* kEloArrowLeft = "EloArrowL";
  static constexpr const char* kEloArrowRight = "EloArrowR";
  static constexpr const char* kFooter = "Footer";
  static constexpr const char* kOpenLoot = "OpenLootButton";
  static constexpr const char* kMainButton = "MainButton";
  static constexpr const char* kBack = "BackButton";
  static constexpr const char* kTutorialMessage = "TutorialMessage";
  // The amount label of a revealed item and its card.
  static constexpr const char* kItemText = "ItemText";
  static constexpr const char* kItemCard = "Card";

  // "ChestType0" … "ChestType4", "ChestTypeButton0" … "ChestTypeButton3".
  static std::string ChestType(int index) { return "ChestType" + std::to_string(index); }
  static std::string ChestTypeButton(int index) { return "ChestTypeButton" + std::to_string(index); }
};

inline constexpr const char* kTreasureRoomDesktopLayout = "TreasureRoom/UI_Desktop";
inline constexpr const char* kTreasureRoomMobileLayout = "TreasureRoom/UI_Mobile";

void BuildTreasureRoomLayout(engine::Object& root, bool mobile, const TreasureRoomUIServices& services);
// The amount label a revealed item shows over its pot.
void BuildItemTextLayout(engine::Object& root);

}  // namespace menus

// The main header bar's layout (one for desktops and tablets, one for
// phones): the section buttons, the title labels, the currency counters,
// the profile overview, the options button with its badge and panel, and
// the shortcuts. Its control names, shared by the layout, the tests and the
// input scripts, and the calls its buttons make.
#pragma once

#include "engine/core/vector_math.h"
#include "sim/records/enums.h"

namespace engine {
class Object;
}

namespace ui {
class CurrencyController;
}

namespace menus {

struct MainMenuHeaderServices;

struct HeaderControls {
  static constexpr const char* kTop = "Top";
  static constexpr const char* kButtons = "Buttons";
  static constexpr const char* kHome = "Home";
  static constexpr const char* kCollection = "Collection";
  static constexpr const char* kStore = "Store";
  static constexpr const char* kEvents = "Events";
  static constexpr const char* kGuild = "Guild";
  static constexpr const char* kBattlePass = "BattlePass";
  static constexpr const char* kNews = "News";
  static constexpr const char* kLabelSection = "LabelSection";
  static constexpr const char* kTitle = "LabelSection/Title";
  static constexpr const char* kSubTitle = "LabelSection/SubTitle";
  static constexpr const char* kSoft = "Soft";
  static constexpr const char* kHard = "Hard";
  static constexpr const char* kTolk = "Tolk";
  static constexpr const char* kArenaTickets = "ArenaTickets";
  static constexpr const char* kPlayerData = "PlayerData";
  static constexpr const char* kProfile = "Profile";
  static constexpr const char* kOptions = "Options";
  static constexpr const char* kOptionsBadge = "Options/ToDo";
  static constexpr const char* kOptionsPanel = "OptionsPanel";
  static constexpr const char* kFreeNameChange = "FreeNameChange";
  static constexpr const char* kHomeBar = "HomeBar";
  static constexpr const char* kElementalCrystals = "ElementalCrystals";
  static constexpr const char* kRunes = "Runes";
};

void BuildDesktopHeaderLayout(engine::Object& root, const MainMenuHeaderServices& services);
// A currency counter (background, amount) named `id`, as the headers show it.
ui::CurrencyController& BuildCurrencyCounter(engine::Object& parent, const char* id, Raid::CurrencyType currency,
                                             engine::Vec2 at);
void BuildMobileHeaderLayout(engine::Object& root, const MainMenuHeaderServices& services);

}  // namespace menus

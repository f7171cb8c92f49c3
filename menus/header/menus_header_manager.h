// `MenusHeaderManager`: the header widget at the top of menu screens: the
// title and sub-title, the currency counters, the player's profile overview
// and the options button with its badge. Every refresh reads the player
// data anew; each part is optional, so smaller headers use the same class.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_slots.h"

namespace Model {
class PlayerData;
}

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace ui {
class CurrencyController;
}

namespace menus {

class MenusShellLinks;
class ProfileOverviewHandler;
class ToDoHandler;

// The handles of `MenusHeaderManager` its layout binds, in one value the
// compiler copies.
struct MenusHeaderManagerRefs : ui::kit::Refs<MenusHeaderManagerRefs> {
  engine::Ref<ui::CurrencyController> m_CurrencySoft;
  engine::Ref<ui::CurrencyController> m_CurrencyHard;
  engine::Ref<ui::CurrencyController> m_CurrencyTolk;
  engine::Ref<ui::CurrencyController> m_CurrencyArenaTickets;
  engine::Ref<engine::Label> m_HeaderLabel;
  engine::Ref<engine::Label> m_HeaderSubLabel;
  engine::Ref<engine::Object> m_MenusOptionsContainer;
  engine::Ref<engine::Object> m_MenusOptionsButton;
  engine::Ref<ToDoHandler> m_MenusOptionsToDo;
  engine::Ref<ProfileOverviewHandler> m_ProfileOverview;

  // A popup's own header shows the soft and hard currencies only.
  static constexpr std::array kOptional{
      std::string_view("m_CurrencyTolk"),          std::string_view("m_CurrencyArenaTickets"),
      std::string_view("m_MenusOptionsContainer"), std::string_view("m_MenusOptionsButton"),
      std::string_view("m_MenusOptionsToDo"),      std::string_view("m_ProfileOverview")};
};

// What the header asks of the rest of the game; the screen that places it
// hands it in.
struct MenusHeaderManagerServices : ui::kit::Services<MenusHeaderManagerServices> {
  // The menus shell while the menus are loaded: the header bar whose button
  // of the current section a header selects as it shows.
  Slot<MenusShellLinks>* m_MenusShell = nullptr;
};

class MenusHeaderManager : public engine::Component,
                           public ui::PopupHeader,
                           public MenusHeaderManagerRefs,
                           public MenusHeaderManagerServices {
 public:
  explicit MenusHeaderManager(const MenusHeaderManagerServices& services = {}) : MenusHeaderManagerServices(services) {}

  engine::Ref<ui::CurrencyController> m_CurrencyHeroFragments;
  engine::Ref<engine::Button> m_ProfileButton;

  // Title, counters, profile overview and the options badge.
  void Setup(const std::string& label, const std::string& subLabel) override;
  void Refresh() override { RefreshAll(nullptr); }
  // An empty label keeps the title; an empty sub-label clears the sub-title.
  void UpdateLabel(const std::string& label, const std::string& subLabel);
  // Every part from the player data (the current one for null; nothing
  // without one).
  void RefreshAll(const Model::PlayerData* player);
  void UpdateCurrencies(const Model::PlayerData* player);
  void UpdateProfile(const Model::PlayerData* player);
  void UpdateUsernameOf(const Model::PlayerData* player);
  void UpdateNumberAvatarsToClaim(int count);
  void ToggleSettings();
  void ShowOptions(bool shown);
  bool IsOptionsShown() const;

  const std::string& Title() const;

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace menus

// `MenusHeaderManager`: the header widget at the top of menu screens: the
// title and sub-title, the currency counters, the player's profile overview
// and the options button with its badge. Every refresh reads the player
// data anew; each part is optional, so smaller headers use the same class.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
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

class ProfileOverviewHandler;
class ToDoHandler;

class MenusHeaderManager : public engine::Component, public ui::PopupHeader {
 public:
  engine::Ref<ui::CurrencyController> m_CurrencySoft;
  engine::Ref<ui::CurrencyController> m_CurrencyHard;
  engine::Ref<ui::CurrencyController> m_CurrencyTolk;
  engine::Ref<ui::CurrencyController> m_CurrencyArenaTickets;
  engine::Ref<ui::CurrencyController> m_CurrencyHeroFragments;
  engine::Ref<engine::Label> m_HeaderLabel;
  engine::Ref<engine::Label> m_HeaderSubLabel;
  engine::Ref<engine::Object> m_MenusOptionsContainer;
  engine::Ref<engine::Object> m_MenusOptionsButton;
  engine::Ref<ToDoHandler> m_MenusOptionsToDo;
  engine::Ref<engine::Button> m_ProfileButton;
  engine::Ref<ProfileOverviewHandler> m_ProfileOverview;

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

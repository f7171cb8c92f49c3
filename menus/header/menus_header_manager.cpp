/*
 * Fills what the menu headers share: the title labels, currency counters, profile overview and
 * options menu. A refresh takes a player or null, null standing for the current player data; if
 * there is none either, the counters and the profile stay as they were. Setup writes the labels
 * and then refreshes the rest, while OnEnabled first marks the current section's button on the
 * shell's header bar. Widgets the layout did not set are skipped.
 */
#include "menus/header/menus_header_manager.h"

#include "account/session/persistent_auth_manager.h"
#include "core/text/to_upper.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/header/menus_options_handler.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/toolkit/currency/currency_controller.h"

namespace menus {

namespace {

const Model::PlayerData* Resolve(const Model::PlayerData* player) {
  return player != nullptr ? player : GameUtils::GetPlayerData();
}

void Amount(const engine::Ref<ui::CurrencyController>& counter, int amount) {
  if (ui::CurrencyController* controller = counter.Get()) controller->UpdateAmount(static_cast<float>(amount));
}

}  // namespace

void MenusHeaderManager::UpdateLabel(const std::string& label, const std::string& subLabel) {
  // An empty label keeps the old title, while an empty sub label clears the old one: after
  // ("Heroes", "of the north"), a call with ("", "") leaves HEROES with nothing under it.
  if (engine::Label* title = m_HeaderLabel.Get(); title != nullptr && !label.empty()) {
    title->SetText(GameUtils::ToUpper(label));
  }
  if (engine::Label* sub = m_HeaderSubLabel.Get()) sub->SetText(subLabel.empty() ? "" : GameUtils::ToUpper(subLabel));
}

const std::string& MenusHeaderManager::Title() const {
  // Static because the method returns a reference, which has to outlive the call. A missing or
  // hidden title reads as empty.
  static const std::string kNone;
  const engine::Label* title = m_HeaderLabel.Get();
  return title != nullptr && title->GetObject().ActiveInTree() ? title->Text() : kNone;
}

void MenusHeaderManager::RefreshAll(const Model::PlayerData* player) {
  // Resolved once here, so the counters and the profile are filled from the same player.
  player = Resolve(player);
  if (player == nullptr) return;
  UpdateCurrencies(player);
  UpdateProfile(player);
}

void MenusHeaderManager::UpdateCurrencies(const Model::PlayerData* player) {
  player = Resolve(player);
  if (player == nullptr) return;
  Amount(m_CurrencySoft, player->m_SoftCurrency);
  Amount(m_CurrencyHard, player->m_HardCurrency);
  // Arena tickets are not a balance of the account.
  Amount(m_CurrencyArenaTickets, 0);
  Amount(m_CurrencyHeroFragments, player->m_HeroFragments);
}

void MenusHeaderManager::UpdateProfile(const Model::PlayerData* player) {
  player = Resolve(player);
  if (ProfileOverviewHandler* overview = m_ProfileOverview.Get(); overview != nullptr && player != nullptr) {
    overview->SetupFor(*player);
  }
}

void MenusHeaderManager::UpdateUsernameOf(const Model::PlayerData* player) {
  // Null is passed on as it is, without Resolve, unlike in UpdateProfile.
  if (ProfileOverviewHandler* overview = m_ProfileOverview.Get()) overview->SetupName(player);
}

void MenusHeaderManager::UpdateNumberAvatarsToClaim(int count) {
  if (ProfileOverviewHandler* overview = m_ProfileOverview.Get()) overview->UpdateNewAvatarsValue(count);
}

void MenusHeaderManager::Setup(const std::string& label, const std::string& subLabel) {
  UpdateLabel(label, subLabel);
  if (const Model::PlayerData* player = GameUtils::GetPlayerData()) RefreshAll(player);
  if (ToDoHandler* badge = m_MenusOptionsToDo.Get()) {
    engine::Object& object = badge->GetObject();
    // Can turn the badge off but not on: an inactive badge stays inactive, and an active one stays
    // on only when IsWeb3Build is set.
    object.SetActive(object.ActiveSelf() && account::PersistentAuthManager::IsWeb3Build);
  }
}

void MenusHeaderManager::ShowOptions(bool shown) {
  engine::Object* options = m_MenusOptionsContainer.Get();
  if (options == nullptr) return;
  // The options menu sets itself up each time it opens.
  if (MenusOptionsHandler* menu = options->Get<MenusOptionsHandler>()) {
    // The handler takes over both opening and closing; the plain SetActive below serves a
    // container that has no handler.
    menu->ShowOptions(shown);
    return;
  }
  options->SetActive(shown);
}

bool MenusHeaderManager::IsOptionsShown() const {
  const engine::Object* options = m_MenusOptionsContainer.Get();
  // Reads the container's own flag and not its parents', so open options do not read as closed
  // while the header around them is hidden.
  return options != nullptr && options->ActiveSelf();
}

void MenusHeaderManager::ToggleSettings() { ShowOptions(!IsOptionsShown()); }

void MenusHeaderManager::OnEnabled() {
  if (MenusShellLinks* shell = ui::kit::Seated(m_MenusShell)) {
    if (MainMenuHeaderManager* header = shell->HeaderBar()) {
      using HB = MainMenuHeaderManager::HeaderButton;
      // Selecting one button clears the others. Sections not listed, such as the store or the
      // guild, leave the selection as it was.
      switch (shell->CurrentSection()) {
        case SECTIONS::EVENTS:
          header->SetHeaderButtonSelected(HB::EVENTS, true);
          break;
        case SECTIONS::COLLECTION:
          header->SetHeaderButtonSelected(HB::COLLECTION, true);
          break;
        case SECTIONS::HOME:
          header->SetHeaderButtonSelected(HB::HOME, true);
          break;
        default:
          break;
      }
    }
  }
  RefreshAll(nullptr);
}

void MenusHeaderManager::OnDisabled() {
  if (!account::PersistentAuthManager::IsWeb3Build) return;
  if (ui::CurrencyController* tolk = m_CurrencyTolk.Get()) {
    // Puts the counter back into its loading look, spinner on and amount hidden, so the old amount
    // is not what shows when the header returns.
    if (engine::Object* spinner = tolk->m_LoadingSpinner.Get()) spinner->SetActive(true);
    if (ui::CurrencyTextHandler* text = tolk->m_TextHandler.Get()) text->GetObject().SetActive(false);
  }
}

}  // namespace menus

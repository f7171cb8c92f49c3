/*
 * Decides when a menu badge shows and with what text. On start a badge waits for the menus shell
 * to load, enters the registry under its kind, and computes itself for the first time.
 * `UpdateBadge` then reads the player, the shop's counts or a screen, and passes a number or a
 * text to `SetUp`, which shows or hides the container and starts or stops the icon animation with
 * it. Several kinds also light up the home button they belong to. Later updates come through the
 * registry, so a badge that another of its kind has replaced there is no longer reached by kind.
 */
#include "menus/badges/todo_handler.h"

#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/anim/clip_player.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/label.h"
#include "menus/badges/shop_to_do.h"
#include "menus/badges/todo_registry.h"
#include "menus/links/collection_screen_links.h"
#include "menus/links/guild_screen_links.h"
#include "menus/links/home_screen_links.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/account_flags.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "model/quests/quest_data.h"
#include "model/tournament/tournament.h"
#include "net/notifications/notification_manager.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

int CountCompleted(const Model::QuestData::Progress& quests) {
  return Model::QuestData::CountCompleted(quests, [](const std::string& id) { return Model::QuestAmount(id); });
}

// Sets the effect object at once and the visuals' own flag with it, so the two agree. Null visuals
// are accepted, which lets callers pass the result of `VisualsOn` unchecked.
void Highlight(ui::ButtonVisuals* visuals, int n) {
  if (visuals == nullptr) return;
  ui::kit::SetShown(visuals->m_ClickableFX, n > 0);
  visuals->m_FXWhenClickable = n > 0;
}

ui::ButtonVisuals* VisualsOn(engine::Object* object) {
  return object != nullptr ? object->Get<ui::ButtonVisuals>() : nullptr;
}

HomeScreenLinks* Home(const MenusShellLinks* shell) { return shell != nullptr ? shell->HomeButtons() : nullptr; }

}  // namespace

void ToDoHandler::SetUp(const std::string& text) {
  if (text.empty()) {
    HideBadge();
  } else {
    ShowBadge(text);
  }
}

void ToDoHandler::SetUp(int count) {
  if (count < 1) {
    HideBadge();
  } else {
    ShowBadge(std::to_string(count));
  }
}

void ToDoHandler::ShowToDo(bool show) { ui::kit::SetShown(m_ToDoContainer, show); }

void ToDoHandler::ShowBadge(const std::string& text) {
  ui::kit::SetText(m_ToDoText, text);
  ShowToDo(true);
  PlayIconAnimation();
}

void ToDoHandler::HideBadge() {
  ui::kit::SetText(m_ToDoText, "");
  ShowToDo(false);
  StopIconAnimation();
}

// The container's own active state is the only record of whether the badge shows; a badge with no
// container counts as hidden.
bool ToDoHandler::IsShown() const {
  const engine::Object* container = m_ToDoContainer.Get();
  return container != nullptr && container->ActiveSelf();
}

void ToDoHandler::PlayIconAnimation() {
  if (engine::ClipPlayer* animation = m_IconAnimation.Get()) animation->Play();
}

void ToDoHandler::StopIconAnimation() {
  engine::ClipPlayer* animation = m_IconAnimation.Get();
  if (animation == nullptr) return;
  // Back to the first pose, at once, then still.
  animation->Play();
  animation->Advance(0.0f);
  animation->Stop();
}

// A later badge of the same kind takes over the entry. Without a registry the badge still computes
// itself once.
void ToDoHandler::Register() {
  if (m_Registry != nullptr) m_Registry->m_Registry[m_Type] = this;
  UpdateBadge();
}

void ToDoHandler::HandleMenusLoaded() {
  // Leaves the event first, so a second loaded event does not register this badge again and take
  // the entry back from a newer one.
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->LoadedEvent().Remove(this);
  listening_ = false;
  Register();
}

void ToDoHandler::OnStart() {
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  // An empty shell slot counts as ready, so a badge handed no services takes this path too and
  // does not wait for an event.
  if (shell == nullptr || shell->IsLoaded()) {
    Register();
    return;
  }
  // Remembered so that `OnDestroyed` leaves the event only if the badge is still waiting on it.
  listening_ = true;
  shell->LoadedEvent().Add(this, engine::WhileAlive(*this, &ToDoHandler::HandleMenusLoaded));
}

// Starts the icon animation again for a badge that was already showing when it was enabled; a
// hidden one stays still.
void ToDoHandler::OnEnabled() {
  if (IsShown()) PlayIconAnimation();
}

void ToDoHandler::OnDestroyed() {
  if (listening_) {
    if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->LoadedEvent().Remove(this);
  }
  if (m_Registry == nullptr) return;
  auto& registry = m_Registry->m_Registry;
  const auto it = registry.find(m_Type);
  // Erases the entry only while it still points here. With two WALLET badges the later holds the
  // entry, so destroying the earlier must not remove it.
  if (it != registry.end() && it->second.Get() == this) registry.erase(it);
}

void ToDoHandler::UpdateBadge() {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  const bool completed = player != nullptr && player->IsTutorialCompleted();
  // Stands in when no shop counts were handed in: amount 0 and both flags false, so the shop kinds
  // hide.
  const ShopToDo none(GetEngine());
  const ShopToDo& shop = m_Shop != nullptr ? *m_Shop : none;
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  HomeScreenLinks* home = Home(shell);
  switch (m_Type) {
    case ToDoType::NONE:
      // Leaves the badge untouched, so a text its owner set before the start survives the update
      // that `Register` makes.
      return;
    case ToDoType::PROGRESSION: {
      // Returns without calling `SetUp`, so the badge keeps its present state until a player is
      // signed in.
      if (!GameUtils::IsUserAuthenticated() || player == nullptr) return;
      const int n = player->CountClaimableProgressionRewards();
      SetUp(n);
      if (home != nullptr) Highlight(VisualsOn(home->ProgressionButton()), n);
      return;
    }
    case ToDoType::TREASURE_ROOM: {
      if (player == nullptr) return;
      // During the tutorial the count comes from the tutorial's chests, afterwards from the
      // player's own.
      const int n = player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED ? player->GetChestCount()
                                                                                       : player->CountTutorialChests();
      if (home != nullptr) {
        home->SetLootButtonActive(n > 0);
        Highlight(VisualsOn(home->TreasureRoomButton()), n);
      }
      SetUp(n);
      return;
    }
    case ToDoType::WALLET:
    case ToDoType::OPTIONS_MENU:
      SetUp(net::NotificationManager::GetToDoHandlerAmount());
      return;
    case ToDoType::SHOP:
      // A waiting marketplace update outranks the bundle count: with 3 offers and the marketplace
      // flag set this passes 0 and hides; with the flag cleared it shows "3".
      SetUp(!completed || shop.m_MarketplaceToDo ? 0 : shop.m_ToDoAmount);
      return;
    case ToDoType::SHOP_FREE_OFFER:
      // The empty string is the hide signal here, as 0 is for the counted kinds.
      SetUp(completed && shop.m_FreeToDo && !shop.m_MarketplaceToDo ? GameUtils::GetTranslation("MISC/TID_FREE")
                                                                    : std::string());
      return;
    case ToDoType::SHOP_MARKETPLACE:
      SetUp(completed && shop.m_MarketplaceToDo ? std::string("!") : std::string());
      return;
    case ToDoType::COLLECTION: {
      CollectionScreenLinks* collection = shell != nullptr ? shell->CollectionScreen() : nullptr;
      if (collection == nullptr || !completed) {
        HideBadge();
        return;
      }
      // Refreshed before the total is read, so the count below follows the refresh.
      collection->RefreshHeros();
      SetUp(collection->CollectionTotal());
      return;
    }
    case ToDoType::BATTLEPASS: {
      const Model::QXBattlePassData* battlePass = GameUtils::GetBattlePassData();
      const Model::QXBattlePassState* state = player != nullptr ? player->GetCurrentBattlePassState() : nullptr;
      if (!GameUtils::HasActiveBattlepass() || battlePass == nullptr || state == nullptr) {
        HideBadge();
        return;
      }
      // Both sorts of reward add up: 2 claimable ones and 1 unclaimed cyclic one show "3".
      const int n = static_cast<int>(battlePass->GetClaimableRewards(*state).size()) +
                    battlePass->GetUnclaimedCyclicRewards(*state);
      if (home != nullptr) Highlight(VisualsOn(home->BattlePassButton()), n);
      SetUp(n);
      return;
    }
    case ToDoType::QUEST:
      SetUp(player != nullptr ? player->GetCompletedQuestCount() : 0);
      return;
    case ToDoType::JOURNEY_QUESTS:
      SetUp(player != nullptr ? CountCompleted(player->m_AchievementsQuestData) : 0);
      return;
    case ToDoType::TASK_QUESTS: {
      const int n = player != nullptr ? CountCompleted(player->m_WeeklyQuestData.m_Quests) +
                                            CountCompleted(player->m_QuestData.m_Quests)
                                      : 0;
      if (home != nullptr) Highlight(VisualsOn(home->BattlePassButton()), n);
      SetUp(n);
      return;
    }
    case ToDoType::TOURNAMENT: {
      const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
      // Shows "!" only while the tournament runs, the tutorial is completed and there is no
      // tournament player yet.
      const bool open =
          completed && tournament != nullptr && tournament->IsRunning() && GameUtils::GetTournamentPlayer() == nullptr;
      SetUp(open ? std::string("!") : std::string());
      return;
    }
    case ToDoType::GUILD: {
      // The pending join requests of the guild the guild home displays.
      const GuildScreenLinks* guild = shell != nullptr ? shell->GuildScreen() : nullptr;
      SetUp(guild != nullptr ? guild->PendingJoinRequests() : 0);
      return;
    }
  }
}

}  // namespace menus

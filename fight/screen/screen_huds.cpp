/*
 * Binds the stage's characters to their HUDs and keeps the match information around them up to
 * date. Linking pairs each simulated character with its battle views by id, hands the pairs to the
 * HUD manager, and then finishes the HUDs that the manager has attached. Lives, powers, score and
 * gold are pushed to the HUD manager, the summary tab or the score viewer when these exist. A
 * chest drop is created asynchronously and sent flying to its target, and its arrival is reported
 * back through a separate call that raises the chest count.
 */
#include "fight/screen/screen_huds.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/database/addressable_manager.h"
#include "content/defs/chest_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/utils/geometry.h"
#include "core/utils/sound.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/drop_soul_controller.h"
#include "fight/links/character_views_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/screen_controller_links.h"
#include "fight/scene/character_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// A battle view as the HUD binds it: its stage character, its floating
// text anchor, and the HUD it keeps from now on.
class ViewOnHud : public fight::HudCharacterView {
 public:
  // Keeps a reference to the battle view and shares ownership of the character, so the view must
  // outlive this adapter, which is built for a single linking pass.
  ViewOnHud(fight::CharacterHandler& view, Raid::CharacterPtr character)
      : view_(view), character_(std::move(character)) {}
  std::shared_ptr<Raid::Character> GetRaidCharacter() const override { return character_; }
  engine::Object* GetFloatingTextSpawnPoint() const override { return view_.m_FloatingTextSpawnPoint.Get(); }
  // Stored on the battle view and not in the adapter, so the link remains after the adapter is
  // gone. LinkCharacterHUDs reads it back from there.
  void SetHUD(fight::CharacterHUDHandler* hud) override { view_.m_HUD = hud; }
  fight::CharacterHandler& Handler() const { return view_; }

 private:
  fight::CharacterHandler& view_;
  Raid::CharacterPtr character_;
};

// The direct handler is preferred; otherwise the component is looked up on the view's object. Null
// means the view has neither, and the caller skips it.
fight::CharacterHandler* HandlerOf(const fight::CharacterView& view) {
  if (fight::CharacterHandler* handler = view.handler.Get()) return handler;
  const engine::Object* object = view.object.Get();
  return object != nullptr ? object->Get<fight::CharacterHandler>() : nullptr;
}

// The pointers lead into the given vector, so it must neither grow nor be destroyed while they are
// in use. That is why they are taken only once the vector is complete.
std::vector<fight::HudCharacterView*> Pointers(std::vector<ViewOnHud>& views) {
  std::vector<fight::HudCharacterView*> pointers;
  pointers.reserve(views.size());
  for (ViewOnHud& view : views) pointers.push_back(&view);
  return pointers;
}

}  // namespace

// ---- the character HUDs ----

void ScreenHuds::SetupCharacterHUDs(const std::vector<fight::HudCharacterView*>& players,
                                    const std::vector<fight::HudCharacterView*>& enemies) {
  RaidUIManager& screen = *screen_;
  // The HUDs are set up before the snapshot is looked at, so they appear even when there is no
  // playback; only the counters are then left alone.
  if (fight::GameplayHUDManager* hud = screen.m_GameplayHUDManager.Get()) hud->SetupCharacterHUDs(players, enemies);
  const fight::FightPlaybackLinks* playback = screen.FightPlayback();
  const Raid::SimulatorStateSnapshot* snapshot = playback != nullptr ? playback->CurrentSnapshot() : nullptr;
  const Raid::SimConfig* config = screen.FightConfig();
  if (snapshot == nullptr) return;
  // PvP refreshes the summary tab only. Other matches, and a fight without a config, go through
  // UpdatePlayerLivesCounters, which refreshes the HUD manager as well as the tab.
  if (config != nullptr && config->IsPvP()) {
    if (fight::TabSummaryHandler* tab = screen.m_TabSummaryHandler.Get())
      tab->UpdatePlayerLivesAndKillCounters(*snapshot);
  } else {
    UpdatePlayerLivesCounters(*snapshot);
  }
}

void ScreenHuds::LinkCharacterHUDs(const Raid::CharacterList& stage) {
  RaidUIManager& screen = *screen_;
  const fight::FightControllerLinks* game = ui::kit::Seated(screen.m_Controller);
  const fight::ScreenControllerLinks* handles = ui::kit::Seated(screen.m_ScreenController);
  const CharacterViewsLinks* characters = game != nullptr ? game->FightCharacters() : nullptr;
  if (characters == nullptr) return;
  std::vector<ViewOnHud> players;
  std::vector<ViewOnHud> enemies;
  // In the stage's order: every view of the character's side with its id.
  for (const Raid::CharacterPtr& character : stage) {
    if (character == nullptr) continue;
    const std::vector<fight::CharacterView>& line =
        character->m_IsPlayer ? characters->PlayerViews() : characters->EnemyViews();
    for (const fight::CharacterView& view : line) {
      // The search does not stop at the first match, so if several views carry the character's id,
      // each one with a handler is linked.
      fight::CharacterHandler* handler = view.id == character->m_Id ? HandlerOf(view) : nullptr;
      if (handler == nullptr) continue;
      if (!character->m_IsPlayer) {
        // Enemy views take their maximum and current health from the stage character here; player
        // views are left as they are.
        handler->m_MaxHealth = character->m_Health;
        handler->m_CurrentHp = character->m_CurHP;
      }
      (character->m_IsPlayer ? players : enemies).emplace_back(*handler, character);
    }
  }
  // Must run after both lists are filled, since growing them would move the adapters the pointers
  // lead to, and before the loop below, which needs the HUDs attached during this call.
  SetupCharacterHUDs(Pointers(players), Pointers(enemies));
  // Each linked HUD feeds this screen's summary tab and drains its red bar
  // at the playback's speed.
  for (const std::vector<ViewOnHud>* side : {&players, &enemies}) {
    for (const ViewOnHud& linked : *side) {
      fight::CharacterHUDHandler* hud = linked.Handler().m_HUD.Get();
      // A view that got no HUD is passed over; the others are still completed.
      if (hud == nullptr) continue;
      hud->m_TabSummaryHandler = screen.m_TabSummaryHandler;
      if (handles != nullptr) hud->m_VisualizationManager = handles->FightVisualization();
    }
  }
}

// Refreshes both places that show lives, each on its own, so one of them missing does not stop the
// other.
void ScreenHuds::UpdatePlayerLivesCounters(const Raid::SimulatorStateSnapshot& snapshot) {
  RaidUIManager& screen = *screen_;
  if (fight::GameplayHUDManager* hud = screen.m_GameplayHUDManager.Get()) hud->UpdatePlayerLivesCounters(snapshot);
  if (fight::TabSummaryHandler* tab = screen.m_TabSummaryHandler.Get()) tab->UpdatePlayerLivesAndKillCounters(snapshot);
}

void ScreenHuds::RecalculateHUDsPositions() {
  if (fight::GameplayHUDManager* hud = screen_->m_GameplayHUDManager.Get()) hud->RecalculateHUDsPositions();
}

void ScreenHuds::UpdatePowers(bool localSide) {
  RaidUIManager& screen = *screen_;
  const Raid::Simulator* simulator = screen.FightSimulator();
  fight::GameplayHUDManager* hud = screen.m_GameplayHUDManager.Get();
  if (simulator == nullptr || simulator->m_SimBoard == nullptr || hud == nullptr) return;
  const Raid::SimBoard& board = *simulator->m_SimBoard;
  // True when the asked side is player 1. If this client is player 2, the local side gives false
  // and picks player 2's lists, while the other side gives true and picks player 1's.
  const bool player1 = localSide == board.m_Player1;
  const std::vector<std::string>& powers = player1 ? board.m_IdsPowersPlayer1 : board.m_IdsPowersPlayer2;
  const std::vector<std::string>& heroes = player1 ? board.m_IdsPowerTargetsPlayer1 : board.m_IdsPowerTargetsPlayer2;
  // A reference, so the progress is stored in the HUD manager between calls and only new powers
  // are added. With 2 already shown and 3 on the board, the loop handles index 2 alone and leaves
  // the counter at 3; a repeated call then adds nothing.
  int& counter = player1 ? hud->m_PlayerPowerCounter : hud->m_EnemyPowerCounter;
  for (; counter < static_cast<int>(powers.size()); ++counter) {
    const std::size_t k = static_cast<std::size_t>(counter);
    // The targets are matched to the powers by position. When the target list is shorter, the
    // power is still added, with an empty hero id.
    const std::string hero = k < heroes.size() ? heroes[k] : std::string();
    if (fight::TabSummaryHandler* tab = screen.m_TabSummaryHandler.Get()) tab->SetPower(powers[k], hero, localSide);
    hud->AddChosenItem(powers[k], hero, localSide);
  }
}

// ---- match information ----

void ScreenHuds::UpdateSpeedToken(bool isFirst, bool force) {
  RaidUIManager& screen = *screen_;
  // An unchanged order is ignored, which also keeps the sound from repeating; force goes through
  // regardless.
  if (!force && isFirst == screen.m_PriorityTokenIsFirst) return;
  // Stored before the token is refreshed, so anything that reads the field from then on finds the
  // new order.
  screen.m_PriorityTokenIsFirst = isFirst;
  GameUtils::PlaySound(SoundId::TURN_ORDER_ICON);
  if (fight::PriorityTokenHandler* token = screen.PriorityToken()) token->Refresh();
}

void ScreenHuds::ShowPredictionButton(bool show) {
  const Raid::SimConfig* config = screen_->FightConfig();
  const bool training = config != nullptr && config->IsAnyTraining();
  // Training keeps the button hidden even when showing is asked for. Without a config the fight
  // does not count as training.
  ui::kit::SetShown(screen_->m_PredictionButton, show && !training);
}

void ScreenHuds::UpdateScore(int score) {
  const Raid::SimConfig* config = screen_->FightConfig();
  // The score is shown for this one simulation type only, and a missing config blocks it too.
  // UpdateGold has no such test.
  if (config == nullptr || config->m_SimulationType != Raid::SimulationType::RAID_PVE) return;
  if (fight::ScoreViewerHandler* viewer = screen_->ScoreViewer()) viewer->UpdateScore(score);
}

void ScreenHuds::UpdateGold(int gold) {
  if (fight::ScoreViewerHandler* viewer = screen_->ScoreViewer()) viewer->UpdateGold(gold);
}

void ScreenHuds::SpawnDrop(const std::string& chestId, engine::Vec3 worldPosition) {
  RaidUIManager& screen = *screen_;
  const ChestDef* chest = nullptr;
  try {
    // An unknown chest id is reported by an exception. It is caught here so that the fight goes on
    // without the drop, leaving a warning with the id in the journal.
    chest = &GameUtils::GameData().GetChestById(chestId);
  } catch (const std::exception&) {
    screen.GetEngine().GetJournal().Warning("fight.screen", "no drop", {{"chest", chestId}});
    return;
  }
  engine::Canvas* canvas = screen.m_Canvas.Get();
  if (canvas == nullptr) return;
  // Copied out so that the callback carries the plain value and does not depend on the chest
  // definition.
  const Raid::RarityType rarity = chest->m_Rarity;
  // The screen may be gone by the time the soul is made.
  const engine::Ref<RaidUIManager> self(&screen);
  // Shared by both ways of creating the soul below, and it captures by value because it may run
  // after this method has returned.
  const auto land = [self, worldPosition, rarity](engine::Object& soul) {
    RaidUIManager* shown = self.Get();
    if (shown == nullptr) return;
    // Converted when the soul exists, not when it was requested, so the result fits the view at
    // that moment.
    soul.GetTransform().SetPosition(GameUtils::WorldToUIWorldPoint(worldPosition));
    fight::DropSoulController* flight = soul.GetInChildren<fight::DropSoulController>(true);
    if (flight == nullptr) return;
    flight->m_RaidUIManager = shown;
    const engine::Object* target = shown->m_DropTarget.Get();
    // Without a drop target the soul flies to the origin.
    flight->SetUp(target != nullptr ? target->GetTransform().Position() : engine::Vec3{}, rarity);
  };
  // The addressable manager is used when one is seated, and the engine's own assets otherwise. The
  // early return makes sure only one soul is created.
  if (AddressableManager* assets = ui::kit::Seated(screen.m_Addressables)) {
    assets->InstantiateAsset(chest->m_PrefabReference, &canvas->GetObject(), land);
    return;
  }
  const engine::Handle<engine::Object> handle =
      screen.GetEngine().Facility<engine::Assets>().InstantiateAsync(chest->m_PrefabReference, &canvas->GetObject());
  handle.OnCompleted([land](const engine::Handle<engine::Object>& done) {
    // A failed load creates no soul and is passed over without a message.
    if (done.Succeeded() && done.Result() != nullptr) land(*done.Result());
  });
}

void ScreenHuds::DropReachTarget(Raid::RarityType rarity) {
  fight::ScoreViewerHandler* viewer = screen_->ScoreViewer();
  if (viewer == nullptr) return;
  // The count goes up at once and does not wait for the animation. The rarity matters only to the
  // flash.
  viewer->IncreaseChestNumber();
  // The flash runs on the screen, which outlives a viewer hidden meanwhile.
  engine::StartTask(*screen_, viewer->ShowChestDroppedAnim(rarity));
}

}  // namespace fight

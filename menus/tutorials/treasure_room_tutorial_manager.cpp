/*
 * Runs the chest-room visit as one coroutine that takes `stage_` from `kOpenChest` up to
 * `kLeaveRoom` and then back to idle. The coroutine mostly waits: each wait holds while the stage
 * keeps its value, and `ProgressTutorial`, called from outside, moves it on. The room and the
 * popup are looked up again at each use, since either can be absent or change while the coroutine
 * is suspended. Both ways out pass through `End`, which hands over to the menus tutorial through
 * two player flags.
 */
#include "menus/tutorials/treasure_room_tutorial_manager.h"

#include "menus/tutorials/waiting_point_wait.h"

#include <string>

#include "core/audio/sound_id.h"
#include "core/log/game_log.h"
#include "core/log/tutorial_journal.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "fight/tutorials/highlight_arrow_handler.h"
#include "fight/tutorials/tutorial_names.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "ui/popups/popups_manager.h"

namespace {

constexpr const char* kStageName = "TreasureRoomTutorialManager";

using Key = TutorialData::WaitingPointKey;

}  // namespace

void TreasureRoomTutorialManager::LaunchTutorial() { task_ = engine::StartTask(*this, RunTutorial()); }

// There is no upper bound: the last control takes the stage from 4 to 5, which still counts as in
// progress until `End` sets it back to -1.
void TreasureRoomTutorialManager::ProgressTutorial() {
  if (TutorialInProgress()) ++stage_;
}

void TreasureRoomTutorialManager::TrackTutorialStep(std::string_view name, bool withPhase, bool pre) const {
  net::TrackingService* tracking = GameUtils::GetTrackingService();
  if (tracking == nullptr) return;
  // The number is the stage already reached, not the one just finished: the details are reported
  // at stage 2, giving "1_02_02_OpenSkillDetials".
  const std::string stage = tutorial_names::StepNumber(stage_);
  const std::string event = std::to_string(tutorialNumber_) + "_" + stage + "_" + stage + "_" + std::string(name);
  tracking->IncrementTutorialEvent(event, tutorialNumber_, false, withPhase, pre, false, true,
                                   net::TrackingService::TutorialKind::MENUS);
}

// Null when there is no popups manager, no such popup, or a popup whose object carries no tutorial
// view; `RunTutorial` treats the three alike and skips the upgrade.
tutorials::SkillDetailsTutorialView* TreasureRoomTutorialManager::SkillDetails() const {
  const ui::PopupsManager* popups = m_Popups;
  const engine::Object* popup = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::SKILL_DETAILS) : nullptr;
  return popup != nullptr ? popup->Get<tutorials::SkillDetailsTutorialView>() : nullptr;
}

// Target and arrow go in as functions, so a control that appears only during the wait can still be
// pointed at. The condition tests for equality, so any change of stage ends the wait.
engine::Task TreasureRoomTutorialManager::WaitWhileStage(int stage, Key key,
                                                         std::function<const engine::RectNode*()> target) {
  tutorials::WaitingPointWait wait;
  wait.condition = [this, stage] { return stage_ == stage; };
  wait.key = key;
  wait.target = std::move(target);
  wait.arrow = [this] { return m_HighlightArrow.Get(); };
  co_await tutorials::WaitAtWaitingPoint(GetEngine(), std::move(wait));
}

engine::Task TreasureRoomTutorialManager::RunTutorial() {
  // Both values must be set before the first step is tracked, because the event's name is built
  // from them.
  tutorialNumber_ = 1;
  stage_ = kOpenChest;
  tutorial_journal::Step(GetEngine(), std::string("stage ") + kStageName + " start");
  if (tutorials::ChestRoomTutorialView* room = Room()) room->ShowTutorialMessage(true);
  TrackTutorialStep("EnterChestRoom");
  GameUtils::PlaySound(SoundId::DIALOGUE);
  co_await WaitWhileStage(kOpenChest, Key::CLAIM_CHEST, [this]() -> const engine::RectNode* {
    const tutorials::ChestRoomTutorialView* room = Room();
    return room != nullptr ? room->OpenLootButton() : nullptr;
  });

  if (tutorials::ChestRoomTutorialView* room = Room()) room->ShowTutorialMessage(false);
  TrackTutorialStep("ClaimChest");
  // The skill card is the chest's second item: wait until it shows. A chest
  // known to hold fewer items can never show it.
  while (true) {
    const tutorials::ChestRoomTutorialView* room = Room();
    const int count = room != nullptr ? room->LootItemCount() : -1;
    // With the card at index 1, a count of 0 or 1 gives up, 2 or more keeps waiting for the card,
    // and -1 (no room or no chest yet) also keeps waiting.
    if (count >= 0 && count <= kTutorialSkillLootIndex) {
      GameUtils::GameLog::LogError("the tutorial chest holds " + std::to_string(count) +
                                       " loot items; the chest-room tutorial needs its skill card second",
                                   false);
      // Ending here still swaps the player's flags, so a chest without the card does not hold up
      // the menus tutorial.
      End();
      co_return;
    }
    if (room != nullptr && room->ShownLootCard(kTutorialSkillLootIndex) != nullptr) break;
    co_await engine::NextFrame();
  }
  co_await WaitWhileStage(kOpenSkill, Key::OPEN_SKILL_CHEST_ROOM, [this]() -> const engine::RectNode* {
    const tutorials::ChestRoomTutorialView* room = Room();
    return room != nullptr ? room->ShownLootCard(kTutorialSkillLootIndex) : nullptr;
  });

  TrackTutorialStep("OpenSkillDetials");
  // Checked once, straight after the stage moved on, so the popup's view has to be in place by
  // then for the upgrade to be taught.
  if (SkillDetails() == nullptr) {
    // A skill details popup without an upgrade of its own to point at: the
    // player looks at the card, closes it and leaves the room.
    tutorial_journal::Step(GetEngine(), std::string("stage ") + kStageName + " upgrade passed over");
    if (ui::PopupsManager* popups = m_Popups) popups->ClosePopup(ui::PopupKind::SKILL_DETAILS);
    // Set by hand, since no upgrade or close will carry the stage through 2 and 3; the wait below
    // holds only at `kLeaveRoom`.
    stage_ = kLeaveRoom;
  } else {
    co_await GuideThroughSkillDetails();
  }
  co_await WaitWhileStage(kLeaveRoom, Key::CLOSE_CHEST_ROOM, [this]() -> const engine::RectNode* {
    const tutorials::ChestRoomTutorialView* room = Room();
    return room != nullptr ? room->ClaimButton() : nullptr;
  });

  TrackTutorialStep("CloseChestRoom");
  End();
}

engine::Task TreasureRoomTutorialManager::GuideThroughSkillDetails() {
  if (tutorials::SkillDetailsTutorialView* details = SkillDetails()) details->ShowUpgradeTutorialMessage(true);
  co_await WaitWhileStage(kUpgradeSkill, Key::UPGRADE_SKILL_CHEST_ROOM, [this]() -> const engine::RectNode* {
    const tutorials::SkillDetailsTutorialView* details = SkillDetails();
    return details != nullptr ? details->UpgradeButton() : nullptr;
  });

  // Looked up anew, because the popup may have gone during the wait.
  if (tutorials::SkillDetailsTutorialView* details = SkillDetails()) details->ShowUpgradeTutorialMessage(false);
  TrackTutorialStep("UpgradeSkill");
  const Key closeKey = GameUtils::IsMobile() ? Key::CLOSE_SKILL_CHEST_ROOM : Key::CLOSE_SKILL_CHEST_ROOM_DESKTOP;
  co_await WaitWhileStage(kCloseSkillDetails, closeKey, [this]() -> const engine::RectNode* {
    const tutorials::SkillDetailsTutorialView* details = SkillDetails();
    return details != nullptr ? details->CloseButton() : nullptr;
  });

  TrackTutorialStep("CloseSkillDetials");
}

// Also the exit for a chest without its card. The upgrade flag set here is the first one
// `TutorialMenusManager::LaunchTutorial` checks; without player data only the stage is reset.
void TreasureRoomTutorialManager::End() {
  stage_ = kIdle;
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
    player->m_ShowMenusChestTutorial = false;
    player->m_ShowMenusUpgradeTutorial = true;
  }
  tutorial_journal::Step(GetEngine(), std::string("stage ") + kStageName + " end");
}

// `TreasureRoomTutorialManager`: the one-time guided visit of the chest
// room right after the first tutorial fight. It leads the player, one
// control at a time with the highlight arrow, through opening the tutorial
// chest, opening its skill card, upgrading that skill, closing the skill
// details and leaving the room; the room's own controls move its stage on
// and refuse other actions while it runs. Every step goes to the backend's
// event log.
#pragma once

#include <functional>
#include <string_view>

#include "content/tutorial/tutorial_data.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_node.h"
#include "menus/tutorials/chest_room_tutorial_view.h"
#include "ui/kit/services.h"

namespace fight {
class HighlightArrowHandler;
}  // namespace fight

namespace ui {
class PopupsManager;
}

// What the chest-room tutorial uses of the rest of the game, handed in by
// the room's scene.
struct TreasureRoomTutorialServices : ui::kit::Services<TreasureRoomTutorialServices> {
  // The skill details popup it leads through (or closes).
  ui::PopupsManager* m_Popups = nullptr;
};

class TreasureRoomTutorialManager : public engine::Component, public TreasureRoomTutorialServices {
 public:
  // The loot card whose details the tutorial opens (the chest's second item).
  static constexpr const char* kTutorialSkillId = "skill_0005";
  static constexpr int kTutorialSkillLootIndex = 1;
  // The stages, as the room's controls move them on.
  static constexpr int kIdle = -1;
  static constexpr int kOpenChest = 0;
  static constexpr int kOpenSkill = 1;
  static constexpr int kUpgradeSkill = 2;
  static constexpr int kCloseSkillDetails = 3;
  static constexpr int kLeaveRoom = 4;

  explicit TreasureRoomTutorialManager(const TreasureRoomTutorialServices& services = {})
      : TreasureRoomTutorialServices(services) {}
  TreasureRoomTutorialManager(const TreasureRoomTutorialManager&) = default;

  // The room's arrow.
  engine::Ref<fight::HighlightArrowHandler> m_HighlightArrow;
  // The room this tutorial runs in.
  Slot<tutorials::ChestRoomTutorialView> m_ChestRoom;

  // Starts the tutorial; the room does so when it opens with the
  // tutorial's flag set, before it sets up the chest.
  void LaunchTutorial();
  engine::Task RunTutorial();
  // One stage further while the tutorial runs; nothing otherwise.
  void ProgressTutorial();
  bool TutorialInProgress() const { return stage_ >= 0; }
  int GetTutorialStage() const { return stage_; }
  // The skill details popup stays open until the skill is upgraded.
  bool RefusesToCloseSkillDetails() const { return stage_ == kUpgradeSkill; }
  // Posts "N_SS_SS_NAME" (the tutorial number, the stage with two digits
  // twice) to the event log, with a "_1Pre"/"_2Post" suffix when asked.
  void TrackTutorialStep(std::string_view name, bool withPhase = false, bool pre = false) const;

 private:
  // Points at `target` while the stage is `stage`.
  engine::Task WaitWhileStage(int stage, TutorialData::WaitingPointKey key,
                              std::function<const engine::RectNode*()> target);
  // The upgrade and the close of the skill details popup.
  engine::Task GuideThroughSkillDetails();
  void End();
  tutorials::ChestRoomTutorialView* Room() const { return m_ChestRoom.Get(); }
  tutorials::SkillDetailsTutorialView* SkillDetails() const;

  int stage_ = kIdle;
  int tutorialNumber_ = 0;
  engine::TaskHandle task_;
};

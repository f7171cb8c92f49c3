// `ScoreViewerHandler`: the score viewer of a raid against the game: the
// raid gold, a bar that fills towards the next progress chest with the
// damage the player's side deals, that chest's picture and level, and a
// counter of the chests dropped so far with a short flash in the drop's
// rarity colour. Damage reports fill the bar smoothly, faster while more is
// pending, and the bar moves on to the next chest whenever it passes the
// current one's maximum. Every other kind of match hides it. Changes are
// journalled on "fight.raid".
#pragma once

#include <optional>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/raid_widget_links.h"
#include "sim/records/enums.h"
#include "sim/records/raid_chest.h"
#include "sim/records/sim_config.h"
#include "ui/toolkit/progress/progress_bar_handler.h"

class ChestDef;

namespace fight {

class ScoreViewerHandler : public engine::Component {
 public:
  // The bar's pace: this many score units a second per started 50 pending.
  static constexpr float kBaseFillSpeed = 35.0f;
  static constexpr float kFillStepScore = 50.0f;
  static constexpr float kDropFlashSeconds = 0.5f;

  ScoreViewerHandler() = default;
  ScoreViewerHandler(const ScoreViewerHandler&) = default;

  int m_Score = 0;
  int m_ChestNumber = 0;
  Raid::SimConfig m_SimConfig;
  std::optional<Raid::RaidChest> m_CurrentChest;
  const ChestDef* m_CurrentChestDef = nullptr;
  // Set in the layout; nothing here writes it.
  engine::Ref<engine::Label> m_ScoreTextfield;
  engine::Ref<engine::Label> m_LevelTextfield;
  engine::Ref<engine::Label> m_TextRaidGold;
  engine::Ref<engine::Image> m_Image;
  engine::Ref<ui::ProgressBarHandler> m_ProgressBar;
  engine::Ref<engine::Label> m_ChestNumberTextfield;
  engine::Ref<engine::Image> m_ChestDroppedAnim;
  float m_PendingScore = 0.0f;
  float m_FillSpeed = kBaseFillSpeed;
  float m_ShownScore = 0.0f;
  bool m_NoFurtherChest = false;
  bool m_Filling = false;

  // The playback speed that scales the fill.
  Slot<RaidWidgetLinks> m_Fight;

  void SetUp(const Raid::SimConfig& config);
  void UpdateScore(int amount);
  void UpdateGold(int gold);
  void IncreaseChestNumber();
  engine::Task ShowChestDroppedAnim(Raid::RarityType rarity);

  void OnEnabled() override;

 private:
  void SetChestForScore(int score);
  engine::Task FillScoreBar();
  void Journal() const;

  // The last gold written, for the journal.
  int gold_ = 0;
};

}  // namespace fight

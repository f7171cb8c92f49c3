// `ScoreViewerHandler`: the score and chest counter of a raid against the
// game. What stands here is the least the fight screen drives: set up for
// the match, the score written, the chests counted and the rarity of the
// last dropped chest shown for a moment. The raid HUD's work completes this
// class with its art and animations.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"

namespace Raid {
class SimConfig;
}

class ScoreViewerHandler : public engine::Component {
 public:
  static constexpr float kDropShownSeconds = 1.5f;

  ScoreViewerHandler() = default;
  ScoreViewerHandler(const ScoreViewerHandler&) = default;

  engine::Ref<engine::Label> m_ScoreText;
  engine::Ref<engine::Label> m_ChestText;
  engine::Ref<engine::Label> m_DropText;
  int m_Score = 0;
  int m_Chests = 0;

  // Shown only in raids against the game.
  void SetUp(const Raid::SimConfig& config);
  void UpdateScore(int score);
  void IncreaseChestNumber();
  engine::Task ShowChestDroppedAnim(std::string rarity);
};

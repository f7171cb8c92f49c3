// `PredictionModeManager`: shows on the character HUDs what the round would
// do if the card being dragged were played. LEAST FORM until the prediction
// on its own copy of the board is built: each request is journalled on
// "fight.prediction" and nothing is computed.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "sim/combat/character_fwd.h"

class PredictionModeManager : public engine::Component {
 public:
  static constexpr const char* kChannel = "fight.prediction";

  PredictionModeManager() = default;
  PredictionModeManager(const PredictionModeManager&) = default;

  // The caster's card played (on `targetId` when not empty).
  void PreviewSkill(const Raid::SkillPtr& skill, const std::string& casterId, const std::string& targetId);
  void StopPreview();
  void ResetPredictions();

 private:
  // The preview last journalled, so that staying over a target asks once.
  std::string shown_;
};

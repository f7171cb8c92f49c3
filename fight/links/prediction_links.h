// `PredictionLinks`: what the hand's cards and the character HUD overview
// ask of the prediction mode: a dragged card's preview over a target, its
// end, a fresh replay of the chosen cards, and a character as the
// prediction's board has it. The prediction answers it and fills the
// engine's slot while it lives (`CurrentOf<PredictionLinks>()`), so a card
// asks it straight; an empty slot is "no prediction".
// Filled by `PredictionModeManager` (`fight/screen/`).
#pragma once

#include <string>

#include "sim/combat/character_fwd.h"

namespace fight {

class PredictionLinks {
 public:
  virtual ~PredictionLinks() = default;

  // The caster's skill played on `targetId` ("" for none) added to the
  // chosen ones.
  virtual void PreviewSkill(const Raid::SkillPtr& skill, const std::string& casterId, const std::string& targetId) = 0;
  virtual void StopPreview() = 0;
  // The predictions cleared and the chosen cards replayed.
  virtual void ResetPredictions() = 0;
  // The character of that id on the prediction's board, or null.
  virtual Raid::CharacterPtr GetRaidCharacterFromPredictionBoard(const std::string& id) const = 0;

 protected:
  PredictionLinks() = default;
  PredictionLinks(const PredictionLinks&) = default;
  PredictionLinks& operator=(const PredictionLinks&) = default;
};

}  // namespace fight

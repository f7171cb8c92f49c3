// Test stand-ins for the fight's views that the tooltips read (the fight's
// own classes implement them in a higher layer): a controller whose flags a
// test sets, and status-effect and power icons.
#pragma once

#include "engine/core/component.h"
#include "ui/tooltips/fight_views.h"

namespace ui_testing {

class StandInGameManager : public ui::GameManagerView {
 public:
  bool selectingTarget = false;
  bool draggingSkill = false;
  bool training = false;
  bool tutorialHoldsTaps = false;
  int matchLevel = 1;

  bool IsSelectingTarget() const override { return selectingTarget; }
  bool IsDraggingSkill() const override { return draggingSkill; }
  bool IsAnyTraining() const override { return training; }
  bool IsTutorialHoldingTaps() const override { return tutorialHoldsTaps; }
  int GetMatchLevel() const override { return matchLevel; }
};

class StandInStatusEffectIcon : public engine::Component, public ui::StatusEffectHandlerView {
 public:
  const StatusEffectDef* effect = nullptr;
  bool firstRound = true;

  const StatusEffectDef* GetStatusEffectDef() const override { return effect; }
  bool IsFirstRound() const override { return firstRound; }
};

class StandInPowerIcon : public engine::Component, public ui::PowerHandlerView {
 public:
  const PowerDef* power = nullptr;

  const PowerDef* GetPowerDef() const override { return power; }
};

}  // namespace ui_testing

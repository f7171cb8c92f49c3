// `PopupEndOfMatchPVEHandler`: the end-of-match popup of fights against the
// environment. Beside the shared parts it shows the weekly raid's path, the
// raid score and gold counted up with the fight's own gain and the bonus for
// the rounds left over, and (in a raid) the experience gained.
// `PowerChosenHandler` shows one raid modifier card with its name and its
// description for a level.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "fight/results/popup_victory_screen_handler.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/currency/container_currency_increase_handler.h"

class RaidDef;

namespace ui {
class InfoTooltipProvider;
}

namespace fight {

class RaidPathHandler;
class PowerHandler;

struct EndOfMatchPveControls {
  static constexpr const char* kExperience = "EndMatchExperience";
  static constexpr const char* kExperienceDelta = "EndMatchExperienceDelta";
  static constexpr const char* kScoreArea = "EndMatchScoreArea";
  static constexpr const char* kScore = "EndMatchScore";
  static constexpr const char* kGold = "EndMatchGold";
  static constexpr const char* kPathArea = "EndMatchPathArea";
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PopupEndOfMatchPVERefs : ui::kit::Refs<PopupEndOfMatchPVERefs> {
  engine::Ref<engine::Object> m_ExperienceContainer;
  engine::Ref<engine::Label> m_ExperienceDelta;
  engine::Ref<ui::ContainerCurrencyIncreaseHandler> m_ScoreContainer;
  engine::Ref<ui::ContainerCurrencyIncreaseHandler> m_GoldContainer;
  engine::Ref<RaidPathHandler> m_RaidPathHandler;
  engine::Ref<engine::Object> m_ContainerScore;
  engine::Ref<engine::Object> m_ContainerRaidPath;
};

class PopupEndOfMatchPVEHandler : public PopupVictoryScreenHandler, public PopupEndOfMatchPVERefs {
 public:
  using PopupVictoryScreenHandler::PopupVictoryScreenHandler;

  void Setup(const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward,
             Raid::MatchResult result, Raid::SimulationType mode) override;
  void SetBackground();
  void ShowScore();
  void ShowGold();
  void ShowExperience();
  void OnEnabled() override;

  // The fight's bonuses for the rounds left over (0 unless won).
  int ScoreBonus() const;
  int GoldBonus() const;

  const RaidDef* m_Raid = nullptr;

 private:
  engine::Task ResultSequence();
  int RoundsLeft() const;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PowerChosenRefs : ui::kit::Refs<PowerChosenRefs> {
  engine::Ref<PowerHandler> m_Power;
  engine::Ref<engine::Label> m_PowerName;
  engine::Ref<engine::Label> m_PowerDesc;
};

class PowerChosenHandler : public engine::Component, public PowerChosenRefs {
 public:
  void Setup(const std::string& powerId, int level);
};

// The popup's layout (registered for END_MATCH_PVE).
void BuildEndOfMatchPveLayout(engine::Object& root, const PopupVictoryScreenServices& services);

}  // namespace fight

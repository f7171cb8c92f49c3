// `PredictionModeManager`: what the round would do to every character while
// the player chooses cards. It keeps its own copies of the stage characters
// (the board at the start of the input and a working board) and replays on
// them, with the simulator's own skill resolution, the start of the round,
// every chosen skill, the card being dragged over a target, and the end of
// the round; the character HUDs show the result. The simulator never sees
// the copies: no simulator is handed to the casts, so nothing is drawn at
// random, logged or recorded. The mode is the "Prediction" setting. Each
// shown prediction is also journalled on "fight.prediction" as
// `hud character=ID hp=… shield=… ultimate=… changed=… skull=…`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "fight/links/prediction_links.h"
#include "sim/combat/character_fwd.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "ui/kit/services.h"

class Settings;

namespace fight {

class FightControllerLinks;
class InputPhaseLinks;
class TutorialRulesLinks;

// What the prediction uses of the fight, handed in where the fight's logic
// scene is built (`FindPredictionModeServices`).
struct PredictionModeServices : ui::kit::Services<PredictionModeServices> {
  // The seat of the prediction the dragged cards and the HUDs read, which
  // it fills while it lives.
  Slot<PredictionLinks>* m_Seat = nullptr;
  // The fight controller while a fight runs: its simulator and character
  // views. It fills the input phase's and the tutorial rules' seats
  // together with its own: where it answers, they do.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The round input: whether the round waits for cards, which side plays.
  Slot<InputPhaseLinks>* m_InputPhase = nullptr;
  // The tutorial's rules: whether the prediction button may be pressed.
  Slot<TutorialRulesLinks>* m_TutorialRules = nullptr;
  // The player's settings while their manager lives: the "Prediction"
  // setting.
  Slot<Settings>* m_Settings = nullptr;
};

class PredictionModeManager : public engine::Component, public PredictionModeServices, public fight::PredictionLinks {
 public:
  static constexpr const char* kChannel = "fight.prediction";

  struct PreviewedAction {
    std::string m_PreviewSkillDefId;
    std::string m_PreviewCasterId;
    std::optional<std::string> m_PreviewTargetId;
  };

  // Registers "TogglePredictionVisibility", which the button calls.
  explicit PredictionModeManager(const PredictionModeServices& services = {});
  PredictionModeManager(const PredictionModeManager&) = default;

  // The dragged cards and the HUDs reach the prediction through its seat,
  // which it fills while it lives.
  void OnCreate() override;
  void OnDestroyed() override;

  engine::Ref<engine::Object> m_PredictionButton;
  engine::Ref<engine::Object> m_Cross;

  std::optional<Raid::CharacterList> m_BaseBoard;
  Raid::CharacterList m_PredictionBoard;
  Raid::SkillResolutionContext m_PredictionContext;
  std::optional<Raid::CharacterList> m_PredictionBoardBeforeEndOfRound;
  Raid::SkillResolutionContext m_PredictionContextBeforeEndOfRound;
  bool m_PredictionDisabled = false;
  bool m_IsPreviewing = false;
  PreviewedAction m_PreviewedAction;
  std::vector<std::string> m_ChangedCharacterIds;

  // `disable`: the tutorial turns the mode off; else the setting decides.
  void Setup(bool disable);
  void SetBaseBoard();
  void ClearPredictions();
  void ResetPredictions() override;
  // The caster's skill played on `targetId` ("" for none) added to the
  // chosen ones.
  void PreviewSkill(const Raid::SkillPtr& skill, const std::string& casterId, const std::string& targetId) override;
  void StopPreview() override;
  void ConfirmSkill();
  void TogglePredictionVisibility();
  Raid::CharacterPtr GetRaidCharacterFromPredictionBoard(const std::string& id) const override;
  Raid::CharacterPtr GetRaidCharacterFromPredictionBoardBeforeEndOfRound(const std::string& id) const;

 private:
  static Raid::CharacterPtr FindCharacter(const std::string& id, const Raid::CharacterList* board);
  static Raid::CharacterList CloneBoard(const Raid::CharacterList& board);
  Raid::SkillResolutionContext FreshContext() const;
  std::vector<Raid::SkillCastArgs> GetChosenActions();
  Raid::SkillCastArgs CreateCastArgs(const Raid::Skill& skill, const std::string& casterId,
                                     const std::string& targetId);
  void SimulateRound(std::vector<Raid::SkillCastArgs> actions);
  void ResolveCast(const Raid::SkillCastArgs& args);
  void ProcessQueuedPassives();
  void RefreshHUDPredictions(const Raid::CharacterList& board, bool journal);
  bool HasChanged(const Raid::Character& predicted) const;
  Raid::SimBoard* SimBoard() const;
  fight::FightControllerLinks* Game() const { return ui::kit::Seated(m_Controller); }
};

}  // namespace fight

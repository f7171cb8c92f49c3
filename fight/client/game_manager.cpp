/*
 * Judges whether a scripted tutorial step allows an action of the player. The checks run from the
 * widest permission to the narrowest: no script in force, an optional step, the right kind, then
 * the ids.
 */
#include "fight/client/game_manager.h"

#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"

namespace {

bool IsTrainingMatch(const Raid::Simulator* simulator) {
  if (simulator == nullptr || simulator->m_MatchData == nullptr) return false;
  const std::optional<Raid::SimConfig>& config = simulator->m_MatchData->m_SimConfig;
  return config.has_value() && config->IsAnyTraining();
}

}  // namespace

bool GameManager::IsTutorialActionLegal(ActionType kind, const std::string& skillDefId,
                                        const std::string& secondId) const {
  if (!IsTrainingMatch(m_Simulator.get())) return true;
  const GameplayTutorialManager* tutorial = m_TutorialManager.Get();
  if (tutorial == nullptr || !tutorial->m_CurrentAction.has_value()) return true;
  const TutorialData::RoundActions& action = *tutorial->m_CurrentAction;
  // Tested before the kind, so an optional play step also lets the player remove or swap a card.
  const bool optionalStep =
      action.m_Optional && (action.m_ActionType == ActionType::PLAY_SKILL || action.m_ActionType == ActionType::READY);
  if (optionalStep) return true;
  if (kind != action.m_ActionType) return false;
  switch (kind) {
    case ActionType::REMOVE_SKILL:
    case ActionType::CLICK_SKILL:
      return !skillDefId.empty() && skillDefId == action.m_SkillDefId;
    case ActionType::SWAP_SKILLS: {
      auto isEither = [&action](const std::string& id) {
        return id == action.m_SkillDefId || id == action.m_SwapSkillDefId;
      };
      // An empty id passes as not chosen yet; a given one must be one of the step's two cards, in
      // either order.
      if (!skillDefId.empty() && !isEither(skillDefId)) return false;
      return secondId.empty() || isEither(secondId);
    }
    case ActionType::PLAY_SKILL:
      if (skillDefId != action.m_SkillDefId) return false;
      // The target matters only when the step forces one and the caller names one.
      return !action.m_ForceTarget || secondId.empty() || secondId == action.m_TargetDefId;
    default:
      return true;
  }
}

// The marks of a skill being aimed, shown on the views of the shown stage:
// whether each character can be targeted, the icon of its selector, the
// vulnerable label, and whether the prediction says the skill would be
// sent to a random target instead.
#include "fight/playback/playback_targets.h"

#include <exception>
#include <memory>
#include <string>

#include "content/defs/skill_def.h"
#include "core/log/game_log.h"
#include "engine/core/object.h"
#include "fight/cards/target_rules.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/target_indicator.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolver.h"
#include "sim/database/game_database.h"
#include "sim/match/simulator.h"

namespace fight {

namespace {

Raid::CharacterPtr FindById(const Raid::CharacterList& characters, const std::string& id) {
  for (const Raid::CharacterPtr& character : characters) {
    if (character != nullptr && character->m_Id == id) return character;
  }
  return nullptr;
}

// The caster's element against the target's; plain without that row.
Raid::Decimal Resistance(const Raid::Character& caster, const Raid::Character& target,
                         const Raid::GameDatabase& database) {
  try {
    return database.GetElementResistances(caster.m_Element).GetResistance(target.m_Element);
  } catch (const std::exception&) {
    return Raid::Decimal(1);
  }
}

}  // namespace

void PlaybackTargets::UpdateCharacterModelsValidTargetIndicators(const Raid::SkillPtr& skill) {
  fight::GameManager* game = face_->GetGameManager();
  const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (skill == nullptr || characters == nullptr || game->m_Simulator == nullptr) return;
  Raid::Simulator& simulator = *game->m_Simulator;
  // The state shown; the simulator's before the playback shows any.
  const Raid::CharacterList& stage =
      face_->m_CurrentSnapshot != nullptr ? face_->m_CurrentSnapshot->m_StageCharacters : simulator.m_StageCharacters;
  const Raid::CharacterPtr caster = skill->m_OwnerId ? FindById(stage, *skill->m_OwnerId) : nullptr;
  if (caster == nullptr) return;
  const Raid::TargetType mainType = SkillDef::GetMainTargetType(*skill);
  // A scripted step that forces its target leaves every other mark as it
  // was.
  const GameplayTutorialManager* tutorial = game->GetTutorialId() > 0 ? game->m_TutorialManager.Get() : nullptr;
  const auto forced =
      tutorial != nullptr && tutorial->m_CurrentAction &&
              tutorial->m_CurrentAction->m_ActionType == GameplayTutorialManager::ActionType::PLAY_SKILL &&
              !fight::RoundActionIsOptional(*tutorial->m_CurrentAction) && tutorial->m_CurrentAction->m_ForceTarget
          ? &tutorial->m_CurrentAction->m_TargetDefId
          : nullptr;
  // The marks as shown, for the journal: the targetable characters, with
  // their icon when it is not none and "!" when vulnerable.
  std::string marked;
  for (const Raid::CharacterPtr& target : stage) {
    if (target == nullptr) continue;
    CharacterHandler* view = characters->GetCharacterHandlerById(target->m_Id);
    if (view == nullptr) continue;
    if (forced != nullptr && target->m_DefId.value_or(std::string()) != *forced) continue;
    const bool targetable = skill->IsValidTarget(caster, target, stage, &simulator, true, false);
    const bool valid = targetable && (mainType != Raid::TargetType::ADJACENT_ALLIES ||
                                      game->CharactersAreAdjacent(target->m_Id, caster->m_Id));
    const bool randomised = targetable && IsPredictedRandomTarget(*skill, *caster, *target);
    const bool vulnerable = fight::IsVulnerable(*target, Resistance(*caster, *target, simulator.Database())) &&
                            CharacterHandler::ShowVulnerableWhenTargeted(*skill);
    const bool otherSide = target->m_IsPlayer != caster->m_IsPlayer;
    const SelectorVFXAnimators::SelectorIcon icon = fight::TargetIcon(mainType, !otherSide, randomised);
    view->ShowTargeteableIndicator(valid, icon, otherSide, vulnerable, randomised);
    if (!view->m_Targeteable) continue;
    marked += (marked.empty() ? "" : ",") + target->m_Id;
    if (icon != SelectorVFXAnimators::SelectorIcon::NONE) marked += std::string(":") + ToString(icon);
    if (vulnerable && otherSide) marked += "!";
  }
  face_->Journal("aim", {{"skill", skill->m_SkillDefId.value_or("")},
                         {"caster", caster->m_Id},
                         {"targetable", marked.empty() ? "none" : marked}});
}

bool PlaybackTargets::IsPredictedRandomTarget(const Raid::Skill& skill, const Raid::Character& caster,
                                              const Raid::Character& target) {
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  fight::PredictionModeManager* prediction = screen != nullptr ? screen->m_PredictionModeManager.Get() : nullptr;
  if (prediction == nullptr || prediction->m_PredictionDisabled || !prediction->m_PredictionBoardBeforeEndOfRound) {
    return false;
  }
  const Raid::TargetType chosen = skill.GetSelectableTargetType();
  if (chosen != Raid::TargetType::ENEMY && chosen != Raid::TargetType::SELF_AND_ENEMY &&
      chosen != Raid::TargetType::ENEMY_IN_FRONT) {
    return false;
  }
  const Raid::CharacterList& board = *prediction->m_PredictionBoardBeforeEndOfRound;
  Raid::CharacterPtr predictedCaster = FindById(board, caster.m_Id);
  Raid::CharacterPtr predictedTarget = FindById(board, target.m_Id);
  if (predictedCaster == nullptr || predictedTarget == nullptr) return false;
  // On a copy of the context, and without the simulator: a redirect that
  // would draw a random target must not draw from the match's generator
  // (it would change the match); the kind of redirect is all that is asked.
  Raid::SkillResolutionContext context = prediction->m_PredictionContextBeforeEndOfRound;
  auto copy = std::make_shared<Raid::Skill>(skill);
  Raid::SkillResolver resolver(
      Raid::SkillCastArgs(copy, predictedCaster, predictedTarget, &board, nullptr, &context, nullptr));
  bool locked = context.m_SelectedTargetLocked;
  const bool focus = skill.m_HasFocus || predictedCaster->HasStatusEffect(Raid::StatusEffectType::FOCUS);
  const Raid::RetargetValidation redirect =
      resolver.RedirectTarget(predictedTarget, locked, focus, skill.TargetsAlly());
  return redirect == Raid::RetargetValidation::DIZZY || redirect == Raid::RetargetValidation::STEALTH;
}

engine::Object* PlaybackTargets::GetChildWithName(engine::Object* parent, const std::string& name) {
  if (parent == nullptr) {
    GameUtils::GameLog::LogError("GetChildWithName invoqued with null parameter " + name, true);
    return nullptr;
  }
  engine::Object* child = parent->FindChild(name);
  if (child == nullptr) {
    GameUtils::GameLog::LogError(
        "GetChildWithName could not find object with name (check if the map setup object is deactivated): " + name,
        true);
  }
  return child;
}

}  // namespace fight

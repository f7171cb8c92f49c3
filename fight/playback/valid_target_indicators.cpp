/*
 * Decides, for each character on the shown stage, which targeting mark its view gets while a skill
 * is aimed. The stage is the one on screen, and the rules come from the skill itself, the tutorial
 * and the round's prediction. For skills aimed at an enemy, a trial resolution on the prediction's
 * board tells whether the aim would be redirected at random. The outcome goes to the view in one
 * call, so each update replaces the whole mark.
 */
#include "fight/playback/valid_target_indicators.h"

#include "content/defs/skill_def.h"
#include "content/tutorial/tutorial_data.h"
#include "fight/client/game_manager.h"
#include "fight/client/prediction_mode_manager.h"
#include "fight/client/raid_ui_manager.h"
#include "fight/client/target_rules.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolver.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight {

namespace {

using Icon = SelectorVFXAnimators::SelectorIcon;
using enum Raid::TargetType;

// The stage characters of the state the playback shows; the simulator's
// when it shows none yet.
const Raid::CharacterList* ShownStage(const GameManager& game) {
  const VisualizationManager* playback = game.m_VisualizationManager.Get();
  // Playback can lag behind the simulator, so its snapshot comes first: the marks must fit the
  // characters the player sees. The result is null when there is neither snapshot nor simulator.
  if (const Raid::SimulatorStateSnapshot* snapshot = playback != nullptr ? playback->CurrentSnapshot() : nullptr) {
    return &snapshot->m_StageCharacters;
  }
  return game.m_Simulator != nullptr ? &game.m_Simulator->m_StageCharacters : nullptr;
}

// Returns the first character with that id, or null if the stage has none; null entries are passed
// over.
Raid::CharacterPtr Find(const Raid::CharacterList& stage, const std::string& id) {
  for (const Raid::CharacterPtr& character : stage) {
    if (character != nullptr && character->m_Id == id) return character;
  }
  return nullptr;
}

// A scripted tutorial forcing the target of its pending skill leaves the
// others' marks as they are.
bool TutorialSkips(const GameManager& game, const Raid::Character& character) {
  const GameplayTutorialManager* tutorial = game.m_TutorialManager.Get();
  if (tutorial == nullptr || !tutorial->m_CurrentAction) return false;
  const TutorialData::RoundActions& action = *tutorial->m_CurrentAction;
  // All conditions must hold: a mandatory PLAY_SKILL step that forces a target other than this
  // character. A character without a definition id is compared as an empty string.
  return action.m_ActionType == TutorialData::RoundActions::ActionType::PLAY_SKILL && !action.m_Optional &&
         action.m_ForceTarget && action.m_TargetDefId != character.m_DefId.value_or(std::string());
}

}  // namespace

bool IsPredictedRandomTarget(const Raid::Skill& skill, const std::string& casterId, const std::string& targetId) {
  const GameManager* game = GameManager::Instance();
  const RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  PredictionModeManager* prediction = screen != nullptr ? screen->m_PredictionModeManager.Get() : nullptr;
  // The board exists only when a prediction has been made, so it is tested before the dereference
  // further down.
  if (prediction == nullptr || prediction->m_PredictionDisabled || !prediction->m_PredictionBoardBeforeEndOfRound) {
    return false;
  }
  const Raid::TargetType kind = skill.GetSelectableTargetType();
  if (kind != ENEMY && kind != SELF_AND_ENEMY && kind != ENEMY_IN_FRONT) return false;
  // This refers to the prediction's own board, not a copy, unlike the context below. Caster and
  // target are looked up here and not on the shown stage, so either may be missing, which counts
  // as not random.
  Raid::CharacterList& board = *prediction->m_PredictionBoardBeforeEndOfRound;
  const Raid::CharacterPtr caster = Find(board, casterId);
  Raid::CharacterPtr target = Find(board, targetId);
  if (caster == nullptr || target == nullptr) return false;
  // The resolution only looks: its context is a copy, and with no
  // simulator nothing is drawn at random.
  Raid::SkillResolutionContext context = prediction->m_PredictionContextBeforeEndOfRound;
  Raid::SkillResolver resolver(Raid::SkillCastArgs(
      skill.ClonePtr(), caster, target, &board,
      game->m_Simulator != nullptr ? game->m_Simulator->m_SimBoard.get() : nullptr, &context, nullptr));
  bool locked = context.m_SelectedTargetLocked;
  const Raid::RetargetValidation redirect = resolver.RedirectTarget(target, locked, skill.m_HasFocus, false);
  // Only these two outcomes count as random. Any other redirect leaves the aim with its ordinary
  // icon.
  return redirect == Raid::RetargetValidation::DIZZY || redirect == Raid::RetargetValidation::STEALTH;
}

void UpdateCharacterModelsValidTargetIndicators(const Raid::Skill& skill) {
  GameManager* game = GameManager::Instance();
  const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  const Raid::CharacterList* stage = game != nullptr ? ShownStage(*game) : nullptr;
  // Returning here leaves the marks of all views untouched; it does not clear them.
  if (characters == nullptr || stage == nullptr || !skill.m_OwnerId) return;
  const Raid::CharacterPtr caster = Find(*stage, *skill.m_OwnerId);
  if (caster == nullptr) return;
  const Raid::TargetType kind = SkillDef::GetMainTargetType(skill);
  for (const Raid::CharacterPtr& character : *stage) {
    if (character == nullptr || TutorialSkips(*game, *character)) continue;
    CharacterHandler* view = characters->GetCharacterHandlerById(character->m_Id);
    if (view == nullptr) continue;
    const bool targetable = skill.IsValidTarget(caster, character, *stage, game->m_Simulator.get(), true, false);
    // Adjacency narrows only `valid`. For ADJACENT_ALLIES, an ally that passes IsValidTarget() but
    // does not stand beside the caster is sent as not targetable. Other kinds skip the check.
    const bool valid =
        targetable && (kind != ADJACENT_ALLIES || game->CharactersAreAdjacent(character->m_Id, caster->m_Id));
    // The && also saves work: the trial resolution clones the skill and copies the context, so it
    // runs only for characters that can be targeted.
    const bool randomised = targetable && IsPredictedRandomTarget(skill, caster->m_Id, character->m_Id);
    const bool vulnerable = IsVulnerableToSkill(game->m_Simulator.get(), skill, *character) &&
                            CharacterHandler::ShowVulnerableWhenTargeted(skill);
    // Sides are taken relative to the caster, not to the local player, so the result also holds
    // when an enemy's skill is aimed.
    const bool otherSide = character->m_IsPlayer != caster->m_IsPlayer;
    Icon icon = Icon::NONE;
    // Random wins over area. The kind must match the side: with RANDOM_ENEMY a foe gets the random
    // icon, while an ally of the caster falls through and keeps NONE.
    if (randomised || (!otherSide && kind == RANDOM_ALLY) || (otherSide && kind == RANDOM_ENEMY)) {
      icon = Icon::RANDOM;
    } else if (kind == ALL_ALLIES || kind == ALL_ENEMIES) {
      icon = Icon::AOE;
    }
    // Invalid characters are sent too, with `valid` false, so a mark left from a previously aimed
    // skill does not linger.
    view->ShowTargeteableIndicator(valid, icon, otherSide, vulnerable, randomised);
  }
}

}  // namespace fight

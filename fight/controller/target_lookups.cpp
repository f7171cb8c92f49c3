/*
 * Answers questions about stage characters by joining two sources: the simulator's stage list,
 * searched by id, and the character manager's views, found by that id together with the side flag
 * of the simulator's character. The simulator, managers and screen are read from the game manager
 * on each call, so an absent one gives a neutral answer such as false, null, zero or 255. The
 * preview keeps its own pointers to them, so it has to be reached through Preview(), which binds
 * them again first.
 */
#include "fight/controller/target_lookups.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/cards/target_rules.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

void TargetLookups::CancelSkillAskingForTarget() {
  // Passing true takes the map's area selectors off as well. The marks go even when there is no
  // skills manager to tell.
  HideAllTargetSelectors(true);
  if (SkillsManager* skills = game_->m_SkillsManager.Get()) skills->CancelSkillAskingForTarget();
}

bool TargetLookups::IsCharacterTargetable(const std::string& id) const {
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  if (characters == nullptr) return false;
  const Raid::CharacterPtr character = StageCharacter(id);
  if (character == nullptr) return false;
  // The view is looked up by id and side, and the side comes from the simulator's character. An id
  // that has left the stage list is therefore not targetable, even if a view for it remains.
  const fight::CharacterManager::View* view = characters->Find(id, character->m_IsPlayer);
  const engine::Object* object = view != nullptr ? view->object.Get() : nullptr;
  const fight::CharacterHandler* handler = view != nullptr ? view->handler.Get() : nullptr;
  // Marked targetable when the aim began, and still in the scene.
  return object != nullptr && object->ActiveInTree() && handler != nullptr && handler->m_Targeteable;
}

std::optional<engine::Vec3> TargetLookups::CharacterWorldCentre(const std::string& id) const {
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  const Raid::CharacterPtr character = StageCharacter(id);
  if (characters == nullptr || character == nullptr) return std::nullopt;
  const fight::CharacterManager::View* view = characters->Find(id, character->m_IsPlayer);
  const engine::Object* object = view != nullptr ? view->object.Get() : nullptr;
  if (object == nullptr) return std::nullopt;
  // Unlike IsCharacterTargetable, this does not ask whether the object is active, so a hidden view
  // still gives its position.
  return object->GetTransform().Position();
}

fight::TargetPreview& TargetLookups::Preview() {
  const RaidUIManager* screen = game_->m_RaidUIManager.Get();
  // Without a fight screen the targeting effects are bound as null: the preview then skips the
  // area selectors but can still mark the views.
  preview_.Bind(game_->m_Simulator.get(), game_->m_CharacterManager.Get(),
                screen != nullptr ? ui::kit::Seated(services_->m_TargetingEffects) : nullptr);
  return preview_;
}

void TargetLookups::PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag) {
  Preview().PreviewSkillTargets(skill, onTimeline, areaFlag, game_->m_ControllingPlayer2);
}

Raid::CharacterPtr TargetLookups::StageCharacter(const std::string& id) const {
  if (game_->m_Simulator == nullptr) return nullptr;
  for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
    if (character != nullptr && character->m_Id == id) return character;
  }
  return nullptr;
}

std::uint8_t TargetLookups::GetByteIndexOfCharacter(const Raid::Character* character) {
  return game_->m_Simulator != nullptr
             ? fight::GetByteIndexOfCharacter(game_->m_Simulator->m_StageCharacters, character)
             : 255;
}

const Raid::CharacterList* TargetLookups::ControlledCharacters() const {
  if (game_->m_Simulator == nullptr || game_->m_Simulator->m_SimBoard == nullptr) return nullptr;
  const bool sandbox = game_->m_Simulator->HasConfig() && game_->m_Simulator->Config().IsSandbox();
  const Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
  // The second team is chosen only when both conditions hold; outside a sandbox
  // m_ControllingPlayer2 has no effect here. The result points into the board, so it must not be
  // kept beyond the board's life.
  return sandbox && game_->m_ControllingPlayer2 ? &board.m_EnemyCharacters : &board.m_AllyCharacters;
}

int TargetLookups::PendingCharacters() {
  const Raid::CharacterList* controlled = ControlledCharacters();
  return controlled != nullptr ? fight::PendingCharacters(*controlled, game_->m_HeroesWithChosenSkill.size()) : 0;
}

Raid::CharacterPtr TargetLookups::NextPendingCharacter() {
  const Raid::CharacterList* controlled = ControlledCharacters();
  if (controlled == nullptr) return nullptr;
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  const auto shown = [characters](const Raid::Character& character) {
    // With no character manager there are no views to ask, so every hero counts as shown.
    // Otherwise a hero needs a view whose object is active.
    if (characters == nullptr) return true;
    const fight::CharacterManager::View* view = characters->Find(character.m_Id, character.m_IsPlayer);
    const engine::Object* object = view != nullptr ? view->object.Get() : nullptr;
    return object != nullptr && object->ActiveInTree();
  };
  // The simulator needs no null check here, since ControlledCharacters returns a list only when
  // there is one.
  return fight::NextPendingCharacter(*controlled, game_->m_HeroesWithChosenSkill.size(),
                                     game_->m_Simulator->m_PlayerAttemptedActions, shown);
}

}  // namespace fight

/*
 * Turns pointer positions and card presses into targets, hover marks and chosen skills. Raycasts
 * find the character or power card under the pointer, and the simulator's state decides whether a
 * character counts. A pressed skill waits in m_SkillAskingForTarget until a target is confirmed or
 * the choice is cancelled; a skill that needs no target is offered to the game manager at once.
 * Confirmed cards are kept by definition id in m_SkillsToPlay and flagged on the card itself.
 * Confirming or cancelling a choice also renews the discounts shown on the hand, which follow from
 * the skill chosen last.
 */
#include "fight/controller/skills_manager.h"

#include <algorithm>
#include <optional>

#include "content/defs/skill_def.h"
#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/cards/target_rules.h"
#include "fight/cards/targeting_layers.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

// A null result means there is no main camera; callers test it before they use `camera`, which is
// then null too.
engine::Physics* PhysicsOf(engine::Engine& engine, engine::Camera*& camera) {
  camera = GameUtils::GetMainCamera();
  if (camera == nullptr) return nullptr;
  return &engine::GetPhysics(engine);
}

bool HitsLayer(engine::Engine& engine, engine::Vec2 point, int layer) {
  engine::Camera* camera = nullptr;
  engine::Physics* physics = PhysicsOf(engine, camera);
  // The ray takes a bit mask, not a layer number: layer 3 would be passed as 8.
  return physics != nullptr &&
         physics->Raycast(camera->ScreenPointToRay(point), engine::kInfiniteDistance, 1 << layer).has_value();
}

// The view standing on the spawn point, when the point is the one that
// view was placed on: the layouts of other team sizes stay active around
// the board, and their free points name nobody.
std::string ViewOn(const fight::SpawnPointHandler& spawn, const fight::CharacterManager& characters) {
  if (spawn.Index() < 0) return {};
  const auto& line = spawn.Ally() ? characters.m_PlayerViews : characters.m_EnemyViews;
  const auto index = static_cast<std::size_t>(spawn.Index());
  if (index >= line.size()) return {};
  const fight::CharacterHandler* view = line[index].handler.Get();
  return view != nullptr && view->m_SpawnPoint.Get() == &spawn ? line[index].id : std::string();
}

}  // namespace

GameManager* SkillsManager::Game() const { return m_Game.Get(); }

// Drops a waiting skill and confirmed ids left from before; the hand cards' own flags are not
// touched here.
void SkillsManager::OnStart() {
  m_SkillAskingForTarget.reset();
  m_SkillsToPlay.clear();
}

// ---- targeting ----

std::string SkillsManager::CharacterAt(engine::Vec2 point) const {
  engine::Camera* camera = nullptr;
  engine::Physics* physics = PhysicsOf(GetEngine(), camera);
  const GameManager* game = Game();
  const fight::CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (physics == nullptr || characters == nullptr) return {};
  // Nearest first.
  for (const engine::RaycastHit& hit :
       physics->RaycastAll(camera->ScreenPointToRay(point), engine::kInfiniteDistance, 1 << fight::kTargetingLayer)) {
    // The collider belongs to a child object, and the spawn point's handler sits on its parent.
    const engine::Object* parent = hit.collider != nullptr ? hit.collider->GetObject().Parent() : nullptr;
    const fight::SpawnPointHandler* spawn = parent != nullptr ? parent->Get<fight::SpawnPointHandler>() : nullptr;
    if (spawn == nullptr) continue;
    // A free point does not end the search: a hit further along the ray may be a point with a
    // character on it.
    std::string id = ViewOn(*spawn, *characters);
    if (!id.empty()) return id;
  }
  return {};
}

bool SkillsManager::IsAOEHovered(engine::Vec2 point, bool alliesZone) const {
  if (!GameUtils::CanProcessInput()) return false;
  return HitsLayer(GetEngine(), point, alliesZone ? fight::kAlliesAreaLayer : fight::kEnemiesAreaLayer);
}

std::string SkillsManager::GetTargetForSkill(engine::Vec2 point, const Raid::SkillPtr& skill, bool confirm) {
  if (!GameUtils::CanProcessInput()) return {};
  // A point over nobody gives an empty id, which the other overload answers with no target.
  return GetTargetForSkill(CharacterAt(point), skill, confirm);
}

bool SkillsManager::IsValidTarget(const Raid::Skill& skill, const Raid::CharacterPtr& caster,
                                  const Raid::CharacterPtr& target) const {
  GameManager* game = Game();
  if (caster == nullptr || target == nullptr || game == nullptr || game->m_Simulator == nullptr) return false;
  const Raid::CharacterList& stage = game->m_Simulator->m_StageCharacters;
  // A skill with a selectable target type is judged by the simulator's own rule; UNDEFINED falls
  // back on the main target type and the characters on the stage.
  if (skill.GetSelectableTargetType() != Raid::TargetType::UNDEFINED) {
    return skill.IsValidTarget(caster, target, stage, game->m_Simulator.get(), true, false);
  }
  return fight::IsValidTargetByMainType(SkillDef::GetMainTargetType(skill), *caster, *target, stage);
}

std::string SkillsManager::GetTargetForSkill(const std::string& characterId, const Raid::SkillPtr& given,
                                             bool confirm) {
  // Without a given skill the one waiting for a target is meant.
  const Raid::SkillPtr skill = given != nullptr ? given : m_SkillAskingForTarget;
  GameManager* game = Game();
  if (skill == nullptr || characterId.empty() || game == nullptr || !GameUtils::CanProcessInput()) return {};
  const Raid::CharacterPtr caster = skill->m_OwnerId ? game->StageCharacter(*skill->m_OwnerId) : nullptr;
  const Raid::CharacterPtr target = game->StageCharacter(characterId);
  // Also turns away a missing caster or target, so `target` can be dereferenced from here on.
  if (!IsValidTarget(*skill, caster, target)) return {};
  const fight::FightTutorialLinks* tutorial = game->FightTutorial();
  // While the tutorial forces an action, targets are accepted only for a skill step. A forced
  // target is compared by definition id, so another character of the same definition passes as
  // well.
  if (tutorial != nullptr && tutorial->CurrentAction() && game->CheckTutorialForcedAction()) {
    const TutorialData::RoundActions& action = *tutorial->CurrentAction();
    if (action.m_ActionType != GameManager::ActionType::PLAY_SKILL) return {};
    if (action.m_ForceTarget && target->m_DefId.value_or("") != action.m_TargetDefId) return {};
  }
  // Without `confirm` the call is a plain test that changes nothing, fit for use while the pointer
  // is still moving.
  if (confirm) {
    // The game manager has the last word: an accepted choice ends the waiting silently, a refused
    // one goes through its cancel.
    if (game->OnSkillTargetsFound(target, skill)) {
      m_SkillAskingForTarget.reset();
    } else {
      game->CancelSkillAskingForTarget();
    }
  }
  // Names a valid target even when the game manager refused the choice just above, so a caller
  // cannot read acceptance from it.
  return characterId;
}

std::string SkillsManager::HandleCharacterHovering(engine::Vec2 point, bool alliesWanted) {
  if (!GameUtils::CanProcessInput()) {
    // Forgetting the last character lets the lock sound play again once the pointer returns to the
    // same one.
    m_LastHoveredCharacterId.clear();
    return {};
  }
  return HandleCharacterHovering(CharacterAt(point), alliesWanted);
}

// Returns the hovered character only if it is alive, targetable and on the wanted side. An empty
// id clears the marks at once; otherwise the marks of the other characters on the stage are taken
// off at the end.
std::string SkillsManager::HandleCharacterHovering(const std::string& characterId, bool alliesWanted) {
  GameManager* game = Game();
  if (game == nullptr || characterId.empty() || !GameUtils::CanProcessInput()) {
    m_LastHoveredCharacterId.clear();
    if (game != nullptr) game->HideAllHoveredIndicators();
    return {};
  }
  std::string result;
  const bool sandbox =
      game->m_Simulator != nullptr && game->m_Simulator->HasConfig() && game->m_Simulator->Config().IsSandbox();
  if (game->IsCharacterTargetable(characterId) && game->m_Simulator != nullptr) {
    for (const Raid::CharacterPtr& character : game->m_Simulator->m_StageCharacters) {
      if (character == nullptr || character->m_Id != characterId || !character->m_IsAlive) continue;
      // The sound plays when the pointer reaches another character, not on each frame. The side is
      // tested later, so a character of the unwanted side is heard too.
      if (character->m_Id != m_LastHoveredCharacterId) {
        m_LastHoveredCharacterId = character->m_Id;
        GameUtils::PlaySound(SoundId::CARD_ARROW_LOCK);
      }
      // In a sandbox the sides follow the team under control: with m_ControllingPlayer2 set, a
      // character whose m_IsPlayer is false gives false != true, and counts as an ally.
      const bool side = sandbox ? character->m_IsPlayer != game->m_ControllingPlayer2 : character->m_IsPlayer;
      if (alliesWanted == side) {
        result = character->m_Id;
        game->SetCharacterHovered(result, true);
      }
    }
  }
  // With an empty result nobody is spared, so pointing at the wrong side clears the earlier mark.
  if (game->m_Simulator != nullptr) {
    for (const Raid::CharacterPtr& character : game->m_Simulator->m_StageCharacters) {
      if (character != nullptr && character->m_Id != result) game->SetCharacterHovered(character->m_Id, false);
    }
  }
  return result;
}

// ---- the 3D power cards ----

const engine::Object* SkillsManager::PowerCardHit() const {
  if (!GameUtils::CanProcessInput()) return nullptr;
  // The power cards are looked for through the UI camera and on the UI layer alone, so the board's
  // colliders cannot take the hit.
  engine::Camera* camera = GameUtils::GetUICamera();
  if (camera == nullptr) return nullptr;
  const engine::Vec3 pointer = GameUtils::GetPointerPosition();
  const std::optional<engine::RaycastHit> hit =
      engine::GetPhysics(GetEngine())
          .Raycast(camera->ScreenPointToRay({pointer.x, pointer.y}), engine::kInfiniteDistance, 1 << fight::kUiLayer);
  return hit && hit->collider != nullptr ? &hit->collider->GetObject() : nullptr;
}

void SkillsManager::HandlePowerHovering() {
  GameManager* game = Game();
  RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (screen == nullptr) return;
  const engine::Object* hit = PowerCardHit();
  const engine::Object* parent = hit != nullptr ? hit->Parent() : nullptr;
  const engine::Object* grandparent = parent != nullptr ? parent->Parent() : nullptr;
  // A hit with fewer than two levels above it cannot belong to a card and counts as pointing at
  // nothing.
  if (grandparent == nullptr) {
    screen->Stop3DPowersHovering(nullptr);
    return;
  }
  fight::PowerCard3DHandler* card = grandparent->Get<fight::PowerCard3DHandler>();
  // The handler may sit two or three levels above the collider; the nearer one is tried first.
  if (card == nullptr && grandparent->Parent() != nullptr)
    card = grandparent->Parent()->Get<fight::PowerCard3DHandler>();
  // A hit beside the interactable cards changes nothing.
  if (card == nullptr || !card->m_Interactable) return;
  screen->Stop3DPowersHovering(card);
  card->SetHoverState(true);
}

void SkillsManager::ChoosePower() {
  GameManager* game = Game();
  RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (screen == nullptr) return;
  const engine::Object* hit = PowerCardHit();
  // Only a press that hits nothing stops the selecting. A hit on something other than an
  // interactable card leaves it as it is.
  if (hit == nullptr) {
    screen->Stop3DPowersSelecting();
    return;
  }
  const engine::Object* parent = hit->Parent();
  const engine::Object* grandparent = parent != nullptr ? parent->Parent() : nullptr;
  fight::PowerCard3DHandler* card = grandparent != nullptr ? grandparent->Get<fight::PowerCard3DHandler>() : nullptr;
  if (card == nullptr || !card->m_Interactable) return;
  card->Selected(true);
  game->SelectPower(card->m_Power);
}

// ---- the waiting skill and the cards in play ----

void SkillsManager::StartAskingForTarget(const Raid::SkillPtr& skill) {
  // Needs a live game manager and a skill that is not null; OnSkillButtonPressed() tests both
  // before it calls.
  GameManager* game = Game();
  m_SkillAskingForTarget = skill;
  // A skill with a target to pick stays waiting while the valid targets are marked;
  // GetTargetForSkill() later confirms it.
  if (skill->GetSelectableTargetType() != Raid::TargetType::UNDEFINED) {
    game->m_SelectingTarget = true;
    if (fight::FightPlaybackLinks* playback = game->FightPlayback()) {
      playback->UpdateCharacterModelsValidTargetIndicators(skill);
    }
    return;
  }
  // Nothing to pick, so the choice is offered with a null target, and an accepted skill stops
  // waiting here.
  if (game->OnSkillTargetsFound(nullptr, skill)) m_SkillAskingForTarget.reset();
}

// The card is matched by definition id with the skills of its caster on the stage, and the
// caster's own skill object is what goes on to targeting. Passive skills and casters no longer
// found are ignored.
void SkillsManager::OnSkillButtonPressed(fight::SkillHandler& card) {
  GameManager* game = Game();
  if (game == nullptr || card.m_Skill == nullptr || card.m_Skill->m_IsPassive) return;
  const Raid::CharacterPtr caster = game->StageCharacter(card.GetCaster());
  if (caster == nullptr) return;
  const std::optional<std::string>& id = card.m_Skill->m_SkillDefId;
  const auto toggle = [&](const Raid::SkillPtr& skill) {
    // A second press on the waiting card takes it back; a press on a different card puts that
    // skill in the place of the waiting one.
    if (m_SkillAskingForTarget != nullptr && m_SkillAskingForTarget->m_SkillDefId == id) {
      CancelCard(card);
    } else {
      StartAskingForTarget(skill);
    }
  };
  for (const Raid::SkillPtr& skill : caster->m_Skills) {
    if (skill != nullptr && skill->m_SkillDefId == id) toggle(skill);
  }
  // The ultimate is held apart from m_Skills, so the loop above does not look at it.
  if (card.m_Skill->m_IsUltimate && caster->m_Ultimate != nullptr && caster->m_Ultimate->m_SkillDefId == id) {
    toggle(caster->m_Ultimate);
  }
}

void SkillsManager::CancelSkillAskingForTarget() {
  // Leaves early when nothing waits, so repeated calls play no cancel sound.
  if (m_SkillAskingForTarget == nullptr) return;
  if (GameManager* game = Game()) {
    game->m_SelectingTarget = false;
    game->HideAllTargetSelectors();
  }
  GameUtils::PlaySound(SoundId::CARD_SELECT_CANCEL);
  m_SkillAskingForTarget.reset();
}

// Serves a card that still waits for its target as well as a confirmed one. It leaves the
// discounts alone; CancelSkillToPlay() renews them after its loop.
void SkillsManager::CancelCard(fight::SkillHandler& card) {
  card.SetBlocked(false);
  card.m_InPlay = false;
  m_SkillAskingForTarget.reset();
  if (card.m_Skill != nullptr) {
    // A card that was only waiting is not in the list, so finding nothing is normal. One entry is
    // erased at most.
    const auto at = std::find(m_SkillsToPlay.begin(), m_SkillsToPlay.end(), card.m_Skill->m_SkillDefId.value_or(""));
    if (at != m_SkillsToPlay.end()) m_SkillsToPlay.erase(at);
  }
  if (GameManager* game = Game()) {
    game->m_SelectingTarget = false;
    game->HideAllTargetSelectors();
  }
}

// Gives the hand the discount of `reference`, or 0 when there is none. The reference's own card is
// left out, since a discount is meant for the next card: with a discount of 2 it gets 0 and the
// others 2.
void SkillsManager::AssignDiscounts(const Raid::Skill* reference) {
  GameManager* game = Game();
  if (game == nullptr) return;
  const int amount = reference != nullptr ? reference->GetSkillDiscount() : 0;
  for (fight::SkillHandler* card : game->AllHandCards()) {
    if (card->m_Skill == nullptr) continue;
    const bool own = reference != nullptr && card->m_Skill->m_SkillDefId == reference->m_SkillDefId;
    card->SetManaDiscount(own ? 0 : amount);
  }
}

void SkillsManager::ConfirmSkillToPlay(const Raid::Skill& skill) {
  GameManager* game = Game();
  if (game == nullptr) return;
  for (fight::SkillHandler* card : game->AllHandCards()) {
    if (card->m_Skill == nullptr) continue;
    if (card->m_Skill->m_SkillDefId == skill.m_SkillDefId) {
      m_SkillsToPlay.push_back(skill.m_SkillDefId.value_or(""));
      card->m_InPlay = true;
      card->SetManaDiscount(0);
    } else {
      // The confirmed skill is now the last one, so its discount replaces what the other cards
      // had, even when it is 0.
      card->SetManaDiscount(skill.GetSkillDiscount());
    }
  }
  game->RefreshCardsVisualIndicators();
}

void SkillsManager::CancelSkillToPlay(const Raid::Skill& skill) {
  GameManager* game = Game();
  if (game == nullptr) return;
  for (fight::SkillHandler* card : game->AllHandCards()) {
    if (card->m_Skill != nullptr && card->m_Skill->m_SkillDefId == skill.m_SkillDefId) CancelCard(*card);
  }
  // The discount goes back to that of the last skill still chosen. The game manager must have
  // dropped the cancelled skill by now, or its discount would be handed out again.
  const Raid::SkillPtr last = game->GetLastChosenSkill();
  AssignDiscounts(last.get());
  game->RefreshCardsVisualIndicators();
}

void SkillsManager::RefreshManaDiscountVisuals() {
  GameManager* game = Game();
  if (game == nullptr) return;
  const Raid::SkillPtr last = game->GetLastChosenSkill();
  AssignDiscounts(last.get());
}

// Reaches cards without a skill too, which AssignDiscounts() passes over.
void SkillsManager::ResetManaDiscounts() {
  GameManager* game = Game();
  if (game == nullptr) return;
  for (fight::SkillHandler* card : game->AllHandCards()) card->ResetManaDiscount();
}

// Drops the waiting skill without a sound and unblocks the whole hand. Confirmed cards stay in
// m_SkillsToPlay and keep their m_InPlay flag.
void SkillsManager::UnselectSkillButtons() {
  m_SkillAskingForTarget.reset();
  GameManager* game = Game();
  if (game == nullptr) return;
  // Both slots are asked for once before the loop, so that all cards are refreshed from the same
  // answer.
  const bool instantFree = game->IsInstantSlotFree();
  const bool otherFree = game->IsNonInstantSlotFree();
  for (fight::SkillHandler* card : game->AllHandCards()) {
    card->SetBlocked(false);
    card->RefreshVisualIndicators(instantFree, otherFree);
  }
}

// The cancel runs first so that the target marks go with the waiting skill. The cards' own flags
// and discounts are not reset here.
void SkillsManager::ClearSelectedSkills() {
  CancelSkillAskingForTarget();
  m_SkillsToPlay.clear();
}

}  // namespace fight

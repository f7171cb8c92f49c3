/*
 * Turns a skill's main target kind into calls on character views and on the map's two area
 * selectors. Calls go through `Characters`, `OwnSide` and `OpposingSide`, which look the
 * controller up afresh, so a missing controller, view or map makes a call do less rather than
 * fail. Own and opposing are seen from the local player, while the controller's lists and the
 * map's areas are fixed by side; `OwnSide`, `OpposingSide` and `ShowArea` do that conversion.
 * Showing marks does not first clear earlier ones on the views: `HideAllTargetSelectors` does
 * that.
 */
#include "fight/playback/targeting_vfx_manager.h"

#include "content/defs/skill_def.h"
#include "fight/cards/target_rules.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/scene/spawn_point_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

using Icon = TargetingVFXManager::SelectorIcon;
using enum Raid::TargetType;

// Keeps the order of the views and drops those whose handler is gone, so callers can use each
// pointer without a null check.
std::vector<CharacterHandler*> Handlers(const std::vector<CharacterManager::View>& views) {
  std::vector<CharacterHandler*> handlers;
  for (const CharacterManager::View& view : views) {
    if (CharacterHandler* handler = view.handler.Get()) handlers.push_back(handler);
  }
  return handlers;
}

void ShowVulnerableLabel(const CharacterHandler& view, bool show) {
  if (CharacterHUDHandler* hud = view.m_HUD.Get()) hud->ShowVulnerableLabel(show);
}

}  // namespace

const CharacterManager* TargetingVFXManager::Characters() const {
  const fight::GameManager* game = ui::kit::Seated(m_Game);
  return game != nullptr ? game->m_CharacterManager.Get() : nullptr;
}

// Without a controller this reads as false, the first player's point of view.
bool TargetingVFXManager::ControllingPlayer2() const {
  const fight::GameManager* game = ui::kit::Seated(m_Game);
  return game != nullptr && game->m_ControllingPlayer2;
}

std::vector<CharacterHandler*> TargetingVFXManager::OwnSide() const {
  const CharacterManager* characters = Characters();
  if (characters == nullptr) return {};
  // `m_PlayerViews` is the first side, not the local one: a local player on the second side owns
  // `m_EnemyViews`.
  return Handlers(ControllingPlayer2() ? characters->m_EnemyViews : characters->m_PlayerViews);
}

std::vector<CharacterHandler*> TargetingVFXManager::OpposingSide() const {
  const CharacterManager* characters = Characters();
  if (characters == nullptr) return {};
  return Handlers(ControllingPlayer2() ? characters->m_PlayerViews : characters->m_EnemyViews);
}

void TargetingVFXManager::OnCreate() {
  if (m_Seat != nullptr) m_Seat->Fill(*this);
}

void TargetingVFXManager::OnDestroyed() {
  // The seat may have passed to another manager since `OnCreate`; clearing it without the
  // comparison would unseat that one.
  if (m_Seat != nullptr && m_Seat->Get() == this) m_Seat->Clear();
}

void TargetingVFXManager::ShowArea(bool own, bool show, bool hover, bool selected) const {
  const fight::GameManager* game = ui::kit::Seated(m_Game);
  MapSetupHandler* map = game != nullptr ? game->m_MapSetupHandler.Get() : nullptr;
  if (map == nullptr) return;
  // The first player's side is the allies' selector.
  const bool enemySide = own ? ControllingPlayer2() : !ControllingPlayer2();
  map->ShowAOETarget(show, enemySide, hover, false, selected);
}

void TargetingVFXManager::ShowTargetingVFX(CharacterHandler& view, bool show, SelectorIcon icon, bool hover,
                                           bool selected, bool showBase) {
  // The selector belongs to the spawn point, not to the view, so a view without a spawn point has
  // nothing to show.
  const SpawnPointHandler* spawn = view.m_SpawnPoint.Get();
  SelectorVFXAnimators* selector = spawn != nullptr ? spawn->GetTargetingAnimator() : nullptr;
  if (selector != nullptr) selector->Setup(show, icon, hover, selected, showBase);
}

void TargetingVFXManager::UpdateTargetingVFXHover(CharacterHandler& view, bool hover) {
  const SpawnPointHandler* spawn = view.m_SpawnPoint.Get();
  SelectorVFXAnimators* selector = spawn != nullptr ? spawn->GetTargetingAnimator() : nullptr;
  if (selector != nullptr) selector->UpdateHover(hover);
}

// Resets the marks on both sides, whichever one the local player holds. The area selectors are
// hidden only on request, so a caller can clear the characters and keep the areas lit.
void TargetingVFXManager::HideAllTargetSelectors(bool hideAreaSelectors) {
  const CharacterManager* characters = Characters();
  if (characters != nullptr) {
    for (const auto* side : {&characters->m_PlayerViews, &characters->m_EnemyViews}) {
      // Dead characters are included, so a mark set before a death is removed too.
      for (CharacterHandler* view : Handlers(*side)) {
        view->ShowTargetedIndicator(false, Icon::NONE);
        view->ShowTargeteableIndicator(false, Icon::NONE, false, false, false);
        view->SetCharacterHovered(false);
        ShowVulnerableLabel(*view, false);
      }
    }
  }
  if (!hideAreaSelectors) return;
  const fight::GameManager* game = ui::kit::Seated(m_Game);
  if (MapSetupHandler* map = game != nullptr ? game->m_MapSetupHandler.Get() : nullptr) {
    map->ShowAOETarget(false, false, false, false, false);
    map->ShowAOETarget(false, true, false, false, false);
  }
}

// Marks the characters that a confirmed skill will reach. Single kinds find one view by id, group
// kinds take a whole side, and kinds without a case mark nothing.
void TargetingVFXManager::ShowCharactersAffectedBySkill(const Raid::Skill& skill, const std::string& casterId,
                                                        const std::optional<std::string>& targetId) {
  const auto markId = [](const std::vector<CharacterHandler*>& side, const std::string& id) {
    for (CharacterHandler* view : side) {
      if (view->m_Id == id) view->ShowTargetSelected(Icon::NONE);
    }
  };
  // The group kinds mark the living views of a side and its area.
  const auto markSide = [this](bool own, Icon icon) {
    for (CharacterHandler* view : own ? OwnSide() : OpposingSide()) {
      // The dead are skipped, yet the area below is shown even when no view of the side was
      // marked.
      if (!view->m_IsDead) view->ShowTargetSelected(icon);
    }
    ShowArea(own, true, false, true);
  };
  switch (SkillDef::GetMainTargetType(skill)) {
    case SELF:
      markId(OwnSide(), casterId);
      break;
    case ENEMY:
    case SELF_AND_ENEMY:
    case ENEMY_IN_FRONT:
      // Without a target id, or with one that belongs to the other side, nothing is marked.
      if (targetId) markId(OpposingSide(), *targetId);
      break;
    case ALLY:
    case SELF_AND_ALLY:
    case OTHER_ALLY:
      if (targetId) markId(OwnSide(), *targetId);
      break;
    case ALL_ALLIES:
      markSide(true, Icon::NONE);
      break;
    case RANDOM_ALLY:
      markSide(true, Icon::RANDOM);
      break;
    case ALL_ENEMIES:
      markSide(false, Icon::NONE);
      break;
    case RANDOM_ENEMY:
      markSide(false, Icon::RANDOM);
      break;
    case ADJACENT_ALLIES: {
      fight::GameManager* game = ui::kit::Seated(m_Game);
      const CharacterManager* characters = Characters();
      const CharacterHandler* caster = characters != nullptr ? characters->GetCharacterHandlerById(casterId) : nullptr;
      // Adjacency is measured from the caster's view; without it neither the neighbours nor the
      // area are marked.
      if (game == nullptr || caster == nullptr) break;
      for (CharacterHandler* view : OwnSide()) {
        if (game->CharactersAreAdjacent(view->m_Id, caster->m_Id)) view->ShowTargetSelected(Icon::NONE);
      }
      ShowArea(true, true, false, true);
      break;
    }
    default:
      break;
  }
}

// Shows who a skill would reach while it is being aimed. The area selectors are settled first,
// then the views: only group kinds and `ADJACENT_ALLIES` mark views here.
void TargetingVFXManager::ShowAOETargetIndicators(const Raid::Skill& skill, bool hover) {
  const Raid::TargetType kind = SkillDef::GetMainTargetType(skill);
  const bool ownGroup = kind == ALL_ALLIES || kind == RANDOM_ALLY;
  const bool opposingGroup = kind == ALL_ENEMIES || kind == RANDOM_ENEMY;
  if (ownGroup || opposingGroup) {
    // The other side's area selector is left as it is.
    ShowArea(ownGroup, true, hover, false);
  } else {
    // A kind that is not a group hides both areas, which removes what an earlier group skill left
    // lit.
    const fight::GameManager* game = ui::kit::Seated(m_Game);
    if (MapSetupHandler* map = game != nullptr ? game->m_MapSetupHandler.Get() : nullptr) {
      map->ShowAOETarget(false, true, false, false, false);
      map->ShowAOETarget(false, false, false, false, false);
    }
  }
  // `ADJACENT_ALLIES` goes on although its areas were just hidden: it marks neighbours one by one.
  if (!ownGroup && !opposingGroup && kind != ADJACENT_ALLIES) return;
  // For example, `ALL_ENEMIES` gives `AOE`, `RANDOM_ENEMY` gives `RANDOM` and `ADJACENT_ALLIES`
  // gives `NONE`.
  const Icon icon = kind == RANDOM_ALLY || kind == RANDOM_ENEMY ? Icon::RANDOM
                    : kind == ADJACENT_ALLIES                   ? Icon::NONE
                                                                : Icon::AOE;
  fight::GameManager* game = ui::kit::Seated(m_Game);
  if (opposingGroup) {
    for (CharacterHandler* view : OpposingSide()) {
      const Raid::Character* character = view->GetRaidCharacter();
      // Vulnerability needs the simulator's character behind the view; without it, or without the
      // controller, the view is still shown as targetable, only not as vulnerable.
      const bool candidate = character != nullptr && game != nullptr &&
                             fight::IsVulnerableToSkill(game->m_Simulator.get(), skill, *character);
      const bool vulnerable = candidate && CharacterHandler::ShowVulnerableWhenTargeted(skill);
      // Called with false as well, so a label left from the previously aimed skill goes away.
      ShowVulnerableLabel(*view, vulnerable);
      view->ShowTargeteableIndicator(true, icon, true, vulnerable, false);
    }
    return;
  }
  for (CharacterHandler* view : OwnSide()) {
    bool show = true;
    if (kind == ADJACENT_ALLIES) {
      // Views that are not neighbours get an explicit false, which clears an older indicator; a
      // skill without an owner id clears the whole side.
      show = game != nullptr && skill.m_OwnerId && game->CharactersAreAdjacent(view->m_Id, *skill.m_OwnerId);
    }
    view->ShowTargeteableIndicator(show, icon, false, false, false);
  }
}

}  // namespace fight

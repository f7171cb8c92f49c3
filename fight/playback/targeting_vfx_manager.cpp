#include "fight/playback/targeting_vfx_manager.h"

#include <exception>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "fight/client/game_manager.h"
#include "fight/client/raid_ui_manager.h"
#include "fight/client/target_rules.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/scene/spawn_point_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/simulator.h"
#include "sim/records/element_resistances.h"

namespace {

using Icon = TargetingVFXManager::SelectorIcon;
using Raid::TargetType;

SelectorVFXAnimators* SelectorOf(const CharacterHandler& view) {
  const SpawnPointHandler* point = view.m_SpawnPoint.Get();
  engine::Object* selectors = point != nullptr ? point->GetTargetingAnimator() : nullptr;
  return selectors != nullptr ? selectors->Get<SelectorVFXAnimators>() : nullptr;
}

bool OnOwnSide(TargetType kind) {
  return kind == TargetType::ALL_ALLIES || kind == TargetType::RANDOM_ALLY || kind == TargetType::ADJACENT_ALLIES;
}

bool OnOpposingSide(TargetType kind) { return kind == TargetType::ALL_ENEMIES || kind == TargetType::RANDOM_ENEMY; }

Icon GroupIcon(TargetType kind) {
  if (kind == TargetType::RANDOM_ALLY || kind == TargetType::RANDOM_ENEMY) return Icon::RANDOM;
  if (kind == TargetType::ALL_ALLIES || kind == TargetType::ALL_ENEMIES) return Icon::AOE;
  return Icon::NONE;
}

// The local side's views (`own`) or the other side's, loaded ones only.
std::vector<CharacterHandler*> Side(const GameManager& game, bool own) {
  std::vector<CharacterHandler*> views;
  const CharacterManager* characters = game.m_CharacterManager.Get();
  if (characters == nullptr) return views;
  // The first list holds player one's views: the local side unless the
  // local user plays player two.
  const bool firstList = own != game.m_ControllingPlayer2;
  for (const CharacterManager::View& view : firstList ? characters->m_PlayerViews : characters->m_EnemyViews) {
    if (CharacterHandler* handler = view.handler.Get()) views.push_back(handler);
  }
  return views;
}

// The map's area selector under the local side (`own`) or the other one.
void ShowAreaSelector(const GameManager& game, bool own, bool show, bool hover, bool selected) {
  MapSetupHandler* map = game.m_MapSetupHandler.Get();
  if (map == nullptr) return;
  const bool secondSide = own ? game.m_ControllingPlayer2 : !game.m_ControllingPlayer2;
  map->ShowAOETarget(show, secondSide, hover, false, selected);
}

// Aiming the skill at this opposing view shows it as vulnerable.
bool IsVulnerable(const GameManager& game, const Raid::Skill& skill, const CharacterHandler& view) {
  const Raid::Character* character = view.GetRaidCharacter();
  if (character == nullptr) return false;
  // Without a definition or a resistance row the element changes nothing.
  Raid::Decimal factor(1);
  if (skill.m_SkillDefId.has_value() && game.m_Simulator != nullptr) {
    try {
      const SkillDef& definition = GameUtils::GameData().GetSkillById(*skill.m_SkillDefId);
      factor =
          game.m_Simulator->Database().GetElementResistances(definition.m_Element).GetResistance(character->m_Element);
    } catch (const std::exception&) {
      factor = Raid::Decimal(1);
    }
  }
  return fight::IsVulnerable(*character, factor) && CharacterHandler::ShowVulnerableWhenTargeted(skill);
}

}  // namespace

TargetingVFXManager* FightTargetingVFX() {
  const GameManager* game = GameManager::Instance();
  const RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  return screen != nullptr ? screen->m_TargetingVFXManager.Get() : nullptr;
}

void TargetingVFXManager::ShowTargetingVFX(const CharacterHandler& view, bool show, SelectorIcon icon, bool hover,
                                           bool selected, bool showBase) {
  if (SelectorVFXAnimators* selector = SelectorOf(view)) selector->Setup(show, icon, hover, selected, showBase);
}

void TargetingVFXManager::UpdateTargetingVFXHover(const CharacterHandler& view, bool hover) {
  if (SelectorVFXAnimators* selector = SelectorOf(view)) selector->UpdateHover(hover);
}

void TargetingVFXManager::HideAllTargetSelectors(bool hideAreaSelectors) {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  const CharacterManager* characters = game->m_CharacterManager.Get();
  if (characters != nullptr) {
    for (const std::vector<CharacterManager::View>* list : {&characters->m_PlayerViews, &characters->m_EnemyViews}) {
      for (const CharacterManager::View& entry : *list) {
        CharacterHandler* view = entry.handler.Get();
        if (view == nullptr) continue;
        view->ShowTargetedIndicator(false, Icon::NONE);
        view->ShowTargeteableIndicator(false, Icon::NONE, false, false, false);
        view->SetCharacterHovered(false);
        if (CharacterHUDHandler* hud = view->m_HUD.Get()) hud->ShowVulnerableLabel(false);
      }
    }
  }
  if (!hideAreaSelectors) return;
  if (MapSetupHandler* map = game->m_MapSetupHandler.Get()) {
    map->ShowAOETarget(false, false, false, false, false);
    map->ShowAOETarget(false, true, false, false, false);
  }
}

void TargetingVFXManager::ShowCharactersAffectedBySkill(const Raid::Skill& skill, const std::string& casterId,
                                                        const std::optional<std::string>& targetId) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  const TargetType kind = SkillDef::GetMainTargetType(skill);
  const auto markById = [&](bool own, const std::optional<std::string>& id) {
    if (!id.has_value()) return;
    // A single target is marked even when it died meanwhile.
    for (CharacterHandler* view : Side(*game, own)) {
      if (view->m_Id == *id) view->ShowTargetSelected(Icon::NONE);
    }
  };
  const auto markLiving = [&](bool own, Icon icon) {
    for (CharacterHandler* view : Side(*game, own)) {
      if (!view->m_IsDead) view->ShowTargetSelected(icon);
    }
    ShowAreaSelector(*game, own, true, false, true);
  };
  switch (kind) {
    case TargetType::SELF:
      markById(true, casterId);
      break;
    case TargetType::ENEMY:
    case TargetType::SELF_AND_ENEMY:
    case TargetType::ENEMY_IN_FRONT:
      markById(false, targetId);
      break;
    case TargetType::ALLY:
    case TargetType::SELF_AND_ALLY:
    case TargetType::OTHER_ALLY:
      markById(true, targetId);
      break;
    case TargetType::ALL_ALLIES:
    case TargetType::RANDOM_ALLY:
      markLiving(true, kind == TargetType::RANDOM_ALLY ? Icon::RANDOM : Icon::NONE);
      break;
    case TargetType::ALL_ENEMIES:
    case TargetType::RANDOM_ENEMY:
      markLiving(false, kind == TargetType::RANDOM_ENEMY ? Icon::RANDOM : Icon::NONE);
      break;
    case TargetType::ADJACENT_ALLIES: {
      const CharacterManager* characters = game->m_CharacterManager.Get();
      const CharacterHandler* caster = characters != nullptr ? characters->GetCharacterHandlerById(casterId) : nullptr;
      for (CharacterHandler* view : Side(*game, true)) {
        if (caster != nullptr && game->CharactersAreAdjacent(view->m_Id, caster->m_Id)) {
          view->ShowTargetSelected(Icon::NONE);
        }
      }
      ShowAreaSelector(*game, true, true, false, true);
      break;
    }
    default:
      break;
  }
}

void TargetingVFXManager::ShowAOETargetIndicators(const Raid::Skill& skill, bool hover) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  const TargetType kind = SkillDef::GetMainTargetType(skill);
  const bool group = kind == TargetType::ALL_ALLIES || kind == TargetType::RANDOM_ALLY || OnOpposingSide(kind);
  if (group) {
    // Only the aimed side's area selector changes.
    ShowAreaSelector(*game, !OnOpposingSide(kind), true, hover, false);
  } else if (MapSetupHandler* map = game->m_MapSetupHandler.Get()) {
    map->ShowAOETarget(false, true, false, false, false);
    map->ShowAOETarget(false, false, false, false, false);
  }
  if (!OnOwnSide(kind) && !OnOpposingSide(kind)) return;
  const Icon icon = GroupIcon(kind);
  const std::vector<CharacterHandler*> views = Side(*game, OnOwnSide(kind));
  if (OnOpposingSide(kind)) {
    for (CharacterHandler* view : views) {
      const bool vulnerable = IsVulnerable(*game, skill, *view);
      if (CharacterHUDHandler* hud = view->m_HUD.Get()) hud->ShowVulnerableLabel(vulnerable);
      view->ShowTargeteableIndicator(true, icon, true, vulnerable, false);
    }
    return;
  }
  if (kind == TargetType::ADJACENT_ALLIES) {
    const std::string owner = skill.m_OwnerId.value_or(std::string());
    for (CharacterHandler* view : views) {
      view->ShowTargeteableIndicator(game->CharactersAreAdjacent(view->m_Id, owner), Icon::NONE, false, false, false);
    }
    return;
  }
  for (CharacterHandler* view : views) view->ShowTargeteableIndicator(true, icon, false, false, false);
}

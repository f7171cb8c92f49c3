/*
 * Turns a skill into marks on the character views. Bind supplies the simulator, the views and the
 * area selectors, none of them owned; Views gathers the handlers to mark, and the look-ups by id
 * tie a view to its simulator character. PreviewSkillTargets then follows one of two paths: the
 * planned actions of a skill on the timeline, or the targets a skill could reach. The view
 * indicators it sets itself are only switched on, so taking them off is left to
 * HideAllTargetSelectors.
 */
#include "fight/controller/target_preview.h"

#include <algorithm>
#include <exception>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "fight/cards/target_rules.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"

namespace fight {

namespace {

using Icon = SelectorIcon;

// A skill without a definition id and one whose look-up throws both give null. PreviewSkillTargets
// reads that as a skill that needs no chosen target.
const SkillDef* DefinitionOf(const Raid::Skill& skill) {
  if (!skill.m_SkillDefId) return nullptr;
  try {
    return &GameUtils::GameData().GetSkillById(*skill.m_SkillDefId);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

// Binding again replaces the three pointers but keeps the set of hovered ids.
void TargetPreview::Bind(const Raid::Simulator* simulator, const CharacterManager* characters,
                         TargetingEffectsLinks* targeting) {
  simulator_ = simulator;
  characters_ = characters;
  targeting_ = targeting;
}

std::vector<CharacterHandler*> TargetPreview::Views(std::optional<bool> playerSide) const {
  std::vector<CharacterHandler*> views;
  if (characters_ == nullptr) return views;
  for (const bool side : {true, false}) {
    if (playerSide && *playerSide != side) continue;
    for (const CharacterManager::View& view : side ? characters_->m_PlayerViews : characters_->m_EnemyViews) {
      // A view whose handler is gone is skipped, so this list can be shorter than the one SideIds
      // gives for the same side.
      if (CharacterHandler* handler = view.handler.Get()) views.push_back(handler);
    }
  }
  return views;
}

// ---- hover marks ----

void TargetPreview::SetCharacterHovered(const std::string& id, bool hovered) {
  if (hovered) {
    // The id is noted even if no view carries it. As this is a set, hovering the same character
    // twice leaves one entry, and a single un-hover removes it.
    hovered_.insert(id);
  } else {
    hovered_.erase(id);
  }
  for (CharacterHandler* view : Views(std::nullopt)) {
    if (view->m_Id == id) view->SetCharacterHovered(hovered);
  }
}

void TargetPreview::HideAllHoveredIndicators() {
  hovered_.clear();
  // Every view is reset, not just those whose ids were in the set.
  for (CharacterHandler* view : Views(std::nullopt)) view->SetCharacterHovered(false);
}

// ---- look-ups ----

std::vector<std::string> TargetPreview::SideIds(bool playerSide) const {
  std::vector<std::string> ids;
  if (characters_ == nullptr) return ids;
  for (const CharacterManager::View& view : playerSide ? characters_->m_PlayerViews : characters_->m_EnemyViews) {
    ids.push_back(view.id);
  }
  return ids;
}

Raid::CharacterPtr TargetPreview::StageCharacter(const std::string& id) const {
  if (simulator_ == nullptr) return nullptr;
  for (const Raid::CharacterPtr& character : simulator_->m_StageCharacters) {
    if (character != nullptr && character->m_Id == id) return character;
  }
  return nullptr;
}

bool TargetPreview::CharactersAreAdjacent(const std::string& a, const std::string& b) const {
  const Raid::CharacterPtr first = StageCharacter(a);
  const Raid::CharacterPtr second = StageCharacter(b);
  return CharactersAreAdjacent(first.get(), second.get());
}

bool TargetPreview::CharactersAreAdjacent(const Raid::Character* a, const Raid::Character* b) const {
  // Only the first character is checked, because its side decides which line of ids is searched.
  // The second may still be null when its id was not found on the stage, and is passed on like
  // that.
  if (a == nullptr) return false;
  return fight::CharactersAreAdjacent(a, b, SideIds(a->m_IsPlayer));
}

// ---- the skill's targets ----

void TargetPreview::LabelVulnerable(CharacterHandler& view, const Raid::Skill& skill, bool otherSide) const {
  const Raid::CharacterPtr character = StageCharacter(view.m_Id);
  const bool vulnerable = otherSide && character != nullptr && IsVulnerableToSkill(simulator_, skill, *character) &&
                          CharacterHandler::ShowVulnerableWhenTargeted(skill);
  // The label is set in both directions, so a view that is not vulnerable to this skill loses a
  // label left by an earlier one.
  if (CharacterHUDHandler* hud = view.m_HUD.Get()) hud->ShowVulnerableLabel(vulnerable);
}

void TargetPreview::HideAllTargetSelectors(bool areaSelectors) {
  if (targeting_ != nullptr) targeting_->HideAllTargetSelectors(areaSelectors);
}

void TargetPreview::PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag,
                                        bool controllingPlayer2) {
  if (skill == nullptr) return;
  const Raid::TargetType main = SkillDef::GetMainTargetType(*skill);
  const SkillDef* definition = DefinitionOf(*skill);
  const bool needsChoice = definition != nullptr && definition->NeedsChosenTarget();
  const auto adjacentTo = [this](const std::string& casterId) {
    for (CharacterHandler* view : Views(std::nullopt)) {
      // The caster goes first because adjacency is judged within the line of the first character's
      // side.
      if (CharactersAreAdjacent(casterId, view->m_Id)) view->ShowTargetedIndicator(true, Icon::NONE);
    }
  };
  // A timeline skill that fits none of these cases does not stop here: it goes on to the general
  // path below, as a skill in the hand does.
  if (onTimeline && (main == Raid::TargetType::SELF || main == Raid::TargetType::ADJACENT_ALLIES || needsChoice)) {
    if (simulator_ == nullptr) return;
    for (const Raid::CharacterAction& action : simulator_->m_PlayerAttemptedActions) {
      if (action.m_Skill == nullptr || action.m_Caster == nullptr) continue;
      // Actions are matched by skill definition, not by the skill object. If two heroes have
      // planned the same skill, the targets of both actions are marked.
      if (action.m_Skill->m_SkillDefId != skill->m_SkillDefId) continue;
      if (action.m_Target != nullptr) {
        for (CharacterHandler* view : Views(std::nullopt)) {
          if (view->m_Id != action.m_Target->m_Id) continue;
          // The label depends on the sides of the view and the action's caster, so an ally chosen
          // as target never gets it.
          LabelVulnerable(*view, *skill, view->m_IsPlayer != action.m_Caster->m_IsPlayer);
          view->ShowTargetedIndicator(true, Icon::NONE);
        }
      }
      if (main == Raid::TargetType::SELF) {
        for (CharacterHandler* view : Views(std::nullopt)) {
          if (view->m_Id == action.m_Caster->m_Id) view->ShowTargetedIndicator(true, Icon::NONE);
        }
      } else if (main == Raid::TargetType::ADJACENT_ALLIES) {
        adjacentTo(action.m_Caster->m_Id);
      } else if (targeting_ != nullptr) {
        // The area indicators are drawn from the planned action's own skill, not from the one
        // passed in.
        targeting_->ShowAOETargetIndicators(*action.m_Skill, areaFlag);
      }
    }
    return;
  }
  const std::string owner = skill->m_OwnerId.value_or(std::string());
  // This is tested before the main target type, so a skill with a random enemy among its target
  // types takes this branch even if its main type is SELF.
  if (skill->HasTargetType(Raid::TargetType::RANDOM_ENEMY)) {
    // The side opposite the local player.
    for (CharacterHandler* view : Views(controllingPlayer2)) {
      // The loop covers only the opposing side, hence the fixed true. When the second player is
      // controlled, Views(true) gives the first player's views.
      LabelVulnerable(*view, *skill, true);
      const Raid::CharacterPtr character = StageCharacter(view->m_Id);
      // This flag leaves out the ShowVulnerableWhenTargeted condition that LabelVulnerable
      // applies, so the indicator can show vulnerability while the label stays off.
      const bool vulnerable = character != nullptr && IsVulnerableToSkill(simulator_, *skill, *character);
      view->ShowTargeteableIndicator(true, Icon::RANDOM, false, vulnerable, false);
    }
  } else if (main == Raid::TargetType::SELF) {
    for (CharacterHandler* view : Views(std::nullopt)) {
      if (view->m_Id == owner) view->ShowTargeteableIndicator(true, Icon::NONE, false, false, false);
    }
  } else if (main == Raid::TargetType::ADJACENT_ALLIES) {
    adjacentTo(owner);
  }
  // This runs after whichever branch was taken. For a skill that matched no branch it is the only
  // marking done.
  if (targeting_ != nullptr) targeting_->ShowAOETargetIndicators(*skill, areaFlag);
}

}  // namespace fight

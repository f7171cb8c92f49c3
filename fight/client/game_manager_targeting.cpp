// The fight controller's marks on the characters while a card is aimed or
// confirmed: kept by the target preview and shown on the views' target
// selectors and the map's area selectors.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fight/client/game_manager.h"
#include "fight/playback/targeting_vfx_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace {

using Icon = SelectorVFXAnimators::SelectorIcon;

// Null when there is no raid screen or it has no targeting manager; callers then skip the drawing.
TargetingVFXManager* Targeting(const GameManager& game) {
  const RaidUIManager* screen = game.m_RaidUIManager.Get();
  return screen != nullptr ? screen->m_TargetingVFXManager.Get() : nullptr;
}

}  // namespace

// The preview is told as well as the selectors, because PreviewSkillTargets redraws only when the
// preview's marks differ from the ones before.
void GameManager::HideAllTargetSelectors() {
  Preview().HideAllTargetSelectors();
  if (TargetingVFXManager* targeting = Targeting(*this)) targeting->HideAllTargetSelectors(true);
}

// The preview records the hover even when the character has no view; HideAllHoveredIndicators
// later relies on those ids to find the views to reset.
void GameManager::SetCharacterHovered(const std::string& id, bool hovered) {
  Preview().SetCharacterHovered(id, hovered);
  const CharacterManager* characters = m_CharacterManager.Get();
  if (CharacterHandler* view = characters != nullptr ? characters->GetCharacterHandlerById(id) : nullptr) {
    view->SetCharacterHovered(hovered);
  }
}

void GameManager::HideAllHoveredIndicators() {
  // Copied before the preview forgets them, or the loop below would have no ids to go through.
  const std::set<std::string> hovered = Preview().Hovered();
  Preview().HideAllHoveredIndicators();
  const CharacterManager* characters = m_CharacterManager.Get();
  if (characters == nullptr) return;
  for (const std::string& id : hovered) {
    if (CharacterHandler* view = characters->GetCharacterHandlerById(id)) view->SetCharacterHovered(false);
  }
}

void GameManager::PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag) {
  // A copy of the old marks, taken before the preview computes the new ones, to tell whether
  // anything changed.
  const std::vector<fight::TargetPreview::ViewMark> before = Preview().Marks();
  Preview().PreviewSkillTargets(skill, onTimeline, areaFlag, m_ControllingPlayer2);
  TargetingVFXManager* targeting = Targeting(*this);
  const CharacterManager* characters = m_CharacterManager.Get();
  // Checked only after the preview ran, so its marks are up to date even without a screen. A null
  // skill reaches the preview too but draws nothing here.
  if (skill == nullptr || targeting == nullptr || characters == nullptr) return;
  // Aiming again with the same resulting marks leaves the selectors as they are instead of hiding
  // and showing them on each call.
  if (Preview().Marks() != before) {
    // Clears the old selectors first, so a character that lost its mark does not keep one.
    targeting->HideAllTargetSelectors(false);
    // Applies to the whole skill, but only targetable marks show it; targeted ones carry no icon
    // and area ones have their own.
    const Icon random = skill->HasTargetType(Raid::TargetType::RANDOM_ENEMY) ? Icon::RANDOM : Icon::NONE;
    for (const fight::TargetPreview::ViewMark& mark : Preview().Marks()) {
      CharacterHandler* view = characters->GetCharacterHandlerById(mark.id);
      if (view == nullptr) continue;
      // Player one's views are `m_IsPlayer`; the enemies are the other
      // side of the one the local user plays.
      const bool enemy = view->m_IsPlayer == m_ControllingPlayer2;
      switch (mark.mark) {
        case fight::TargetPreview::Mark::Targetable:
          view->ShowTargeteableIndicator(true, random, enemy, mark.vulnerable, true);
          break;
        case fight::TargetPreview::Mark::Targeted:
          view->ShowTargetedIndicator(true, Icon::NONE);
          break;
        case fight::TargetPreview::Mark::Area:
          view->ShowTargeteableIndicator(true, Icon::AOE, enemy, mark.vulnerable, false);
          break;
      }
    }
  }
  // Outside the comparison, so a changed areaFlag reaches the area indicators even when the marks
  // stay the same.
  if (!onTimeline) targeting->ShowAOETargetIndicators(*skill, areaFlag);
}

// Works from the skill, its caster and the chosen target instead of the preview's marks. A null
// target is passed on as no id.
void GameManager::ShowChosenTargets(const Raid::Skill& skill, const std::string& casterId,
                                    const Raid::CharacterPtr& target) {
  TargetingVFXManager* targeting = Targeting(*this);
  if (targeting == nullptr) return;
  targeting->HideAllTargetSelectors(false);
  targeting->ShowCharactersAffectedBySkill(skill, casterId,
                                           target != nullptr ? std::optional<std::string>(target->m_Id) : std::nullopt);
}

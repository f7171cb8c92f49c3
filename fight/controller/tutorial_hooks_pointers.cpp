/*
 * Points the player at what the tutorial wants next in a fight: a skill card, a character, the
 * ready button, or a drag shown by the hand. Managers are looked up through game_ on each call,
 * and a missing one makes the step do nothing. Two ways lead to a card's highlight: by a given
 * definition id, or by asking which cards the forced action allows. Both set the card's mark first
 * and then pass its rectangle on to place the arrow.
 */
#include "fight/controller/tutorial_hooks.h"

#include <string>

#include "content/defs/skill_def.h"
#include "core/log/tutorial_journal.h"
#include "engine/core/engine.h"
#include "fight/cards/skill_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/combat/skill.h"
#include "sim/records/enums.h"

namespace fight {

namespace {

// A card without a skill and a skill without a definition id both give "", so a caller comparing
// ids has to rule out the empty one itself.
std::string SkillDefIdOf(const fight::SkillHandler& card) {
  return card.m_Skill != nullptr ? card.m_Skill->m_SkillDefId.value_or(std::string()) : std::string();
}

// The definition id of a side's second view, or "" when it has fewer.
std::string SecondViewDefId(const std::vector<fight::CharacterManager::View>& views) {
  // The second view is index 1, so a side with a single view ends here; a view whose handler is
  // gone gives "" as well.
  if (views.size() < 2) return {};
  const fight::CharacterHandler* view = views[1].handler.Get();
  return view != nullptr ? view->m_DefId : std::string();
}

}  // namespace

// Visits every card, not just the match, so marks left by an earlier step are taken off. An empty
// id clears them all and leaves the arrow as it was.
void TutorialHooks::TutorialHighlightSkillToPlay(const std::string& skillDefId) {
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  if (screen == nullptr) return;
  for (fight::SkillHandler* card : screen->GetSkillButtons(-1)) {
    // Without the empty check, an empty request would match every card that has no skill id.
    const bool indicated = !skillDefId.empty() && SkillDefIdOf(*card) == skillDefId;
    card->SetTutorialHighlighted(indicated);
    if (indicated) {
      if (const engine::RectNode* rect = card->GetObject().Get<engine::RectNode>()) TutorialHighlightUIElement(*rect);
    }
  }
}

void TutorialHooks::TutorialHighlightUIElement(const engine::RectNode& element) {
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  if (screen == nullptr) return;
  engine::Vec3 point = element.GetObject().GetTransform().Position();
  // Sizes are taken against a screen 1080 high: at height 2160 the scale is 2.
  const float scale = static_cast<float>(game_->GetEngine().GetScreen().height) / 1080.0f;
  // Moves the point by the part of the height beyond the pivot. A height of 200 with pivot 0.5 at
  // scale 2 adds 200; a pivot of 1 adds nothing.
  point.y += element.SizeDelta().y * scale * (1.0f - element.Pivot().y);
  screen->ShowHighlightArrow(true, point, false);
}

void TutorialHooks::RefreshHighlightedSkill() {
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  // Without a forced action the cards' marks stay untouched, which keeps the ordinary indicators
  // in place.
  if (screen == nullptr || !CheckTutorialForcedAction()) return;
  for (fight::SkillHandler* card : screen->GetSkillButtons(-1)) {
    const std::string id = SkillDefIdOf(*card);
    // A card counts when either playing or clicking it is allowed. If several cards qualify, all
    // are marked, but the arrow and the hand origin are set last by the last one in the list.
    const bool legal =
        IsTutorialActionLegal(ActionType::PLAY_SKILL, id, {}) || IsTutorialActionLegal(ActionType::CLICK_SKILL, id, {});
    card->SetTutorialHighlighted(legal);
    if (!legal) continue;
    if (const engine::RectNode* rect = card->GetObject().Get<engine::RectNode>()) TutorialHighlightUIElement(*rect);
    screen->SetTutorialHandOrigin(*card);
  }
}

void TutorialHooks::RefreshAllTutorialSkillsHighlight() {
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  if (screen == nullptr) return;
  // The order matters: colours are reset, the game's own indicators are drawn again, and the
  // tutorial's marks come last so that the earlier steps cannot overwrite them.
  for (fight::SkillHandler* card : screen->GetSkillButtons(-1)) card->ResetSkillColor();
  game_->RefreshCardsVisualIndicators();
  RefreshHighlightedSkill();
}

// Takes the card from the current action's skill id instead of testing legality, and moves the
// hand's origin without touching marks or arrow.
void TutorialHooks::SetHandOriginForHighlightedSkill() {
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  const fight::FightTutorialLinks* tutorial = game_->FightTutorial();
  if (screen == nullptr || tutorial == nullptr || !tutorial->CurrentAction().has_value()) return;
  if (const fight::SkillHandler* card = screen->GetSkillButton(tutorial->CurrentAction()->m_SkillDefId)) {
    screen->SetTutorialHandOrigin(*card);
  }
}

void TutorialHooks::TutorialHighlightCharacterToTarget(const std::string& characterDefId) {
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  if (characters == nullptr) return;
  fight::CharacterHandler* found = nullptr;
  // Enemies are searched first, so a definition id present on both sides resolves to the enemy.
  for (const auto* side : {&characters->m_EnemyViews, &characters->m_PlayerViews}) {
    for (const fight::CharacterManager::View& view : *side) {
      fight::CharacterHandler* handler = view.handler.Get();
      if (handler != nullptr && handler->m_DefId == characterDefId) {
        found = handler;
        break;
      }
    }
    // The break above leaves the inner loop alone; this one keeps the player side from being
    // searched after a match.
    if (found != nullptr) break;
  }
  if (found == nullptr) {
    tutorial_journal::Ui(game_->GetEngine(), "target highlight missing", {{"target", characterDefId}});
    return;
  }
  tutorial_journal::Ui(game_->GetEngine(), "target highlight",
                       {{"target", characterDefId}, {"side", found->m_IsPlayer ? "player" : "enemy"}});
  found->SetHighlighted(fight::CharacterHandler::SelectorIcon::NONE);
}

void TutorialHooks::TutorialHighlightReadyButton(bool show) {
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  // The arrow is hidden whether the ready highlight is being shown or removed. The cast gives the
  // null a type, which selects the overload taking an element.
  if (screen != nullptr) screen->ShowHighlightArrow(false, static_cast<const engine::RectNode*>(nullptr));
  if (fight::FightTutorialLinks* tutorial = game_->FightTutorial()) tutorial->ShowReadyHighlight(show);
}

void TutorialHooks::TutorialHandTargeting(const std::string& skillDefId, const std::string& targetDefId) {
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  // A missing screen also yields a null card, so the single check below covers both.
  const fight::SkillHandler* card = screen != nullptr ? screen->GetSkillButton(skillDefId) : nullptr;
  if (card == nullptr) return;
  // The given target counts just for cards that need a chosen one; for the others it is ignored
  // and a target is worked out from the skill.
  if (card->m_SkillDef != nullptr && card->m_SkillDef->NeedsChosenTarget()) {
    screen->ShowTutorialHandTargeting(true, card, targetDefId);
    return;
  }
  // Stays empty when the target type has no case below, or when the card, manager or second view
  // it needs is missing; the hand is still shown.
  std::string target;
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  if (card->m_Skill != nullptr) {
    switch (SkillDef::GetMainTargetType(*card->m_Skill)) {
      case Raid::TargetType::SELF:
        if (card->m_SkillDef != nullptr) target = card->m_SkillDef->m_ParentHero.m_Id;
        break;
      case Raid::TargetType::ALL_ALLIES:
      case Raid::TargetType::RANDOM_ALLY:
        if (characters != nullptr) target = SecondViewDefId(characters->m_PlayerViews);
        break;
      case Raid::TargetType::ALL_ENEMIES:
      case Raid::TargetType::RANDOM_ENEMY:
        if (characters != nullptr) target = SecondViewDefId(characters->m_EnemyViews);
        break;
      default:
        break;
    }
  }
  screen->ShowTutorialHandTargeting(true, card, target);
}

}  // namespace fight

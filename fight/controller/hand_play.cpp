/*
 * Keeps the hand cards in step with the fight: whose rows show, which cards are active, how they
 * are ordered, and what happens to a drag when input closes. The drag, target and highlight flags
 * live on the shared game controller, so this part holds no copy of them. The managers and the
 * screen are looked up on each call, and a missing one makes the step a no-op or gives an empty
 * result. ShowControllableSkillButtons fills the rows first and then runs ReloadSkillButtons,
 * which ends by fanning the cards through RotateCards.
 */
#include "fight/controller/hand_play.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/slots/input_control.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/widgets/combat_log_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

// Views whose handler is gone are dropped, so callers can dereference each result unchecked. The
// result can therefore be shorter than the views, and its indexes must not be matched against
// them.
std::vector<fight::CharacterHandler*> Handlers(const std::vector<fight::CharacterManager::View>& views) {
  std::vector<fight::CharacterHandler*> handlers;
  for (const fight::CharacterManager::View& view : views) {
    if (fight::CharacterHandler* handler = view.handler.Get()) handlers.push_back(handler);
  }
  return handlers;
}

// Every view of the list with its simulator character.
template <class Visit>
void ForEachView(const std::vector<fight::CharacterHandler*>& views, const Raid::Simulator& simulator, Visit&& visit) {
  // Views and characters are paired by id, so the two lists may be in different orders. A view
  // whose id is not on the stage is not visited, and the break limits each view to one visit, with
  // the first match winning.
  for (fight::CharacterHandler* handler : views) {
    for (const Raid::CharacterPtr& character : simulator.m_StageCharacters) {
      if (character != nullptr && character->m_Id == handler->m_Id) {
        visit(*handler, *character);
        break;
      }
    }
  }
}

}  // namespace

std::vector<fight::CharacterHandler*> HandPlay::GetListOfControllableCharacterHandlers() const {
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  if (characters == nullptr) return {};
  // The enemy side needs both the controlling flag and a sandbox config. HasConfig is asked before
  // Config, and without a simulator or a config the player side's views are returned even if the
  // flag is set.
  const bool secondTeam = game_->m_ControllingPlayer2 && game_->m_Simulator != nullptr &&
                          game_->m_Simulator->HasConfig() && game_->m_Simulator->Config().IsSandbox();
  return Handlers(secondTeam ? characters->m_EnemyViews : characters->m_PlayerViews);
}

void HandPlay::ShowSkillButtonsAfterReady() {
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  if (game_->m_Simulator == nullptr || characters == nullptr) return;
  const Raid::CharacterList& stage = game_->m_Simulator->m_StageCharacters;
  // A sandbox's second team gives its rows back to the first team's cards.
  if (game_->m_Simulator->HasConfig() && game_->m_Simulator->Config().IsSandbox()) {
    ForEachView(Handlers(characters->m_EnemyViews), *game_->m_Simulator,
                [&stage](fight::CharacterHandler& view, const Raid::Character& /*character*/) {
                  view.HideSkillButtons(stage);
                });
  }
  // Cards in play are gathered by skill definition id, from attempted actions whose caster is on
  // the player side. Actions lacking a caster, a skill or a definition id add nothing.
  std::vector<std::string> inPlay;
  for (const Raid::CharacterAction& action : game_->m_Simulator->m_PlayerAttemptedActions) {
    if (action.m_Caster == nullptr || !action.m_Caster->m_IsPlayer || action.m_Skill == nullptr) continue;
    if (action.m_Skill->m_SkillDefId) inPlay.push_back(*action.m_Skill->m_SkillDefId);
  }
  ForEachView(Handlers(characters->m_PlayerViews), *game_->m_Simulator,
              [&stage, &inPlay](fight::CharacterHandler& view, const Raid::Character& character) {
                // The view list alone does not decide the side: a character not marked as a
                // player's is left as it is, neither shown nor hidden.
                if (!character.m_IsPlayer) return;
                if (character.m_IsAlive) {
                  // The list is a local of this method and is passed by address, so it is valid
                  // only while this visit runs.
                  view.ShowSkillButtons(stage, &inPlay);
                } else {
                  view.HideSkillButtons(stage);
                }
              });
}

// Null while the controller has no skills manager, so the caller has to check the result.
fight::CardTargetingLinks* HandPlay::FightSkills() const { return game_->m_SkillsManager.Get(); }

bool HandPlay::IsDraggingSkill() const { return game_->m_DraggingSkill; }

bool HandPlay::IsSelectingTarget() const { return game_->m_SelectingTarget; }

void HandPlay::SetSelectingTarget(bool selecting) { game_->m_SelectingTarget = selecting; }

bool HandPlay::IsHighlightingSkill() const { return game_->m_HighlightingSkill; }

void HandPlay::SetHighlightingSkill(bool highlighting) { game_->m_HighlightingSkill = highlighting; }

// The id is overwritten together with the flag, also when a drag ends, so whatever the caller
// passes with false replaces the dragged skill's id.
void HandPlay::SetDraggingSkill(bool dragging, const std::string& skillId) {
  game_->m_DraggingSkill = dragging;
  game_->m_DraggingSkillId = skillId;
}

// Without a screen the list is empty, so loops such as the one in OnHandInputClosing simply do
// nothing.
std::vector<fight::SkillHandler*> HandPlay::AllHandCards() const {
  const RaidUIManager* screen = game_->m_RaidUIManager.Get();
  return screen != nullptr ? screen->GetSkillButtons(-1) : std::vector<fight::SkillHandler*>();
}

bool HandPlay::OnSkillButtonPressed(fight::SkillHandler* card) {
  // False means there was no card or its skill was not valid for a press. True only says the press
  // was accepted: it is returned even when no skills manager is there to receive it.
  if (card == nullptr || !game_->SkillButtonIsValid(card->m_Skill.get())) return false;
  if (SkillsManager* skills = game_->m_SkillsManager.Get()) skills->OnSkillButtonPressed(*card);
  return true;
}

void HandPlay::RefreshCardsVisualIndicators() {
  if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) screen->RefreshCardsVisualIndicators();
}

void HandPlay::RotateCards() {
  const RaidUIManager* screen = game_->m_RaidUIManager.Get();
  if (screen == nullptr) return;
  for (fight::HandHandler* hand :
       {screen->m_HandCharacter1.Get(), screen->m_HandCharacter2.Get(), screen->m_HandCharacter3.Get()}) {
    if (hand != nullptr) hand->RotateCards(true);
  }
}

void HandPlay::UpdateCardSorting() {
  const RaidUIManager* screen = game_->m_RaidUIManager.Get();
  if (screen == nullptr) return;
  for (fight::HandHandler* hand :
       {screen->m_HandCharacter1.Get(), screen->m_HandCharacter2.Get(), screen->m_HandCharacter3.Get()}) {
    if (hand != nullptr) hand->UpdateCanvasSortingOrderOnCloseDetails(-50);
  }
}

bool HandPlay::IsAnythingOverTheBoard() const {
  if (game_->IsSummaryTabShown()) return true;
  const ui::PopupsManager* popups = ui::kit::Seated(services_->m_Popups);
  if (popups != nullptr && popups->IsAnyPopupShown()) return true;
  const fight::CombatLogManager* log = ui::kit::Seated(services_->m_CombatLog);
  // The log covers the board only while its container is active in the tree; a log manager that
  // merely exists does not count.
  const engine::Object* container = log != nullptr ? log->m_ContainerCombatLog.Get() : nullptr;
  return container != nullptr && container->ActiveInTree();
}

void HandPlay::ShowControllableSkillButtons() {
  const fight::CharacterManager* characters = game_->m_CharacterManager.Get();
  if (characters == nullptr || game_->m_Simulator == nullptr) return;
  const bool sandbox = game_->m_Simulator->HasConfig() && game_->m_Simulator->Config().IsSandbox();
  // Binds to the manager's own list without copying it. The player side is the default, and the
  // enemy side is taken only when the sandbox and the controlling flag agree.
  const std::vector<fight::CharacterManager::View>& views =
      sandbox && game_->m_ControllingPlayer2 ? characters->m_EnemyViews : characters->m_PlayerViews;
  for (const fight::CharacterManager::View& view : views) {
    const engine::Object* object = view.object.Get();
    fight::CharacterHandler* handler = object != nullptr ? object->Get<fight::CharacterHandler>() : nullptr;
    const Raid::CharacterPtr character = game_->StageCharacter(view.id);
    // A view is skipped when its object or handler is gone, when its id has no character on the
    // stage, or when that character is not on the local side.
    if (handler == nullptr || character == nullptr || !game_->IsLocalSide(*character)) continue;
    if (character->m_IsAlive) {
      // No in-play list is given here, unlike in ShowSkillButtonsAfterReady, which passes the ids
      // of the attempted skills.
      handler->ShowSkillButtons(game_->m_Simulator->m_StageCharacters, nullptr);
    } else {
      handler->HideSkillButtons(game_->m_Simulator->m_StageCharacters);
    }
  }
  ReloadSkillButtons();
}

void HandPlay::ReloadSkillButtons() {
  const RaidUIManager* screen = game_->m_RaidUIManager.Get();
  if (screen == nullptr) return;
  // Both slot states are read once before the loop, so all cards are judged against the same
  // state.
  const bool instantFree = game_->IsInstantSlotFree();
  const bool otherFree = game_->IsNonInstantSlotFree();
  const std::vector<fight::SkillHandler*> cards = screen->GetSkillButtons(-1);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    fight::SkillHandler& card = *cards[i];
    if (card.m_Skill == nullptr) continue;
    card.RefreshCostAndIndicators(instantFree, otherFree);
    // The order repeats in threes: cards 0, 1 and 2 get 1, 2 and 3, and card 3 starts again at 1.
    // The index also counts cards skipped for having no skill, so an empty card does not shift the
    // orders of those after it.
    card.SetBaseCanvasSortingOrder(static_cast<int>(i % 3) + 1);
    card.GetObject().SetActive(!card.m_InPlay);
  }
  // Comes last, once the loop has settled which cards are active.
  RotateCards();
}

void HandPlay::OnHandInputClosing() {
  // The cards give up their drags before the shared drag mark is cleared below. The mark is
  // cleared whether or not a card was being dragged.
  for (fight::SkillHandler* card : AllHandCards()) card->InterruptDrag();
  if (InputControl* input = ui::kit::Seated(services_->m_Input)) input->SetDraggingAnything(false);
  if (SkillsManager* skills = game_->m_SkillsManager.Get()) skills->ClearSelectedSkills();
  if (const RaidUIManager* screen = game_->m_RaidUIManager.Get()) {
    if (PredictionModeManager* prediction = screen->m_PredictionModeManager.Get()) prediction->ClearPredictions();
  }
}

}  // namespace fight

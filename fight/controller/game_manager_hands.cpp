// The fight controller's side of the heroes' hands on the fight screen:
// whose rows show around the round's input, the cards' refresh, and the
// mana the chosen cards leave.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "fight/cards/skill_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace {

// Views whose handler reference is empty are left out, so the result may be shorter than the list,
// but its pointers are non-null and ForEachView uses them unchecked.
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
  for (fight::CharacterHandler* handler : views) {
    for (const Raid::CharacterPtr& character : simulator.m_StageCharacters) {
      // The id joins the two sides. The first stage character with the handler's id wins, and a
      // handler that matches none is passed over without a visit.
      if (character != nullptr && character->m_Id == handler->m_Id) {
        visit(*handler, *character);
        break;
      }
    }
  }
}

}  // namespace

std::vector<fight::CharacterHandler*> GameManager::GetListOfControllableCharacterHandlers() const {
  const fight::CharacterManager* characters = m_CharacterManager.Get();
  if (characters == nullptr) return {};
  // Controlling the second team counts in a sandbox alone; in other matches, or before a simulator
  // and its config exist, the first team's views are returned.
  const bool secondTeam =
      m_ControllingPlayer2 && m_Simulator != nullptr && m_Simulator->HasConfig() && m_Simulator->Config().IsSandbox();
  return Handlers(secondTeam ? characters->m_EnemyViews : characters->m_PlayerViews);
}

void GameManager::ShowSkillButtonsAfterReady() {
  const fight::CharacterManager* characters = m_CharacterManager.Get();
  if (m_Simulator == nullptr || characters == nullptr) return;
  const Raid::CharacterList& stage = m_Simulator->m_StageCharacters;
  // A sandbox's second team gives its rows back to the first team's cards.
  if (m_Simulator->HasConfig() && m_Simulator->Config().IsSandbox()) {
    // The second team is hidden before the first team is shown, because a later hide could clear
    // rows just filled.
    ForEachView(Handlers(characters->m_EnemyViews), *m_Simulator,
                [&stage](fight::CharacterHandler& view, const Raid::Character& /*character*/) {
                  view.HideSkillButtons(stage);
                });
  }
  // Cards in play are gathered by definition id, not by instance, so this list can't tell two
  // copies of one card apart.
  std::vector<std::string> inPlay;
  for (const Raid::CharacterAction& action : m_Simulator->m_PlayerAttemptedActions) {
    if (action.m_Caster == nullptr || !action.m_Caster->m_IsPlayer || action.m_Skill == nullptr) continue;
    if (action.m_Skill->m_SkillDefId) inPlay.push_back(*action.m_Skill->m_SkillDefId);
  }
  ForEachView(Handlers(characters->m_PlayerViews), *m_Simulator,
              [&stage, &inPlay](fight::CharacterHandler& view, const Raid::Character& character) {
                // The view list and the character's own flag must agree: a character not marked as
                // the player's gets neither call.
                if (!character.m_IsPlayer) return;
                if (character.m_IsAlive) {
                  view.ShowSkillButtons(stage, &inPlay);
                } else {
                  view.HideSkillButtons(stage);
                }
              });
}

void GameManager::UpdateManaBarDuringInput(int cost, bool secondTeam) {
  if (m_Simulator == nullptr || m_Simulator->m_SimBoard == nullptr) return;
  const Raid::SimBoard& board = *m_Simulator->m_SimBoard;
  // The second pool serves the sandbox's second team and also a local player who isn't player one.
  // With 5 mana and a cost of 3 the screen gets SetMana(2, 5).
  const int mana = secondTeam || !board.m_Player1 ? board.m_ManaPlayer2 : board.m_ManaPlayer1;
  if (RaidUIManager* screen = m_RaidUIManager.Get()) screen->SetMana(mana - cost, mana);
}

void GameManager::RecalculateManaBarDuringInput() {
  // The cost is summed anew from the whole ordered choice rather than adjusted card by card, so
  // adding, removing or reordering a card needs no bookkeeping here.
  UpdateManaBarDuringInput(GetManaCostOfOrderedSkills(GetOrderedChosenSkills()), m_ControllingPlayer2);
  RefreshCardChosenComboIndicators();
}

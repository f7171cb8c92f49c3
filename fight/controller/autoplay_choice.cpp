#include "fight/controller/autoplay_choice.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"
#include "sim/values/deterministic_random.h"

namespace fight {

namespace {

// What one side has left to spend this round.
struct SideBudget {
  int mana = 0;
  bool instantChosen = false;
  int countdown = 2;
};

bool HasAction(const Raid::Simulator& simulator, const Raid::Character& character) {
  for (const Raid::CharacterAction& action : simulator.m_PlayerAttemptedActions) {
    if (action.m_Caster != nullptr && action.m_Caster->m_Id == character.m_Id &&
        action.m_Caster->m_IsPlayer == character.m_IsPlayer) {
      return true;
    }
  }
  return false;
}

std::size_t RoundLimit() { return static_cast<std::size_t>(Raid::Simulator::MAX_CARD_PLAYED_PER_ROUND); }

// The simulator refuses a round with a fifth card that is not an instant.
constexpr int kMostNonInstants = 4;

}  // namespace

void ChooseAutoplayActions(Raid::Simulator& simulator, DeterministicRandom& tieBreak) {
  const Raid::SimBoard& board = *simulator.m_SimBoard;
  const bool sandbox = simulator.HasConfig() && simulator.Config().IsSandbox();
  std::array<SideBudget, 2> sides;
  sides[0].mana = board.m_ManaPlayer1;
  sides[1].mana = board.m_ManaPlayer2;
  // A copy: the list is walked while the simulator is written.
  const Raid::CharacterList characters = simulator.m_StageCharacters;
  // Characters the player chose for already are left alone; the others are
  // this choice's.
  std::vector<const Raid::Character*> playerChosen;
  for (const Raid::CharacterPtr& character : characters) {
    if (character != nullptr && HasAction(simulator, *character)) playerChosen.push_back(character.get());
  }
  // A skill is played once a round, whoever holds it: every card chosen so
  // far is left out of the later choices.
  std::vector<std::string> chosen;
  int nonInstants = 0;
  for (const Raid::CharacterAction& action : simulator.m_PlayerAttemptedActions) {
    if (action.m_Skill == nullptr) continue;
    chosen.push_back(action.m_Skill->m_SkillDefId.value_or(std::string()));
    if (!action.m_Skill->m_Instant) ++nonInstants;
  }
  // The first walk gives each character one card; the walks after it spend
  // what is left (a tutorial may deal cards to one hero only) while a card
  // fits and the round has room.
  bool added = true;
  while (added && simulator.m_PlayerAttemptedActions.size() < RoundLimit()) {
    added = false;
    for (const Raid::CharacterPtr& character : characters) {
      if (simulator.m_PlayerAttemptedActions.size() >= RoundLimit()) break;
      if (character == nullptr || !character->m_IsAlive) continue;
      if (!sandbox && !character->m_IsPlayer) continue;
      if (std::find(playerChosen.begin(), playerChosen.end(), character.get()) != playerChosen.end()) continue;
      SideBudget& side = sides[character->m_IsPlayer == board.m_Player1 ? 0 : 1];
      const bool dearest = side.countdown <= 0;
      Raid::SkillPtr skill =
          character->ChooseSkillFromHand(&simulator, false, &tieBreak, side.mana, dearest, side.instantChosen, &chosen);
      --side.countdown;
      if (skill == nullptr) continue;
      if (!skill->m_Instant && nonInstants >= kMostNonInstants) continue;
      side.mana -= skill->m_ManaCost;
      side.instantChosen = side.instantChosen || skill->m_Instant;
      if (!skill->m_Instant) ++nonInstants;
      chosen.push_back(skill->m_SkillDefId.value_or(std::string()));
      Raid::CharacterPtr target;
      if (Raid::Skill::IsSelectableTargetType(skill->GetSelectableTargetType())) {
        target = character->ChooseSkillTarget(*skill, simulator.m_StageCharacters, &simulator, true,
                                              simulator.m_TolkRandom.get(), nullptr);
      }
      simulator.AddAttemptedAction(skill, character, target);
      added = true;
    }
  }
}

}  // namespace fight

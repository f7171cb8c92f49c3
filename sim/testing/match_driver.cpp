// TEST SUPPORT: see match_driver.h.

#include "sim/testing/match_driver.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolver.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"

namespace Raid::Testing {

namespace {

// Walks the stage in list order, so the same stage gives the same pick. `side` is compared with
// m_IsPlayer and `except` by address; a null `except` rules nobody out. Returns null when no
// living character of that side is left.
CharacterPtr FirstLiving(const CharacterList& stage, bool side, const Character* except) {
  for (const CharacterPtr& character : stage) {
    if (character->m_IsAlive && character->m_IsPlayer == side && character.get() != except) return character;
  }
  return nullptr;
}

// The target an action of `caster` with `skill` needs, or null; `ok` is
// false when it needs one that is not there.
CharacterPtr TargetFor(const Skill& skill, const Character& caster, const CharacterList& stage, bool& ok) {
  ok = true;
  CharacterPtr target;
  switch (skill.GetSelectableTargetType()) {
    case TargetType::ENEMY:
    case TargetType::SELF_AND_ENEMY:
      // The side is relative to the caster, so for a caster of the other side "enemy" means a
      // character with m_IsPlayer set.
      target = FirstLiving(stage, !caster.m_IsPlayer, nullptr);
      break;
    case TargetType::ALLY:
    case TargetType::SELF_AND_ALLY:
      // Nobody is excluded here, so the caster can be its own target when it is the first living
      // one on its side.
      target = FirstLiving(stage, caster.m_IsPlayer, nullptr);
      break;
    case TargetType::OTHER_ALLY:
      // Leaves the caster out, so the last survivor of a side finds no target and the card counts
      // as unplayable.
      target = FirstLiving(stage, caster.m_IsPlayer, &caster);
      break;
    case TargetType::ENEMY_IN_FRONT:
      target = SkillResolver::GetEnemyInFront(caster, stage);
      break;
    default:
      // The other target types need no selected target: null is returned with `ok` still true,
      // which tells ChooseActions to play the card without one.
      return nullptr;
  }
  ok = target != nullptr;
  return target;
}

}  // namespace

// The snapshot callback is set before the first run, so snapshots handed over during that run are
// kept too. It captures `this`, so the driver must stay at one address for as long as its
// simulator can call back.
MatchDriver::MatchDriver(const GameDatabase& database, MatchData match, bool player1Board, int32_t seed)
    : simulator_(std::make_unique<Simulator>(database, std::make_shared<const MatchData>(std::move(match)),
                                             player1Board, true)),
      seeds_(seed) {
  simulator_->m_VisualizationRequestCallback = [this](const SimulatorStateSnapshot& snapshot) {
    snapshots_.push_back(snapshot);
  };
  simulator_->SetSeedsAndRun(NextSeeds(), true);
}

// An ERROR end state counts as over whatever m_State says; AdvanceToWaiting relies on this to
// leave its loop after a failure.
bool MatchDriver::IsOver() const {
  return simulator_->m_State == SimulatorState::SIMULATION_COMPLETE ||
         simulator_->m_SimResult.m_EndState == EndState::ERROR;
}

// Calls Run until the state asks for the round's actions or the match is over. When the simulator
// is already waiting it does nothing, so a repeated call does not skip a round.
bool MatchDriver::AdvanceToWaiting() {
  Simulator& sim = *simulator_;
  while (!IsOver() && sim.m_State != SimulatorState::WAITING_FOR_ENEMY_INPUTS) {
    if (sim.m_State == SimulatorState::PLAYER_GET_INPUTS && sim.m_SimBoard->m_CurrentRound == 1) {
      const auto& options = sim.m_SimBoard->m_Player1 ? sim.m_MulliganOptionsPlayer1 : sim.m_MulliganOptionsPlayer2;
      // The choice has to be in place before the Run below leaves the input state, and EncodeSide
      // later reads the same member for the round 1 record. With no options it stays untouched.
      if (options && !options->empty()) sim.m_MulliganChoice = options->front();
    }
    sim.Run();
  }
  return !IsOver();
}

// Only reads the simulator: mana and limits are tracked in locals, and targets come from the stage
// as it stands now, without regard to what the actions chosen earlier would do to it.
std::vector<CharacterAction> MatchDriver::ChooseActions(bool forPlayer1) const {
  const Simulator& sim = *simulator_;
  const SimBoard& board = *sim.m_SimBoard;
  // m_IsPlayer is relative to the board's own player, while `forPlayer1` is absolute. On player
  // 2's board m_Player1 is false, so asking for player 2 gives false == false, thus `side` true,
  // the local characters.
  const bool side = forPlayer1 == board.m_Player1;
  int32_t mana = forPlayer1 ? board.m_ManaPlayer1 : board.m_ManaPlayer2;
  // Keyed by skill id and shared by all casters of the side: if two Knights hold the same card,
  // only the first in stage order plays it.
  std::set<std::string> played;
  bool instantPlayed = false;
  int32_t others = 0;
  std::vector<CharacterAction> actions;
  for (const CharacterPtr& caster : sim.m_StageCharacters) {
    if (caster->m_IsPlayer != side || !caster->m_IsAlive) continue;
    for (const SkillPtr& card : caster->m_Hand) {
      if (!card || !card->m_SkillDefId || played.count(*card->m_SkillDefId) > 0) continue;
      // Instants and other skills have separate limits, so a full set of four others still leaves
      // room for one instant, and the other way round.
      if (card->m_Instant ? instantPlayed : others >= 4) continue;
      const int32_t cost = card->m_IsUltimate ? 0 : caster->GetSkillManaCost(*card);
      // Skips the card but goes on looking, as a cheaper one may still fit. With 3 mana and costs
      // 2, 4 and 1, the first and third are played and the mana ends at 0.
      if (cost > mana) continue;
      bool ok = false;
      CharacterPtr target = TargetFor(*card, *caster, sim.m_StageCharacters, ok);
      if (!ok) continue;
      // Mana, id and limits are charged only once a target is settled, so a card without one uses
      // up nothing.
      mana -= cost;
      played.insert(*card->m_SkillDefId);
      if (card->m_Instant) {
        instantPlayed = true;
      } else {
        ++others;
      }
      actions.emplace_back(forPlayer1, card, caster, std::move(target));
    }
  }
  return actions;
}

ServerActions MatchDriver::EncodeSide(bool forPlayer1) const {
  const Simulator& sim = *simulator_;
  ServerActions record;
  record.EncodeSkillActions(sim.m_StageCharacters, ChooseActions(forPlayer1));
  // Only the local side's options are encoded, so in PlayBothSides just one of the two round 1
  // records carries a mulligan. AdvanceToWaiting must have run first to make the choice.
  if (sim.m_SimBoard->m_CurrentRound == 1 && forPlayer1 == sim.m_SimBoard->m_Player1) {
    record.EncodeMulligan(forPlayer1 ? sim.m_MulliganOptionsPlayer1 : sim.m_MulliganOptionsPlayer2,
                          sim.m_MulliganChoice);
  }
  return record;
}

void MatchDriver::PlayBothSides(int32_t roundLimit) {
  // The limit is tested before advancing, so after the last allowed round the simulator is left
  // where ApplyServerRoundActions put it.
  for (int32_t round = 0; round < roundLimit && AdvanceToWaiting(); ++round) {
    auto actions = std::make_shared<const ServerRoundActions>(EncodeSide(true), EncodeSide(false));
    simulator_->ApplyServerRoundActions(actions, NextSeeds());
  }
}

void PlayBetweenClients(MatchDriver& player1, MatchDriver& player2, int32_t roundLimit) {
  for (int32_t round = 0; round < roundLimit; ++round) {
    // Both results are taken before the test, so that player 2 is advanced even when player 1's
    // match has just ended.
    const bool waiting1 = player1.AdvanceToWaiting();
    const bool waiting2 = player2.AdvanceToWaiting();
    if (!waiting1 || !waiting2) return;
    auto actions = std::make_shared<const ServerRoundActions>(player1.EncodeSide(true), player2.EncodeSide(false));
    const std::vector<int32_t> seeds = player1.NextSeeds();
    // These seeds are thrown away; the draw keeps player 2's generator as far along as player 1's,
    // whose seeds both simulators get.
    player2.NextSeeds();
    player1.Sim().ApplyServerRoundActions(actions, seeds);
    player2.Sim().ApplyServerRoundActions(actions, seeds);
  }
}

// The callback keeps the raw `snapshots` pointer, so the vector must outlive every run of the
// returned simulator. Null is allowed and leaves the callback unset.
std::unique_ptr<Simulator> PlayBack(const GameDatabase& database, MatchData match, bool player1Board,
                                    const Replay& replay, std::vector<SimulatorStateSnapshot>* snapshots) {
  auto simulator =
      std::make_unique<Simulator>(database, std::make_shared<const MatchData>(std::move(match)), player1Board, true);
  if (snapshots != nullptr) {
    simulator->m_VisualizationRequestCallback = [snapshots](const SimulatorStateSnapshot& snapshot) {
      snapshots->push_back(snapshot);
    };
  }
  // Playback works on a replay built from CopyQueues, as the caller's one is const and may be
  // played back again.
  auto copy = std::make_shared<Replay>(replay.CopyQueues());
  simulator->StartReplay(copy);
  return simulator;
}

}  // namespace Raid::Testing

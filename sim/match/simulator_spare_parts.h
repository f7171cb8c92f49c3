// What a finished match leaves for the next one on the same thread of play:
// its characters, to be built into as if they were new, and the emptied
// buffers of the simulator's working lists. A runner that plays match after
// match hands them from each simulator to the next instead of making them
// anew (Simulator::GiveSpareParts, then the next simulator's constructor).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/match/character_action.h"
#include "sim/match/combat_state_snapshot.h"
#include "sim/match/moveset_snapshot.h"
#include "sim/match/shared_passive_marks.h"
#include "sim/records/loot_chest_drop.h"

class DeterministicRandom;

namespace Raid {

class Replay;
class ServerRoundActions;
class SkillResolutionContext;

struct SimulatorSpareParts {
  // Out of line: the generators and the context are only declared here.
  SimulatorSpareParts();
  SimulatorSpareParts(const SimulatorSpareParts&) = delete;
  SimulatorSpareParts& operator=(const SimulatorSpareParts&) = delete;
  ~SimulatorSpareParts();

  // The match's characters, each once. Only one that nothing else holds by
  // the time the next board is built is built into; the others are let go.
  CharacterList m_Characters;
  // The look-ahead's copies and the copy of its skill, refilled by the next
  // match's first look-ahead as by any later one.
  CharacterList m_LookAheadCharacters;
  SkillPtr m_LookAheadSkill;
  SharedPassiveMarks m_LookAheadPassiveMarks;
  // The simulator's working lists, empty, kept for their buffers.
  std::vector<CharacterList> m_CharacterLists;
  std::vector<std::vector<CharacterAction>> m_ActionLists;
  std::vector<std::string> m_HandChoiceExclusions;
  std::vector<CombatStateSnapshot> m_CombatStateSnapshots;
  std::vector<MovesetSnapshot> m_MovesetSnapshots;
  std::vector<LootChestDrop> m_LootChests;
  // The round's and the match's recordings: one that nothing else holds
  // by then is emptied for the next match's, keeping its room.
  std::shared_ptr<Replay> m_ReplayCycle;
  std::shared_ptr<Replay> m_ReplayFull;
  // The three generators and the resolution context, made anew in place by
  // the next match when it first needs them.
  std::array<std::unique_ptr<DeterministicRandom>, 3> m_Generators;
  std::unique_ptr<SkillResolutionContext> m_ResolutionContext;
  // The round records autoplay made, rebuilt by the next match's autoplay
  // once nothing else holds them.
  std::vector<std::shared_ptr<ServerRoundActions>> m_Rounds;
};

}  // namespace Raid

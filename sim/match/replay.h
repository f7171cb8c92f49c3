// The records that carry a match's inputs and seeds: one player's inputs of a
// round in a compact form of 8-bit indices (ServerActions), one round of both
// players as the backend returns it (ServerRoundActions), and the whole
// match's rounds and seeds in play order (Replay). A match is fully
// determined by its match data, these seeds and these inputs.
//
// Index conventions: every index is an unsigned 8-bit value and 255 means
// none. A character index points into the simulator's stage characters
// (player 1's side first); a skill index into the caster's m_Skills, where the
// value equal to the list's length stands for the caster's ultimate.
//
// These records arrive from the backend and from stored replays: they are
// outside input. The decoders report an index that does not resolve as a
// result code instead of reading past an array.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/match/character_action.h"
#include "sim/match/round_inputs.h"
#include "sim/records/enums.h"
#include "sim/records/match_data.h"
#include "sim/records/owned_items.h"
#include "sim/records/power.h"
#include "sim/values/fifo_queue.h"
#include "sim/values/ordered_dictionary.h"

namespace Raid {

class GameDatabase;

using SkillInstanceList = std::vector<std::optional<SkillInstanceData>>;

// One skill played: caster, skill of the caster (or the ultimate value) and
// target (255 for none).
struct SkillAction {
  friend bool operator==(const SkillAction&, const SkillAction&) = default;

  uint8_t caster = 0;
  uint8_t skill = 0;
  uint8_t target = 0;
};

// The power choice (an index into the offered powers) with its target, or
// one slot of a raid power assignment (an index into the starter power ids,
// and the hero 0 to 2 of player 1's side).
struct PowerAction {
  friend bool operator==(const PowerAction&, const PowerAction&) = default;

  uint8_t power = 0;
  uint8_t target = 0;
};

// One raid perk bought: the perk's definition id and the hero 0 to 2.
struct PerkAction {
  friend bool operator==(const PerkAction&, const PerkAction&) = default;

  std::optional<std::string> perk;
  uint8_t target = 0;
};

// What the decoders give back of one player's round besides the actions.
struct DecodedChoices {
  std::optional<Power> m_Power;
  CharacterPtr m_PowerTarget;
  SkillPtr m_Mulligan;
};

// One player's inputs of one round.
class ServerActions {
 public:
  friend bool operator==(const ServerActions&, const ServerActions&) = default;

  // The encoders fill the record from the simulator's choices.
  void EncodeSkillActions(const CharacterList& stageCharacters, const std::vector<CharacterAction>& actions);
  // Nothing without options or a choice; 255 when the choice is not offered.
  void EncodeMulligan(const std::optional<std::vector<SkillPtr>>& options, const SkillPtr& choice);
  // Nothing when no powers were offered; otherwise one entry, 255 where the
  // power or the target is not found.
  void EncodePower(const std::optional<std::vector<Power>>& offered, const std::optional<Power>& choice,
                   const CharacterList& stageCharacters, const CharacterPtr& target);
  // One entry per filled slot, hero by hero, a hero's slots up to its first
  // empty one.
  void EncodeRaidPowers(const std::vector<std::string>& starterPowerIds, const RaidPowerGrid& grid);
  void EncodePerks(const RaidPerkAssignment& assignment, const CharacterList& stageCharacters);

  // Turns this side's record back into character actions, appended to
  // `actions`, and the power, power target and mulligan choices. A hidden
  // card that a skill action plays is first created from the matching
  // skill instance. Returns SUCCESS, or the code of the first index that
  // does not resolve (a bad caster WRONG_CASTER, a bad skill or skill
  // instance CARD_NOT_IN_HAND, a bad target INVALID_TARGET, a bad mulligan
  // INVALID_MULLIGAN, a bad power POWER_NOT_OFFERED, a bad power target or
  // raid grid cell INVALID_PERK_TARGET); what was appended before stays.
  // With a raid power grid, the powers fill it instead of the power choice.
  ActionResult DecodeActions(const GameDatabase& database, const CharacterList& stageCharacters,
                             const std::optional<std::vector<Power>>& offeredPowers,
                             const std::optional<std::vector<SkillPtr>>& mulliganOptions,
                             const std::vector<std::string>& starterPowerIds, const MatchData& match,
                             const std::optional<SkillInstanceList>& skillInstances,
                             std::vector<CharacterAction>& actions, DecodedChoices& choices,
                             std::optional<RaidPowerGrid>& raidPowers, bool player1) const;
  // Replaces the assignment with this record's perks; leaves it when there
  // are none. False for a bad hero index or a perk named twice.
  bool DecodePerks(std::optional<RaidPerkAssignment>& assignment, const CharacterList& stageCharacters) const;

  uint8_t mulligan = kNoIndex;
  std::optional<std::vector<SkillAction>> actions;
  std::optional<std::vector<PowerAction>> powers;
  std::optional<std::vector<PerkAction>> perks;
};

// Index 255 succeeds and leaves `element` as it was; an index past the end
// (or a missing array) fails.
template <class T>
bool TryGetByIndex(T& element, const std::vector<T>& array, uint8_t index) {
  if (index == kNoIndex) return true;
  if (index >= array.size()) return false;
  element = array[index];
  return true;
}
template <class T>
bool TryGetByIndex(T& element, const std::optional<std::vector<T>>& array, uint8_t index) {
  if (index == kNoIndex) return true;
  return array && TryGetByIndex(element, *array, index);
}

// One round of both players. Each side's inputs are held as JSON text, as
// the backend sends them; null text means the side sent nothing, and the
// text "null" that it sent an empty record.
class ServerRoundActions {
 public:
  ServerRoundActions() = default;
  // Each side stored as its JSON text; a null side as the text "null".
  ServerRoundActions(const std::optional<ServerActions>& player1, const std::optional<ServerActions>& player2);

  // Equal texts and card instances; the records kept beside the texts are
  // only a faster way to read them.
  friend bool operator==(const ServerRoundActions& a, const ServerRoundActions& b) {
    return a.actions1 == b.actions1 && a.actions2 == b.actions2 && a.m_SkillInstances1 == b.m_SkillInstances1 &&
           a.m_SkillInstances2 == b.m_SkillInstances2;
  }

  // The side's record parsed from its text: null for null text or the text
  // "null". Malformed text throws Json::JsonError.
  std::optional<ServerActions> GetActions1() const { return ReadSide(actions1, m_Encoded1); }
  std::optional<ServerActions> GetActions2() const { return ReadSide(actions2, m_Encoded2); }
  void SetActions1(const std::optional<ServerActions>& value) { actions1 = Encode(value, m_Encoded1); }
  void SetActions2(const std::optional<ServerActions>& value) { actions2 = Encode(value, m_Encoded2); }
  bool HasActions1() const { return actions1.has_value(); }
  bool HasActions2() const { return actions2.has_value(); }

  // For each skill action of the record, the owned card instance it plays:
  // the hero at `caster` (less 3 for player 2) of the line-up, its skill at
  // `skill`, null for the ultimate or a slot past the hero's skills. Null
  // without skill actions. A caster outside the line-up gives a null entry.
  static std::optional<SkillInstanceList> BuildSkillInstances(const ServerActions& actions,
                                                              const std::vector<HeroLineUp::HeroConfig>& heroes,
                                                              bool player1);

  std::optional<std::string> actions1;
  std::optional<std::string> actions2;
  std::optional<SkillInstanceList> m_SkillInstances1;
  std::optional<SkillInstanceList> m_SkillInstances2;

 private:
  // A record together with the text it was encoded to. Reading a side whose
  // text is still that text gives the record back without parsing it, as
  // parsing would.
  struct EncodedSide {
    std::string m_Text;
    std::optional<ServerActions> m_Record;
  };

  static std::optional<ServerActions> ParseSide(const std::optional<std::string>& text);
  static std::string SideText(const std::optional<ServerActions>& value);
  // The side's text; the record is kept beside it when its text reads back
  // as the same record.
  static std::string Encode(const std::optional<ServerActions>& value, std::optional<EncodedSide>& encoded);
  static std::optional<ServerActions> ReadSide(const std::optional<std::string>& text,
                                               const std::optional<EncodedSide>& encoded);

  std::optional<EncodedSide> m_Encoded1;
  std::optional<EncodedSide> m_Encoded2;
};

using ServerRoundActionsPtr = std::shared_ptr<const ServerRoundActions>;

// The inputs and seeds of a match, or of a stretch of it. The seeds are
// the three start seeds of the match, then three per round (main, player
// 1's draw, player 2's draw). The queues are the working form that
// recording and playback use; the arrays are the stored form. Rounds are
// shared between queues, arrays and copies: nobody changes a recorded round.
class Replay {
 public:
  using ServerActions = Raid::ServerActions;
  using ServerRoundActions = Raid::ServerRoundActions;

  // Empty queues, null arrays.
  Replay();
  // The stored form of a match's start: null queues, no rounds, these seeds.
  explicit Replay(std::vector<int32_t> seeds);

  friend bool operator==(const Replay&, const Replay&);

  // Counts of a missing queue are 0.
  int32_t GetSeedCount() const;
  int32_t GetRoundCount() const;
  void EnqueueSeeds(const std::vector<int32_t>& seeds);
  void EnqueueSeed(int32_t seed);
  void EnqueueRound(ServerRoundActionsPtr round);
  // Both throw std::out_of_range when the queue is empty or missing.
  int32_t DequeueSeed();
  ServerRoundActionsPtr DequeueRound();

  // Copies of the queues (the same rounds) and the surrender index; null
  // arrays.
  Replay CopyQueues() const;
  // Moves the other replay's rounds, then its seeds, behind this one's. With
  // copyFirst the other replay keeps its contents. The surrender index stays.
  void AppendFrom(Replay& other, bool copyFirst);
  // The arrays from the queues, oldest first; nothing when the seed queue
  // is missing.
  void FillArraysFromQueues();
  // The queues from the arrays.
  void RestoreQueues();
  // The JSON text of the replay with its arrays filled from the queues, the
  // arrays then cleared, encoded for use as a query-string value.
  std::string ToUrlEncodedJson();

  std::optional<FifoQueue<ServerRoundActionsPtr>> m_QueueInputs;
  std::optional<FifoQueue<int32_t>> m_QueueSeeds;
  std::optional<std::vector<ServerRoundActionsPtr>> m_Inputs;
  std::optional<std::vector<int32_t>> m_Seeds;
  uint8_t m_SurrenderIndex = 0;
};

}  // namespace Raid

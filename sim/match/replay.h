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

// One round of both players. Each side's inputs stand for JSON text, as the
// backend sends them; a null text means the side sent nothing, and the text
// "null" that it sent an empty record. A side made from a record keeps the
// record and writes its text only when the text is asked for: a round the
// simulator encodes and decodes itself is never turned into text.
class ServerRoundActions {
 public:
  ServerRoundActions() = default;
  // Each side kept as its record (a null side stands for the text "null").
  ServerRoundActions(std::optional<ServerActions> player1, std::optional<ServerActions> player2);

  // Equal texts and card instances.
  friend bool operator==(const ServerRoundActions& a, const ServerRoundActions& b) {
    return a.Text1() == b.Text1() && a.Text2() == b.Text2() && a.m_SkillInstances1 == b.m_SkillInstances1 &&
           a.m_SkillInstances2 == b.m_SkillInstances2;
  }

  // The side's record as its text parses: null for null text or the text
  // "null". Malformed text throws Json::JsonError.
  std::optional<ServerActions> GetActions1() const {
    std::optional<ServerActions> parsed;
    return m_Side1.Read(parsed);
  }
  std::optional<ServerActions> GetActions2() const {
    std::optional<ServerActions> parsed;
    return m_Side2.Read(parsed);
  }
  // The same without a copy: the kept record, or the text parsed into
  // `parsed`; the reference lives as long as both.
  const std::optional<ServerActions>& ReadActions1(std::optional<ServerActions>& parsed) const {
    return m_Side1.Read(parsed);
  }
  const std::optional<ServerActions>& ReadActions2(std::optional<ServerActions>& parsed) const {
    return m_Side2.Read(parsed);
  }
  // Takes the side's kept record out, for another record to be built into
  // its buffers; the side is then as if nothing was sent. Null when the side
  // keeps no record.
  std::optional<ServerActions> TakeActions1() { return m_Side1.Take(); }
  std::optional<ServerActions> TakeActions2() { return m_Side2.Take(); }
  void SetActions1(std::optional<ServerActions> value) { m_Side1.Keep(std::move(value)); }
  void SetActions2(std::optional<ServerActions> value) { m_Side2.Keep(std::move(value)); }
  // The side's JSON text; null when the side sent nothing.
  std::optional<std::string> Text1() const { return m_Side1.Text(); }
  std::optional<std::string> Text2() const { return m_Side2.Text(); }
  // Text from outside, read as it is whenever the side is read.
  void SetText1(std::optional<std::string> text) { m_Side1.SetText(std::move(text)); }
  void SetText2(std::optional<std::string> text) { m_Side2.SetText(std::move(text)); }
  bool HasActions1() const { return m_Side1.Has(); }
  bool HasActions2() const { return m_Side2.Has(); }

  // For each skill action of the record, the owned card instance it plays:
  // the hero at `caster` (less 3 for player 2) of the line-up, its skill at
  // `skill`, null for the ultimate or a slot past the hero's skills. Null
  // without skill actions. A caster outside the line-up gives a null entry.
  static std::optional<SkillInstanceList> BuildSkillInstances(const ServerActions& actions,
                                                              const std::vector<HeroLineUp::HeroConfig>& heroes,
                                                              bool player1);

  std::optional<SkillInstanceList> m_SkillInstances1;
  std::optional<SkillInstanceList> m_SkillInstances2;

 private:
  // One side: a kept record, or text (or neither: nothing sent).
  class Side {
   public:
    // A record whose text would not read back as the same record (a perk id
    // that is not plain ASCII) is kept as its text instead.
    void Keep(std::optional<ServerActions> record);
    void SetText(std::optional<std::string> text);
    std::optional<ServerActions> Take();
    bool Has() const { return m_Kept || m_Text.has_value(); }
    std::optional<std::string> Text() const;
    const std::optional<ServerActions>& Read(std::optional<ServerActions>& parsed) const;

   private:
    bool m_Kept = false;
    std::optional<ServerActions> m_Record;
    std::optional<std::string> m_Text;
  };

  Side m_Side1;
  Side m_Side2;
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

// TEST SUPPORT: a small fight for the combat tests: the fixture database
// with one status effect record per status kind, a board, a resolution
// context, and (optionally) a simulator with a visualisation callback and
// recording generators. Characters are built directly, not from creation
// data, so a test sets exactly the numbers it needs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/character_fwd.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/testing/recording_random.h"

namespace Raid::Testing {

// The id of the combat database's record of a kind: "status_effect_9" and
// the kind's number in three digits.
std::string CombatStatusId(StatusEffectType kind);
// The record of a kind as the combat database holds it: buff or debuff and
// amount as the kind's nature says, expiration NEVER, visible.
StatusEffectRecord CombatStatusRecord(StatusEffectType kind);
// An application of a kind as a skill carries it: guaranteed, one hit,
// target ENEMY, with the amount.
StatusEffectData CombatStatus(StatusEffectType kind, int32_t amount = 0);

struct WorldOptions {
  bool m_WithSimulator = true;
  bool m_WithCallback = true;
  int32_t m_MatchLevel = 1;
  int32_t m_Seed = 7;
};

class CombatWorld {
 public:
  explicit CombatWorld(WorldOptions options = {});
  CombatWorld(const CombatWorld&) = delete;
  CombatWorld& operator=(const CombatWorld&) = delete;

  // A living hero with full health: base stats (health, attack, support,
  // crit chance, crit damage), appended to the board in order.
  CharacterPtr Add(const std::string& id, bool isPlayer, CharacterStats base, Element element = Element::NORMAL);
  // Puts an entry on a character directly (no attachment rules), not
  // guaranteed, credited to `casterId` (the character itself when empty).
  StatusEffectData& Put(Character& character, StatusEffectType kind, int32_t amount = 0,
                        const std::string& casterId = std::string(), Expiration expiration = Expiration::NEVER);

  SkillCastArgs Args(SkillPtr skill, CharacterPtr caster, CharacterPtr target);
  // Resolves the skill as cast by the caster at the target.
  void Cast(const SkillPtr& skill, const CharacterPtr& caster, const CharacterPtr& target);

  // The events recorded so far; empty without a simulator.
  const std::vector<CombatStateSnapshot>& Events() const;
  Simulator* Sim() { return m_Simulator.get(); }
  RecordingRandom& MatchRandom() { return *m_MatchRandom; }
  RecordingRandom& DrawRandom(bool player1) { return *(player1 ? m_DrawRandom1 : m_DrawRandom2); }

  GameDatabase m_Database;
  std::shared_ptr<SimBoard> m_SimBoard;
  CharacterList m_Board;
  SkillResolutionContext* m_Context = nullptr;

 private:
  std::unique_ptr<Simulator> m_Simulator;
  std::unique_ptr<SkillResolutionContext> m_OwnContext;
  RecordingRandom* m_MatchRandom = nullptr;
  RecordingRandom* m_DrawRandom1 = nullptr;
  RecordingRandom* m_DrawRandom2 = nullptr;
  std::unique_ptr<RecordingRandom> m_SpareRandom;
};

// Skills with one effect, the other fields at their defaults.
SkillPtr DamageSkill(const char* value, TargetType target, int32_t hits = 1);
SkillPtr HealSkill(const char* value, TargetType target, int32_t hits = 1);
SkillPtr ShieldSkill(const char* value, TargetType target, int32_t hits = 1);
SkillPtr StatusSkill(const StatusEffectData& status);
SkillPtr SpecialSkill(SpecialEffectType kind, int32_t amount, TargetType target);
// A passive skill with the trigger and effect, a condition of kind NONE and
// no effects of its own.
SkillPtr PassiveSkill(PassiveTrigger trigger, PassiveEffect effect = PassiveEffect::IMPROVE_SKILL_VALUE);

}  // namespace Raid::Testing

// Raid::Simulator: the engine of one match. This header holds the state the
// match lives in (board, game database, generators, resolution context,
// visualisation callback, combat events, block targets, achievement flags)
// and the services that characters and skill resolution report to while a
// skill resolves: block targets, combat events, tracking, scores, gold,
// mana and achievement flags (simulator_services.cpp).
//
// The state machine, the round loop, action validation, match and stage
// set-up and the enemy's choices live in their own files and add their
// members here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/achievement_data.h"
#include "sim/character_action.h"
#include "sim/character_fwd.h"
#include "sim/character_stats.h"
#include "sim/combat_state_snapshot.h"
#include "sim/decimal.h"
#include "sim/enums.h"
#include "sim/loot_chest_drop.h"
#include "sim/moveset_snapshot.h"
#include "sim/passive_skill_data.h"
#include "sim/raid_scaling_tier.h"
#include "sim/rounding.h"
#include "sim/tutorial_config.h"

class DeterministicRandom;

namespace Raid {

class GameDatabase;
class MatchData;
class SimBoard;
class SimulatorStateSnapshot;
class SkillResolutionContext;
class StatusEffectData;

class Simulator {
 public:
  using CharacterAction = Raid::CharacterAction;
  using PassiveSkillData = Raid::PassiveSkillData;
  using AchievementData = Raid::AchievementData;
  using RaidScalingTier = Raid::RaidScalingTier;
  using TutorialConfig = Raid::TutorialConfig;
  using VisualizationRequestCallback = std::function<void(const SimulatorStateSnapshot&)>;

  // An empty simulator over a game database; the match set-up fills it.
  explicit Simulator(const GameDatabase& database);
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;
  ~Simulator();

  static int32_t RoundDecimalToInt(Decimal value) { return Raid::RoundDecimalToInt(value); }
  static int32_t RoundFloatToInt(float value) { return Raid::RoundFloatToInt(value); }

  const GameDatabase& Database() const { return *m_Database; }

  // ---- block targets --------------------------------------------------------

  // Without append the phase's list becomes the characters; with append
  // they are added behind it (duplicates kept). Phases without a list:
  // nothing.
  void SetBlockTargets(const CharacterList& characters, SkillPhase phase, bool append);
  // The list of a phase, or null for UNDEFINED, END_OF_SPELL and CONDITION.
  CharacterList* BlockTargets(SkillPhase phase);

  // ---- combat events --------------------------------------------------------
  // Each maker does nothing without a visualisation callback.

  void EmitDamageSnapshot(int32_t amount, const Character& target, CombatBlockSource source, bool ignoreShield,
                          bool effective, bool critical, bool targetUnkillable, bool instakill, bool chain,
                          const std::optional<std::string>& sourceStatusEffectId, const Character* statusEffectOwner);
  void EmitHealSnapshot(int32_t amount, const Character& target, CombatBlockSource source,
                        const std::optional<std::string>& sourceStatusEffectId, bool chain);
  void EmitShieldSnapshot(int32_t amount, const Character& target, CombatBlockSource source, bool chain);
  void EmitStatusEffectSnapshot(const StatusEffectData& statusEffect, const Character& target,
                                CombatBlockSource source, StatusEffectContext context, bool noFloatingText, bool chain,
                                bool nextIsChained);
  void EmitBlockedStatusEffectSnapshot(const StatusEffectData& statusEffect,
                                       const std::optional<std::string>& blockerStatusId, const Character& target,
                                       CombatBlockSource source, bool chain, bool nextIsChained);
  void EmitStatChangesSnapshot(const CharacterStats& statChanges, const Character& target, bool noFloatingText,
                               bool chain);
  void EmitShieldLostSnapshot(const Character& target, bool chain);
  void EmitManaGainSnapshot(int32_t amount, const Character& target, CombatBlockSource source, bool chain);
  void EmitDrawSnapshot(const Character& target, const std::optional<std::string>& cardId, CombatBlockSource source,
                        bool chain, bool noFloatingText);
  void EmitDiscardSnapshot(const Character& target, const std::optional<std::string>& cardId,
                           CombatBlockSource source, bool chain);
  void EmitItemEquippedSnapshot(const std::optional<std::string>& itemId, const Character& target, bool chain,
                                bool nextIsChained);
  void EmitTextSnapshot(CombatEffectType kind, const std::optional<std::string>& customText, const Character& target,
                        CombatBlockSource source, bool chain);
  // With chain, the last event already listed (or the new one when the list
  // is empty) plays together with the next; then the event is appended.
  void AddCombatSnapshot(CombatStateSnapshot snapshot, bool chain);

  // ---- tracking ---------------------------------------------------------------
  // Each does nothing for a null or untracked character.

  void TrackStat(TrackingStat stat, int32_t amount, Character* character);
  void TrackDamage(int32_t damage, bool critical, bool effective, bool killed,
                   const std::optional<std::string>& skillDefId, StatusEffectType statusEffectType,
                   const std::optional<std::string>& statusEffectId, Character* attacker, const Character* target);
  void TrackOneshot(Character* attacker);
  void TrackShield(const std::optional<std::string>& skillDefId, int32_t amount, Character* caster);
  void TrackHeal(const std::optional<std::string>& skillDefId, int32_t amount, Character* caster);
  void TrackSkillPlayed(const Skill& skill, int32_t manaSpent, Character* caster);
  void TrackStatusEffectApplied(const std::optional<std::string>& statusEffectId, Character* character);
  void TrackStatusEffectAmount(const std::optional<std::string>& statusEffectId, int32_t amount,
                               Character* character);
  void TrackForCharacter(const std::optional<std::string>& statusEffectId, Character* character);
  void TrackForCharacterId(const std::optional<std::string>& statusEffectId,
                           const std::optional<std::string>& characterId);
  // Live PVP and RAID_PVE matches only: RAID_BOSSES + 1 for every tracked
  // stage character.
  void TrackRaidBossKilled();
  void TrackMatchPlayed(Character* character, bool won);

  // ---- scores -----------------------------------------------------------------
  // `side` is the m_IsPlayer of the character concerned: player 1's scores
  // when it equals the board's m_Player1, player 2's otherwise.

  void AddScore(int32_t amount, bool forEnemySide);
  void AddTotalDamage(bool side, int32_t amount, const std::string& skillDefId);
  void RecordHighestDamage(bool side, int32_t amount, const std::string& skillDefId);
  void AddShieldGiven(bool side, int32_t amount);
  void AddTotalHealing(bool side, int32_t amount);
  void AddDamageDealt(bool side, int32_t amount);
  void AddHealingDone(bool side, int32_t amount);
  void AddBuffsReceived(bool side, int32_t amount);
  void AddDebuffsReceived(bool side, int32_t amount);
  void AddMaxHealthGiven(bool side, int32_t amount);
  void AddCritsDealt(bool side, int32_t amount);
  void AddVulnerableHits(bool side, int32_t amount);

  // ---- achievement flags, gold, mana ------------------------------------------
  // The flags change only in matches that keep achievement data.

  void MarkStunComboEnabler();
  void MarkTripleKill();
  void MarkReflectKill();
  void MarkKillR1();
  void SetBombOfHope(bool value);
  void AddGold(int32_t amount);
  void AddDeltaGold(int32_t amount);
  void AddExtraManaNextRound(bool side, int32_t amount);

  // ---- passive skills, visibility, logs ---------------------------------------

  // The passive skill of a definition id for an owner, at level 1; its
  // amounts overridden when `amount` is not 0. Null for an empty id; an
  // unknown id throws KeyNotFoundError.
  static SkillPtr CreatePassiveSkill(const GameDatabase& database, Decimal amount,
                                     const std::optional<std::string>& skillDefId,
                                     const std::optional<std::string>& ownerId);
  // True when no character of the other side than `side` is alive without
  // INVISIBILITY.
  static bool HasNoVisibleEnemy(const CharacterList& characters, bool side);
  static void LogDebug(const std::string& text);
  static void LogError(const std::string& text);

  // ---- match queries that combat resolution needs -----------------------------
  // (The match state machine and match end own these; declared here until
  // they arrive with them.)

  // The simulator knows both sides' hands and choices: the match is not
  // against a person, or it is a replay, a partial run or autoplay.
  bool BothSidesAreLocal() const;
  // A death of a character of the side `deadIsPlayer`: in the PvP kinds a
  // kill for the other player, in every other kind a lost life.
  void RecordDeath(bool deadIsPlayer);

  // ---- state -------------------------------------------------------------------

  SimulatorState m_State = SimulatorState::START_RAID;
  CharacterList m_StageCharacters;
  CharacterPtr m_ActiveCharacter;
  CharacterPtr m_ActiveCharacterNoPassive;
  SkillPtr m_SkillToPlay;
  SkillToPlayValidation m_SkillToPlayValidation = SkillToPlayValidation::UNDEFINED;
  RetargetValidation m_RetargetValidation = RetargetValidation::UNCHANGED;
  bool m_SkillIsFrozen = false;
  SkillPtr m_SkillToPlayNoPassive;
  CharacterPtr m_SelectedTarget;
  bool m_TurnIsSkipped = false;
  VisualizationRequestCallback m_VisualizationRequestCallback;
  std::unique_ptr<DeterministicRandom> m_TolkRandom;
  std::unique_ptr<DeterministicRandom> m_TolkRandomDrawPlayer1;
  std::unique_ptr<DeterministicRandom> m_TolkRandomDrawPlayer2;
  bool m_PlayReplay = false;
  bool m_MatchIsAutoplay = false;
  std::unique_ptr<SimulatorStateSnapshot> m_SimulatorStateSnapshot;
  std::vector<LootChestDrop> m_LootChests;
  std::vector<CombatStateSnapshot> m_CombatStateSnapshots;
  std::vector<MovesetSnapshot> m_MovesetSnapshots;
  CharacterList m_TargetsShield1;
  CharacterList m_TargetsShield2;
  CharacterList m_TargetsDamage1;
  CharacterList m_TargetsDamage2;
  CharacterList m_TargetsSpecial;
  CharacterList m_TargetsSpecial2;
  CharacterList m_TargetsHeal1;
  CharacterList m_TargetsHeal2;
  CharacterList m_TargetsStatChanges;
  CharacterList m_TargetsStatusFast;
  CharacterList m_TargetsStatusSlow;
  std::shared_ptr<const MatchData> m_MatchData;
  std::shared_ptr<SimBoard> m_SimBoard;
  std::unique_ptr<SkillResolutionContext> m_SkillResolutionContext;
  std::optional<AchievementData> m_AchievementData;
  // The simulator resumes a round from given seeds and actions.
  bool m_PartialRun = false;
  // A skill id to draw next instead of a random card.
  std::optional<std::string> m_CheatForcedSkillId;

 private:
  // A new event of a kind for a character: target id, maximum and current
  // health and shield taken from it.
  static CombatStateSnapshot EventFor(CombatEffectType kind, const Character& target);
  bool HasCallback() const { return static_cast<bool>(m_VisualizationRequestCallback); }
  bool IsLiveTrackedKind() const;

  const GameDatabase* m_Database;
};

}  // namespace Raid

// Raid::SimBoard: the state of one match beside the characters' own state,
// seen from one player's point of view: both sides' characters, stage and
// round, lives and kills, mana, gold, powers and perks on offer, dropped
// loot chests, each player's scores and the round checksum.
//
// Fields named Player1/Player2 belong to player 1 or player 2 of the match
// whatever the point of view; an operation given a character's side flag
// (m_IsPlayer) picks the Player1 field when the flag equals m_Player1.
// m_AllyScore and m_EnemyScore are relative to the point of view instead.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"
#include "sim/records/loot_chest_drop.h"
#include "sim/records/match_data.h"
#include "sim/records/perk.h"
#include "sim/records/player_scores.h"
#include "sim/records/power.h"

namespace Raid {

class GameDatabase;
class GameplayAlteration;
class SimConfig;

class SimBoard {
 public:
  using LootChestDrop = Raid::LootChestDrop;
  using PlayerScores = Raid::PlayerScores;

  static constexpr int32_t START_LIVES = 3;
  static constexpr int32_t STARTING_MANA = 6;
  static constexpr int32_t KILL_COUNT_LAST_ROUND = 6;
  static constexpr std::size_t CHECKSUM_LENGTH = 100;

  // Every field zero or null.
  SimBoard() = default;
  // The board of a match from one player's point of view: both sides built
  // from the line-ups or the stage definitions. An id that the database
  // lacks throws KeyNotFoundError; nothing is substituted. Given spares (an
  // earlier match's characters), the characters are built into those that
  // nothing else holds, as if they were new; the spares left over become
  // m_SpareEnemies, and `spares` is left empty.
  SimBoard(const GameDatabase& database, std::shared_ptr<const MatchData> match, bool player1,
           CharacterList* spares = nullptr);

  // The percentage by which raid enemies are scaled: the first raid scaling
  // tier matching player 1's league and division (a QUILLMAR tier matches
  // any division); 0 outside RAID_PVE or without a match.
  static int32_t GetRaidScalingPercentage(const GameDatabase& database, const MatchData& match);

  // One character per hero slot, ids "<name>_HERO_00", "<name>_ENEMY_HERO_00";
  // built into spares as BuildStageEnemies does.
  CharacterList BuildHeroCharacters(const std::vector<HeroLineUp::HeroConfig>& heroes, bool isEnemy,
                                    CharacterList* spares = nullptr) const;
  // One character per enemy id, ids "<enemy>_ENEMY_STAGE03_00"; with
  // applyRaidScaling their base stats grow by m_StatsPercentageIncrease.
  // Given spares, each enemy is built into one taken from their back that
  // nothing else holds (the others taken are dropped), as if it were new.
  CharacterList BuildStageEnemies(const std::vector<std::string>& enemyIds, int32_t stage, bool applyRaidScaling,
                                  CharacterList* spares = nullptr) const;
  // Null past the configured stages.
  std::optional<CharacterList> BuildRaidStageEnemies(const SimConfig& config, int32_t stage,
                                                     CharacterList* spares = nullptr) const;
  // A stage drawn from the floor's pool with a generator seeded from the
  // stage, its enemies scaled by the floor.
  CharacterList BuildEndlessStageEnemies(const SimConfig& config, int32_t stage, CharacterList* spares = nullptr) const;
  // Moves the prepared enemies in once the stage has advanced past the
  // initial one; false when it had not.
  bool AdvanceStageEnemies(const SimConfig& config);

  // The passives of the player that the side flag selects. Inline: every
  // passive query of a cast asks it.
  const SkillList& GetPowerPassives(bool isPlayer) const {
    return UsesPlayer1(isPlayer) ? m_PowerPassives1 : m_PowerPassives2;
  }
  static bool HasBoss(const CharacterList& characters);
  LootChestDrop AddLootChest(const std::optional<std::string>& chestId, const std::optional<std::string>& characterId);

  // The round checksum: a ring of CHECKSUM_LENGTH bytes, one appended at
  // the end of each round; its value folds the ring into four bytes, read
  // as a little-endian int.
  void AppendChecksumByte(uint8_t value);
  int32_t GetChecksumValue() const;

  bool UsesPlayer1(bool side) const { return side == m_Player1; }
  PlayerScores& ScoresFor(bool side) { return UsesPlayer1(side) ? m_ScoresPlayer1 : m_ScoresPlayer2; }

  bool m_Player1 = false;
  int32_t m_InitialStage = 0;
  std::optional<std::string> m_PlayerModifierPowerId;
  std::optional<std::string> m_EnemyModifierPowerId;
  std::vector<std::string> m_StarterPowerIds;
  int32_t m_StatsPercentageIncrease = 0;
  int32_t m_CurrentStage = 0;
  int32_t m_CurrentRound = 0;
  int32_t m_CurrentPowerTier = 0;
  int32_t m_AllyScore = 0;
  int32_t m_EnemyScore = 0;
  bool m_Player1GoesSecond = false;
  int32_t m_MatchLevel = 0;
  CharacterList m_AllyCharacters;
  CharacterList m_EnemyCharacters;
  std::optional<CharacterList> m_NextEnemyCharacters;
  // The characters that the stage after the next is built into, those that
  // nothing else holds by then: the enemies of the stage before the current
  // one, or at first what an earlier match left.
  CharacterList m_SpareEnemies;
  std::vector<std::string> m_IdsPowersPlayer1;
  std::vector<std::string> m_IdsPowersPlayer2;
  std::vector<std::string> m_IdsPowerTargetsPlayer1;
  std::vector<std::string> m_IdsPowerTargetsPlayer2;
  SkillList m_PowerPassives1;
  SkillList m_PowerPassives2;
  int32_t m_LivesPlayer1 = 0;
  int32_t m_LivesPlayer2 = 0;
  int32_t m_KillCountPlayer1 = 0;
  int32_t m_KillCountPlayer2 = 0;
  int32_t m_Gold = 0;
  int32_t m_DeltaGold = 0;
  int32_t m_ManaPlayer1 = 0;
  int32_t m_ManaPlayer2 = 0;
  int32_t m_ManaPerTurn = 0;
  int32_t m_LastRoundPVP = 0;
  ModificationType m_PowerModificationType = ModificationType::NONE;
  std::optional<std::vector<Power>> m_PowersPool;
  std::optional<std::vector<Power>> m_RandomPowerSelection;
  std::vector<std::string> m_RaidPerksInventory;
  std::optional<std::vector<Perk>> m_RaidPerksPool;
  std::optional<std::vector<Perk>> m_RandomPerkShop;
  std::array<uint8_t, CHECKSUM_LENGTH> m_Checksum{};
  int32_t m_ChecksumCount = 0;
  std::optional<std::vector<LootChestDrop>> m_LootChests;
  PlayerScores m_ScoresPlayer1;
  PlayerScores m_ScoresPlayer2;
  std::shared_ptr<const GameplayAlteration> m_GameplayAlteration;

  // The game database the board builds from (characters, skills, perks),
  // and the match it was built for; null on a default board. Everything
  // that holds the board (cast arguments, the prediction board) reaches the
  // database through it.
  const GameDatabase* m_Database = nullptr;
  std::shared_ptr<const MatchData> m_MatchData;
};

}  // namespace Raid

/*
 * Builds the characters and starting state of a match board, moves it from one stage's enemies to
 * the next, and keeps its loot list and checksum. The constructor validates the match data, builds
 * the allies and then the current and next enemies, from the other player's heroes or from stage
 * records depending on the simulation type. Building draws on spare characters: a retired
 * character that nothing else holds is taken apart, and its cards and lists are reused for the new
 * one. AdvanceStageEnemies continues that cycle, turning finished enemies into spares for later
 * stages.
 */
#include "sim/match/sim_board.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/character_creation_data.h"
#include "sim/database/game_database.h"
#include "sim/database/skill_factory.h"
#include "sim/values/decimal.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/int_math.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

// Appends the runtime's "00" format: at least two digits, a sign before
// them.
void AppendTwoDigits(std::string& text, int32_t value) {
  // The usual case of 0 to 99 writes both digits directly, so 7 gives "07".
  if (value >= 0 && value < 100) {
    const char digits[2] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    text.append(digits, 2);
    return;
  }
  if (value < 0) text.push_back('-');
  // Widened to 64 bits before the sign is flipped, because the smallest int32_t has no positive
  // counterpart in 32 bits.
  uint64_t magnitude = value < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
  char digits[20];
  std::size_t count = 0;
  // Digits are collected from the lowest up and written out in reverse below, so 120 is stored as
  // 0, 2, 1.
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  // Only -1 to -9 still need the padding here, as small non-negative values have already returned:
  // -5 becomes "-05".
  if (count < 2) digits[count++] = '0';
  while (count > 0) text.push_back(digits[--count]);
}

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// The room the list of dropped chests takes at its first entry.
constexpr std::size_t kFirstLootRoom = 8;

const SimConfig& ConfigOf(const MatchData& match) {
  if (!match.m_SimConfig) throw std::invalid_argument("the match data has no simulation configuration");
  return *match.m_SimConfig;
}

const PlayerInfo& Player1Of(const MatchData& match) {
  if (!match.m_Player1Info) throw std::invalid_argument("the match data has no summary of player 1");
  return *match.m_Player1Info;
}

// The last spare that nothing else holds, or null; the spares behind it
// are dropped from the list. One made from the same record is taken first,
// wherever it stands: its lists and cards already have the room and the
// shape the new character needs.
CharacterPtr TakeSpare(CharacterList* spares, const std::optional<std::string>& defId) {
  if (spares != nullptr && defId) {
    // Walks from the back, so among several matches the one nearest the end is taken. A use count
    // of 1 means that only this list still holds the character and it may be rebuilt.
    for (auto it = spares->end(); it != spares->begin();) {
      --it;
      if (*it == nullptr || it->use_count() != 1 || (*it)->m_DefId != defId) continue;
      CharacterPtr same = std::move(*it);
      // Erasing makes the iterator invalid, so the function returns without continuing the walk.
      spares->erase(it);
      return same;
    }
  }
  CharacterPtr spare;
  while (spare == nullptr && spares != nullptr && !spares->empty()) {
    spare = std::move(spares->back());
    spares->pop_back();
    // After the move this local is one holder, so a higher count means that someone else still
    // uses the character. It is let go here and the next one from the back is tried; the other
    // holder keeps it alive.
    if (spare.use_count() != 1) spare = nullptr;
  }
  return spare;
}

// The cards of a spare character, handed out one by one for the new
// character's cards to be built into. Taking them empties the spare's card
// lists (the rest is left for the character to be built into it), and a
// card something else still holds is skipped.
class SpareCards {
 public:
  explicit SpareCards(Character* spare) {
    if (spare == nullptr) return;
    for (SkillPtr& card : spare->m_Skills) {
      if (card != nullptr) m_Cards.push_back(std::move(card));
    }
    if (spare->m_Ultimate != nullptr) m_Cards.push_back(std::move(spare->m_Ultimate));
    if (spare->m_PassiveSkill != nullptr) m_Cards.push_back(std::move(spare->m_PassiveSkill));
    // The deck, hand and discard have to be cleared too: any reference they hold to the same cards
    // would keep the use count above 1, and Next would skip those cards.
    for (SkillList* cards : {&spare->m_Skills, &spare->m_Deck, &spare->m_Hand, &spare->m_Discard}) cards->clear();
    m_List = std::move(spare->m_Skills);
  }

  // The spare's emptied card list, for the new character's cards (empty
  // without a spare).
  SkillList TakeList() { return std::move(m_List); }

  // Null once none is left.
  SkillPtr Next() {
    // Cards come out in the order they were gathered: skills, then ultimate, then passive. They
    // are not matched by kind, so a new passive may be built into a former skill's card. A skipped
    // card is released and not offered again.
    while (m_Next < m_Cards.size()) {
      SkillPtr card = std::move(m_Cards[m_Next++]);
      if (card.use_count() == 1) return card;
    }
    return nullptr;
  }

 private:
  SmallList<SkillPtr, 16> m_Cards;
  std::size_t m_Next = 0;
  SkillList m_List;
};

// The skill record `id` names: the one looked up at load, else looked up
// now (an id the database lacks throws KeyNotFoundError here).
const SkillCreationData& SkillRecord(const GameDatabase& database, const SkillCreationData* found,
                                     const std::string& id) {
  return found != nullptr ? *found : database.Skills().At(id);
}

// Scales a character's base stats (crit values unchanged) by a factor
// computed in 32-bit float, converted to decimal keeping 7 significant
// digits, and sets its health to the scaled maximum.
void ScaleBaseStats(Character& character, float factor) {
  // The stats must be scaled before health is read from them, so that the character starts at full
  // scaled health. Each call multiplies the current stats, so repeated calls compound.
  character.m_BaseStats.Multiply(Decimal::FromFloat(factor), false);
  character.m_Health = character.m_BaseStats.m_Health;
  character.m_CurHP = character.m_BaseStats.m_Health;
}

}  // namespace

// The database is kept by address and has to outlive the board. The spares may be null; otherwise
// the characters in that list are used up or taken over, and the list is left empty. Missing match
// data, configuration, player 1 summary or line-up throws std::invalid_argument.
SimBoard::SimBoard(const GameDatabase& database, std::shared_ptr<const MatchData> match, bool player1,
                   CharacterList* spares)
    : m_Database(&database), m_MatchData(std::move(match)) {
  if (!m_MatchData) throw std::invalid_argument("a board needs match data");
  const MatchData& data = *m_MatchData;
  const SimConfig& config = ConfigOf(data);
  const PlayerInfo& player1Info = Player1Of(data);

  m_Player1 = player1;
  m_InitialStage = data.m_InitialStage;
  m_StarterPowerIds.clear();
  m_PlayerModifierPowerId = data.m_PlayerModifierPowerId;
  m_EnemyModifierPowerId = data.m_EnemyModifierPowerId;
  m_RaidPerksInventory = data.m_StarterPowerIds ? *data.m_StarterPowerIds : std::vector<std::string>();
  m_RaidPerksPool.reset();
  m_RandomPerkShop.reset();
  m_Gold = data.m_Gold;
  m_DeltaGold = 0;
  // Before the enemies are built: they read it.
  m_StatsPercentageIncrease = GetRaidScalingPercentage(database, data);
  m_Player1GoesSecond = false;
  // Online PvP uses the lower of the two levels, so 12 against 20 plays at 12. Without a summary
  // of player 2, or in other modes, player 1's level counts alone.
  if (config.IsOnlinePvP() && data.m_Player2Info) {
    m_MatchLevel = std::min(player1Info.m_Level, data.m_Player2Info->m_Level);
  } else {
    m_MatchLevel = player1Info.m_Level;
  }
  m_CurrentRound = 0;
  m_CurrentPowerTier = 0;
  m_AllyScore = 0;
  m_EnemyScore = 0;
  m_CurrentStage = m_InitialStage;
  m_ScoresPlayer1.Reset();
  m_ScoresPlayer2.Reset();

  if (!data.m_HeroLineUp) throw std::invalid_argument("the match data has no hero line-up");
  const HeroLineUp& lineUp = *data.m_HeroLineUp;
  // Checks a side only when it is asked for, so a stage mode can run with a line-up that lacks the
  // opposing heroes. The returned reference points into the match data.
  const auto heroesOf = [&lineUp](bool ofPlayer1) -> const std::vector<HeroLineUp::HeroConfig>& {
    const std::optional<std::vector<HeroLineUp::HeroConfig>>& heroes =
        ofPlayer1 ? lineUp.m_HeroesPlayer1 : lineUp.m_HeroesPlayer2;
    if (!heroes) {
      throw std::invalid_argument(std::string("the hero line-up has no heroes for player ") + (ofPlayer1 ? "1" : "2"));
    }
    return *heroes;
  };
  // The board is seen from the side of `player1`: when it is false, player 2's heroes are the
  // allies. Allies are built first and so have first pick of the spares.
  m_AllyCharacters = BuildHeroCharacters(heroesOf(player1), false, spares);

  switch (config.m_SimulationType) {
    case SimulationType::ENDLESS_PVE:
      m_EnemyCharacters = BuildEndlessStageEnemies(config, m_InitialStage, spares);
      m_NextEnemyCharacters = BuildEndlessStageEnemies(config, WrapAdd(m_InitialStage, 1), spares);
      break;
    case SimulationType::RAID_PVE:
    case SimulationType::TRAINING:
      // A first stage past the end gives an empty enemy list, while a next stage past the end
      // stays without a value. With three stages and an initial stage of 2, the current enemies
      // exist and the next ones are nullopt.
      m_EnemyCharacters = BuildRaidStageEnemies(config, m_InitialStage, spares).value_or(CharacterList());
      m_NextEnemyCharacters = BuildRaidStageEnemies(config, WrapAdd(m_InitialStage, 1), spares);
      break;
    default:
      // The remaining modes fight the other side's heroes and have no following stage.
      m_EnemyCharacters = BuildHeroCharacters(heroesOf(!player1), true, spares);
      m_NextEnemyCharacters.reset();
      break;
  }
  // The list of spares keeps its buffer for the next match's.
  if (spares != nullptr) {
    m_SpareEnemies.assign(spares->begin(), spares->end());
    // Besides emptying the caller's list, this drops its references. Otherwise each spare copied
    // above would have two holders and TakeSpare would refuse it.
    spares->clear();
  }

  m_IdsPowersPlayer1.clear();
  m_IdsPowersPlayer2.clear();
  m_IdsPowerTargetsPlayer1.clear();
  m_IdsPowerTargetsPlayer2.clear();
  m_PowerPassives1.clear();
  m_PowerPassives2.clear();
  m_PowerModificationType = ModificationType::NONE;
  m_LivesPlayer1 = START_LIVES;
  m_LivesPlayer2 = START_LIVES;
  m_KillCountPlayer1 = 0;
  m_KillCountPlayer2 = 0;
  m_ManaPlayer1 = 0;
  m_ManaPlayer2 = 0;
  m_ManaPerTurn = STARTING_MANA;
  m_LastRoundPVP = KILL_COUNT_LAST_ROUND;
  m_PowersPool.reset();
  m_RandomPowerSelection.reset();
  m_GameplayAlteration.reset();
  // The write position and the bytes are reset together, so that equal sequences of appended bytes
  // give equal checksums on new boards.
  m_ChecksumCount = 0;
  m_Checksum.fill(0);
  m_LootChests.reset();
}

// Returns the percentage of the first tier that matches player 1, or 0, which leaves the stats
// unscaled, for other modes, a missing table or no match.
int32_t SimBoard::GetRaidScalingPercentage(const GameDatabase& database, const MatchData& match) {
  if (!match.m_SimConfig || match.m_SimConfig->m_SimulationType != SimulationType::RAID_PVE) return 0;
  const PlayerInfo& player1 = Player1Of(match);
  if (!database.RaidScaling()) return 0;
  for (const RaidScalingTier& tier : *database.RaidScaling()) {
    if (tier.m_League != player1.m_League) continue;
    // QUILLMAR matches on league alone; the other leagues need the division to match as well.
    if (tier.m_League == League::QUILLMAR || tier.m_Division == player1.m_Division) return tier.m_Percentage;
  }
  return 0;
}

// Builds one character per configured hero, in line-up order. For each it forms the owner id,
// looks up the perks, takes a spare apart for its cards and lists, creates the skills and the
// ultimate, and hands everything to CreateCharacter. A hero without a variant id or an owned skill
// without an id throws.
CharacterList SimBoard::BuildHeroCharacters(const std::vector<HeroLineUp::HeroConfig>& heroes, bool isEnemy,
                                            CharacterList* spares) const {
  const GameDatabase& database = *m_Database;
  CharacterList characters;
  characters.reserve(heroes.size());
  // Each hero's id, built in one buffer.
  std::optional<std::string> id(std::in_place);
  // The hero's equipped perks in slot order, looked up once for all its
  // cards' runes and its perk slots: null for an empty slot or an id the
  // database lacks.
  SmallList<const Perk*, 8> equipped;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const HeroLineUp::HeroConfig& hero = heroes[i];
    if (!hero.m_Skin || !hero.m_Skin->m_DefId) {
      throw std::invalid_argument("hero slot " + std::to_string(i) + " has no hero variant");
    }
    const SkinInstanceData& skin = *hero.m_Skin;
    const CharacterCreationData& record = database.Characters().At(*skin.m_DefId);
    // Built once as the owner id every card of the hero takes.
    const std::string_view kind = isEnemy ? "_ENEMY_HERO_" : "_HERO_";
    // Clearing keeps the buffer for the next hero. For the record name "Knight" in slot 1 the
    // result is "Knight_HERO_01" for an ally and "Knight_ENEMY_HERO_01" for an enemy; the slot
    // number keeps two heroes of the same record apart.
    id->clear();
    id->append(record.m_Name).append(kind);
    AppendTwoDigits(*id, static_cast<int32_t>(i));

    equipped.clear();
    if (skin.m_Perks) {
      for (const std::string& perkId : skin.m_Perks->m_Equipment) {
        // Empty and unknown perks are stored as null, not left out, so that this list stays
        // aligned with the equipment slots; the perk loop below reads both with one index.
        equipped.push_back(perkId.empty() ? nullptr : database.Perks().Find(perkId));
      }
    }
    // The first RUNE perk for the card in slot order (as
    // SkinInstanceData::GetRuneForSkill).
    const auto runeFor = [&equipped](const std::optional<std::string>& skillDefId) -> std::optional<std::string> {
      for (const Perk* perk : equipped) {
        if (perk != nullptr && perk->m_Type == PerkType::RUNE && perk->m_SkillDefId == skillDefId) {
          return perk->m_RuneDefId;
        }
      }
      return std::nullopt;
    };

    CharacterPtr spare = TakeSpare(spares, record.m_DefId);
    // Has to run before the spare is handed on: it moves the cards out now and keeps no pointer to
    // the character afterwards.
    SpareCards spareCards(spare.get());
    SkillList skills = spareCards.TakeList();
    if (hero.m_Skills) {
      skills.reserve(hero.m_Skills->size());
      for (const std::optional<SkillInstanceData>& owned : *hero.m_Skills) {
        if (!owned) {
          // A missing card keeps its place as null, so later cards do not move to a lower skill
          // index.
          skills.push_back(nullptr);
          continue;
        }
        if (!owned->m_DefId) throw KeyNotFoundError("an owned skill of hero slot " + std::to_string(i) + " has no id");
        skills.push_back(CreateSkill(database.Skills().At(*owned->m_DefId), database, owned->m_Collectible, id,
                                     owned->m_Level, owned->m_CosmeticLevel, runeFor(owned->m_DefId),
                                     spareCards.Next()));
      }
    }

    SkillPtr ultimate;
    if (!IsEmpty(record.m_UltimateSkillId)) {
      const CharacterSkillRecords* named = database.SkillRecordsOf(record);
      // The ultimate takes the hero variant's level and no collectible, whereas the cards above
      // use their own owned level.
      ultimate =
          CreateSkill(SkillRecord(database, named != nullptr ? named->m_Ultimate : nullptr, *record.m_UltimateSkillId),
                      database, nullptr, id, skin.m_Level, 0, runeFor(record.m_UltimateSkillId), spareCards.Next());
    }

    // Built in the spare's emptied list of perks, keeping its room.
    std::vector<std::optional<Perk>> perks;
    if (spare != nullptr) {
      perks = std::move(spare->m_Perks);
      // The moved list still contains the old character's perks, so they must go before the new
      // ones are added.
      perks.clear();
    }
    if (skin.m_Perks) {
      const std::vector<std::string>& slots = skin.m_Perks->m_Equipment;
      perks.reserve(slots.size());
      for (std::size_t slotIndex = 0; slotIndex < slots.size(); ++slotIndex) {
        if (slots[slotIndex].empty()) {
          // An empty slot becomes an entry without a value, so a perk's position remains its slot
          // number.
          perks.emplace_back(std::nullopt);
        } else if (const Perk* perk = equipped[slotIndex]) {
          perks.emplace_back(*perk);
        } else {
          // Reached when the lookup above found nothing: the id is asked for again through At
          // instead of being passed off as an empty slot.
          perks.emplace_back(database.Perks().At(slots[slotIndex]));
        }
      }
    }

    // The perks, skills, ultimate and spare are moved in and must not be used after this call.
    // Heroes pass null for the passive; stage enemies pass it and leave the ultimate null.
    CharacterPtr character = record.CreateCharacter(*id, skin.m_Level, std::move(perks), std::move(skills), nullptr,
                                                    std::move(ultimate), {}, std::nullopt, !isEnemy, std::move(spare));
    // Each perk's unlock quest starts at nothing.
    if (skin.m_Perks) {
      for (const auto& entry : skin.m_Perks->m_Progress) character->m_PerkQuests.Add(entry.first, 0);
    }
    characters.push_back(std::move(character));
  }
  return characters;
}

// Builds the listed enemies in order at level 1 and without perks. The raid percentage is applied
// at the end, once all the characters exist.
CharacterList SimBoard::BuildStageEnemies(const std::vector<std::string>& enemyIds, int32_t stage,
                                          bool applyRaidScaling, CharacterList* spares) const {
  const GameDatabase& database = *m_Database;
  CharacterList characters;
  characters.reserve(enemyIds.size());
  // Each enemy's id, built in one buffer.
  std::optional<std::string> id(std::in_place);
  for (std::size_t i = 0; i < enemyIds.size(); ++i) {
    const std::string& enemyId = enemyIds[i];
    const CharacterCreationData& record = database.Characters().At(enemyId);
    // Built once as the owner id every card of the enemy takes.
    constexpr std::string_view kStage = "_ENEMY_STAGE";
    // For enemy id "wolf" on stage 3 at index 0 this gives "wolf_ENEMY_STAGE03_00". The index
    // separates two enemies with the same id on one stage.
    id->clear();
    id->append(enemyId).append(kStage);
    AppendTwoDigits(*id, stage);
    id->push_back('_');
    AppendTwoDigits(*id, static_cast<int32_t>(i));

    CharacterPtr spare = TakeSpare(spares, record.m_DefId);
    SpareCards spareCards(spare.get());
    const CharacterSkillRecords* named = database.SkillRecordsOf(record);
    // The passive is created before the skills and so takes the first reusable card of the spare.
    SkillPtr passive;
    if (!IsEmpty(record.m_PassiveSkillId)) {
      passive =
          CreateSkill(SkillRecord(database, named != nullptr ? named->m_Passive : nullptr, *record.m_PassiveSkillId),
                      database, nullptr, id, 1, 0, std::nullopt, spareCards.Next());
    }
    SkillList skills = spareCards.TakeList();
    const std::vector<std::string>& skillIds = record.m_SkillDefaultIds;
    skills.reserve(skillIds.size());
    for (std::size_t k = 0; k < skillIds.size(); ++k) {
      // The records found at load are read by the same index as the ids, so the two lists have to
      // run in parallel. A null entry falls back to a lookup by id.
      const SkillCreationData* found = named != nullptr ? named->m_Defaults[k] : nullptr;
      skills.push_back(CreateSkill(SkillRecord(database, found, skillIds[k]), database, nullptr, id, 1, 0, std::nullopt,
                                   spareCards.Next()));
    }
    characters.push_back(record.CreateCharacter(*id, 1, {}, std::move(skills), std::move(passive), nullptr,
                                                record.m_StartingStatusEffects, std::nullopt, false, std::move(spare)));
  }
  if (applyRaidScaling) {
    // A percentage of 25 gives a factor of 1.25, and 0 gives 1.
    const float factor = static_cast<float>(m_StatsPercentageIncrease) / 100.0f + 1.0f;
    for (const CharacterPtr& character : characters) ScaleBaseStats(*character, factor);
  }
  return characters;
}

std::optional<CharacterList> SimBoard::BuildRaidStageEnemies(const SimConfig& config, int32_t stage,
                                                             CharacterList* spares) const {
  if (!config.m_RaidPVEConfig) throw std::invalid_argument("the simulation configuration has no raid stages");
  const std::vector<SimConfig::RaidPVEConfig::RaidStage>& stages = config.m_RaidPVEConfig->m_Stages;
  // Tested before the cast to an unsigned type, where a negative stage would look like one past
  // the end and return nullopt instead of throwing.
  if (stage < 0) throw std::out_of_range("raid stage " + std::to_string(stage) + " does not exist");
  if (static_cast<std::size_t>(stage) >= stages.size()) return std::nullopt;
  return BuildStageEnemies(stages[static_cast<std::size_t>(stage)].m_EnemyIds, stage,
                           config.m_SimulationType == SimulationType::RAID_PVE, spares);
}

CharacterList SimBoard::BuildEndlessStageEnemies(const SimConfig& config, int32_t stage, CharacterList* spares) const {
  if (!config.m_EndlessPVEConfig) throw std::invalid_argument("the simulation configuration has no endless stages");
  const SimConfig::EndlessPVEConfig& endless = *config.m_EndlessPVEConfig;
  const int32_t floor = endless.GetFloor(stage);
  const bool bossStage = endless.IsLastStageOfFloor(stage);
  // Seeded from the stage and the configured seed alone, so the same stage of the same
  // configuration draws the same candidate whenever it is built.
  DeterministicRandom random(WrapAdd(stage, endless.m_Seed));

  std::vector<const SimConfig::EndlessPVEConfig::EndlessStage*> candidates;
  for (const auto& candidate : bossStage ? endless.m_PossibleBossStages : endless.m_PossibleStages) {
    // The minimum floor counts from 1 and the floor from 0: a minimum of 1 allows floor 0, and a
    // minimum of 3 allows floor 2 and up. Candidates keep their configured order, which the draw
    // depends on.
    if (WrapSub(candidate.m_MinimumFloor, 1) <= floor) candidates.push_back(&candidate);
  }
  const int32_t pick = random.Next(0, static_cast<int32_t>(candidates.size()));
  // With no candidates the size is 0, so any drawn index fails here and throws instead of reading
  // outside the list.
  if (static_cast<std::size_t>(pick) >= candidates.size()) {
    throw std::out_of_range("endless stage " + std::to_string(stage) + " has no candidate for floor " +
                            std::to_string(floor));
  }
  CharacterList characters = BuildStageEnemies(candidates[static_cast<std::size_t>(pick)]->m_EnemyIds, stage,
                                               config.m_SimulationType == SimulationType::RAID_PVE, spares);
  // Grows in a straight line with the floor: a multiplier of 1.2 gives 1 on floor 0 and 1.6 on
  // floor 3.
  const auto floorFactor = [floor](float multiplier) { return (multiplier - 1.0f) * static_cast<float>(floor) + 1.0f; };
  for (const CharacterPtr& character : characters) {
    const bool boss = character->m_BossIdName != BossIdName::NONE;
    ScaleBaseStats(*character, floorFactor(boss ? endless.m_BossStatsMultiplier : endless.m_EnemiesStatsMultiplier));
  }
  return characters;
}

// Expects m_CurrentStage to have been raised already, and returns false while it is still the
// initial stage. Going from stage 0 to 1, the prepared enemies of stage 1 move in and stage 2 is
// built. Call it once per step: another call at the same stage would shift the enemies again.
bool SimBoard::AdvanceStageEnemies(const SimConfig& config) {
  if (m_InitialStage >= m_CurrentStage) return false;
  // Held aside until the next enemies are built. They still have other holders, so TakeSpare would
  // drop them if they were among the spares now.
  CharacterList finished = std::move(m_EnemyCharacters);
  // Without a prepared next stage the board is left with no enemies, not with the finished ones.
  m_EnemyCharacters = m_NextEnemyCharacters ? std::move(*m_NextEnemyCharacters) : CharacterList();
  const int32_t next = WrapAdd(m_CurrentStage, 1);
  switch (config.m_SimulationType) {
    case SimulationType::ENDLESS_PVE:
      m_NextEnemyCharacters = BuildEndlessStageEnemies(config, next, &m_SpareEnemies);
      break;
    case SimulationType::RAID_PVE:
    case SimulationType::TRAINING:
      m_NextEnemyCharacters = BuildRaidStageEnemies(config, next, &m_SpareEnemies);
      break;
    default:
      m_NextEnemyCharacters.reset();
      break;
  }
  // The finished stage's enemies are still on the stage list; by the next
  // advance they are not. The spares not built into yet stay behind them,
  // to be taken first.
  finished.insert(finished.end(), std::make_move_iterator(m_SpareEnemies.begin()),
                  std::make_move_iterator(m_SpareEnemies.end()));
  m_SpareEnemies = std::move(finished);
  return true;
}

bool SimBoard::HasBoss(const CharacterList& characters) {
  return std::any_of(characters.begin(), characters.end(), [](const CharacterPtr& character) {
    // Null entries are passed over, and an empty list has no boss.
    return character && character->m_BossIdName != BossIdName::NONE;
  });
}

LootChestDrop SimBoard::AddLootChest(const std::optional<std::string>& chestId,
                                     const std::optional<std::string>& characterId) {
  // The list is created at the first drop, so it has no value as long as nothing has dropped.
  if (!m_LootChests) {
    // Room for a few stages' drops at once instead of one step at a time.
    m_LootChests.emplace();
    m_LootChests->reserve(kFirstLootRoom);
  }
  m_LootChests->push_back({chestId, characterId});
  // Returned by value, so the caller's result stays valid when the list grows later.
  return m_LootChests->back();
}

void SimBoard::AppendChecksumByte(uint8_t value) {
  // The bytes form a ring. The count is the next write position, not a total, and returns to 0
  // after the last place, so later bytes overwrite the oldest.
  m_Checksum[static_cast<std::size_t>(m_ChecksumCount)] = value;
  ++m_ChecksumCount;
  if (m_ChecksumCount >= static_cast<int32_t>(CHECKSUM_LENGTH)) m_ChecksumCount = 0;
}

int32_t SimBoard::GetChecksumValue() const {
  uint8_t accumulator[4] = {0, 0, 0, 0};
  // Folds the ring into four bytes: places 0, 4, 8 and so on are combined by XOR into the first,
  // places 1, 5, 9 into the second. Places not yet written are 0 and change nothing.
  for (std::size_t i = 0; i < CHECKSUM_LENGTH; ++i) accumulator[i % 4] ^= m_Checksum[i];
  // Put together with shifts, lowest byte first, so the result does not depend on the machine's
  // byte order: folded bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
  const uint32_t value = static_cast<uint32_t>(accumulator[0]) | (static_cast<uint32_t>(accumulator[1]) << 8) |
                         (static_cast<uint32_t>(accumulator[2]) << 16) | (static_cast<uint32_t>(accumulator[3]) << 24);
  return static_cast<int32_t>(value);
}

}  // namespace Raid

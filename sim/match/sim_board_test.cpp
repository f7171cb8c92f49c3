/*
 * Builds boards from small hand-made matches and a fixture database, then checks the characters,
 * ids, scaling, spare reuse, stage flow and checksum that come out. Helper functions make a hero,
 * a player, a player-against-player match and a two-stage raid match; a test changes the returned
 * match before it hands it to a board. Expected values are either literals worked out from the
 * fixture records or, for the spare tests, a second build made without spares. Those tests depend
 * on reference counts, so the order in which they copy, clear and release character lists is part
 * of what they set up.
 */
#include "sim/match/sim_board.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/testing/fixture_database.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;

// One filled skill slot at level 2 and one empty slot, so each hero also exercises the rule that
// an empty slot keeps its place as a null skill. The level argument goes to the skin and is the
// level that tests expect on the character.
HeroLineUp::HeroConfig Hero(const char* variantId, int32_t level, std::vector<std::string> perks = {}) {
  HeroLineUp::HeroConfig hero;
  hero.m_Skin = SkinInstanceData(std::string(variantId), level);
  hero.m_Skin->m_Perks->m_Equipment = std::move(perks);
  hero.m_Skills =
      std::vector<std::optional<SkillInstanceData>>{SkillInstanceData(2, 1, std::string(Ids::kStrike)), std::nullopt};
  return hero;
}

PlayerInfo Player(int32_t level, League league = League::BRONZE, Division division = Division::I) {
  PlayerInfo info;
  info.m_Level = level;
  info.m_League = league;
  info.m_Division = division;
  return info;
}

// The two sides differ on purpose: one hero against two, and level 7 against 12, so a board that
// mixed up its sides would show it in the list sizes. Each call returns a fresh match, which a
// test may alter without touching another.
std::shared_ptr<MatchData> PvpMatch(SimulationType type = SimulationType::PVP) {
  auto match = std::make_shared<MatchData>();
  match->m_SimConfig = SimConfig(type, std::nullopt, 20, std::nullopt);
  match->m_HeroLineUp = HeroLineUp(std::vector<HeroLineUp::HeroConfig>{Hero(Ids::kKnight, 3)},
                                   std::vector<HeroLineUp::HeroConfig>{Hero(Ids::kSage, 5), Hero(Ids::kKnight, 1)});
  match->m_Player1Info = Player(7);
  match->m_Player2Info = Player(12);
  return match;
}

// Stage 0 holds one wolf and stage 1 a wolf and the boss, so a new board has both a current and a
// prepared stage, and nothing after them. Player 2 has no heroes here, which a raid accepts
// because its enemies come from the stages.
std::shared_ptr<MatchData> RaidMatch(SimulationType type, League league, Division division) {
  SimConfig::RaidPVEConfig raid;
  raid.m_Stages = {{{Ids::kWolf}}, {{Ids::kWolf, Ids::kBoss}}};
  auto match = std::make_shared<MatchData>();
  match->m_SimConfig = SimConfig(type, std::string("raid_0001"), 20, std::nullopt, raid);
  match->m_HeroLineUp = HeroLineUp(std::vector<HeroLineUp::HeroConfig>{Hero(Ids::kKnight, 3)}, std::nullopt);
  match->m_Player1Info = Player(4, league, division);
  match->m_StarterPowerIds = std::vector<std::string>{Ids::kAmulet};
  match->m_Gold = 25;
  return match;
}

// Boards keep a plain pointer to the database, so it lives in the fixture and outlasts the boards
// that a test body creates. GoogleTest makes a new fixture for each test, so each one loads its
// own copy.
class SimBoardTest : public ::testing::Test {
 protected:
  void SetUp() override { Testing::LoadFixtureDatabase(database_); }
  GameDatabase database_;
};

TEST_F(SimBoardTest, APlayerAgainstPlayerBoardBuildsBothLineUps) {
  const SimBoard board(database_, PvpMatch(), true);
  ASSERT_EQ(board.m_AllyCharacters.size(), 1u);
  ASSERT_EQ(board.m_EnemyCharacters.size(), 2u);
  const Character& knight = *board.m_AllyCharacters[0];
  EXPECT_EQ(knight.m_Id, "Knight_HERO_00");
  EXPECT_TRUE(knight.m_IsPlayer);
  EXPECT_EQ(knight.m_Level, 3);
  ASSERT_EQ(knight.m_Skills.size(), 2u);
  EXPECT_EQ(knight.m_Skills[0]->m_OwnerId, "Knight_HERO_00");
  EXPECT_EQ(knight.m_Skills[0]->m_Level, 2);
  EXPECT_EQ(knight.m_Skills[1], nullptr);
  ASSERT_NE(knight.m_Ultimate, nullptr);
  EXPECT_EQ(knight.m_Ultimate->m_Level, 3);
  EXPECT_EQ(board.m_EnemyCharacters[1]->m_Id, "Knight_ENEMY_HERO_01");
  EXPECT_FALSE(board.m_EnemyCharacters[1]->m_IsPlayer);
  // Only stage matches prepare a following set of enemies; here the field stays without a value,
  // which is different from an empty list.
  EXPECT_FALSE(board.m_NextEnemyCharacters.has_value());

  // The lower of levels 7 and 12.
  EXPECT_EQ(board.m_MatchLevel, 7);
  EXPECT_EQ(board.m_LivesPlayer1, 3);
  EXPECT_EQ(board.m_ManaPerTurn, 6);
  EXPECT_EQ(board.m_LastRoundPVP, 6);
  EXPECT_EQ(board.m_ScoresPlayer2.m_HighestDamageSkillId, "");
  EXPECT_EQ(board.GetChecksumValue(), 0);
}

TEST_F(SimBoardTest, PlayerTwosBoardSeesTheMatchFromTheOtherSide) {
  SimBoard board(database_, PvpMatch(), false);
  ASSERT_EQ(board.m_AllyCharacters.size(), 2u);
  EXPECT_EQ(board.m_AllyCharacters[0]->m_Id, "Sage_HERO_00");
  EXPECT_EQ(board.m_EnemyCharacters[0]->m_Id, "Knight_ENEMY_HERO_00");

  // On this board m_Player1 is false, so the flag true does not equal it and selects the Player2
  // field, the one filled here. The flag false equals it and selects m_PowerPassives1, which is
  // still empty.
  board.m_PowerPassives2 = {std::make_shared<Skill>()};
  EXPECT_EQ(board.GetPowerPassives(true).size(), 1u);
  EXPECT_TRUE(board.GetPowerPassives(false).empty());
}

TEST_F(SimBoardTest, MatchLevelTakesTheLowerLevelOnlyOnline) {
  EXPECT_EQ(SimBoard(database_, PvpMatch(SimulationType::FRIENDLY_PVP), true).m_MatchLevel, 7);
  auto match = PvpMatch(SimulationType::PVP);
  // With the levels swapped, the lower level and player 1's own level are different numbers, which
  // tells the two rules apart: 12 and 7 give 7 online, while the sandbox match below keeps player
  // 1's 12.
  match->m_Player1Info = Player(12);
  match->m_Player2Info = Player(7);
  EXPECT_EQ(SimBoard(database_, match, true).m_MatchLevel, 7);
  auto sandbox = PvpMatch(SimulationType::SANDBOX);
  sandbox->m_Player1Info = Player(12);
  sandbox->m_Player2Info = Player(7);
  EXPECT_EQ(SimBoard(database_, sandbox, true).m_MatchLevel, 12);
}

TEST_F(SimBoardTest, HeroIdsCountTheSlotWithAtLeastTwoDigits) {
  const SimBoard board(database_, PvpMatch(), true);
  // Twelve slots end at index 11 and 101 slots at index 100. Two digits are therefore a minimum
  // width, and a larger index is written in full rather than cut.
  std::vector<HeroLineUp::HeroConfig> heroes(12, Hero(Ids::kSage, 1));
  const CharacterList characters = board.BuildHeroCharacters(heroes, false);
  EXPECT_EQ(characters.front()->m_Id, "Sage_HERO_00");
  EXPECT_EQ(characters.back()->m_Id, "Sage_HERO_11");
  heroes.resize(101, Hero(Ids::kSage, 1));
  EXPECT_EQ(board.BuildHeroCharacters(heroes, true).back()->m_Id, "Sage_ENEMY_HERO_100");
}

TEST_F(SimBoardTest, EquippedPerksGiveRunesAndTheirSlots) {
  const SimBoard board(database_, PvpMatch(), true);
  const CharacterList heroes =
      board.BuildHeroCharacters({Hero(Ids::kKnight, 3, {"", Ids::kStrikeRunePerk, Ids::kAmuletPerk})}, false);
  const Character& knight = *heroes[0];
  // The slot without a perk still counts: the size is 3 and the rune perk stays at index 1.
  // Positions in m_Perks therefore match those of the equipment list.
  ASSERT_EQ(knight.m_Perks.size(), 3u);
  EXPECT_FALSE(knight.m_Perks[0].has_value());
  EXPECT_EQ(knight.m_Perks[1]->m_Id, Ids::kStrikeRunePerk);
  // The rune goes only to the skill it belongs to. The strike in slot 0 receives it and the
  // ultimate stays without one.
  EXPECT_EQ(knight.m_Skills[0]->m_RuneId, Ids::kSharpRune);
  EXPECT_EQ(knight.m_Ultimate->m_RuneId, std::nullopt);

  // The hero and skills are valid in the first call and only the perk is unknown, so each call has
  // a single cause for its failure.
  EXPECT_THROW(board.BuildHeroCharacters({Hero(Ids::kKnight, 3, {"perk_9999"})}, false), KeyNotFoundError);
  EXPECT_THROW(board.BuildHeroCharacters({Hero("hero_9999_variant_01", 3)}, false), KeyNotFoundError);
}

TEST_F(SimBoardTest, AHeroBuiltIntoASpareTakesOnlyItsOwnPerksAndQuests) {
  const SimBoard board(database_, PvpMatch(), true);
  // The earlier hero has four perk slots and the later one two, so slots left behind in the reused
  // object would show up as a wrong size. It also carries a rune and a quest that the later hero
  // lacks.
  HeroLineUp::HeroConfig earlier = Hero(Ids::kKnight, 3, {Ids::kAmuletPerk, Ids::kStrikeRunePerk, "", ""});
  earlier.m_Skin->m_Perks->m_Progress.Add("perk_of_the_earlier_match", 4);
  HeroLineUp::HeroConfig now = Hero(Ids::kKnight, 3, {"", Ids::kAmuletPerk});
  now.m_Skin->m_Perks->m_Progress.Add(Ids::kAmuletPerk, 2);
  now.m_Skin->m_Perks->m_Progress.Add(Ids::kStrikeRunePerk, 1);
  // The reference is built without spares, so it cannot contain anything from the earlier hero.
  const CharacterList expected = board.BuildHeroCharacters({now}, false);

  CharacterList spares = board.BuildHeroCharacters({earlier}, false);
  // A plain pointer, because a second shared pointer would count as another holder and the spare
  // would then be passed over instead of reused.
  const Character* spare = spares[0].get();
  const CharacterList built = board.BuildHeroCharacters({now}, false, &spares);
  ASSERT_EQ(built[0].get(), spare);
  const Character& a = *built[0];
  const Character& b = *expected[0];
  EXPECT_EQ(a.m_Perks, b.m_Perks);
  ASSERT_EQ(a.m_Perks.size(), 2u);
  EXPECT_EQ(a.m_Perks[1]->m_Id, Ids::kAmuletPerk);
  EXPECT_EQ(a.m_Skills[0]->m_RuneId, std::nullopt) << "the earlier hero's rune stays with it";
  // Copied into a vector of pairs so that one comparison covers ids, progress and order. The
  // configured progress of 2 and 1 is expected to become 0 for both quests.
  std::vector<std::pair<std::string, int32_t>> quests;
  for (const auto& [id, progress] : a.m_PerkQuests) quests.emplace_back(id, progress);
  EXPECT_EQ(quests, (std::vector<std::pair<std::string, int32_t>>{{Ids::kAmuletPerk, 0}, {Ids::kStrikeRunePerk, 0}}))
      << "every quest of the hero's own, from nothing, in its order";
}

TEST_F(SimBoardTest, StageEnemiesAreNamedByStageAndPosition) {
  const SimBoard board(database_, PvpMatch(), true);
  const CharacterList enemies = board.BuildStageEnemies({Ids::kWolf, Ids::kBoss}, 3, false);
  EXPECT_EQ(enemies[0]->m_Id, "enemy_a_ENEMY_STAGE03_00");
  EXPECT_EQ(enemies[1]->m_Id, "enemy_boss_ENEMY_STAGE03_01");
  EXPECT_EQ(enemies[0]->m_PassiveSkill, nullptr);
  ASSERT_NE(enemies[1]->m_PassiveSkill, nullptr);
  EXPECT_EQ(enemies[1]->m_PassiveSkill->m_OwnerId, "enemy_boss_ENEMY_STAGE03_01");
  EXPECT_EQ(enemies[0]->m_Skills[0]->m_Level, 1);
  EXPECT_EQ(enemies[0]->m_Health, 10);
  EXPECT_TRUE(SimBoard::HasBoss(enemies));
  EXPECT_FALSE(SimBoard::HasBoss({enemies[0]}));

  // The sign stands outside the two-digit minimum: -4 becomes -04. The last entry is the smallest
  // int32_t, whose magnitude has no positive int32_t counterpart, so formatting that simply
  // negated the number would overflow. It is written as a subtraction because 2147483648 does not
  // fit the type either.
  const struct {
    int32_t stage;
    const char* id;
  } stages[] = {{0, "enemy_a_ENEMY_STAGE00_00"},
                {12, "enemy_a_ENEMY_STAGE12_00"},
                {123, "enemy_a_ENEMY_STAGE123_00"},
                {-4, "enemy_a_ENEMY_STAGE-04_00"},
                {-2147483647 - 1, "enemy_a_ENEMY_STAGE-2147483648_00"}};
  for (const auto& entry : stages) {
    EXPECT_EQ(board.BuildStageEnemies({Ids::kWolf}, entry.stage, false)[0]->m_Id, entry.id);
  }
}

TEST_F(SimBoardTest, ASkillIdTheDatabaseLacksFailsTheBuildNotTheLoad) {
  // Each way a character names a skill: its passive, its default cards,
  // a hero's ultimate.
  const auto withRecord = [](const char* characterId, auto change) {
    // Each call edits its own copy of the fixture record, so every record in the table below has
    // exactly one kind of broken reference.
    StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
    for (CharacterCreationData& character : *record.charactersCreationData) {
      if (character.m_HeroVariantDefId == characterId) change(character);
    }
    return record;
  };
  const StructGameDatabase records[] = {
      withRecord(Ids::kBoss, [](CharacterCreationData& c) { c.m_PassiveSkillId = "skill_9999"; }),
      withRecord(Ids::kWolf, [](CharacterCreationData& c) { c.m_SkillDefaultIds.push_back("skill_9999"); }),
      withRecord(Ids::kKnight, [](CharacterCreationData& c) { c.m_UltimateSkillId = "skill_9999"; })};
  for (const StructGameDatabase& record : records) {
    GameDatabase database;
    ASSERT_NO_THROW(database.Load(record));
    // A default board with only the database set is enough, since the build methods are called
    // directly and no match is involved. It is declared after the database it points to, so it is
    // destroyed first.
    SimBoard board;
    board.m_Database = &database;
    // Both calls are needed to reach every record: the broken boss passive and wolf card fail in
    // the first, the broken knight ultimate only in the second.
    const auto build = [&board] {
      board.BuildStageEnemies({Ids::kWolf, Ids::kBoss}, 1, false);
      board.BuildHeroCharacters({Hero(Ids::kKnight, 3)}, false);
    };
    EXPECT_THROW(build(), KeyNotFoundError);
  }
}

TEST_F(SimBoardTest, EnemiesBuiltIntoSparesAreAsNewOnes) {
  const SimBoard board(database_, PvpMatch(), true);
  const std::vector<std::string> ids = {Ids::kWolf, Ids::kBoss};
  const CharacterList expected = board.BuildStageEnemies(ids, 3, true);

  // Spares that a finished stage left in every kind of state.
  CharacterList used = board.BuildStageEnemies({Ids::kBoss, Ids::kWolf, Ids::kWolf}, 1, false);
  // Each field changed here must come back as in a new enemy. A field added to Character that play
  // can change belongs in this loop and in the comparison below, or a stale value in a reused
  // enemy would go unnoticed.
  for (const CharacterPtr& enemy : used) {
    enemy->m_CurHP = 0;
    enemy->m_IsAlive = false;
    enemy->m_CurShield = 4;
    enemy->m_UltimateCharges = 3;
    enemy->m_HasPlayedSkill = true;
    enemy->m_LootDropped = true;
    enemy->m_AttachedStatusEffects.resize(3);
    enemy->m_StatChanges[2] = CharacterStats(5, 5, 5, 0, 0);
    enemy->m_Hand = enemy->m_Skills;
    enemy->m_Movesets.front().m_CurrentCooldown = 2;
    enemy->m_Movesets.front().m_HasBeenUsed = true;
    enemy->m_DropChest.push_back("chest_extra");
    enemy->m_PerkQuests.Add("perk_0001", 1);
    enemy->EquipItem("power_0001");
  }
  // This second holder rules out used[2]. Going from the back, the wolf is then built into used[1]
  // and the boss into used[0], which is why firstFree is the higher index.
  const CharacterPtr heldElsewhere = used[2];
  const Character* firstFree = used[1].get();
  const Character* secondFree = used[0].get();
  CharacterList spares = used;
  // The list shares ownership with spares; without this clear every spare would count as held
  // elsewhere and none could be reused.
  used.clear();
  const CharacterList rebuilt = board.BuildStageEnemies(ids, 3, true, &spares);

  EXPECT_EQ(spares, CharacterList{heldElsewhere}) << "the held spare is passed over, not used";
  ASSERT_EQ(rebuilt.size(), expected.size());
  EXPECT_EQ(rebuilt[0].get(), firstFree) << "built into the spares from the back";
  EXPECT_EQ(rebuilt[1].get(), secondFree);
  EXPECT_FALSE(heldElsewhere->m_IsAlive) << "a spare something else holds is left as it was";
  for (std::size_t i = 0; i < rebuilt.size(); ++i) {
    const Character& a = *rebuilt[i];
    const Character& b = *expected[i];
    EXPECT_EQ(a.m_Id, b.m_Id);
    EXPECT_EQ(a.m_DefId, b.m_DefId);
    EXPECT_EQ(a.m_BaseStats, b.m_BaseStats);
    EXPECT_EQ(std::tie(a.m_CurHP, a.m_Health, a.m_CurShield, a.m_UltimateCharges),
              std::tie(b.m_CurHP, b.m_Health, b.m_CurShield, b.m_UltimateCharges))
        << a.m_Id;
    EXPECT_EQ(std::tie(a.m_IsAlive, a.m_HasPlayedSkill, a.m_LootDropped, a.m_BossIdName),
              std::tie(b.m_IsAlive, b.m_HasPlayedSkill, b.m_LootDropped, b.m_BossIdName))
        << a.m_Id;
    EXPECT_EQ(a.m_AttachedStatusEffects, b.m_AttachedStatusEffects) << a.m_Id;
    EXPECT_EQ(a.m_StartingStatusEffects, b.m_StartingStatusEffects) << a.m_Id;
    EXPECT_EQ(a.m_StatChanges, b.m_StatChanges) << a.m_Id;
    EXPECT_EQ(a.m_Movesets, b.m_Movesets) << a.m_Id;
    EXPECT_EQ(a.m_DropChance, b.m_DropChance) << a.m_Id;
    EXPECT_EQ(a.m_DropChest, b.m_DropChest) << a.m_Id;
    EXPECT_EQ(a.m_EquippedItems, b.m_EquippedItems) << a.m_Id;
    EXPECT_EQ(a.m_PerkQuests.Count(), 0u) << a.m_Id;
    EXPECT_TRUE(a.m_Hand.empty() && a.m_Deck.empty() && a.m_Discard.empty()) << a.m_Id;
    EXPECT_EQ(a.m_TargetedBySkillFlags, b.m_TargetedBySkillFlags) << a.m_Id;
    ASSERT_EQ(a.m_Skills.size(), b.m_Skills.size()) << a.m_Id;
    EXPECT_EQ(a.m_Skills[0]->m_SkillDefId, b.m_Skills[0]->m_SkillDefId) << a.m_Id;
    EXPECT_EQ(a.m_PassiveSkill == nullptr, b.m_PassiveSkill == nullptr) << a.m_Id;
  }
}

TEST_F(SimBoardTest, ABoardBuiltIntoAnEarlierMatchsCharactersKeepsTheRestForLaterStages) {
  // The characters of an earlier raid match (a hero and three enemies),
  // one of them played on, and one that something else still holds.
  const CharacterPtr held = std::make_shared<Character>();
  CharacterList spares = {held};
  {
    const SimBoard earlier(database_, RaidMatch(SimulationType::RAID_PVE, League::BRONZE, Division::I), true);
    for (const CharacterList* list :
         {&earlier.m_AllyCharacters, &earlier.m_EnemyCharacters, &*earlier.m_NextEnemyCharacters}) {
      spares.insert(spares.end(), list->begin(), list->end());
    }
    // The last spare is the boss of stage 1, later given[4], into which the first enemy hero is
    // built. Its dead state and filled hand must therefore not survive.
    spares.back()->m_CurHP = 0;
    spares.back()->m_IsAlive = false;
    spares.back()->m_Hand = spares.back()->m_Skills;
  }
  // The order is the held character, the knight, the wolf of stage 0, then the wolf and the boss
  // of stage 1, giving indices 0 to 4 in the expectations below.
  ASSERT_EQ(spares.size(), 5u);
  // Plain pointers record identity without adding holders, which would block the reuse being
  // tested.
  std::vector<const Character*> given;
  for (const CharacterPtr& spare : spares) given.push_back(spare.get());
  const SimBoard expected(database_, PvpMatch(), true);
  const SimBoard board(database_, PvpMatch(), true, &spares);

  EXPECT_TRUE(spares.empty());
  const CharacterList built = {board.m_AllyCharacters[0], board.m_EnemyCharacters[0], board.m_EnemyCharacters[1]};
  const auto objects = [](const CharacterList& list) {
    std::vector<const Character*> pointers;
    for (const CharacterPtr& character : list) pointers.push_back(character.get());
    return pointers;
  };
  // The hero into the earlier match's hero of the same record, the enemy
  // heroes, of which no spare was made, into the spares from the back.
  EXPECT_EQ(objects(built), (std::vector<const Character*>{given[1], given[4], given[3]}))
      << "built into a spare of the same record first, then into the spares from the back";
  EXPECT_EQ(objects(board.m_SpareEnemies), (std::vector<const Character*>{given[0], given[2]}))
      << "the rest kept for later stages";
  const CharacterList fresh = {expected.m_AllyCharacters[0], expected.m_EnemyCharacters[0],
                               expected.m_EnemyCharacters[1]};
  for (std::size_t i = 0; i < built.size(); ++i) {
    const Character& a = *built[i];
    const Character& b = *fresh[i];
    EXPECT_EQ(std::tie(a.m_Id, a.m_DefId, a.m_IsPlayer, a.m_Level, a.m_IsAlive, a.m_CurHP, a.m_Health),
              std::tie(b.m_Id, b.m_DefId, b.m_IsPlayer, b.m_Level, b.m_IsAlive, b.m_CurHP, b.m_Health));
    EXPECT_EQ(a.m_BaseStats, b.m_BaseStats) << a.m_Id;
    EXPECT_TRUE(a.m_Hand.empty()) << a.m_Id;
    ASSERT_EQ(a.m_Skills.size(), b.m_Skills.size()) << a.m_Id;
    for (std::size_t k = 0; k < a.m_Skills.size(); ++k) {
      // The null states are compared first and the ids only where both skills exist, because a
      // hero's empty slot is a null pointer.
      EXPECT_EQ(a.m_Skills[k] == nullptr, b.m_Skills[k] == nullptr) << a.m_Id;
      if (a.m_Skills[k] && b.m_Skills[k]) {
        EXPECT_EQ(a.m_Skills[k]->m_SkillDefId, b.m_Skills[k]->m_SkillDefId);
      }
    }
    // This has to be an ASSERT: once it passes, checking a.m_Ultimate alone is enough before both
    // pointers are dereferenced.
    ASSERT_EQ(a.m_Ultimate == nullptr, b.m_Ultimate == nullptr) << a.m_Id;
    if (a.m_Ultimate) {
      EXPECT_EQ(a.m_Ultimate->m_SkillDefId, b.m_Ultimate->m_SkillDefId) << a.m_Id;
    }
  }
}

TEST_F(SimBoardTest, RaidScalingPicksTheFirstMatchingTier) {
  struct Case {
    const char* name;
    SimulationType type;
    League league;
    Division division;
    int32_t percentage;
  };
  const Case cases[] = {
      {"silver II", SimulationType::RAID_PVE, League::SILVER, Division::II, 15},
      {"silver I has no tier", SimulationType::RAID_PVE, League::SILVER, Division::I, 0},
      {"quillmar ignores the division", SimulationType::RAID_PVE, League::QUILLMAR, Division::IV, 40},
      {"training never scales", SimulationType::TRAINING, League::SILVER, Division::II, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SimBoard::GetRaidScalingPercentage(database_, *RaidMatch(c.type, c.league, c.division)), c.percentage)
        << c.name;
  }
}

TEST_F(SimBoardTest, RaidScalingGoesThroughTheShortDecimalOfTheFloatFactor) {
  // 15% makes the factor 1.15f, whose short decimal 1.15 turns health 10
  // into 11.5, and that rounds to the even 12 (the float's exact value,
  // just below 1.15, would give 11).
  const SimBoard board(database_, RaidMatch(SimulationType::RAID_PVE, League::SILVER, Division::II), true);
  EXPECT_EQ(board.m_StatsPercentageIncrease, 15);
  ASSERT_EQ(board.m_EnemyCharacters.size(), 1u);
  const Character& wolf = *board.m_EnemyCharacters[0];
  EXPECT_EQ(wolf.m_BaseStats.m_Health, 12);
  EXPECT_EQ(wolf.m_Health, 12);
  EXPECT_EQ(wolf.m_CurHP, 12);
  EXPECT_EQ(wolf.m_BaseStats.m_Attack, 3);  // 3.45 rounds to 3
  // The constructor already builds the following stage, with the same scaling as the current one;
  // index 1 is its boss.
  ASSERT_TRUE(board.m_NextEnemyCharacters.has_value());
  EXPECT_EQ((*board.m_NextEnemyCharacters)[1]->m_BaseStats.m_CritChance, 10);  // crit values unchanged

  EXPECT_EQ(board.m_Gold, 25);
  // In a raid the match's starter power ids go into the perk inventory, and m_StarterPowerIds
  // stays empty.
  EXPECT_EQ(board.m_RaidPerksInventory, std::vector<std::string>{Ids::kAmulet});
  EXPECT_TRUE(board.m_StarterPowerIds.empty());

  const SimBoard training(database_, RaidMatch(SimulationType::TRAINING, League::SILVER, Division::II), true);
  EXPECT_EQ(training.m_EnemyCharacters[0]->m_Health, 10);
}

TEST_F(SimBoardTest, StagesAdvanceIntoThePreparedEnemies) {
  SimBoard board(database_, RaidMatch(SimulationType::RAID_PVE, League::BRONZE, Division::I), true);
  // The reference points into the match that the board shares, so it stays valid for as long as
  // the board keeps that match.
  const SimConfig& config = *board.m_MatchData->m_SimConfig;
  // The current stage still equals the initial one, so nothing moves. After it is set to 1, the
  // same call makes the prepared enemies current and tries to prepare stage 2, which is not
  // configured.
  EXPECT_FALSE(board.AdvanceStageEnemies(config));
  board.m_CurrentStage = 1;
  const CharacterPtr firstStage = board.m_EnemyCharacters.at(0);
  EXPECT_TRUE(board.AdvanceStageEnemies(config));
  EXPECT_EQ(board.m_SpareEnemies, CharacterList{firstStage}) << "kept for a later stage to be built into";
  ASSERT_EQ(board.m_EnemyCharacters.size(), 2u);
  EXPECT_EQ(board.m_EnemyCharacters[1]->m_Id, "enemy_boss_ENEMY_STAGE01_01");
  // Past the configured stages there are no enemies, not an error.
  EXPECT_FALSE(board.m_NextEnemyCharacters.has_value());
}

TEST_F(SimBoardTest, EndlessStagesScaleByTheirFloor) {
  SimConfig::EndlessPVEConfig endless;
  // Three stages to a floor put stages 0 to 2 on floor 0 and 3 to 5 on floor 1, with the last of
  // each, 2 and 5, drawn from the boss pool.
  endless.m_StagesPerFloor = 3;
  endless.m_PossibleStages = {{1, {Ids::kWolf}}, {3, {Ids::kBoss}}};
  endless.m_PossibleBossStages = {{1, {Ids::kBoss}}};
  endless.m_EnemiesStatsMultiplier = 1.5f;
  endless.m_BossStatsMultiplier = 2.0f;
  endless.m_Seed = 7;
  const SimConfig config(SimulationType::ENDLESS_PVE, std::nullopt, 20, std::nullopt, endless);
  const SimBoard board(database_, PvpMatch(), true);

  // Floor 0: the factor is 1 whatever the multipliers.
  EXPECT_EQ(board.BuildEndlessStageEnemies(config, 0)[0]->m_Health, 10);
  // Stage 2 ends floor 0: a boss stage.
  EXPECT_EQ(board.BuildEndlessStageEnemies(config, 2)[0]->m_DefId, Ids::kBoss);
  // Stage 5 ends floor 1: the boss grows by 2x.
  EXPECT_EQ(board.BuildEndlessStageEnemies(config, 5)[0]->m_Health, 400);
  // Stage 3 is on floor 1, where only the wolf is a candidate.
  const CharacterList floorOne = board.BuildEndlessStageEnemies(config, 3);
  // The wolf's health of 10 times the ordinary multiplier 1.5 gives 15; stage 3 opens its floor,
  // so the boss multiplier does not apply.
  EXPECT_EQ(floorOne[0]->m_Health, 15);
  // The same stage always gives the same enemies.
  EXPECT_EQ(board.BuildEndlessStageEnemies(config, 3)[0]->m_Id, floorOne[0]->m_Id);

  SimConfig::EndlessPVEConfig empty = endless;
  // Stage 0 is not a boss stage and draws from the pool cleared here, so the filled boss pool
  // cannot stand in for it.
  empty.m_PossibleStages.clear();
  EXPECT_THROW(
      board.BuildEndlessStageEnemies(SimConfig(SimulationType::ENDLESS_PVE, std::nullopt, 20, std::nullopt, empty), 0),
      std::out_of_range);
}

TEST_F(SimBoardTest, TheChecksumFoldsTheRingIntoFourBytes) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t expected;
  };
  // The byte at position i lands in byte i % 4 of the result, lowest first, so 1 2 3 4 reads as
  // 0x04030201. Equal bytes four positions apart cancel out, and 0x80 at position 3 sets the sign
  // bit.
  const Case cases[] = {
      {"no bytes", {}, 0},
      {"1 2 3 4", {1, 2, 3, 4}, 0x04030201},
      {"positions 0 and 4 cancel", {1, 0, 0, 0, 1}, 0},
      {"a high byte makes it negative", {0, 0, 0, 0x80}, static_cast<int32_t>(0x80000000u)},
  };
  for (const Case& c : cases) {
    SimBoard board;
    for (uint8_t byte : c.bytes) board.AppendChecksumByte(byte);
    EXPECT_EQ(board.GetChecksumValue(), c.expected) << c.name;
  }

  SimBoard ring;
  // The count is the next position to write, not a total: after 100 bytes it returns to 0, and the
  // next byte overwrites the oldest one at index 0.
  for (int i = 0; i < 100; ++i) ring.AppendChecksumByte(0);
  EXPECT_EQ(ring.m_ChecksumCount, 0);
  ring.AppendChecksumByte(9);
  EXPECT_EQ(ring.m_Checksum[0], 9);
  EXPECT_EQ(ring.m_ChecksumCount, 1);
}

TEST_F(SimBoardTest, LootChestsAreAppendedInDropOrder) {
  SimBoard board;
  // The list has no value until the first chest drops, so code reading it must check for that
  // before using it.
  EXPECT_FALSE(board.m_LootChests.has_value());
  // The drop is returned by value, so this copy stays valid when the second call grows the list.
  const LootChestDrop first = board.AddLootChest(std::string("chest_0001"), std::string("enemy_a_ENEMY_STAGE00_00"));
  board.AddLootChest(std::string("chest_0002"), std::string("enemy_a_ENEMY_STAGE00_01"));
  EXPECT_EQ(first.m_ChestId, "chest_0001");
  ASSERT_EQ(board.m_LootChests->size(), 2u);
  EXPECT_EQ((*board.m_LootChests)[1].m_ChestId, "chest_0002");
}

TEST_F(SimBoardTest, IncompleteMatchDataIsRefused) {
  auto noPlayer2Heroes = PvpMatch();
  // Player 2's heroes are the enemy side of this board and have no stage to replace them. Missing
  // match data throws std::invalid_argument, while an id absent from the database throws
  // KeyNotFoundError.
  noPlayer2Heroes->m_HeroLineUp->m_HeroesPlayer2.reset();
  EXPECT_THROW(SimBoard(database_, noPlayer2Heroes, true), std::invalid_argument);
  auto noConfig = PvpMatch();
  noConfig->m_SimConfig.reset();
  EXPECT_THROW(SimBoard(database_, noConfig, true), std::invalid_argument);
}

}  // namespace
}  // namespace Raid

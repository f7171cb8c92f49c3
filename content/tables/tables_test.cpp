// The data tables' look-ups: the ladder, the experience levels, the arena
// road's pictures and rewards, the server database and the tips.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/catalogue/content_readers.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/exp_data.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"
#include "content/tables/server_database.h"
#include "content/tables/tips_system.h"
#include "content/testing/memory_fixture.h"

namespace {

using Raid::Division;
using Raid::League;

// Builds a ladder from rows of starting ELO, league and division. It neither sorts nor checks
// them, so the cases list their rows by ascending ELO themselves.
RankingDataSDef Ladder(const std::vector<std::tuple<int32_t, League, Division>>& rows) {
  RankingDataSDef table;
  for (const auto& [elo, league, division] : rows) {
    RankingData row;
    row.m_ELO = elo;
    row.m_League = league;
    row.m_Division = division;
    table.m_RankingData.push_back(row);
  }
  return table;
}

// A band runs from its own ELO to just below the next row's, and an ELO under the first row still
// gets the first band. Reaching the last row, or having no rows, gives the top league, which
// carries no division.
TEST(RankingDataTest, AnEloBelongsToTheBandThatStartsAtOrBelowIt) {
  struct Case {
    RankingDataSDef table;
    int32_t elo;
    League league;
    Division division;
  };
  const RankingDataSDef three = Ladder(
      {{0, League::BRONZE, Division::I}, {100, League::BRONZE, Division::II}, {200, League::QUILLMAR, Division::I}});
  // The last row says GOLD IV, yet ELO 300 has to give QUILLMAR without a division: the last row
  // stands for the top league whatever it names.
  const RankingDataSDef goldLast = Ladder({{0, League::BRONZE, Division::I}, {300, League::GOLD, Division::IV}});
  // Here the top league has the first row, with division III. ELO 50 falls into it, and the
  // division must still come back as NONE.
  const RankingDataSDef quillmarInside = Ladder(
      {{0, League::QUILLMAR, Division::III}, {100, League::BRONZE, Division::I}, {200, League::GOLD, Division::I}});
  const std::vector<Case> cases = {
      {three, 99, League::BRONZE, Division::I},
      {three, 100, League::BRONZE, Division::II},
      {three, 200, League::QUILLMAR, Division::NONE},
      {three, 5000, League::QUILLMAR, Division::NONE},
      {three, -20, League::BRONZE, Division::I},
      {goldLast, 300, League::QUILLMAR, Division::NONE},
      {quillmarInside, 50, League::QUILLMAR, Division::NONE},
      {RankingDataSDef{}, 50, League::QUILLMAR, Division::NONE},
      {Ladder({{0, League::SILVER, Division::II}}), 0, League::QUILLMAR, Division::NONE},
  };
  for (const Case& c : cases) {
    // No case expects these start values, so a look-up that leaves either out-parameter unwritten
    // fails.
    League league = League::SILVER;
    Division division = Division::III;
    c.table.GetLeagueAndDivision(c.elo, league, division);
    EXPECT_EQ(league, c.league) << c.elo;
    EXPECT_EQ(division, c.division) << c.elo;
  }
}

// SILVER has rows at 150 and 250, and the first one counts. A league without a row gives -1, which
// cannot be confused with a real start at 0.
TEST(RankingDataTest, ALeagueStartsAtItsFirstRow) {
  const RankingDataSDef table = Ladder(
      {{0, League::BRONZE, Division::I}, {150, League::SILVER, Division::I}, {250, League::SILVER, Division::II}});
  EXPECT_EQ(table.GetLeagueStartingElo(League::SILVER), 150);
  EXPECT_EQ(table.GetLeagueStartingElo(League::GOLD), -1);
}

// Row i holds the experience that finishes level i + 1, so three rows make four levels and the
// last level has no threshold of its own. Levels of 0 and below give 0.
TEST(ExpDataTest, ThresholdsFinishTheirLevels) {
  ExpData data;
  for (const int32_t threshold : {100, 250, 500}) data.m_AccountLevelExpTable.push_back({threshold, "", 0, 0, ""});
  EXPECT_EQ(data.GetMaxAccountLevel(), 4);
  EXPECT_EQ(data.GetAccountLevelExperience(1), 100);
  EXPECT_EQ(data.GetAccountLevelExperience(3), 500);
  EXPECT_EQ(data.GetAccountLevelExperience(0), 0);
  EXPECT_EQ(data.GetAccountLevelExperience(-1), 0);
  int32_t level = 1;
  // 260 passes 100 and 250 but not 500, so the climb from level 1 stops at 3. The level bound is
  // tested first, which keeps the loop from asking for a threshold past the table.
  const int32_t experience = 260;
  while (level < data.GetMaxAccountLevel() && experience >= data.GetAccountLevelExperience(level)) ++level;
  EXPECT_EQ(level, 3);
  EXPECT_EQ(ExpData{}.GetMaxAccountLevel(), 1);
}

// Level 7 over two rows falls back to the last threshold, 250. An empty table has no last row to
// fall back to and gives 0.
TEST(ExpDataTest, ALevelPastTheTableGivesTheLastThresholdWithOneWarning) {
  engine::Harness h;
  ExpData data;
  data.m_AccountLevelExpTable.push_back({100, "", 0, 0, ""});
  data.m_AccountLevelExpTable.push_back({250, "", 0, 0, ""});
  EXPECT_EQ(data.GetAccountLevelExperience(7), 250);
  EXPECT_EQ(h.GetJournal().Count("content", "No experience threshold for account level 7"), 1u);
  EXPECT_EQ(ExpData{}.GetAccountLevelExperience(2), 0);
}

// The database is reached through static calls, so what it holds outlives a test. The reset at
// both ends keeps this test from seeing earlier rows or leaving its own behind.
TEST(ServerDatabaseTest, RankingBandsHeroUnlocksAndABadDocument) {
  ServerDatabase::Reset();
  EXPECT_FALSE(ServerDatabase::GetRankingData(50).has_value());
  ASSERT_TRUE(ServerDatabase::Load(R"({"rankingData": [{"m_ELO": 0, "m_League": 0}, {"m_ELO": 100, "m_League": 1}],
      "heroDefaultData": [{"m_Id": "hero_0001", "m_UnlockELO": 0}, {"m_Id": "hero_0002", "m_UnlockELO": 300}],
      "arenasRatings": [0, 100]})"));
  EXPECT_TRUE(ServerDatabase::IsLoaded());
  EXPECT_EQ(ServerDatabase::GetRankingData(99)->m_ELO, 0);
  EXPECT_EQ(ServerDatabase::GetRankingData(100)->m_ELO, 100);
  EXPECT_EQ(ServerDatabase::GetRankingData(5000)->m_ELO, 100);
  // Below the first row there is no band here, whereas `RankingDataSDef` answers with its first
  // one.
  EXPECT_FALSE(ServerDatabase::GetRankingData(-1).has_value());
  // The unlock ELO is inclusive: 300 opens hero_0002 and 299 does not.
  EXPECT_EQ(ServerDatabase::GetUnlockedHeroIds(300), (std::vector<std::string>{"hero_0001", "hero_0002"}));
  EXPECT_EQ(ServerDatabase::GetUnlockedHeroIds(299), std::vector<std::string>{"hero_0001"});
  EXPECT_EQ(ServerDatabase::GetHeroDefaultData("hero_0002")->m_UnlockELO, 300);
  // Ids are matched with exact case.
  EXPECT_FALSE(ServerDatabase::GetHeroDefaultData("HERO_0002").has_value());

  // The harness is made for the failing load, whose error line is counted in its journal. The
  // document breaks off inside its array.
  engine::Harness h;
  EXPECT_FALSE(ServerDatabase::Load("{\"rankingData\": [1, 2"));
  EXPECT_EQ(h.GetJournal().Count("game", "The server database document does not parse"), 1u);
  EXPECT_EQ(ServerDatabase::GetRankingData(100)->m_ELO, 100) << "the holder keeps what it held";
  ServerDatabase::Reset();
}

TEST(ServerDefinitionsTest, ACheckpointRecordTakesChestIdsAndLeavesTheBasicChests) {
  ChestDef first;
  first.m_Id = "chest_0001";
  ChestDef special;
  special.m_Id = "chest_0002";
  SkullCheckpointSDef checkpoint;
  checkpoint.m_Skulls = 30;
  // The checkpoint holds plain pointers, so the chests must outlive the conversion. `first` is
  // listed twice to show that repeats and their order survive.
  checkpoint.m_ChestCycle = {&first, &special, &first};
  checkpoint.m_SpecialChests = {{&special, 40, 0.25f, 0.5f}};
  checkpoint.m_BasicChests = {&special};
  const SkullCheckpoint record = checkpoint.ToRecord();
  EXPECT_EQ(record.m_Skulls, 30);
  EXPECT_EQ(record.m_ChestCycle.m_ChestCycle, (std::vector<std::string>{"chest_0001", "chest_0002", "chest_0001"}));
  ASSERT_EQ(record.m_ChestCycle.m_SpecialChests.size(), 1u);
  // The floats are carried over without arithmetic, and 0.25 and 0.5 are exact in binary, so an
  // exact comparison holds.
  EXPECT_EQ(record.m_ChestCycle.m_SpecialChests[0], (SpecialChestEntry{"chest_0002", 40, 0.25f, 0.5f}));
  // `m_TutorialChest` was left null, which must become no id rather than an empty one.
  EXPECT_FALSE(record.m_TutorialChestId.has_value());
}

// The number of draws matters as much as the order: one draw more or less would shift what the
// same generator gives to whoever draws next.
TEST(DailyOffersTest, ShuffleDrawsOncePerPositionAndFollowsTheSeed) {
  // Counts the two-argument draws and passes them on to the real generator. The using-declaration
  // keeps the base's `Next` overloads visible, which the override would otherwise hide.
  struct CountingRandom : DeterministicRandom {
    CountingRandom() : DeterministicRandom(7) {}
    using DeterministicRandom::Next;
    int32_t Next(int32_t minValue, int32_t maxValue) override {
      ++draws;
      return DeterministicRandom::Next(minValue, maxValue);
    }
    int draws = 0;
  };
  CountingRandom random;
  std::vector<int> empty;
  DailyOffers::Shuffle(random, empty);
  EXPECT_EQ(random.draws, 0);
  std::vector<int> one{5};
  DailyOffers::Shuffle(random, one);
  // A single element still costs one draw, which swaps it with itself.
  EXPECT_EQ(random.draws, 1);
  EXPECT_EQ(one, std::vector<int>{5});

  // Each call makes a fresh generator, so two calls with the same seed start from the same state.
  const auto shuffled = [](int32_t seed) {
    DeterministicRandom seeded(seed);
    std::vector<std::string> list{"a", "b", "c", "d", "e", "f"};
    DailyOffers::Shuffle(seeded, list);
    return list;
  };
  EXPECT_EQ(shuffled(42), shuffled(42));
  // Sorting the result back shows that no element was lost or doubled, without pinning the
  // shuffled order itself.
  std::vector<std::string> sorted = shuffled(42);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

// The road of the memory catalogue: arena 0 starts at 0, 1 at 100, 2 at 300.
class ArenaRoadTest : public content_testing::MemoryFixture {
 protected:
  // The table is fetched through the look-up facade on each call and dereferenced unchecked, so
  // the fixture must have loaded it first. `ArenaAt` does not check its index either.
  const ProgressionRewardsDataSDef& Road() { return *GameUtils::GameData().GetProgressionRewardsData(); }
  const Arena& ArenaAt(std::size_t index) { return Road().m_Arenas[index]; }
};

TEST_F(ArenaRoadTest, HomePicturesLoadOnceHeldButEveryCallInFlightOrOfACoverLoads) {
  // The step lets the loads arrive. The second call then finds both pictures held and adds
  // nothing, so the counts stay at 1.
  ArenaAt(0).LoadHomeImages();
  h.Step();
  ArenaAt(0).LoadHomeImages();
  EXPECT_EQ(Count("bg_0"), 1);
  EXPECT_EQ(Count("diorama_0"), 1);
  // There is no step between these two calls, so the second one cannot find a picture yet and
  // starts another load.
  ArenaAt(1).LoadHomeImages();
  ArenaAt(1).LoadHomeImages();
  EXPECT_EQ(Count("bg_1"), 2) << "a load in flight does not hold the picture yet";
  // Covers are loaded again on each call, held or not.
  ArenaAt(0).LoadCover();
  ArenaAt(0).LoadCover();
  EXPECT_EQ(Count("cover_0"), 2);
  h.Step();
  // Repeated loads must each count down too, or the counter would not return to 0.
  EXPECT_EQ(memory->m_Counter, 0);
}

// The two releases split the pictures between them: covers for the first, backgrounds and dioramas
// for the second. `Count` falls to 0 on release, so it gives the loads still held, not those ever
// made.
TEST_F(ArenaRoadTest, ProgressionReleasesCoversOnlyAndHomeReleasesTheRest) {
  Road().LoadAllArenaImages();
  h.Step();
  Road().ReleaseAllProgressionImages();
  EXPECT_EQ(Count("cover_0"), 0);
  EXPECT_EQ(Count("cover_1"), 0);
  EXPECT_EQ(Count("bg_0"), 1);
  EXPECT_EQ(Count("diorama_1"), 1);
  Road().ReleaseAllHomeImages();
  EXPECT_EQ(Count("bg_0"), 0);
  EXPECT_EQ(Count("diorama_1"), 0);
  // Giving the pictures back is not enough: the arena's own fields must be cleared as well, or
  // `m_Background` would still refer to a released picture.
  EXPECT_EQ(ArenaAt(0).m_Background, nullptr);
  EXPECT_FALSE(ArenaAt(0).m_CurrentHomeBackground.has_value());
}

// The counter has to fall on failure as it does on success; otherwise one missing picture would
// leave it at 1.
TEST_F(ArenaRoadTest, AFailedBackgroundIsLoggedAndCountedDown) {
  assets.Script("bg_1", {.fail = true});
  ArenaAt(1).LoadBackground();
  EXPECT_EQ(memory->m_Counter, 1);
  h.Step();
  EXPECT_EQ(memory->m_Counter, 0);
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable arena background image"), 1u);
  EXPECT_EQ(ArenaAt(1).m_Background, nullptr);
}

// Order matters in the variant list: hero_0003_variant_02 comes from a reward and stands first,
// and the defaults of the two heroes follow.
TEST_F(ArenaRoadTest, RewardsGiveTheirEmotesAndVariantsThenEveryDefaultVariant) {
  std::vector<const EmoteDef*> emotes;
  std::vector<const HeroVariantDef*> variants;
  Road().GetRewardEmotesAndHeroVariants(emotes, variants);
  ASSERT_EQ(emotes.size(), 1u) << "the unknown emote is left out";
  EXPECT_EQ(emotes[0]->m_Id, "emote_0001");
  std::vector<std::string> ids;
  for (const HeroVariantDef* variant : variants) ids.push_back(variant->m_Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"hero_0003_variant_02", "hero_0001_variant_01", "hero_0003_variant_01"}));
  EXPECT_EQ(h.GetJournal().Count("game", "The progression reward emote_9999 names no loaded definition"), 1u);

  // A table with one arena and no rewards. Both lists still hold the results from above, so the
  // call must empty them first; if it only appended, there would be five variants instead of two.
  ProgressionRewardsDataSDef bare;
  bare.m_Arenas.emplace_back();
  bare.GetRewardEmotesAndHeroVariants(emotes, variants);
  EXPECT_TRUE(emotes.empty());
  EXPECT_EQ(variants.size(), 2u) << "every hero's default variant";
}

// An arena's start is inclusive, so 299 is still arena 1 and 300 is arena 2. An ELO far past the
// last start stays in the last arena.
TEST_F(ArenaRoadTest, ArenaIndexAndLeagueStarts) {
  struct Case {
    int32_t elo;
    int32_t index;
  };
  for (const Case& c : std::vector<Case>{{99, 0}, {100, 1}, {299, 1}, {300, 2}, {5000, 2}}) {
    EXPECT_EQ(GameUtils::GetArenaIndex(c.elo), c.index) << c.elo;
  }
  // These starts come from the ladder, not the road: the top league begins at 200, and a league
  // without a row gives -1.
  EXPECT_EQ(GameUtils::GetQuillmarLeagueElo(), 200);
  EXPECT_EQ(GameUtils::GetGoldLeagueElo(), -1);
  League league = League::GOLD;
  Division division = Division::IV;
  GameUtils::GetLeagueAndDivision(150, league, division);
  EXPECT_EQ(league, League::BRONZE);
  EXPECT_EQ(division, Division::II);
}

// The last two hex digits of the tag are the alpha, so bronze's C8 shows that an entry's
// transparency is kept.
TEST_F(ArenaRoadTest, LeagueColoursComeFromTheColourTable) {
  EXPECT_EQ(GameUtils::ColorByLeague("Top", League::QUILLMAR), "<color=#00FFEEFF>Top</color>");
  EXPECT_EQ(GameUtils::ColorByLeague("Low", League::BRONZE), "<color=#CD7F32C8>Low</color>");
  EXPECT_EQ(GameUtils::ColorByLeague("Mid", League::SILVER), "<color=#FFFFFFFF>Mid</color>")
      << "an id without an entry is white";
  // A value outside the known leagues gets no tag at all, unlike SILVER, which only lacks a colour
  // entry.
  EXPECT_EQ(GameUtils::ColorByLeague("Odd", static_cast<League>(9)), "Odd");
}

// The flag asks for the colour tag. Without a division the name must stand alone, with no trailing
// space.
TEST_F(ArenaRoadTest, LeagueNamesCarryTheirDivisionOnlyWhenTheLadderGivesOne) {
  EXPECT_EQ(GameUtils::GetLeagueName(50, false), "Bronze I");
  EXPECT_EQ(GameUtils::GetLeagueName(150, false), "Bronze II");
  EXPECT_EQ(GameUtils::GetLeagueName(250, false), "Quillmar") << "the top league has no division";
  EXPECT_EQ(GameUtils::GetLeagueName(250, true), "<color=#00FFEEFF>Quillmar</color>");
}

TEST_F(ArenaRoadTest, TipsAskOnlyTheirOwnTextIds) {
  const TipsSystem& tips = *database->GetTipsSystem();
  std::set<std::string> asked;
  // For three tips drawn uniformly, the chance that 60 draws miss one is about 3 × (2/3)^60, under
  // one in a billion. An index past the last tip would break the comparison too.
  for (int draw = 0; draw < 60; ++draw) asked.insert(tips.GetRandomTipId());
  EXPECT_EQ(asked, (std::set<std::string>{"TIPS/TIP_0", "TIPS/TIP_1", "TIPS/TIP_2"}));
  EXPECT_EQ(TipsSystem{}.GetRandomTipId(), "TIPS/TIP_0");
}

}  // namespace

namespace {

// What later screens rely on in the sample set.
TEST(SampleGameTablesTest, TheRoadHasRewardedArenasAndTheLadderEndsInTheTopLeague) {
  // This test reads the `assets` folder of the source tree instead of test data, so an edit to
  // those tables can make it fail.
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  RegisterContentReaders(assets);
  const auto road = assets.Load<ProgressionRewardsDataSDef>("ProgressionRewardsData");
  const auto ladder = assets.Load<RankingDataSDef>("RankingData");
  const auto experience = assets.Load<ExpDataSDef>("ExpData");
  const auto tips = assets.Load<TipsSystem>("GameTips");
  // All four loads are started before this one step, and the tables are taken from their handles
  // only after it.
  h.Step();
  const std::shared_ptr<const ProgressionRewardsDataSDef> roadTable = road.Shared();
  const std::shared_ptr<const RankingDataSDef> ladderTable = ladder.Shared();
  const std::shared_ptr<const ExpDataSDef> experienceTable = experience.Shared();
  const std::shared_ptr<const TipsSystem> tipsTable = tips.Shared();
  // The checks below dereference all four tables, so the test stops here if one is missing.
  ASSERT_TRUE(roadTable && ladderTable && experienceTable && tipsTable);

  const std::vector<Arena>& arenas = roadTable->m_Arenas;
  // An assertion rather than an expectation, because the next loop indexes the first three arenas.
  ASSERT_GE(arenas.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(arenas[i].m_Rewards.empty()) << i;
  // `rfind` from position 0 can match only at the start, which makes it a prefix test: any variant
  // id of hero_0003 passes.
  EXPECT_TRUE(std::any_of(arenas[0].m_Rewards.begin(), arenas[0].m_Rewards.end(), [](const ProgressionReward& r) {
    return r.m_ItemType == Raid::ItemType::ASPECT && r.m_Id.rfind("hero_0003", 0) == 0;
  }));
  // The starts must rise strictly, since two equal ones would leave an arena without any ELO of
  // its own.
  for (std::size_t i = 1; i < arenas.size(); ++i) EXPECT_LT(arenas[i - 1].m_StartingELO, arenas[i].m_StartingELO);

  const std::vector<RankingData>& rows = ladderTable->m_RankingData;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().m_League, League::QUILLMAR);
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].m_ELO, rows[i].m_ELO);
  // A maximum above 1 means that the table has at least one threshold.
  EXPECT_GT(experienceTable->m_ExpData.GetMaxAccountLevel(), 1);
  EXPECT_FALSE(tipsTable->m_Tips.empty());
}

}  // namespace

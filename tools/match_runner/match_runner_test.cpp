/*
 * Plays the sample matches and checks that equal seeds give equal outcomes, whether on new objects
 * or on those a MatchPlayer reuses. Other tests hold on to characters and a recording across two
 * matches, put the raid shop choice through the simulator's own check, and feed CompareWithRecord
 * hand-made round lists. Load supplies the match and database for the tests that play; the
 * comparison test needs neither.
 */
#include "tools/match_runner/match_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "sim/combat/character.h"
#include "sim/database/game_database.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "tools/match_runner/raid_shop_choice.h"

namespace tools {
namespace {

const std::filesystem::path kMatches =
    std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "tools/match_runner/testdata" / "matches";

// Owns the database that the simulators take by reference, so it has to outlive each match played
// on it.
struct Loaded {
  std::unique_ptr<Raid::GameDatabase> m_Database;
  std::shared_ptr<const Raid::MatchData> m_Match;
};

// Without an override the database is the one that the match document names.
Loaded Load(const char* name) {
  const std::filesystem::path path = kMatches / name;
  MatchDocument document = LoadMatchDocument(path);
  return {LoadDatabase(ResolveDatabasePath(document, path, std::nullopt)), document.m_MatchData};
}

TEST(MatchRunnerTest, EverySampleKindPlaysToItsEndTheSameWayTwice) {
  for (const char* name : {"sample_match.json", "sample_raid.json", "sample_endless.json", "sample_training.json"}) {
    SCOPED_TRACE(name);
    const Loaded loaded = Load(name);
    PlayOptions options;
    options.m_TrackRounds = true;
    const MatchOutcome first = PlayMatch(*loaded.m_Database, loaded.m_Match, {11, 12, 13}, options);
    // Same seeds and options as the first run, so any difference comes from state outside them.
    const MatchOutcome second = PlayMatch(*loaded.m_Database, loaded.m_Match, {11, 12, 13}, options);
    EXPECT_TRUE(first.m_Unfinished.empty()) << first.m_Unfinished;
    EXPECT_NE(first.m_EndState, Raid::EndState::ERROR);
    EXPECT_NE(first.m_EndState, Raid::EndState::UNDEFINED);
    EXPECT_GT(first.m_Rounds, 0);
    EXPECT_EQ(first.m_RoundFingerprints, second.m_RoundFingerprints);
    EXPECT_EQ(first.m_Checksum, second.m_Checksum);
    ASSERT_NE(first.m_Replay, nullptr);
    // Three start seeds and three more for each round: a match of 5 rounds records 18.
    EXPECT_EQ(first.m_Replay->GetSeedCount(), 3 + 3 * first.m_Replay->GetRoundCount());
  }
}

TEST(MatchRunnerTest, APlayerPlaysEveryMatchAsOnNewObjects) {
  // Matches of every kind one after another on one player, each built into
  // what one of another kind, database and size left.
  std::vector<Loaded> sets;
  for (const char* name : {"sample_match.json", "sample_raid.json", "sample_endless.json", "sample_training.json"}) {
    sets.push_back(Load(name));
  }
  PlayOptions options;
  options.m_TrackRounds = true;
  MatchPlayer player;
  // Goes up and down through the four kinds, with one kind twice in a row and jumps between
  // others, so that a match follows both its own kind and different ones.
  const std::size_t order[] = {0, 1, 2, 3, 3, 2, 1, 0, 2, 0, 1};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    SCOPED_TRACE(i);
    const Loaded& loaded = sets[order[i]];
    // The first seed changes with each step, so a kind that comes again plays other seeds: steps 3
    // and 4 both play the training match, with first seeds 4 and 5.
    const StartSeeds seeds = {static_cast<int32_t>(i) + 1, 21, 31};
    // PlayMatch makes a player of its own, which gives the result on new objects to measure
    // against.
    const MatchOutcome fresh = PlayMatch(*loaded.m_Database, loaded.m_Match, seeds, options);
    const MatchOutcome reused = player.Play(*loaded.m_Database, loaded.m_Match, seeds, options);
    EXPECT_EQ(reused.m_RoundFingerprints, fresh.m_RoundFingerprints);
    EXPECT_EQ(std::tie(reused.m_EndState, reused.m_LocalSideWon, reused.m_Checksum, reused.m_Rounds, reused.m_Stage),
              std::tie(fresh.m_EndState, fresh.m_LocalSideWon, fresh.m_Checksum, fresh.m_Rounds, fresh.m_Stage));
    EXPECT_EQ(std::tie(reused.m_AllyScore, reused.m_EnemyScore, reused.m_Gold, reused.m_KillsPlayer1,
                       reused.m_KillsPlayer2, reused.m_LivesPlayer1, reused.m_LivesPlayer2),
              std::tie(fresh.m_AllyScore, fresh.m_EnemyScore, fresh.m_Gold, fresh.m_KillsPlayer1, fresh.m_KillsPlayer2,
                       fresh.m_LivesPlayer1, fresh.m_LivesPlayer2));
    ASSERT_NE(reused.m_Replay, nullptr);
    ASSERT_NE(fresh.m_Replay, nullptr);
    // Compares the recordings themselves, not the pointers to them.
    EXPECT_EQ(*reused.m_Replay, *fresh.m_Replay);
  }
}

TEST(MatchRunnerTest, APlayerLeavesAloneTheCharactersSomethingElseStillHolds) {
  const Loaded loaded = Load("sample_match.json");
  Raid::CharacterList kept;
  std::shared_ptr<Raid::Replay> keptReplay;
  PlayOptions watching;
  watching.m_Observer = [&kept, &keptReplay](const Raid::SimulatorStateSnapshot&, const Raid::Simulator& simulator) {
    // Taken at the first snapshot only; the handles keep these characters in use after the match
    // has ended.
    if (kept.empty()) kept = simulator.m_StageCharacters;
    // Taken again at each snapshot, so the recording held at the end is the one from the last of
    // them.
    keptReplay = simulator.m_ReplayFull;
  };
  MatchPlayer player;
  const MatchOutcome first = player.Play(*loaded.m_Database, loaded.m_Match, {1, 2, 3}, watching);
  ASSERT_FALSE(kept.empty());
  ASSERT_NE(keptReplay, nullptr);
  ASSERT_NE(first.m_Replay, nullptr);
  // A separate copy made before the second match, to show whether the held recording changes
  // during it.
  const Raid::Replay recorded = keptReplay->CopyQueues();
  // Plain values noted between the two matches, since the held characters themselves are what the
  // second match might touch.
  std::vector<std::tuple<std::string, int32_t, bool>> before;
  for (const Raid::CharacterPtr& character : kept) {
    before.emplace_back(character->m_Id, character->m_CurHP, character->m_IsAlive);
  }

  // Played by the same player while kept and keptReplay still hold objects of the first match.
  const MatchOutcome next = player.Play(*loaded.m_Database, loaded.m_Match, {4, 5, 6});
  // The second match must also come out as on new objects, although some of the earlier ones could
  // not be reused.
  const MatchOutcome fresh = PlayMatch(*loaded.m_Database, loaded.m_Match, {4, 5, 6});
  EXPECT_EQ(next.m_Checksum, fresh.m_Checksum);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(std::make_tuple(kept[i]->m_Id, kept[i]->m_CurHP, kept[i]->m_IsAlive), before[i]) << i;
  }
  // The recording it held is not emptied for the next match either.
  EXPECT_EQ(*keptReplay, recorded);
  EXPECT_EQ(recorded, *first.m_Replay);
}

TEST(MatchRunnerTest, TheRaidShopBuysWhatTheSimulatorAccepts) {
  const Loaded loaded = Load("sample_raid.json");
  Raid::Simulator simulator(*loaded.m_Database, loaded.m_Match, true, true);
  // Runs up to the first stop, where the shop is open and nothing has been bought.
  simulator.SetSeedsAndRun({1, 2, 3}, true);
  ASSERT_EQ(simulator.m_State, Raid::SimulatorState::PLAYER_GET_MULLIGAN_INPUT);
  const Raid::SimBoard& board = *simulator.m_SimBoard;
  ASSERT_TRUE(board.m_RandomPerkShop.has_value());

  const std::optional<Raid::RaidPerkAssignment> purchases = ChooseRaidShopPurchases(simulator);
  ASSERT_TRUE(purchases.has_value());
  // The whole assignment is checked at once, held perks included, as the choice itself does after
  // each purchase.
  EXPECT_EQ(simulator.ValidateRaidShopPurchases(&*purchases, board.m_Gold, board.m_RaidPerksInventory,
                                                &*board.m_RandomPerkShop),
            Raid::ActionResult::SUCCESS);
  // The perk held is kept, and the 90 gold buy something.
  for (const std::string& held : board.m_RaidPerksInventory) EXPECT_TRUE(purchases->ContainsKey(held)) << held;
  // With the held perks all present, a larger count means that at least one shop perk was added.
  EXPECT_GT(purchases->Count(), board.m_RaidPerksInventory.size());
}

TEST(MatchRunnerTest, AReplayIsComparedRoundByRound) {
  RecordedMatch recorded;
  recorded.m_EndState = Raid::EndState::VICTORY;
  recorded.m_LocalSideWon = true;
  recorded.m_Checksum = 7;
  // Three rounds and the end-of-match entry, whose round is -1.
  recorded.m_Rounds = {{1, 10}, {2, 20}, {3, 30}, {-1, 99}};
  // The winner follows from the end state, so a case with DEFEAT differs from the record in both.
  const auto outcome = [&](std::vector<RoundFingerprint> rounds, Raid::EndState end, int32_t checksum) {
    MatchOutcome made;
    made.m_RoundFingerprints = std::move(rounds);
    made.m_EndState = end;
    made.m_LocalSideWon = end == Raid::EndState::VICTORY;
    made.m_Checksum = checksum;
    return made;
  };
  struct Case {
    const char* name;
    MatchOutcome replayed;
    bool agrees;
    std::optional<int32_t> round;
  };
  // The refused match has its -1 entry where the record has round 3, so round 3 is named. The
  // longer match has round 4 where the record has -1, so round 4 is named. Differences at the end
  // alone name no round.
  const Case cases[] = {
      {"the same", outcome(recorded.m_Rounds, Raid::EndState::VICTORY, 7), true, std::nullopt},
      {"round 2 differs", outcome({{1, 10}, {2, 21}, {3, 30}, {-1, 99}}, Raid::EndState::VICTORY, 7), false, 2},
      {"refused in round 3", outcome({{1, 10}, {2, 20}, {-1, 98}}, Raid::EndState::ERROR, 0), false, 3},
      {"a round more", outcome({{1, 10}, {2, 20}, {3, 30}, {4, 40}, {-1, 99}}, Raid::EndState::VICTORY, 7), false, 4},
      {"only the end differs", outcome({{1, 10}, {2, 20}, {3, 30}, {-1, 97}}, Raid::EndState::VICTORY, 7), false,
       std::nullopt},
      {"only the checksum differs", outcome(recorded.m_Rounds, Raid::EndState::VICTORY, 8), false, std::nullopt},
      {"only the end state differs", outcome(recorded.m_Rounds, Raid::EndState::DEFEAT, 7), false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayVerdict verdict = CompareWithRecord(recorded, c.replayed);
    EXPECT_EQ(verdict.m_Agrees, c.agrees);
    EXPECT_EQ(verdict.m_FirstDifferingRound, c.round);
    // An explanation is given exactly when the two disagree.
    EXPECT_EQ(verdict.m_Explanation.empty(), c.agrees);
  }
}

}  // namespace
}  // namespace tools

// Speed and heap allocations of whole matches and of the computer's
// look-ahead. The two mixes are the matches of `skarnhold-sim bench`: the
// fixture set (tools/match_runner/testdata) and the sample content set
// (assets/), played round the set with the seeds of the same fixed sequence.
// The computer's target choice for a card it plans, and the look-ahead of one
// card that the fight shows: the stage characters copied and the card cast
// on the copies.
// Every benchmark reports its allocations per iteration.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/database/game_database.h"
#include "sim/match/shared_passive_marks.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/values/deterministic_random.h"
#include "tools/match_runner/bench_suite.h"
#include "tools/match_runner/documents.h"
#include "tools/match_runner/match_runner.h"

namespace {

// The seed of the bench's sequence of start seeds (as skarnhold-sim bench).
constexpr int32_t kBenchSeed = 20240607;

std::vector<tools::BenchMatch> LoadMix(const char* assetsFolder) {
  const std::filesystem::path assets = std::filesystem::path(SKARNHOLD_SOURCE_DIR) / assetsFolder;
  std::vector<tools::BenchMatch> set;
  for (const std::string& name : tools::BenchDocumentNames()) {
    const std::filesystem::path path = assets / "matches" / name;
    tools::MatchDocument document = tools::LoadMatchDocument(path);
    set.push_back(
        {name, tools::LoadDatabase(tools::ResolveDatabasePath(document, path, std::nullopt)), document.m_MatchData});
  }
  return set;
}

const std::vector<tools::BenchMatch>& FixtureMix() {
  static const std::vector<tools::BenchMatch> set = LoadMix("tools/match_runner/testdata");
  return set;
}

const std::vector<tools::BenchMatch>& ContentMix() {
  static const std::vector<tools::BenchMatch> set = LoadMix("assets");
  return set;
}

void SetAllocationCounter(benchmark::State& state, uint64_t allocations) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// One match per iteration, going round the set as the bench command does
// (each match built into what the one before left).
void PlayMix(benchmark::State& state, const std::vector<tools::BenchMatch>& set) {
  tools::MatchPlayer player;
  DeterministicRandom seeds(kBenchSeed);
  std::size_t next = 0;
  int64_t rounds = 0;
  const uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    const tools::BenchMatch& entry = set[next];
    next = next + 1 == set.size() ? 0 : next + 1;
    const tools::MatchOutcome outcome =
        player.Play(*entry.m_Database, entry.m_Match, {seeds.Next(), seeds.Next(), seeds.Next()});
    rounds += outcome.m_Rounds;
    benchmark::DoNotOptimize(outcome.m_Checksum);
  }
  SetAllocationCounter(state, bench::AllocationCount() - allocationsBefore);
  state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}

void BM_FixtureMix(benchmark::State& state) { PlayMix(state, FixtureMix()); }
BENCHMARK(BM_FixtureMix)->Unit(benchmark::kMicrosecond);

void BM_ContentMix(benchmark::State& state) { PlayMix(state, ContentMix()); }
BENCHMARK(BM_ContentMix)->Unit(benchmark::kMicrosecond);

// A full match of three heroes against three (the fixture set's player
// against player match) with the computer choosing for both sides.
void BM_FullMatchThreeAgainstThree(benchmark::State& state) {
  const tools::BenchMatch& sample = FixtureMix().front();
  tools::MatchPlayer player;
  DeterministicRandom seeds(7);
  int64_t rounds = 0;
  const uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    const tools::MatchOutcome outcome =
        player.Play(*sample.m_Database, sample.m_Match, {seeds.Next(), seeds.Next(), seeds.Next()});
    rounds += outcome.m_Rounds;
    benchmark::DoNotOptimize(outcome.m_Checksum);
  }
  SetAllocationCounter(state, bench::AllocationCount() - allocationsBefore);
  state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullMatchThreeAgainstThree)->Unit(benchmark::kMicrosecond);

// The simulator of the fixture set's player against player match at its
// first round's input, every hero holding its cards, and a card of the
// first enemy hero that is aimed at an enemy.
struct LookAheadSetUp {
  std::unique_ptr<Raid::Simulator> m_Simulator;
  std::size_t m_CasterIndex = 3;
  Raid::SkillPtr m_Skill;
};

LookAheadSetUp SetUpLookAhead() {
  const tools::BenchMatch& sample = FixtureMix().front();
  LookAheadSetUp setUp;
  setUp.m_Simulator = std::make_unique<Raid::Simulator>(*sample.m_Database, sample.m_Match, true, false);
  setUp.m_Simulator->SetSeedsAndRun({1, 2, 3}, true);
  const Raid::CharacterPtr caster = setUp.m_Simulator->m_StageCharacters.at(setUp.m_CasterIndex);
  for (const Raid::SkillPtr& candidate : caster->m_Skills) {
    if (candidate && candidate->GetSelectableTargetType() == Raid::TargetType::ENEMY) setUp.m_Skill = candidate;
  }
  return setUp;
}

// The computer's target choice for one card.
void BM_PredictOneSkill(benchmark::State& state) {
  LookAheadSetUp setUp = SetUpLookAhead();
  if (!setUp.m_Skill) {
    state.SkipWithError("the sample's first enemy hero has no skill aimed at an enemy");
    return;
  }
  Raid::Simulator& simulator = *setUp.m_Simulator;
  const std::vector<Raid::CharacterAction> actions = {
      Raid::CharacterAction(false, setUp.m_Skill, simulator.m_StageCharacters.at(setUp.m_CasterIndex), nullptr)};
  DeterministicRandom generator(5);
  const uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    std::vector<Raid::CharacterAction> predicted = simulator.PredictActionTargets(actions, generator);
    benchmark::DoNotOptimize(predicted.data());
  }
  SetAllocationCounter(state, bench::AllocationCount() - allocationsBefore);
}
BENCHMARK(BM_PredictOneSkill)->Unit(benchmark::kMicrosecond);

// The look-ahead of one card that the fight shows while the card is dragged:
// the stage characters copied (into the copies of the last look-ahead), the
// card cast on the copies at the first living enemy, and the marks of the
// passives the copies share put back.
void BM_CardLookAhead(benchmark::State& state) {
  LookAheadSetUp setUp = SetUpLookAhead();
  if (!setUp.m_Skill) {
    state.SkipWithError("the sample's first enemy hero has no skill aimed at an enemy");
    return;
  }
  Raid::Simulator& simulator = *setUp.m_Simulator;
  const Raid::CharacterList& live = simulator.m_StageCharacters;
  const bool casterSide = live.at(setUp.m_CasterIndex)->m_IsPlayer;
  std::size_t targetIndex = live.size();
  for (std::size_t i = 0; i < live.size() && targetIndex == live.size(); ++i) {
    if (live[i]->m_IsAlive && live[i]->m_IsPlayer != casterSide) targetIndex = i;
  }
  if (targetIndex == live.size()) {
    state.SkipWithError("the sample has no living enemy of the caster");
    return;
  }
  Raid::CharacterList copies(live.size());
  for (Raid::CharacterPtr& copy : copies) copy = std::make_shared<Raid::Character>();
  Raid::SkillPtr cast;
  Raid::SharedPassiveMarks marks;
  const Raid::SimBoard& board = *simulator.m_SimBoard;
  const uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    for (std::size_t i = 0; i < live.size(); ++i) live[i]->CopyForLookAheadInto(*copies[i]);
    marks.Take(live, simulator.m_SimBoard.get());
    Raid::SkillResolutionContext context(board.m_Player1, board.m_CurrentRound, board.m_ManaPlayer1,
                                         board.m_ManaPlayer2);
    setUp.m_Skill->CopyInto(cast);
    Raid::SkillResolver(Raid::SkillCastArgs(cast, copies[setUp.m_CasterIndex], copies[targetIndex], &copies,
                                            simulator.m_SimBoard.get(), &context, nullptr))
        .Resolve();
    marks.Restore();
    benchmark::DoNotOptimize(copies[targetIndex]->m_CurHP);
  }
  SetAllocationCounter(state, bench::AllocationCount() - allocationsBefore);
}
BENCHMARK(BM_CardLookAhead)->Unit(benchmark::kMicrosecond);

}  // namespace

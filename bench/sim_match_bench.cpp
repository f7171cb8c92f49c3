// Speed of whole matches and of the computer's look-ahead: a full match of
// three heroes against three with the computer choosing for both sides
// (the sample match), and one prediction: the stage characters copied and
// one skill resolved on the copies, as the enemy's target choice does for
// every skill it plans.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/values/deterministic_random.h"
#include "tools/match_runner/documents.h"
#include "tools/match_runner/match_runner.h"

namespace {

struct SampleMatch {
  std::unique_ptr<Raid::GameDatabase> m_Database;
  std::shared_ptr<const Raid::MatchData> m_Match;
};

const SampleMatch& Sample() {
  static const SampleMatch sample = [] {
    const std::filesystem::path path =
        std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "tools/match_runner/testdata" / "matches" / "sample_match.json";
    tools::MatchDocument document = tools::LoadMatchDocument(path);
    return SampleMatch{tools::LoadDatabase(tools::ResolveDatabasePath(document, path, std::nullopt)),
                       document.m_MatchData};
  }();
  return sample;
}

void BM_FullMatchThreeAgainstThree(benchmark::State& state) {
  const SampleMatch& sample = Sample();
  DeterministicRandom seeds(7);
  int64_t rounds = 0;
  for (auto _ : state) {
    const tools::MatchOutcome outcome =
        tools::PlayMatch(*sample.m_Database, sample.m_Match, {seeds.Next(), seeds.Next(), seeds.Next()});
    rounds += outcome.m_Rounds;
    benchmark::DoNotOptimize(outcome.m_Checksum);
  }
  state.counters["rounds per match"] =
      benchmark::Counter(static_cast<double>(rounds) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FullMatchThreeAgainstThree)->Unit(benchmark::kMicrosecond);

// The simulator of the sample match at its first round's input, every hero
// holding its cards.
void BM_PredictOneSkill(benchmark::State& state) {
  const SampleMatch& sample = Sample();
  Raid::Simulator simulator(*sample.m_Database, sample.m_Match, true, false);
  simulator.SetSeedsAndRun({1, 2, 3}, true);
  const Raid::CharacterPtr caster = simulator.m_StageCharacters.at(3);
  Raid::SkillPtr skill;
  for (const Raid::SkillPtr& candidate : caster->m_Skills) {
    if (candidate && candidate->GetSelectableTargetType() == Raid::TargetType::ENEMY) skill = candidate;
  }
  if (!skill) {
    state.SkipWithError("the sample's first enemy hero has no skill aimed at an enemy");
    return;
  }
  const std::vector<Raid::CharacterAction> actions = {Raid::CharacterAction(false, skill, caster, nullptr)};
  DeterministicRandom generator(5);
  for (auto _ : state) {
    std::vector<Raid::CharacterAction> predicted = simulator.PredictActionTargets(actions, generator);
    benchmark::DoNotOptimize(predicted.data());
  }
}
BENCHMARK(BM_PredictOneSkill)->Unit(benchmark::kMicrosecond);

}  // namespace

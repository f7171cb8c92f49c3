/*
 * Builds a callable that replays a served match and returns its result as JSON. Each call starts
 * from a complete defeat answer, converts the played match into simulator types through JSON text,
 * runs the replay and then overwrites fields from the outcome. Copies of the callable share one
 * database, loaded under a once flag.
 */
#include "tools/client/replayed_rewards.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "sim/database/game_database.h"
#include "sim/json/json.h"
#include "sim/match/replay.h"
#include "sim/match/replay_json.h"
#include "sim/records/match_data.h"
#include "sim/records/match_data_json.h"
#include "tools/content_database/content_database.h"
#include "tools/match_runner/match_runner.h"

namespace tools {

namespace {

// The backend's result of the match for player 1.
Raid::MatchResult ResultOf(const MatchOutcome& outcome) {
  // VICTORY only says that the match was won; m_LocalSideWon tells by whom, so VICTORY with it
  // false yields DEFEAT.
  switch (outcome.m_EndState) {
    case Raid::EndState::VICTORY:
      return outcome.m_LocalSideWon ? Raid::MatchResult::VICTORY : Raid::MatchResult::DEFEAT;
    case Raid::EndState::DRAW:
      return Raid::MatchResult::DRAW;
    case Raid::EndState::OUT_OF_ROUNDS:
      return Raid::MatchResult::OUT_OF_ROUNDS;
    default:
      return Raid::MatchResult::DEFEAT;
  }
}

}  // namespace

std::function<nlohmann::json(const local_backend::PlayedMatch&)> ReplayedRewards(std::filesystem::path assets) {
  // Held by shared_ptr because std::function needs a copyable callable, and once_flag and
  // unique_ptr cannot be copied.
  struct Shared {
    std::filesystem::path assets;
    std::once_flag loaded;
    std::unique_ptr<Raid::GameDatabase> database;
  };
  auto shared = std::make_shared<Shared>();
  shared->assets = std::move(assets);
  return [shared](const local_backend::PlayedMatch& played) {
    nlohmann::json answer = {
        {"m_ChecksumExpected", 0},     {"m_ScorePlayer1Expected", 0},
        {"m_ScorePlayer2Expected", 0}, {"m_MatchResult", static_cast<int>(Raid::MatchResult::DEFEAT)},
        {"m_PlayerOutcome", nullptr},  {"m_Reward", {{"m_SoftCurrency", 0}, {"m_Chests", nlohmann::json::array()}}}};
    try {
      // A load that throws leaves the flag unset, so the next call tries again; a null result
      // counts as loaded, and every later call answers the defeat.
      std::call_once(shared->loaded, [&] { shared->database = LoadContentDatabase(shared->assets); });
      if (shared->database == nullptr) return answer;
      auto match = std::make_shared<const Raid::MatchData>(Raid::Json::Parse<Raid::MatchData>(played.matchData.dump()));
      const nlohmann::json record = {
          {"m_Seeds", played.seeds}, {"m_Inputs", played.rounds}, {"m_SurrenderIndex", played.surrenderIndex}};
      Raid::Replay replay = Raid::Json::Parse<Raid::Replay>(record.dump());
      replay.RestoreQueues();
      const MatchOutcome outcome = PlayReplay(*shared->database, match, replay);
      // Written only after PlayReplay returns, so an answer from a failed replay has no
      // m_MatchType key.
      answer["m_MatchType"] =
          static_cast<int>(match->m_SimConfig ? match->m_SimConfig->m_SimulationType : Raid::SimulationType::UNDEFINED);
      answer["m_ChecksumExpected"] = outcome.m_Checksum;
      answer["m_ScorePlayer1Expected"] = outcome.m_AllyScore;
      answer["m_ScorePlayer2Expected"] = outcome.m_EnemyScore;
      answer["m_MatchResult"] = static_cast<int>(ResultOf(outcome));
    } catch (const std::exception&) {
      // An unreadable match keeps the plain defeat above.
    }
    return answer;
  };
}

}  // namespace tools

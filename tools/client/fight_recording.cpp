/*
 * Copies the run's options into the engine's fight options and, when a replay path is given, hooks
 * two callbacks that share one list of round fingerprints. The snapshot callback fills the list as
 * rounds end; the match-end callback builds the record from it, empties it and writes the files.
 */
#include "tools/client/fight_recording.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "fight/screen/fight_options.h"
#include "sim/json/json.h"
#include "sim/match/replay.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data_json.h"
#include "tools/client/run_shortfalls.h"
#include "tools/match_runner/documents.h"
#include "tools/match_runner/match_runner.h"

namespace tools {

std::string MatchDocumentPath(const std::string& replayOut) { return replayOut + ".match.json"; }

void InstallFightRecording(engine::Engine& engine, const FightRunOptions& options) {
  fight::FightOptions& fight = engine.Facility<fight::FightOptions>();
  fight.autoplay = options.autoplay;
  fight.dumpScreen = options.dumpScreen;
  // Without a path neither callback is assigned here.
  if (options.replayOut.empty()) return;
  // The rounds of the match being played, as the replay check folds them.
  auto rounds = std::make_shared<std::vector<RoundFingerprint>>();
  fight.onSnapshot = [rounds](const Raid::Simulator& simulator, const Raid::SimulatorStateSnapshot& snapshot) {
    if (snapshot.m_State == Raid::SimulatorState::END_OF_ROUND) {
      rounds->push_back({snapshot.m_CurrentRound, FingerprintOf(simulator)});
    }
  };
  engine::Engine* owner = &engine;
  // The path is captured by value because the callback can run after `options` is gone; the engine
  // is held by bare pointer and must outlive it.
  fight.onMatchEnd = [rounds, owner, path = options.replayOut](const Raid::Simulator& simulator) {
    RecordedMatch recorded;
    if (simulator.m_ReplayFull) {
      recorded.m_Replay = std::make_shared<Raid::Replay>(simulator.m_ReplayFull->CopyQueues());
      recorded.m_Replay->m_SurrenderIndex = simulator.m_ReplayFull->m_SurrenderIndex;
    }
    recorded.m_EndState = simulator.m_SimResult.m_EndState;
    recorded.m_LocalSideWon = simulator.m_SimResult.m_LocalSideWon;
    recorded.m_Checksum = simulator.GetChecksum();
    recorded.m_Rounds = *rounds;
    // The closing state goes last under round -1: three ended rounds give four entries.
    recorded.m_Rounds.push_back({-1, FingerprintOf(simulator)});
    // Emptied before the writes, so a failed write cannot carry these rounds into the next match.
    rounds->clear();
    try {
      WriteTextFile(path, SerializeRecordedMatch(recorded));
      // Reached only once the replay is written, as a throw above skips it.
      if (simulator.m_MatchData != nullptr) {
        WriteTextFile(MatchDocumentPath(path),
                      "{\"matchData\": " + Raid::Json::Serialize(*simulator.m_MatchData) + "}");
      }
    } catch (const std::exception& error) {
      NoteShortfall(*owner, std::string("the replay was not written: ") + error.what());
    }
  };
}

}  // namespace tools

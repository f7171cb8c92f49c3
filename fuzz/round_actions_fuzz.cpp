// One round's actions from the backend handed to the simulator mid-match:
// the first byte chooses the fixture match (bits 2-3) and how many sound
// rounds are played before (bits 0-1); the rest is the round's JSON. A
// round that reads is applied: when refused (ERROR), the simulator stops
// and the client's surrender must end the match; when taken, the match must
// play on with sound rounds to its end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/match_fixtures.h"
#include "sim/json/json.h"
#include "sim/match/replay.h"
#include "sim/match/replay_json.h"
#include "sim/match/simulator.h"
#include "sim/testing/match_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int roundsBefore = data[0] & 3;
  const fuzz::FuzzMatch& fixture = fuzz::FuzzMatches()[(data[0] >> 2) & 3];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const Raid::Json::ParseResult<Raid::ServerRoundActions> read = Raid::Json::TryParse<Raid::ServerRoundActions>(text);
  if (!read.Ok()) return 0;

  Raid::Testing::MatchDriver driver(fuzz::MatchDatabase(), fixture.match, fixture.player1Board, 11);
  driver.PlayBothSides(roundsBefore);
  if (!driver.AdvanceToWaiting()) return 0;
  Raid::Simulator& simulator = driver.Sim();
  simulator.ApplyServerRoundActions(std::make_shared<const Raid::ServerRoundActions>(*read.value), driver.NextSeeds());
  if (simulator.m_SimResult.m_EndState == Raid::EndState::ERROR) {
    // A refused round stops the simulator; the client then surrenders,
    // which must end the match.
    FUZZ_CHECK(simulator.m_State != Raid::SimulatorState::SIMULATION_COMPLETE);
    simulator.RequestSurrender(fixture.player1Board ? 1 : 2);
    FUZZ_CHECK(simulator.m_State == Raid::SimulatorState::SIMULATION_COMPLETE);
    return 0;
  }
  driver.PlayBothSides(40);
  FUZZ_CHECK(driver.IsOver());
  return 0;
}

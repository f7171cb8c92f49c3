/*
 * Builds an empty simulator and tears one down.
 */
#include "sim/match/simulator.h"

#include "sim/combat/skill_resolution_context.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/values/deterministic_random.h"

namespace Raid {

// Only the address is kept, so the database must outlive the simulator.
Simulator::Simulator(const GameDatabase& database) : m_Database(&database) {}

// Defaulted here because deleting the unique_ptr members needs types the header only
// forward-declares.
Simulator::~Simulator() = default;

}  // namespace Raid

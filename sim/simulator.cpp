/*
 * Defines construction and destruction here, where the types held by the unique_ptr members are
 * complete, as deleting them requires.
 */
#include "sim/simulator.h"

#include "sim/deterministic_random.h"
#include "sim/match_data.h"
#include "sim/sim_board.h"
#include "sim/simulator_state_snapshot.h"
#include "sim/skill_resolution_context.h"

namespace Raid {

Simulator::Simulator(const GameDatabase& database) : m_Database(&database) {}

Simulator::~Simulator() = default;

}  // namespace Raid

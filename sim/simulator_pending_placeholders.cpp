// PLACEHOLDER, to be replaced by the code of tutorial scripting, the
// computer's action choice, power offers and the raid shop (and this file
// deleted). Each member answers only where the answer needs none of that
// code (no tutorial script, no power pool, no raid shop) and throws
// std::logic_error everywhere else, so that nothing silently plays a match
// wrong while they are missing.

#include <stdexcept>

#include "sim/game_database.h"
#include "sim/match_data.h"
#include "sim/gameplay_alteration.h"
#include "sim/sim_board.h"
#include "sim/sim_config.h"
#include "sim/simulator.h"

namespace Raid {

namespace {

[[noreturn]] void NotBuiltYet(const char* what) { throw std::logic_error(std::string(what) + " is not built yet"); }

}  // namespace

void Simulator::DrawTrainingRoundCards() { NotBuiltYet("the training draw"); }
bool Simulator::ChooseScriptedEnemyActions(const TutorialConfig&) { NotBuiltYet("scripted enemy actions"); }
void Simulator::ChooseEnemyMovesetActions(CharacterList) { NotBuiltYet("the moveset choice"); }
void Simulator::ChooseHandActions(CharacterList, bool, bool) { NotBuiltYet("the hand choice"); }
void Simulator::GenerateAutoplayRoundActions() { NotBuiltYet("autoplay"); }

}  // namespace Raid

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

bool HasTrainingScript(const SimConfig& config, const SimBoard& board) {
  if (!config.IsAnyTraining() || board.m_Database == nullptr || !config.m_RaidDefId) return false;
  const auto& configs = board.m_Database->TutorialConfigs();
  const auto* entry = configs ? configs->Find(*config.m_RaidDefId) : nullptr;
  return entry != nullptr && *entry != nullptr;
}

}  // namespace

void Simulator::SetUpTutorialCharacter(Character&, const TutorialConfig&, int32_t&) {
  NotBuiltYet("tutorial character set-up");
}
void Simulator::ApplyTrainingStartChanges() { NotBuiltYet("the training start"); }
void Simulator::ReviveTrainingHero(Character&) { NotBuiltYet("the training revival"); }
void Simulator::DrawTrainingRoundCards() { NotBuiltYet("the training draw"); }
bool Simulator::ChooseScriptedEnemyActions(const TutorialConfig&) { NotBuiltYet("scripted enemy actions"); }
void Simulator::ChooseEnemyMovesetActions(CharacterList) { NotBuiltYet("the moveset choice"); }
void Simulator::ChooseHandActions(CharacterList, bool, bool) { NotBuiltYet("the hand choice"); }
void Simulator::GenerateAutoplayRoundActions() { NotBuiltYet("autoplay"); }

void Simulator::BuildPowersPool() {
  const SimBoard& board = *m_SimBoard;
  if (HasTrainingScript(Config(), board)) NotBuiltYet("the scripted power pool");
  if (Config().IsRaidPvE() || !board.m_GameplayAlteration ||
      board.m_GameplayAlteration->m_Type != GameplayAlterationType::ADD_ITEMS) {
    return;
  }
  NotBuiltYet("the power pool");
}

bool Simulator::IsPowerOfferRound(int32_t, const SimConfig& config, const SimBoard* board) {
  if (board == nullptr) return false;
  if (HasTrainingScript(config, *board)) NotBuiltYet("scripted power offers");
  if (!board->m_PowersPool || board->m_PowersPool->empty()) return false;
  NotBuiltYet("power offers");
}

bool Simulator::OfferPowers() {
  if (HasTrainingScript(Config(), *m_SimBoard)) NotBuiltYet("scripted power offers");
  if (!IsPowerOfferRound(m_SimBoard->m_CurrentRound, Config(), m_SimBoard.get())) return false;
  NotBuiltYet("power offers");
}

void Simulator::ChoosePowerAndTarget(std::optional<Power>&, CharacterPtr&, bool) {
  NotBuiltYet("the power choice");
}

void Simulator::FillRaidPerkShop() {
  if (!Config().IsRaidPvE()) {
    m_SimBoard->m_RandomPerkShop.reset();
    return;
  }
  NotBuiltYet("the raid shop");
}

}  // namespace Raid

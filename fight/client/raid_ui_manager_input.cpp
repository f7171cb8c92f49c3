// The fight screen's input area: the mana displays.
#include "engine/core/engine.h"
#include "fight/client/game_manager.h"
#include "fight/client/raid_ui_manager.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace {

// The local side's mana on the board: player 1's when this client is
// player 1.
int LocalMana() {
  const GameManager* game = GameManager::Instance();
  const Raid::Simulator* simulator = game != nullptr ? game->m_Simulator.get() : nullptr;
  const Raid::SimBoard* board = simulator != nullptr ? simulator->m_SimBoard.get() : nullptr;
  if (board == nullptr) return 0;
  return board->m_Player1 ? board->m_ManaPlayer1 : board->m_ManaPlayer2;
}

}  // namespace

void RaidUIManager::SetManaBar() {
  if (ManaBarHandler* bar = m_ManaBarHandler.Get()) bar->Setup(LocalMana());
}

void RaidUIManager::RefillManaBar() {
  if (ManaBarHandler* bar = m_ManaBarHandler.Get()) engine::StartTask(*bar, bar->SetupCoroutine(LocalMana()));
}

void RaidUIManager::SetMana(int current, int maximum) {
  if (ManaBallHandler* ball = m_ManaBallHandler.Get()) ball->SetMana(current, maximum);
}

void RaidUIManager::ShowManaEffect(int amount, int max, int cost) {
  if (ManaBallHandler* ball = m_ManaBallHandler.Get()) ball->ShowManaEffect(amount, max, cost);
}

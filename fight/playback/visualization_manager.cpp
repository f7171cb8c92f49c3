#include "fight/playback/visualization_manager.h"

#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "fight/client/game_manager.h"

namespace {

using Raid::SimulatorState;

}  // namespace

void VisualizationManager::OnDestroyed() {
  Slot<ActiveFightSnapshot>& slot = ActiveFightSnapshotSlot(GetEngine());
  if (slot.Get() == this) slot.Clear();
}

void VisualizationManager::Setup() {
  m_Queue.clear();
  m_CurrentSnapshot.reset();
  ActiveFightSnapshotSlot(GetEngine()).Fill(*this);
}

void VisualizationManager::VisualizationRequestOnStateChangeCallback(const Raid::SimulatorStateSnapshot& snapshot) {
  m_Queue.push_back(snapshot);
}

void VisualizationManager::StartProcessingVisualizationQueueCoroutine() {
  if (processing_.IsRunning()) return;
  processing_ = engine::StartTask(*this, ProcessQueue());
}

engine::Task VisualizationManager::ProcessQueue() {
  while (true) {
    co_await engine::Until([this] { return !m_Queue.empty(); });
    // Each snapshot is shown for a frame at least.
    co_await engine::NextFrame();
    m_CurrentSnapshot = std::make_shared<const Raid::SimulatorStateSnapshot>(std::move(m_Queue.front()));
    m_Queue.pop_front();
    const SimulatorState state = m_CurrentSnapshot->m_State;
    GetEngine().GetJournal().Info(kChannel, "request",
                                  {{"state", std::to_string(static_cast<int>(state))},
                                   {"round", std::to_string(m_CurrentSnapshot->m_CurrentRound)}});
    GameManager* game = GameManager::Instance();
    if (game == nullptr) co_return;
    switch (state) {
      case SimulatorState::START_RAID:
        game->ShowReadyButton();
        break;
      case SimulatorState::NEXT_STAGE:
        game->SpawnStageEnemies();
        if (RaidUIManager* screen = game->m_RaidUIManager.Get()) screen->UpdateRounds();
        break;
      case SimulatorState::NEXT_ROUND:
        if (RaidUIManager* screen = game->m_RaidUIManager.Get()) {
          screen->UpdateRounds();
          screen->SetManaBar();
          const int mana = game->GetMaxManaAvailable();
          screen->SetMana(mana, mana);
          // Without visuals the new amount is shown at once.
          if (ManaBallHandler* ball = screen->m_ManaBallHandler.Get()) ball->UpdateManaText();
        }
        break;
      case SimulatorState::PLAYER_GET_RAID_SHOP_INPUT:
        co_await game->RequestPlayerRaidShopInput();
        game->SimulatorContinueWithSameSeed();
        break;
      case SimulatorState::PLAYER_GET_MULLIGAN_INPUT:
        co_await game->RequestPlayerMulliganInput();
        break;
      case SimulatorState::PLAYER_GET_POWER_INPUT:
        co_await game->RequestPlayerPowerInput();
        break;
      case SimulatorState::PLAYER_GET_INPUTS:
        co_await game->RequestPlayerInputs();
        break;
      case SimulatorState::END_OF_GAME:
        // What is queued after it is shown at once before the match ends.
        while (!m_Queue.empty()) {
          m_CurrentSnapshot = std::make_shared<const Raid::SimulatorStateSnapshot>(std::move(m_Queue.front()));
          m_Queue.pop_front();
        }
        game->OnRaidEnded();
        co_return;
      default:
        break;
    }
  }
}

// The playback's queue: the state-to-routine table, the draining task and
// the completion protocol.
#include "fight/playback/playback_queue.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_name.h"
#include "sim/records/sim_config.h"

namespace fight {

using Raid::SimulatorState;

// Turns the simulator's states into requests and plays them strictly one after another. The state
// callback pairs a manager routine with a snapshot copy and appends it; the draining task pops a
// request, makes its snapshot the shown one, closes the gate m_VisualizationRunning and starts the
// routine. The routine opens the gate again when it is done, and the task moves on at a later
// step. Setup comes before the first state of a fight, as it empties the queue and resets the
// flags. An end-of-game request lets the task finish once everything before it has played.
void PlaybackQueue::Setup() {
  face_->m_GraphicsStateQueue.clear();
  face_->m_CurrentSnapshot.reset();
  face_->m_EndOfGameQueued = false;
  face_->m_VisualizationRunning = false;
  drainDone_ = false;
  // The ids whose death was already journalled; left over, they would keep a character with the
  // same id from being journalled in the new fight.
  face_->m_ShownDead.clear();
  if (engine::AudioPlayer* dragging = face_->m_CardDraggingAudioSource.Get()) dragging->volume = 0.0f;
  if (services_->m_SnapshotSeat != nullptr) services_->m_SnapshotSeat->Fill(*face_);
}

void PlaybackQueue::VisualizationRequestOnStateChangeCallback(const Raid::SimulatorStateSnapshot& snapshot) {
  fight::GameManager* game = face_->GetGameManager();
  // The config is read only when the simulator has one. Otherwise the pointer stays null and the
  // fight counts as no training, which picks the ordinary routines.
  const Raid::SimConfig* config = game != nullptr && game->m_Simulator != nullptr && game->m_Simulator->HasConfig()
                                      ? &game->m_Simulator->Config()
                                      : nullptr;
  const bool training = config != nullptr && config->IsAnyTraining();
  // One copy per state; the simulator keeps changing its own.
  auto shared = [&snapshot] { return std::make_shared<const Raid::SimulatorStateSnapshot>(snapshot); };
  // Binds a manager routine by member pointer. The lambda keeps the queue part and not the
  // manager, so face_ is read when the request is played and a later BindTo is respected.
  const auto enqueue = [this](engine::Task (VisualizationManager::*routine)(), const char* name,
                              std::shared_ptr<const Raid::SimulatorStateSnapshot> copy) {
    EnqueueVisualization([this, routine] { return (face_->*routine)(); }, name, std::move(copy));
  };
  using V = VisualizationManager;
  switch (snapshot.m_State) {
    case SimulatorState::START_RAID:
      if (training) {
        const Model::PlayerData* player = GameUtils::GetPlayerData();
        // The started flag is sent only while neither tutorial flag is set, so a repeated start
        // does not send it again. The callback looks the player data up anew instead of holding on
        // to this pointer.
        if (player != nullptr && !player->GetAccountFlag(Model::AccountFlag::TUTORIAL_STARTED) &&
            !player->GetAccountFlag(Model::AccountFlag::TUTO_01)) {
          face_->SendAccountFlag(Model::AccountFlag::TUTORIAL_STARTED, VisualizationManager::kTutorialFlagRetries, [] {
            if (Model::PlayerData* current = GameUtils::GetPlayerData()) {
              current->SetAccountFlag(Model::AccountFlag::TUTORIAL_STARTED, true);
            }
          });
        }
        enqueue(&V::StartRaidTutorial, "StartRaidTutorial", shared());
      } else {
        enqueue(&V::StartRaid, "StartRaid", shared());
      }
      break;
    case SimulatorState::NEXT_STAGE:
      enqueue(&V::NextStage, "NextStage", shared());
      break;
    case SimulatorState::PLAYER_GET_RAID_SHOP_INPUT:
      enqueue(&V::RaidShop, "RaidShop", shared());
      break;
    case SimulatorState::PLAYER_GET_MULLIGAN_INPUT:
      enqueue(&V::Mulligan, "Mulligan", shared());
      break;
    case SimulatorState::NEXT_ROUND:
      if (training) {
        enqueue(&V::NextRoundTutorial, "NextRoundTutorial", shared());
      } else {
        enqueue(&V::NextRound, "NextRound", shared());
      }
      break;
    case SimulatorState::PLAYER_GET_POWER_INPUT:
      enqueue(&V::PlayerGetPowerInput, "PlayerGetPowerInput", shared());
      break;
    case SimulatorState::PLAYER_GET_INPUTS:
      if (training) {
        enqueue(&V::PlayerGetInputsTutorial, "PlayerGetInputsTutorial", shared());
      } else {
        enqueue(&V::PlayerGetInputs, "PlayerGetInputs", shared());
      }
      break;
    case SimulatorState::PROCESS_CHARACTER_ACTIONS:
      enqueue(&V::ProcessCharacterActions, "ProcessCharacterActions", shared());
      break;
    case SimulatorState::START_ROUND:
      enqueue(&V::StartRound, "StartRound", shared());
      break;
    case SimulatorState::START_CHARACTER_TURN:
      enqueue(&V::StartCharacterTurn, "StartCharacterTurn", shared());
      break;
    case SimulatorState::PLAY_SKILL:
      enqueue(&V::PlaySkill, "PlaySkill", shared());
      break;
    case SimulatorState::END_CHARACTER_TURN: {
      // Two requests share one copy. The first call must copy the pointer and only the last may
      // move it: moved earlier, the second request would carry a null snapshot, which the draining
      // task dereferences.
      std::shared_ptr<const Raid::SimulatorStateSnapshot> copy = shared();
      enqueue(&V::EndCharacterTurn, "EndCharacterTurn", copy);
      enqueue(&V::NextCharacterTurn, "NextCharacterTurn", std::move(copy));
      break;
    }
    case SimulatorState::TRIGGER_END_OF_ROUND_PASSIVES:
      enqueue(&V::TriggerEndOfRoundPassives, "TriggerEndOfRoundPassives", shared());
      break;
    case SimulatorState::EXPIRE_END_OF_ROUND_STATUS_EFFECTS:
      enqueue(&V::ExpireEndOfRoundStatusEffects, "ExpireEndOfRoundStatusEffects", shared());
      break;
    case SimulatorState::EXPIRE_SHIELDS:
      enqueue(&V::ExpireShields, "ExpireShields", shared());
      break;
    case SimulatorState::END_OF_ROUND:
      enqueue(&V::EndOfRound, "EndOfRound", shared());
      break;
    case SimulatorState::RESTING:
      enqueue(&V::Resting, "Resting", shared());
      break;
    case SimulatorState::PLAY_PASSIVE:
      enqueue(&V::PlayPassive, "PlayPassive", shared());
      break;
    case SimulatorState::PLAYER_WINS:
      enqueue(&V::PlayerWins, "PlayerWins", shared());
      break;
    case SimulatorState::PLAYER_LOSES:
      enqueue(&V::PlayerLoses, "PlayerLoses", shared());
      break;
    case SimulatorState::OUT_OF_ROUNDS:
      enqueue(&V::PlayerOutOfRounds, "PlayerOutOfRounds", shared());
      break;
    case SimulatorState::DRAW:
      enqueue(&V::PlayerDraw, "PlayerDraw", shared());
      break;
    case SimulatorState::END_OF_GAME:
      // Raised when the request is queued, not when it plays. The draining task also demands an
      // empty queue and an open gate, so the requests ahead and EndOfGame itself still run to
      // their end.
      face_->m_EndOfGameQueued = true;
      enqueue(&V::EndOfGame, "EndOfGame", shared());
      break;
    default:
      // Waiting for the enemy, replayed inputs and the simulation's end
      // show nothing.
      break;
  }
}

// The snapshot must not be null, because the draining task reads its state, round and stage before
// it starts the routine. Requests play in the order they are added here.
void PlaybackQueue::EnqueueVisualization(VisualizationRoutine routine, std::string name,
                                         std::shared_ptr<const Raid::SimulatorStateSnapshot> snapshot) {
  face_->m_GraphicsStateQueue.emplace_back(std::move(snapshot), std::move(routine), std::move(name));
}

void PlaybackQueue::StartProcessingVisualizationQueueCoroutine() {
  // A handle once set turns later calls into no-ops. A second task would pop from the same queue
  // and share the same gate and end flag.
  if (processing_.IsSet()) return;
  drainDone_ = false;
  processing_ = engine::StartTask(*face_, ProcessVisualizationQueue());
}

engine::Task PlaybackQueue::ProcessVisualizationQueue() {
  // One step a frame, at its end, after the frame's task pass: a handler that
  // ends in that pass (one that waits a frame) frees the queue for the same
  // frame's step. The first step runs when the task starts, maybe within a
  // frame; that frame then has no second step.
  std::int64_t steppedIn = -1;
  // Each pass does at most one step for the current frame and then waits for the frame's end. A
  // request started in frame 10 that frees the queue in the pass of frame 11 lets the next one
  // start at the end of frame 11.
  while (true) {
    const std::int64_t frame = face_->GetEngine().GetTime().FrameCount();
    if (frame != steppedIn) {
      steppedIn = frame;
      // The raid is ended one step after the drain was found complete: if frame 20 sets
      // drainDone_, frame 21 tells the game and leaves the loop.
      if (drainDone_) {
        face_->Journal("raid ended");
        if (fight::GameManager* game = face_->GetGameManager()) game->OnRaidEnded();
        co_return;
      }
      if (face_->m_GraphicsStateQueue.empty()) {
        if (!face_->m_VisualizationRunning && face_->m_EndOfGameQueued) drainDone_ = true;
      } else if (!face_->m_VisualizationRunning) {
        // Moved out before the pop, which destroys the queue's slot.
        VisualizationRequest request = std::move(face_->m_GraphicsStateQueue.front());
        face_->m_GraphicsStateQueue.pop_front();
        // The gate is closed and the snapshot set before the routine starts. A routine may finish
        // without waiting at all, and closing the gate after it would leave the queue shut for
        // good.
        face_->m_VisualizationRunning = true;
        face_->m_CurrentSnapshot = request.m_Snapshot;
        const Raid::SimulatorStateSnapshot& shown = *face_->m_CurrentSnapshot;
        face_->Journal("request", {{"state", Raid::SimulatorStateName(shown.m_State)},
                                   {"round", std::to_string(shown.m_CurrentRound)},
                                   {"stage", std::to_string(shown.m_CurrentStage)}});
        // The request dies at the end of this block while the task may run on. The routine should
        // therefore return the task of a function, as the state table's lambdas do; a coroutine
        // lambda would lose its captures at its first wait.
        engine::StartTask(*face_, request.m_Routine());
      }
    }
    co_await engine::EndOfFrame();
  }
}

// This only opens the gate. The next request starts from the draining task, not inside this call,
// so a routine should make it its last act.
void PlaybackQueue::VisualizationCompleteCallback() { face_->m_VisualizationRunning = false; }

// The end-of-game flag is left as it is: if it was raised, the draining task still ends after the
// running routine, even though the EndOfGame request is gone.
void PlaybackQueue::ClearVisualizationQueue() { face_->m_GraphicsStateQueue.clear(); }

}  // namespace fight

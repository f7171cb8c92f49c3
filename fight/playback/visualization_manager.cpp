// The playback's queue: the state-to-routine table, the draining task, the
// completion protocol, the play speed and the shown stage number.
#include "fight/playback/visualization_manager.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/play_speed.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/float_text.h"
#include "fight/screen/raid_ui_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_name.h"
#include "sim/records/sim_config.h"

namespace fight {

using Raid::SimulatorState;

namespace {

template <class I>
void Leave(Slot<I>* seat, const I* self) {
  if (seat != nullptr && seat->Get() == self) seat->Clear();
}

}  // namespace

void VisualizationManager::OnCreate() {
  if (m_PlaybackSeat != nullptr) m_PlaybackSeat->Fill(*this);
  if (m_LinksSeat != nullptr) m_LinksSeat->Fill(*this);
}

void VisualizationManager::OnDestroyed() {
  Leave<ActiveFightSnapshot>(m_SnapshotSeat, this);
  Leave<FightPlayback>(m_PlaybackSeat, this);
  Leave<fight::FightPlaybackLinks>(m_LinksSeat, this);
}

void VisualizationManager::OnPlaySpeedModified(float speed) {
  m_PlaySpeed = speed == -1.0f ? fight::NextPlaySpeed(m_PlaySpeed) : speed;
  RefreshPlaySpeed();
  JournalSpeed();
}

void VisualizationManager::RefreshPlaySpeed() {
  fight::GameManager* game = GetGameManager();
  CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters == nullptr) return;
  for (const std::vector<CharacterManager::View>* views : {&characters->m_PlayerViews, &characters->m_EnemyViews}) {
    for (const CharacterManager::View& view : *views) {
      engine::Object* object = view.object.Get();
      AnimationController* controller = nullptr;
      if (const CharacterHandler* handler = view.handler.Get()) controller = handler->m_AnimationController.Get();
      if (controller == nullptr && object != nullptr) controller = object->GetInChildren<AnimationController>(true);
      if (controller != nullptr) controller->OnPlaySpeedModified(m_PlaySpeed);
    }
  }
}

void VisualizationManager::OnForceNextStage() {
  m_PlaySpeed = fight::kSkipSpeed;
  RefreshPlaySpeed();
  m_DebugNoVisuals = true;
  m_SkippingStage = true;
  ShowRaidUi(false);
  JournalSpeed();
}

void VisualizationManager::OnForceNextStageEnded() {
  m_PlaySpeed = fight::kAfterSkipSpeed;
  RefreshPlaySpeed();
  m_DebugNoVisuals = false;
  m_SkippingStage = false;
  ShowRaidUi(true);
  JournalSpeed();
}

void VisualizationManager::OnDebugNoVisuals() {
  m_DebugNoVisuals = !m_DebugNoVisuals;
  JournalSpeed();
}

void VisualizationManager::ShowRaidUi(bool show) {
  fight::GameManager* game = GetGameManager();
  if (fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr) screen->ShowUI(show);
}

void VisualizationManager::JournalSpeed() {
  GetEngine().GetJournal().Info(
      kSceneChannel, "speed",
      {{"value", fight::ShortFloatText(m_PlaySpeed)}, {"visuals", m_DebugNoVisuals ? "off" : "on"}});
}

void VisualizationManager::Journal(const char* text, std::vector<engine::JournalField> fields) const {
  const_cast<VisualizationManager*>(this)->GetEngine().GetJournal().Info(kChannel, text, std::move(fields));
}

void VisualizationManager::Setup() {
  m_GraphicsStateQueue.clear();
  m_CurrentSnapshot.reset();
  m_EndOfGameQueued = false;
  m_VisualizationRunning = false;
  drainDone_ = false;
  shownDead_.clear();
  if (engine::AudioPlayer* dragging = m_CardDraggingAudioSource.Get()) dragging->volume = 0.0f;
  if (m_SnapshotSeat != nullptr) m_SnapshotSeat->Fill(*this);
}

void VisualizationManager::VisualizationRequestOnStateChangeCallback(const Raid::SimulatorStateSnapshot& snapshot) {
  fight::GameManager* game = GetGameManager();
  const Raid::SimConfig* config = game != nullptr && game->m_Simulator != nullptr && game->m_Simulator->HasConfig()
                                      ? &game->m_Simulator->Config()
                                      : nullptr;
  const bool training = config != nullptr && config->IsAnyTraining();
  // One copy per state; the simulator keeps changing its own.
  auto shared = [&snapshot] { return std::make_shared<const Raid::SimulatorStateSnapshot>(snapshot); };
  const auto enqueue = [this](engine::Task (VisualizationManager::*routine)(), const char* name,
                              std::shared_ptr<const Raid::SimulatorStateSnapshot> copy) {
    EnqueueVisualization([this, routine] { return (this->*routine)(); }, name, std::move(copy));
  };
  using V = VisualizationManager;
  switch (snapshot.m_State) {
    case SimulatorState::START_RAID:
      if (training) {
        const Model::PlayerData* player = GameUtils::GetPlayerData();
        if (player != nullptr && !player->GetAccountFlag(Model::AccountFlag::TUTORIAL_STARTED) &&
            !player->GetAccountFlag(Model::AccountFlag::TUTO_01)) {
          SendAccountFlag(Model::AccountFlag::TUTORIAL_STARTED, kTutorialFlagRetries, [] {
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
      m_EndOfGameQueued = true;
      enqueue(&V::EndOfGame, "EndOfGame", shared());
      break;
    default:
      // Waiting for the enemy, replayed inputs and the simulation's end
      // show nothing.
      break;
  }
}

void VisualizationManager::EnqueueVisualization(VisualizationRoutine routine, std::string name,
                                                std::shared_ptr<const Raid::SimulatorStateSnapshot> snapshot) {
  m_GraphicsStateQueue.emplace_back(std::move(snapshot), std::move(routine), std::move(name));
}

void VisualizationManager::StartProcessingVisualizationQueueCoroutine() {
  if (processing_.IsSet()) return;
  drainDone_ = false;
  processing_ = engine::StartTask(*this, ProcessVisualizationQueue());
}

engine::Task VisualizationManager::ProcessVisualizationQueue() {
  // One step a frame, at its end, after the frame's task pass: a handler that
  // ends in that pass (one that waits a frame) frees the queue for the same
  // frame's step. The first step runs when the task starts, maybe within a
  // frame; that frame then has no second step.
  std::int64_t steppedIn = -1;
  while (true) {
    const std::int64_t frame = GetEngine().GetTime().FrameCount();
    if (frame != steppedIn) {
      steppedIn = frame;
      if (drainDone_) {
        Journal("raid ended");
        if (fight::GameManager* game = GetGameManager()) game->OnRaidEnded();
        co_return;
      }
      if (m_GraphicsStateQueue.empty()) {
        if (!m_VisualizationRunning && m_EndOfGameQueued) drainDone_ = true;
      } else if (!m_VisualizationRunning) {
        VisualizationRequest request = std::move(m_GraphicsStateQueue.front());
        m_GraphicsStateQueue.pop_front();
        m_VisualizationRunning = true;
        m_CurrentSnapshot = request.m_Snapshot;
        const Raid::SimulatorStateSnapshot& shown = *m_CurrentSnapshot;
        Journal("request", {{"state", Raid::SimulatorStateName(shown.m_State)},
                            {"round", std::to_string(shown.m_CurrentRound)},
                            {"stage", std::to_string(shown.m_CurrentStage)}});
        engine::StartTask(*this, request.m_Routine());
      }
    }
    co_await engine::EndOfFrame();
  }
}

void VisualizationManager::VisualizationCompleteCallback() { m_VisualizationRunning = false; }

void VisualizationManager::ClearVisualizationQueue() { m_GraphicsStateQueue.clear(); }

fight::GameManager* VisualizationManager::GetGameManager() {
  if (m_GameManager.Get() == nullptr) m_GameManager = ui::kit::Seated(m_Game);
  return m_GameManager.Get();
}

int VisualizationManager::GetVisualizationStage(int stage, const Raid::SimConfig* config) {
  if (config != nullptr && config->IsEndlessPvE() && config->m_EndlessPVEConfig &&
      config->m_EndlessPVEConfig->m_StagesPerFloor != 0) {
    stage %= config->m_EndlessPVEConfig->m_StagesPerFloor;
  }
  return stage + 1;
}

int VisualizationManager::GetVisualizationStage(int stage) const { return GetVisualizationStage(stage, Config()); }

const Raid::SimulatorStateSnapshot& VisualizationManager::Shown() const {
  static const Raid::SimulatorStateSnapshot kNone;
  return m_CurrentSnapshot != nullptr ? *m_CurrentSnapshot : kNone;
}

const Raid::SimConfig* VisualizationManager::Config() const {
  fight::GameManager* game = const_cast<VisualizationManager*>(this)->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr || !game->m_Simulator->HasConfig()) return nullptr;
  return &game->m_Simulator->Config();
}

bool VisualizationManager::IsTraining() const {
  const Raid::SimConfig* config = Config();
  return config != nullptr && config->IsAnyTraining();
}

std::string VisualizationManager::RaidId() const {
  const Raid::SimConfig* config = Config();
  return config != nullptr && config->m_RaidDefId ? *config->m_RaidDefId : std::string();
}

}  // namespace fight

#include "fight/playback/visualization_manager.h"

#include <string>
#include <utility>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/cards/mulligan_card_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/client/game_manager.h"
#include "fight/client/raid_ui_manager.h"
#include "fight/playback/play_speed.h"
#include "fight/playback/raid_ui_visibility.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/float_text.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace {

using Raid::SimulatorState;

// The first boss of the stage; its id doubles as its arrival line's kind.
const Raid::Character* FirstBoss(const Raid::SimulatorStateSnapshot& snapshot) {
  for (const Raid::CharacterPtr& character : snapshot.m_StageCharacters) {
    if (character != nullptr && character->m_BossIdName != Raid::BossIdName::NONE) return character.get();
  }
  return nullptr;
}

// The opening cards on show while the local player picks one: each card
// shows its option with the stats of the hero who owns it.
void SetMulliganShown(GameManager& game, bool shown) {
  RaidUIManager* screen = game.m_RaidUIManager.Get();
  if (screen == nullptr) return;
  if (engine::Object* container = screen->m_MulliganContainer.Get()) container->SetActive(shown);
  if (!shown || game.m_Simulator == nullptr) return;
  const Raid::Simulator& simulator = *game.m_Simulator;
  const bool player1 = simulator.m_SimBoard == nullptr || simulator.m_SimBoard->m_Player1;
  const auto& options = player1 ? simulator.m_MulliganOptionsPlayer1 : simulator.m_MulliganOptionsPlayer2;
  if (!options) return;
  for (std::size_t i = 0; i < options->size() && i < screen->m_MulliganCards.size(); ++i) {
    const Raid::SkillPtr& skill = (*options)[i];
    MulliganCardHandler* card = screen->m_MulliganCards[i].Get();
    SkillVisualsHandler* visuals = card != nullptr ? card->m_SkillVisuals.Get() : nullptr;
    if (skill == nullptr || visuals == nullptr) continue;
    visuals->GetObject().SetActive(true);
    visuals->SetupVisuals(*skill, false, false, false);
    for (const Raid::CharacterPtr& owner : simulator.m_StageCharacters) {
      if (owner == nullptr || !skill->m_OwnerId || owner->m_Id != *skill->m_OwnerId) continue;
      visuals->SetupGameplay(skill, owner->GetBaseStats(), owner->GetTotalStatChanges(), -1);
      break;
    }
  }
}

bool HasPerkInventory(const GameManager& game) {
  return game.m_Simulator != nullptr && game.m_Simulator->m_SimBoard != nullptr &&
         !game.m_Simulator->m_SimBoard->m_RaidPerksInventory.empty();
}

bool IsTutorial(const GameManager& game) { return game.IsAnyTraining() && game.GetTutorialId() > 0; }

using Interruption = GameplayTutorialManager::InterruptionType;
constexpr int kRoundSixInterruption = 6;
constexpr int kSuddenDeathInterruption = 7;
// The first tutorial's victory lets the last blow be seen before its text.
constexpr float kFirstTutorialVictoryPause = 1.75f;

// The tutorial of a training fight; its entries do nothing without a script.
GameplayTutorialManager* TrainingTutorial(GameManager& game) {
  return game.IsAnyTraining() ? game.m_TutorialManager.Get() : nullptr;
}

}  // namespace

void VisualizationManager::OnCreate() { SlotsOf(GetEngine()).fightPlayback.Fill(*this); }

void VisualizationManager::OnDestroyed() {
  Slot<ActiveFightSnapshot>& slot = ActiveFightSnapshotSlot(GetEngine());
  if (slot.Get() == this) slot.Clear();
  Slot<FightPlayback>& playback = SlotsOf(GetEngine()).fightPlayback;
  if (playback.Get() == this) playback.Clear();
}

void VisualizationManager::OnPlaySpeedModified(float speed) {
  m_PlaySpeed = speed == -1.0f ? fight::NextPlaySpeed(m_PlaySpeed) : speed;
  RefreshPlaySpeed();
  JournalSpeed();
}

void VisualizationManager::RefreshPlaySpeed() {
  GameManager* game = GameManager::Instance();
  CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters != nullptr) {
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
  if (auto* screen = dynamic_cast<RaidUiVisibility*>(m_RaidUiVisibility.Get())) screen->ShowUI(show);
}

void VisualizationManager::JournalSpeed() {
  GetEngine().GetJournal().Info(
      kSceneChannel, "speed",
      {{"value", fight::ShortFloatText(m_PlaySpeed)}, {"visuals", m_DebugNoVisuals ? "off" : "on"}});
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
        if (RaidUIManager* screen = game->m_RaidUIManager.Get()) screen->UpdateGold(m_CurrentSnapshot->m_Gold);
        if (IsTutorial(*game)) game->TrackTutorialStartOrEnd("TutorialStarted", true, false);
        if (GameplayTutorialManager* tutorial = TrainingTutorial(*game)) co_await tutorial->ShowRanWelcome();
        break;
      case SimulatorState::NEXT_STAGE:
        game->SpawnStageEnemies();
        if (RaidUIManager* screen = game->m_RaidUIManager.Get()) {
          screen->UpdateRounds();
          screen->UpdateGold(m_CurrentSnapshot->m_Gold);
          screen->LinkCharacterHUDs(m_CurrentSnapshot->m_StageCharacters);
        }
        {
          const Raid::Character* boss = FirstBoss(*m_CurrentSnapshot);
          game->SetupRaidMusic(boss != nullptr);
          if (boss != nullptr) game->PlayRandomAliveCharacterVoiceline(static_cast<VoiceLineType>(boss->m_BossIdName));
          break;
        }
      case SimulatorState::NEXT_ROUND:
        if (GameplayTutorialManager* tutorial = TrainingTutorial(*game)) {
          const int round = m_CurrentSnapshot->m_CurrentRound;
          if (round == kRoundSixInterruption) tutorial->AddInterruption(Interruption::ROUND_6);
          if (round == kSuddenDeathInterruption) tutorial->AddInterruption(Interruption::SUDDEN_DEATH);
          co_await tutorial->HandleInterruptions();
        }
        game->SetReadyButtonStatus(true);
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
        // Without gold or perks to place there is nothing to do in the shop.
        if (m_CurrentSnapshot->m_Gold > 0 || HasPerkInventory(*game)) co_await game->RequestPlayerRaidShopInput();
        game->SimulatorContinueWithSameSeed();
        break;
      case SimulatorState::PLAYER_WINS:
        if (GameplayTutorialManager* tutorial = TrainingTutorial(*game)) {
          if (game->GetTutorialId() == 1) co_await engine::Seconds(kFirstTutorialVictoryPause);
          tutorial->AddInterruption(Interruption::VICTORY);
          co_await tutorial->HandleInterruptions();
        }
        if (IsTutorial(*game)) game->TrackTutorialStartOrEnd("TutorialEnded_Victory", false, false);
        break;
      case SimulatorState::PLAYER_LOSES:
        if (GameplayTutorialManager* tutorial = TrainingTutorial(*game)) {
          tutorial->AddInterruption(Interruption::DEFEAT);
          co_await tutorial->HandleInterruptions();
        }
        if (IsTutorial(*game)) {
          game->TrackTutorialStartOrEnd(game->m_Surrender ? "TutorialEnded_Surrender" : "TutorialEnded_Defeat", false,
                                        game->m_Surrender);
        }
        break;
      case SimulatorState::DRAW:
        if (IsTutorial(*game)) game->TrackTutorialStartOrEnd("TutorialEnded_Draw", false, false);
        break;
      case SimulatorState::PLAYER_GET_MULLIGAN_INPUT:
        SetMulliganShown(*game, true);
        co_await game->RequestPlayerMulliganInput();
        SetMulliganShown(*game, false);
        break;
      case SimulatorState::PLAYER_GET_POWER_INPUT:
        co_await game->RequestPlayerPowerInput();
        break;
      case SimulatorState::PROCESS_CHARACTER_ACTIONS:
        game->SetReadyButtonStatus(false);
        game->ReloadSkillButtons();
        break;
      case SimulatorState::PLAYER_GET_INPUTS:
        // A training fight's script runs its round beside the input phase.
        if (GameplayTutorialManager* tutorial = TrainingTutorial(*game)) {
          co_await tutorial->HandleInterruptions();
          tutorial->StartRound(m_CurrentSnapshot->m_CurrentRound);
        }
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

// The fight controller's end of a round's input: the ready button, the
// backend's round deadline with its time-out watch, the silent match
// re-checks while the actions are being sent, and surrender.
#include <cctype>
#include <string>

#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/time/server_now.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/screen/prediction_mode_manager.h"
#include "net/endpoints/matches_api.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

// The input time ends this long before the backend's deadline.
constexpr std::int64_t kInputEndsBeforeDeadlineMs = 5000;
// Past the input time's end: the timer blinks, then the backend is asked
// to resolve the round.
constexpr float kBlinkAfterEnd = -2.0f;
// The input time ends 5 s before the deadline, so on the deadline's own scale the blink starts 3 s
// before it (-2 s of timer) and the match check goes out 5 s after it (-10 s of timer).
constexpr float kCheckAfterEnd = -10.0f;
// Passed as the number of tries with the round check and with an online surrender.
constexpr int kRequestTries = 20;

// Can be null, which is why the callers test the result before they block or free the input.
InputControl* Input() { return FindCurrent(&ManagerSlots::input); }

}  // namespace

// ---- the ready button ----

void GameManager::OnReadyButtonClicked() {
  // Without a simulator or its config nothing can be judged, and Config() below must not be read.
  if (m_Simulator == nullptr || !m_Simulator->HasConfig()) return;
  const Raid::SimConfig& config = m_Simulator->Config();
  fight::FightTutorialLinks* tutorial = FightTutorial();
  // A forced script step decides alone whether ready is allowed: the mulligan and mana rules of
  // the other branch are skipped, but the question about an affordable card further down still
  // applies.
  if (CheckTutorialForcedAction()) {
    if (!IsTutorialActionLegal(ActionType::READY, {})) {
      if (tutorial != nullptr) tutorial->Refused(ActionType::READY);
      return;
    }
    if (tutorial != nullptr) tutorial->ReadyClicked();
  } else {
    // The first round's ready waits for the mulligan's choice.
    if (!config.IsAnyTraining() && ShownRound() <= 1 && m_Simulator->m_MulliganChoice == nullptr) return;
    if (config.IsAnyTraining()) {
      const TutorialData* data = GameUtils::GameData().GetTutorialData();
      const TutorialData::TutorialConfig* script =
          data != nullptr ? data->GetTutorialConfig(config.m_RaidDefId.value_or(std::string())) : nullptr;
      // A training raid without tutorial data or without a script of its own leaves `script` null
      // and is never held back here. With one, ready is refused only while a playable card is
      // still in hand.
      if (script != nullptr && script->m_ForceToSpendMana && HasPlayableSkillsInHand()) {
        ShowRefusal("GAMEPLAY/TID_STILL_SPELLS_TO_PLAY");
        return;
      }
    }
  }
  // The sandbox is never questioned. Elsewhere a single attempted action is enough to go straight
  // on to ready.
  if (!config.IsSandbox() && GetAmountOfAttemptedActions() == 0) {
    // A card the player could still afford: ask before ending the round
    // without any.
    const int mana = GetMaxManaAvailable();
    bool affordable = false;
    // Only living heroes of the side being controlled count; the fallen keep their hand out of the
    // question.
    for (const Raid::CharacterPtr& character : m_Simulator->m_StageCharacters) {
      if (character == nullptr || !character->m_IsAlive || !IsLocalSide(*character)) continue;
      for (const Raid::SkillPtr& skill : character->m_Hand) {
        // Only the cost is compared, with no targeting or other play rule. A card of cost 3 counts
        // at 3 mana but not at 2, and a free card still counts at 0.
        affordable = affordable || (skill != nullptr && skill->m_ManaCost <= mana);
      }
    }
    if (affordable) {
      if (Popups* popups = FindCurrent(&ManagerSlots::popups)) {
        // Set before the popup opens, because the confirm callback ends the round only while this
        // flag stands.
        m_AskingToEndWithoutSkill = true;
        // The question belongs to the phase it was asked in: an answer
        // after that phase closed would end the next one unasked.
        popups->ShowPopupConfirmation(
            {"POPUPS/TID_TEXT_WARNING", "POPUPS/TID_HAVENT_SELECTED_SKILL", "MISC/TID_BUTTON_CONFIRM",
             "MISC/TID_BUTTON_CANCEL",
             engine::WhileAlive(*this,
                                [](GameManager& game) {
                                  // The flag was cleared since the question was asked, so this
                                  // answer comes too late and is dropped.
                                  if (!game.m_AskingToEndWithoutSkill) return;
                                  game.m_AskingToEndWithoutSkill = false;
                                  game.OnReadyCommonBehaviour();
                                }),
             engine::WhileAlive(*this, [](GameManager& game) { game.m_AskingToEndWithoutSkill = false; })});
      }
      // The click itself never ends the round on this path; only the confirm callback does,
      // through OnReadyCommonBehaviour.
      return;
    }
  }
  if (CheckTutorialOptionalAction() && tutorial != nullptr) tutorial->ReadyClicked();
  GameUtils::StopSounds();
  GameUtils::PlaySound(SoundId::BUTTON_1);
  OnReadyCommonBehaviour();
}

// Shared by the direct click and by the confirmed question. In a sandbox it runs twice per round:
// the first call passes control to the second team, the second one sets m_PlayerIsReady.
void GameManager::OnReadyCommonBehaviour() {
  if (m_Simulator == nullptr || !m_Simulator->HasConfig()) return;
  if (m_Simulator->Config().IsAnyTraining()) tutorial_.TrackReadyStep();
  RaidUIManager* screen = m_RaidUIManager.Get();
  // True for any normal fight, and in a sandbox only once the second team already has control.
  if (!m_Simulator->Config().IsSandbox() || m_ControllingPlayer2) {
    m_PlayerIsReady = true;
    if (screen != nullptr) screen->SetReadyButtonClickable(false);
    ShowSkillButtonsAfterReady();
  } else {
    // The sandbox's first team is done: the second team chooses now, from
    // an empty timeline and its own mana.
    m_ControllingPlayer2 = true;
    if (screen != nullptr) screen->ResetCardsChosen();
    SetReadyButtonGlow(false);
    if (screen != nullptr) {
      screen->SetManaBar();
      if (fight::ManaBallHandler* ball = screen->m_ManaBallHandler.Get()) ball->ResetMana();
    }
  }
  ReloadSkillButtons();
  PlayRandomSkillSelectedCharacterVoiceline(VoiceLineType::SKILL_SELECTED);
  m_HeroesWithChosenSkill.clear();
  ClearChoicesInProgress();
}

// Drops the half-made selection and its predictions; either manager may be absent, and the other
// is still cleared.
void GameManager::ClearChoicesInProgress() {
  if (SkillsManager* skills = m_SkillsManager.Get()) skills->ClearSelectedSkills();
  RaidUIManager* screen = m_RaidUIManager.Get();
  if (PredictionModeManager* prediction = screen != nullptr ? screen->m_PredictionModeManager.Get() : nullptr) {
    prediction->ClearPredictions();
  }
}

void GameManager::SetReadyButtonGlow(bool glow) {
  if (RaidUIManager* screen = m_RaidUIManager.Get()) screen->SetReadyButtonDone(glow);
}

// Gives 0 without a config. In PvP the limit comes from the board, otherwise from the config,
// which also serves a PvP match that has no board yet.
int GameManager::GetLastRound() const {
  if (m_Simulator == nullptr || !m_Simulator->HasConfig()) return 0;
  if (m_Simulator->Config().IsPvP() && m_Simulator->m_SimBoard != nullptr) {
    return m_Simulator->m_SimBoard->m_LastRoundPVP;
  }
  return m_Simulator->Config().GetMaxRounds();
}

bool GameManager::IsSuddenDeath() const {
  if (m_Simulator == nullptr || !m_Simulator->HasConfig() || m_Simulator->m_SimBoard == nullptr) return false;
  // Strictly after the last round: with m_LastRoundPVP at 6, round 6 is still normal and round 7
  // is sudden death.
  return m_Simulator->Config().IsPvP() && ShownRound() > m_Simulator->m_SimBoard->m_LastRoundPVP;
}

void GameManager::SetReadyButtonStatus(bool ready) {
  const RaidUIManager* screen = m_RaidUIManager.Get();
  fight::ButtonReadyHandler* button = screen != nullptr ? screen->m_ButtonReadyHandler.Get() : nullptr;
  if (button == nullptr) return;
  std::string title = GameUtils::GetTranslationOrTerm(ready ? "GAMEPLAY/TID_BUTTON_READY" : "MISC/TID_COMBAT");
  // toupper is defined only for unsigned char values and EOF, so a negative char has to be cast
  // first. The change goes byte by byte.
  for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  button->SetTitle(title);
  const int round = ShownRound();
  const int last = GetLastRound();
  using State = fight::ButtonReadyHandler::State;
  // With 6 as the last round, 5 gives BASE, 6 gives ROUND_6 and 7 gives SUDDEN_DEATH. Unlike
  // IsSuddenDeath, this compares the rounds alone and does not ask for PvP.
  button->SetState(round > last ? State::SUDDEN_DEATH : round == last ? State::ROUND_6 : State::BASE);
}

// ---- the round timer ----

bool GameManager::CheckIgnoreTimer() const {
  // Without a config the timer counts as ignored. Otherwise it applies only to online PvP, with
  // the training arena left out.
  if (m_Simulator == nullptr || !m_Simulator->HasConfig()) return true;
  const Raid::SimConfig& config = m_Simulator->Config();
  return !config.IsOnlinePvP() || config.m_SimulationType == Raid::SimulationType::TRAINING_ARENA;
}

float GameManager::GetTimer() const {
  // Seconds until the input time ends, on the server's clock. The value goes negative afterwards,
  // and the watch depends on that. The subtraction is done in whole milliseconds, since a float
  // could not hold such large times exactly.
  return static_cast<float>(m_RoundTimerEndMs - ServerNowMs(GetEngine())) / 1000.0f;
}

void GameManager::StopTimerCoroutine() {
  // The blinking is stopped even with no watch running, because it can outlast the watch that
  // started it.
  if (m_RoundTimerTask.IsRunning()) engine::StopTask(*this, m_RoundTimerTask);
  if (RaidUIManager* screen = m_RaidUIManager.Get()) screen->StopBlinkText();
}

void GameManager::StartRoundTimer(std::int64_t deadlineMs) {
  StopTimerCoroutine();
  // Stored before the check below, so GetTimer answers for this deadline even when no watch is
  // started. A deadline 20 s away gives 15 s of input; one 4 s away gives -1 s.
  m_RoundTimerEndMs = deadlineMs - kInputEndsBeforeDeadlineMs;
  engine::Engine& engine = GetEngine();
  const std::int64_t serverNow = ServerNowMs(engine);
  if (m_RoundTimerEndMs <= serverNow) {
    const auto sinceStartMs = static_cast<std::int64_t>(engine.GetTime().RealSinceStartupDouble() * 1000.0);
    GameUtils::GameLog::LogError(
        "Initializing a timer when the end date is already in the past.\nDETAILS:\n"
        "Disconnection Time: " +
            std::to_string(deadlineMs) + "\nEnd Date: " + std::to_string(m_RoundTimerEndMs) +
            "\nCurrent Date Server: " + std::to_string(serverNow) + "\nCurrent Date Local: " +
            std::to_string(engine.GetClock().UtcNowMs()) + "\nRemaining Time: " + std::to_string(GetTimer()) +
            "\"\nRealtime Since Startup MS: " + std::to_string(sinceStartMs),
        true);
    return;
  }
  // Kept in a member so that StopTimerCoroutine can end it before the next round's timer starts.
  m_RoundTimerTask = engine::StartTask(*this, RoundTimeoutWatch());
}

// Waits out two thresholds one after the other, then ends by itself. It only makes the timer blink
// and asks for the match; closing the input is left to others.
engine::Task GameManager::RoundTimeoutWatch() {
  co_await engine::Until([this] { return GetTimer() <= kBlinkAfterEnd; });
  if (RaidUIManager* screen = m_RaidUIManager.Get()) screen->StartBlinkText();
  co_await engine::Until([this] { return GetTimer() <= kCheckAfterEnd; });
  GetEngine().GetJournal().Info(kChannel, "round check", {{"round", std::to_string(ShownRound())}});
  net::MatchesApi::CheckMatch(kRequestTries);
}

engine::Task GameManager::TimerDisplay() {
  // Read once at the start. An ignored timer still runs the loop below but never reaches the
  // screen.
  const bool ignored = CheckIgnoreTimer();
  // Ends when the time is up or when m_ShowingTimer is cleared from outside, which takes effect on
  // the next frame.
  while (m_ShowingTimer && GetTimer() > 0.0f) {
    if (!ignored) {
      if (RaidUIManager* screen = m_RaidUIManager.Get()) screen->UpdateTimer(GetTimer(), true);
    }
    co_await engine::NextFrame();
  }
  m_ShowingTimer = false;
}

// False for an untimed phase, whatever GetTimer says. While time is left it also refreshes the
// shown time, so a poll of this method keeps the display current.
bool GameManager::TimerRanOut(bool timerUsed) {
  if (!timerUsed) return false;
  const float left = GetTimer();
  if (left <= 0.0f) return true;
  if (RaidUIManager* screen = m_RaidUIManager.Get()) screen->UpdateTimer(left, true);
  return false;
}

// ---- match checks while the actions are being sent ----

void GameManager::RepeatCheckMatchSilent(int retriesLeft) { engine::StartTask(*this, RepeatCheck(retriesLeft)); }

engine::Task GameManager::RepeatCheck(int retriesLeft) {
  co_await engine::Seconds(5.0f);
  // The flags are read after the wait, so a change made during the 5 s is noticed only at its end.
  // Any one of them means the round has moved on: the input is freed, the reconnecting popup
  // closed and the chain of checks stops.
  if (m_Surrender || m_AskingServerForRoundActions || m_RoundActionsReceived) {
    if (InputControl* input = Input()) input->BlockInput(false);
    if (Popups* popups = FindCurrent(&ManagerSlots::popups)) popups->CloseReconnecting();
    co_return;
  }
  GetEngine().GetJournal().Info(kChannel, "match recheck", {{"tries", std::to_string(retriesLeft)}});
  // Still sending: the check starts this wait again instead of a request.
  net::MatchesApi::CheckMatch(retriesLeft);
}

// ---- surrender ----

std::uint8_t GameManager::LocalSurrenderIndex() const { return m_ControllingPlayer2 ? 2 : 1; }

void GameManager::Surrender() {
  // Once a surrender has taken place, another request changes nothing.
  if (m_Surrender) return;
  if (InputControl* input = Input()) input->BlockInput(true);
  const fight::MatchManager* match = Match();
  // A fight with no match manager is treated like one on the local server and surrenders at once.
  if (match != nullptr && !match->m_IsUsingLocalServer) {
    // The backend's answer comes back through the notification document,
    // which reports the surrender to SurrenderTookPlace.
    GetEngine().GetJournal().Info(kChannel, "surrender", {{"server", "online"}});
    net::MatchesApi::Surrender(kRequestTries);
    return;
  }
  SurrenderTookPlace(LocalSurrenderIndex(), true);
}

void GameManager::SurrenderTookPlace(std::uint8_t surrenderIdx, bool local) {
  // The queue is emptied before the simulator hears of the surrender, so that visuals still
  // waiting do not play after it.
  if (fight::FightPlaybackLinks* playback = FightPlayback()) playback->ClearVisualizationQueue();
  // This flag also stops a repeated match check at the end of its current wait and makes Surrender
  // return early.
  m_Surrender = true;
  GetEngine().GetJournal().Info(kChannel, "surrender",
                                {{"index", std::to_string(surrenderIdx)}, {"local", local ? "true" : "false"}});
  RunSimulator([surrenderIdx](Raid::Simulator& simulator) { simulator.RequestSurrender(surrenderIdx); });
  // A local surrender comes from Surrender, which has already blocked the input; one reported by
  // the backend may arrive without that.
  if (!local) {
    if (InputControl* input = Input()) input->BlockInput(true);
  }
}

}  // namespace fight

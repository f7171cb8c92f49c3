/*
 * Keeps one end time on the game manager and measures it against the server's clock for the
 * countdown, the blinking and the late match check. Starting the timer stops the previous watch,
 * stores the new end and launches the task that waits for the time to run out. The input phase
 * polls the same value each frame, and the playback's display loops on it, so the end must be set
 * before either runs. The silent re-check is a separate wait that leads to another match check or
 * to the release of the input.
 */
#include "fight/controller/round_timer.h"

#include <string>

#include "core/log/game_log.h"
#include "core/slots/input_control.h"
#include "core/slots/popups.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "net/endpoints/matches_api.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

// The input time ends this long before the backend's deadline.
constexpr std::int64_t kInputEndsBeforeDeadlineMs = 5000;
// Past the input time's end: the timer blinks, then the backend is asked
// to resolve the round.
constexpr float kBlinkAfterEnd = -2.0f;
// Both limits count from the input's end, 5 s before the deadline: blinking starts 3 s before the
// deadline, the check goes out 5 s after it.
constexpr float kCheckAfterEnd = -10.0f;
constexpr int kRequestTries = 20;

}  // namespace

// Without a simulator or its configuration the kind of match is unknown, and the timer counts as
// ignored.
bool RoundTimer::CheckIgnoreTimer() const {
  if (game_->m_Simulator == nullptr || !game_->m_Simulator->HasConfig()) return true;
  const Raid::SimConfig& config = game_->m_Simulator->Config();
  return !config.IsOnlinePvP() || config.m_SimulationType == Raid::SimulationType::TRAINING_ARENA;
}

float RoundTimer::GetTimer() const {
  // Subtracted as whole milliseconds before the cast: a float near 1.7e12 moves in steps of about
  // 131 s.
  return static_cast<float>(game_->m_RoundTimerEndMs - ServerTimeMs(*services_, game_->GetEngine())) / 1000.0f;
}

void RoundTimer::StopTimerCoroutine() {
  if (game_->m_RoundTimerTask.IsRunning()) engine::StopTask(*game_, game_->m_RoundTimerTask);
  // Done even when no watch runs, because a watch that has finished leaves the text blinking.
  if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) screen->StopBlinkText();
}

void RoundTimer::StartRoundTimer(std::int64_t deadlineMs) {
  StopTimerCoroutine();
  // Stored before the check below, so a refused deadline still makes TimerRanOut() report the time
  // as up. A deadline 8 s away leaves 3 s of input; one 4 s away ended 1 s ago.
  game_->m_RoundTimerEndMs = deadlineMs - kInputEndsBeforeDeadlineMs;
  engine::Engine& engine = game_->GetEngine();
  const std::int64_t serverNow = ServerTimeMs(*services_, engine);
  if (game_->m_RoundTimerEndMs <= serverNow) {
    const auto sinceStartMs = static_cast<std::int64_t>(engine.GetTime().RealSinceStartupDouble() * 1000.0);
    GameUtils::GameLog::LogError(
        "Initializing a timer when the end date is already in the past.\nDETAILS:\n"
        "Disconnection Time: " +
            std::to_string(deadlineMs) + "\nEnd Date: " + std::to_string(game_->m_RoundTimerEndMs) +
            "\nCurrent Date Server: " + std::to_string(serverNow) + "\nCurrent Date Local: " +
            std::to_string(engine.GetClock().UtcNowMs()) + "\nRemaining Time: " + std::to_string(GetTimer()) +
            "\"\nRealtime Since Startup MS: " + std::to_string(sinceStartMs),
        true);
    return;
  }
  game_->m_RoundTimerTask = engine::StartTask(*game_, RoundTimeoutWatch());
}

engine::Task RoundTimer::RoundTimeoutWatch() {
  co_await engine::Until([this] { return GetTimer() <= kBlinkAfterEnd; });
  if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) screen->StartBlinkText();
  co_await engine::Until([this] { return GetTimer() <= kCheckAfterEnd; });
  game_->GetEngine().GetJournal().Info(GameManager::kChannel, "round check",
                                       {{"round", std::to_string(game_->ShownRound())}});
  net::MatchesApi::CheckMatch(kRequestTries);
}

engine::Task RoundTimer::TimerDisplay() {
  // An ignored timer still runs the loop, only without drawing, so m_ShowingTimer falls at the
  // same moment.
  const bool ignored = CheckIgnoreTimer();
  while (game_->m_ShowingTimer && GetTimer() > 0.0f) {
    if (!ignored) {
      if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) screen->UpdateTimer(GetTimer(), true);
    }
    co_await engine::NextFrame();
  }
  game_->m_ShowingTimer = false;
}

bool RoundTimer::TimerRanOut(bool timerUsed) {
  if (!timerUsed) return false;
  const float left = GetTimer();
  if (left <= 0.0f) return true;
  if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) screen->UpdateTimer(left, true);
  return false;
}

// The task is not kept, so StopTimerCoroutine() does not end it and two calls make two waits.
void RoundTimer::RepeatCheckMatchSilent(int retriesLeft) { engine::StartTask(*game_, RepeatCheck(retriesLeft)); }

engine::Task RoundTimer::RepeatCheck(int retriesLeft) {
  co_await engine::Seconds(5.0f);
  // Read after the wait, so a change during the 5 s counts; one flag is enough to end the
  // re-checks.
  if (game_->m_Surrender || game_->m_AskingServerForRoundActions || game_->m_RoundActionsReceived) {
    if (InputControl* input = ui::kit::Seated(services_->m_Input)) input->BlockInput(false);
    if (Popups* popups = ui::kit::Seated(services_->m_Prompts)) popups->CloseReconnecting();
    co_return;
  }
  game_->GetEngine().GetJournal().Info(GameManager::kChannel, "match recheck",
                                       {{"tries", std::to_string(retriesLeft)}});
  // Still sending: the check starts this wait again instead of a request.
  net::MatchesApi::CheckMatch(retriesLeft);
}

}  // namespace fight

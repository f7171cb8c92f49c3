/*
 * Keeps a soft and a hard flag and switches the blocking image along with them. The timed block is
 * a coroutine that uses the same soft path, so a hard block overrides it too.
 */
#include "shell/input/input_manager.h"

#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "shell/startup/setup_journal.h"

namespace shell {

void InputManager::ShowBlockingImage(bool shown) {
  if (engine::Image* image = m_BlockingImage.Get()) image->SetEnabled(shown);
}

void InputManager::BlockInput(bool block) {
  if (m_IsHardBlocked) return;
  m_IsInputBlocked = block;
  ShowBlockingImage(block);
}

void InputManager::HardBlockInput(bool block) {
  m_IsHardBlocked = block;
  m_IsInputBlocked = block;
  ShowBlockingImage(block);
}

void InputManager::BlockInputDuringSeconds(float seconds) { engine::StartTask(*this, TimedBlock(seconds)); }

engine::Task InputManager::TimedBlock(float seconds) {
  float remaining = seconds;
  BlockInput(true);
  while (remaining > 0.0f) {
    co_await engine::NextFrame();
    remaining -= GetEngine().GetTime().Delta();
  }
  // Ends whatever soft block is set by now, even one from another caller; under a hard block it
  // does nothing.
  BlockInput(false);
}

engine::Task InputManager::Setup() {
  JournalSetupStart(GetEngine(), kTrackingName);
  if (m_BlockingImage.Get() == nullptr) GameUtils::GameLog::LogError("InputManager has no blocking image", true);
  // Comes before the first wait, so input is shut as soon as the set-up starts. Setup does not
  // release it.
  HardBlockInput(true);
  m_IsLoaded = true;
  co_await engine::NextFrame();
  JournalSetupEnd(GetEngine(), kTrackingName);
}

}  // namespace shell

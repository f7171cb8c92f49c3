/*
 * Shows, times and hides the banner. Both ShowMessage overloads go through Show for sound, text
 * and journal, then switch the object on; the timed one also starts ShowMessageHelper, which
 * counts m_RemainingTime down and ends in StopShowing.
 */
#include "ui/tooltips/invalid_action_message_handler.h"

#include <cstdio>

#include "core/audio/sound_id.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"

namespace ui {

namespace {
constexpr const char* kChannel = "ui.banner";
}

void InvalidActionMessageHandler::Show(const std::string& text, const std::string& duration) {
  GameUtils::PlaySound(SoundId::GAMEPLAY_ALERT);
  if (engine::Label* label = m_Message.Get()) label->SetText(text);
  GetEngine().GetJournal().Info(kChannel, "show " + text, {{"duration", duration}});
}

// m_RemainingTime is left as it is, so a countdown already running still hides the new text.
void InvalidActionMessageHandler::ShowMessage(const std::string& text) {
  Show(text, "none");
  GetObject().SetActive(true);
}

void InvalidActionMessageHandler::ShowMessage(const std::string& text, float duration) {
  char shown[32];
  std::snprintf(shown, sizeof shown, "%g", static_cast<double>(duration));
  m_RemainingTime = duration;
  Show(text, shown);
  // Switching the object off also ends a running countdown.
  GetObject().SetActive(false);
  GetObject().SetActive(true);
  // Started last, since a task begun before the switch-off would be ended by it.
  if (duration > 0.0f) engine::StartTask(*this, ShowMessageHelper());
}

void InvalidActionMessageHandler::StopShowing() {
  // Keeps a stop on a hidden banner out of the journal.
  if (!GetObject().ActiveSelf()) return;
  GetObject().SetActive(false);
  GetEngine().GetJournal().Info(kChannel, "hide");
}

bool InvalidActionMessageHandler::IsShown() const { return GetObject().ActiveSelf(); }

engine::Task InvalidActionMessageHandler::ShowMessageHelper() {
  while (m_RemainingTime >= 0.0f) {
    m_RemainingTime -= GetEngine().GetTime().Delta();
    co_await engine::NextFrame();
  }
  StopShowing();
}

}  // namespace ui

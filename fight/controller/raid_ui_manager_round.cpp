// The fight screen's round markers, round timer and ready button
// operations, as the playback and the fight controller call them.
#include <string>

#include "engine/core/engine.h"
#include "fight/controller/raid_ui_manager.h"

namespace {

constexpr const char* kScreenChannel = "fight.screen";

// Journal fields take text, so flags are spelled out before they are logged.
const char* OnOff(bool value) { return value ? "true" : "false"; }

}  // namespace

void RaidUIManager::UpdateRounds() {
  if (fight::RoundTracker* tracker = m_RoundTracker.Get()) tracker->UpdateRounds();
}

// The journal line is written before the tracker is looked up, so the request is on record even
// when the screen has no tracker.
void RaidUIManager::ShowTimer(bool show) {
  GetEngine().GetJournal().Info(kScreenChannel, "timer shown", {{"show", OnOff(show)}});
  if (fight::RoundTracker* tracker = m_RoundTracker.Get()) tracker->ShowTimer(show);
}

// Leaves no journal line, unlike ShowTimer(). A missing tracker is ignored.
void RaidUIManager::UpdateTimer(float secondsLeft, bool updateRing) {
  if (fight::RoundTracker* tracker = m_RoundTracker.Get()) tracker->UpdateTimer(secondsLeft, updateRing);
}

void RaidUIManager::StartBlinkText() {
  GetEngine().GetJournal().Info(kScreenChannel, "timer blinks");
  if (fight::RoundTracker* tracker = m_RoundTracker.Get()) tracker->StartBlinkText();
}

void RaidUIManager::StopBlinkText() {
  if (fight::RoundTracker* tracker = m_RoundTracker.Get()) tracker->StopBlinkText();
}

// Clickability and glow are independent. RoundInput turns the glow off before it locks the button,
// and this method leaves the glow alone.
void RaidUIManager::SetReadyButtonClickable(bool clickable) {
  GetEngine().GetJournal().Info(kScreenChannel, "ready clickable", {{"clickable", OnOff(clickable)}});
  if (fight::ButtonReadyHandler* ready = m_ButtonReadyHandler.Get()) ready->SetClickable(clickable);
}

// The same flag is called "glow" in the journal and "done" on the button.
void RaidUIManager::SetReadyButtonDone(bool done) {
  GetEngine().GetJournal().Info(kScreenChannel, "ready glow", {{"glow", OnOff(done)}});
  if (fight::ButtonReadyHandler* ready = m_ButtonReadyHandler.Get()) ready->SetDone(done);
}

/*
 * Passes button presses and display orders between the screen's widgets and the parts that decide
 * on them. Presses go outward to the input phase, the screen controller or the playback, and the
 * buttons' looks are then refreshed from the playback's own state. Orders for the ready button,
 * the round tracker and the power cards go the other way, straight to the widget or display. No
 * state is kept here, and a target that is absent turns the call into a no-op for that target.
 */
#include "fight/screen/screen_controls.h"

#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/links/power_offer_links.h"
#include "fight/links/screen_controller_links.h"
#include "fight/screen/raid_ui_manager.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

constexpr const char* kScreenChannel = "fight.screen";

// The no-visuals button's look: tinted and finer while the switch is on.
constexpr float kNoVisualsPixelsPerUnit = 0.4f;

const char* OnOff(bool value) { return value ? "true" : "false"; }

}  // namespace

// ---- buttons and playback speed ----

void ScreenControls::OnReadyClicked() {
  if (fight::InputPhaseLinks* phase = ui::kit::Seated(screen_->m_InputPhase)) phase->OnReadyButtonClicked();
}

void ScreenControls::OnSpeedClicked() {
  // The controller steps the playback's speed cycle.
  if (fight::ScreenControllerLinks* game = ui::kit::Seated(screen_->m_ScreenController)) game->OnSpeedIncreased();
  // Runs after the controller has handled the press, so the label reads the speed that results
  // from it. It also runs when no controller is seated.
  RefreshSpeedText();
}

void ScreenControls::OnNextStageFinished() {
  if (fight::FightPlaybackLinks* playback = screen_->FightPlayback()) playback->OnForceNextStageEnded();
  // The button goes back to its plain look whatever the playback reports, even when there is no
  // playback to notify.
  if (engine::Image* image = screen_->m_DebugNoVisualsImage.Get()) {
    image->SetColor(engine::Color::White());
    image->SetPixelsPerUnitMultiplier(1.0f);
  }
  RefreshSpeedText();
}

void ScreenControls::OnDebugNoVisualsClicked() {
  fight::FightPlaybackLinks* playback = screen_->FightPlayback();
  if (playback == nullptr) return;
  // The playback handles the press first and is then asked for its state, so the button shows what
  // the playback holds and not a guess made here.
  playback->OnDebugNoVisuals();
  if (engine::Image* image = screen_->m_DebugNoVisualsImage.Get()) {
    const bool on = playback->IsNoVisuals();
    image->SetColor(on ? screen_->m_AutoButtonColor : engine::Color::White());
    image->SetPixelsPerUnitMultiplier(on ? kNoVisualsPixelsPerUnit : 1.0f);
  }
}

void ScreenControls::RefreshSpeedText() {
  const fight::FightPlaybackLinks* playback = screen_->FightPlayback();
  // Without a playback the label keeps its last text.
  if (playback == nullptr) return;
  // The float's shortest form: x1.25, x2, x10.
  std::ostringstream text;
  // A stream prints at most six significant digits by default, so a speed of 4/3 would read
  // x1.33333.
  text << 'x' << playback->PlaySpeed();
  ui::kit::SetText(screen_->m_SpeedButtonTextfield, text.str());
}

void ScreenControls::SetReadyButtonClickable(bool clickable) {
  // Written before the button is looked up, so the journal records the request even when there is
  // no button to receive it.
  screen_->GetEngine().GetJournal().Info(kScreenChannel, "ready clickable", {{"clickable", OnOff(clickable)}});
  if (fight::ButtonReadyHandler* ready = screen_->m_ButtonReadyHandler.Get()) ready->SetClickable(clickable);
}

void ScreenControls::SetReadyButtonDone(bool done) {
  screen_->GetEngine().GetJournal().Info(kScreenChannel, "ready glow", {{"glow", OnOff(done)}});
  if (fight::ButtonReadyHandler* ready = screen_->m_ButtonReadyHandler.Get()) ready->SetDone(done);
}

// ---- the round tracker and timer ----

void ScreenControls::UpdateRounds() {
  if (fight::RoundTracker* tracker = screen_->m_RoundTracker.Get()) tracker->UpdateRounds();
}

void ScreenControls::ShowTimer(bool show) {
  screen_->GetEngine().GetJournal().Info(kScreenChannel, "timer shown", {{"show", OnOff(show)}});
  if (fight::RoundTracker* tracker = screen_->m_RoundTracker.Get()) tracker->ShowTimer(show);
}

void ScreenControls::UpdateTimer(float secondsLeft, bool updateRing) {
  // Leaves no journal entry, unlike ShowTimer and StartBlinkText.
  if (fight::RoundTracker* tracker = screen_->m_RoundTracker.Get()) tracker->UpdateTimer(secondsLeft, updateRing);
}

void ScreenControls::StartBlinkText() {
  screen_->GetEngine().GetJournal().Info(kScreenChannel, "timer blinks");
  if (fight::RoundTracker* tracker = screen_->m_RoundTracker.Get()) tracker->StartBlinkText();
}

void ScreenControls::StopBlinkText() {
  if (fight::RoundTracker* tracker = screen_->m_RoundTracker.Get()) tracker->StopBlinkText();
}

// ---- the power choice ----

void ScreenControls::HidePowerCards() {
  if (fight::PowerOfferLinks* items = ui::kit::Seated(screen_->m_PowerOffer)) items->HidePowerCards();
}

void ScreenControls::SetPowerCardsInteractability(bool interactable) {
  if (fight::PowerOfferLinks* items = ui::kit::Seated(screen_->m_PowerOffer))
    items->SetPowerCardsInteractability(interactable);
}

void ScreenControls::Stop3DPowersHovering(const fight::PowerCard3DHandler* except) {
  // The exception is handed on as it is, null included; the offer's display decides what it means.
  if (fight::PowerOfferLinks* items = ui::kit::Seated(screen_->m_PowerOffer)) items->Stop3DPowersHovering(except);
}

void ScreenControls::Stop3DPowersSelecting() {
  if (fight::PowerOfferLinks* items = ui::kit::Seated(screen_->m_PowerOffer)) items->Stop3DPowersSelecting();
}

}  // namespace fight

/*
 * Keeps the ready button's sprites, texts, timer mask and glow in step with the round. The look is
 * stored in `m_ButtonState`, while whether the button is clickable or done is read back from the
 * widgets themselves. `SetState` only stores the look of a blocked button, and
 * `SetClickable(true)` applies it later through `ApplyLook`. The subtitle's pulse is a task that
 * rewrites the label each frame until it is stopped. `Journal` reads the widgets too, so it has to
 * come after the change it reports.
 */
#include "fight/hud/button_ready_handler.h"

#include <algorithm>
#include <charconv>

#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/scene/raid_journal.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"

namespace fight {

namespace {

std::string ShortestFloat(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

const char* ToString(ButtonReadyHandler::ButtonReadyHandlerState state) {
  using S = ButtonReadyHandler::ButtonReadyHandlerState;
  switch (state) {
    case S::BASE:
      return "BASE";
    case S::ROUND_6:
      return "ROUND_6";
    case S::SUDDEN_DEATH:
      return "SUDDEN_DEATH";
  }
  // Reached only by a value outside the enumeration.
  return "UNKNOWN";
}

// A missing visuals or button handle counts as not clickable, so `SetState` then stores the state
// without applying a look.
bool ButtonReadyHandler::IsClickable() const {
  const ui::ButtonVisuals* visuals = m_ButtonVisuals.Get();
  const engine::Button* button = visuals != nullptr ? visuals->m_Button.Get() : nullptr;
  return button != nullptr && button->Interactable();
}

// The glow object's active flag is the only record of being done; without a glow the answer stays
// false.
bool ButtonReadyHandler::IsDone() const {
  const ui::ButtonVisuals* visuals = m_ButtonVisuals.Get();
  const ui::ButtonHandler* handler = visuals != nullptr ? visuals->m_ButtonHandler.Get() : nullptr;
  const engine::Image* glow = handler != nullptr ? handler->m_GlowImage.Get() : nullptr;
  return glow != nullptr && glow->GetObject().ActiveSelf();
}

void ButtonReadyHandler::SetState(ButtonReadyHandlerState state) {
  m_ButtonState = state;
  // A blocked button keeps its blocked look; the next `SetClickable(true)`
  // applies the state.
  if (IsClickable()) ApplyLook();
  Journal();
}

void ButtonReadyHandler::ApplyLook() {
  // Returns a reference into the given set, so no sprite pointer is copied. The blocked sprite is
  // no choice here, as `SetClickable(false)` sets it directly.
  const auto pick = [this](const ButtonReadySprites& sprites) -> const engine::SpritePtr& {
    switch (m_ButtonState) {
      case ButtonReadyHandlerState::ROUND_6:
        return sprites.m_Round6Sprite;
      case ButtonReadyHandlerState::SUDDEN_DEATH:
        return sprites.m_SuddenDeathSprite;
      case ButtonReadyHandlerState::BASE:
        break;
    }
    return sprites.m_BaseSprite;
  };
  if (ui::ButtonVisuals* visuals = m_ButtonVisuals.Get())
    ui::kit::SetSprite(visuals->m_ButtonBackground, pick(m_ButtonSprites));
  ui::kit::SetSprite(m_Frame, pick(m_FrameSprites));
  ui::kit::SetSprite(m_Fill, pick(m_FillSprites));
  // Both highlights are written each time, so leaving a state also turns its highlight off.
  ui::kit::SetShown(m_HighlightRound6, m_ButtonState == ButtonReadyHandlerState::ROUND_6);
  ui::kit::SetShown(m_HighlightSuddenDeath, m_ButtonState == ButtonReadyHandlerState::SUDDEN_DEATH);
}

void ButtonReadyHandler::SetTitle(const std::string& text) {
  ui::kit::SetText(m_ReadyButtonTitle, text);
  Journal();
}

void ButtonReadyHandler::SetSubtitle(const std::string& text) { ui::kit::SetText(m_ReadyButtonSubtitle, text); }

void ButtonReadyHandler::SetClickable(bool clickable) {
  if (ui::ButtonVisuals* visuals = m_ButtonVisuals.Get()) {
    if (engine::Button* button = visuals->m_Button.Get()) button->SetInteractable(clickable);
  }
  if (clickable) {
    ApplyLook();
  } else {
    // Blocking changes the frame and the fill only; the background keeps the sprite of the last
    // applied state.
    ui::kit::SetSprite(m_Frame, m_FrameSprites.m_BlockedSprite);
    ui::kit::SetSprite(m_Fill, m_FillSprites.m_BlockedSprite);
    ui::kit::SetShown(m_HighlightRound6, false);
    ui::kit::SetShown(m_HighlightSuddenDeath, false);
  }
  // In an online match between players this replaces whatever `SetTitle` wrote; elsewhere the
  // title stays.
  const RaidWidgetLinks* fight = ui::kit::Seated(m_Fight);
  if (fight != nullptr && fight->RunningConfig().IsOnlinePvP()) {
    ui::kit::SetText(m_ReadyButtonTitle, GameUtils::ToUpper(GameUtils::GetTranslation(
                                             clickable ? "GAMEPLAY/TID_BUTTON_READY" : "GAMEPLAY/TID_WAITING")));
  }
  // Hides the fill until the next timer value arrives. This runs on each call with true, so
  // repeating the call during a countdown masks the fill again.
  if (clickable) SetTimerValue(1.0f);
  Journal();
}

void ButtonReadyHandler::SetTimerValue(float value) {
  // Stored before the handles are checked, so `TimerValue` reports it even when there is no mask
  // to move.
  timerValue_ = value;
  engine::RectClip* mask = m_Mask.Get();
  const engine::RectNode* rect = m_RectTransform.Get();
  if (mask == nullptr || rect == nullptr) return;
  // The padding is measured in the parent's scale: width 200 at scale 0.5 with value 0.25 pads 25
  // from the right.
  const float width = rect->SizeDelta().x * rect->GetObject().GetTransform().LocalScale().x;
  mask->SetPadding({0.0f, 0.0f, width * value, 0.0f});
}

std::string ButtonReadyHandler::SubtitleText(float t, const std::string& text) {
  // Up in the first second, down in the second: t 0.5 gives 87.5, t 1 gives 100 and t 1.5 gives
  // 87.5 again. The clamps hold any time outside 0 to 2 at 75.
  const float size = t < 1.0f ? kSubtitleBaseSize + kSubtitlePulse * std::clamp(t, 0.0f, 1.0f)
                              : kSubtitleBaseSize + kSubtitlePulse - kSubtitlePulse * std::clamp(t - 1.0f, 0.0f, 1.0f);
  return "<size=" + ShortestFloat(size) + "%>" + text;
}

void ButtonReadyHandler::StartSubtitleAnimation(const std::string& text) {
  // Two running routines would both write the same label, so the old one ends first.
  if (m_SubtitleAnimation.IsRunning()) StopSubtitleAnimation();
  m_SubtitleText = text;
  ui::kit::SetText(m_ReadyButtonSubtitle, text);
  m_SubtitleAnimation = engine::StartTask(*this, SubtitleRoutine());
}

void ButtonReadyHandler::StopSubtitleAnimation() {
  // With no pulse running the label is left alone, which keeps a text set by `SetSubtitle`.
  if (!m_SubtitleAnimation.IsRunning()) return;
  engine::StopTask(*this, m_SubtitleAnimation);
  m_SubtitleAnimation = {};
  // Removes the size tag, and also replaces a text that `SetSubtitle` wrote during the pulse.
  ui::kit::SetText(m_ReadyButtonSubtitle, m_SubtitleText);
}

engine::Task ButtonReadyHandler::SubtitleRoutine() {
  float t = 0.0f;
  // Never ends by itself; `StopSubtitleAnimation` has to stop the task.
  for (;;) {
    ui::kit::SetText(m_ReadyButtonSubtitle, SubtitleText(t, m_SubtitleText));
    co_await engine::NextFrame();
    // The wrap below subtracts rather than resets, so 2.05 goes on at 0.05 and the rhythm does not
    // drift. A frame longer than a whole cycle is taken off in several rounds.
    t += GetEngine().GetTime().Delta();
    while (t >= 2.0f) t -= 2.0f;
  }
}

void ButtonReadyHandler::SetDone(bool done) {
  // Compared with the glow itself, so repeating a value neither touches the effect nor adds a
  // journal line.
  if (done == IsDone()) return;
  if (ui::ButtonVisuals* visuals = m_ButtonVisuals.Get()) {
    if (ui::ButtonHandler* handler = visuals->m_ButtonHandler.Get()) handler->EnableGlowEffect(done);
  }
  Journal();
}

void ButtonReadyHandler::Journal() const {
  const engine::Label* title = m_ReadyButtonTitle.Get();
  fight::RaidJournal(GetEngine(), "ready",
                     {{"title", title != nullptr ? title->Text() : std::string()},
                      {"look", ToString(m_ButtonState)},
                      {"clickable", fight::Flag(IsClickable())},
                      {"blocked", fight::Flag(!IsClickable())},
                      {"done", fight::Flag(IsDone())}});
}

}  // namespace fight

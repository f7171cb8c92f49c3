#include "fight/results/popup_penalized_handler.h"

#include <cstdio>
#include <string>

#include "core/slots/manager_slots.h"
#include "core/slots/server_clock.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_layouts.h"

namespace {

// "m:ss", or "h:mm:ss" from an hour on.
std::string Clock(std::int64_t seconds) {
  char text[32];
  const long long hours = seconds / 3600;
  const long long minutes = (seconds / 60) % 60;
  const long long rest = seconds % 60;
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
  }
  return text;
}

}  // namespace

PopupPenalizedHandler::PopupPenalizedHandler() {
  RegisterCall(PenalizedControls::kClose, &PopupPenalizedHandler::Close);
}

void PopupPenalizedHandler::Setup(std::int64_t penaltyEndMs) {
  m_PenaltyEndMs = penaltyEndMs;
  ui::kit::SetText(m_Text, GameUtils::GetTranslation("POPUPS/TID_PENALIZED"));
  ShowTimeLeft();
  engine::StartTask(*this, CountDown());
}

std::int64_t PopupPenalizedHandler::SecondsLeft() const {
  const ServerClock* clock = SlotsOf(GetEngine()).serverClock.Get();
  if (clock == nullptr) return 0;
  const std::int64_t left = m_PenaltyEndMs - clock->GetCurrentEpochTimeMilliSeconds();
  return left > 0 ? (left + 999) / 1000 : 0;
}

void PopupPenalizedHandler::ShowTimeLeft() {
  std::string text = GameUtils::GetTranslation("POPUPS/TID_PENALIZED_TIME_LEFT");
  const std::size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, Clock(SecondsLeft()));
  ui::kit::SetText(m_TimeLeft, text);
}

engine::Task PopupPenalizedHandler::CountDown() {
  while (SecondsLeft() > 0) {
    co_await engine::Seconds(1.0f);
    ShowTimeLeft();
  }
  ClosePopup(false, false);
}

ui::PopupTexts PopupPenalizedHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* text = m_Text.Get()) texts.text = text->Text();
  if (const engine::Label* left = m_TimeLeft.Get()) texts.subtext = left->Text();
  return texts;
}

void BuildPenalizedLayout(engine::Object& root) {
  using C = PenalizedControls;
  ui::BuildPopupWindow(root);
  auto& h = root.Add<PopupPenalizedHandler>();
  h.m_PopupType = ui::PopupKind::PENALIZED;
  h.m_Text = &ui::kit::Label(root, C::kText, "POPUPS/TID_PENALIZED", {0.0f, 120.0f}, {800.0f, 120.0f});
  h.m_TimeLeft = &ui::kit::Label(root, C::kTimeLeft, "", {0.0f, 0.0f}, {800.0f, 80.0f});
  ui::kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {0.0f, -200.0f}, {300.0f, 90.0f}, h, C::kClose);
}

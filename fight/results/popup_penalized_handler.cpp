/*
 * Shows a penalty's texts and a running countdown, then closes the popup when the time is over.
 * Setup stores the end, fills the labels and starts CountDown, which compares that end with the
 * server clock once a frame. Setup and CountDown both read the time through NowMs, so the journal
 * line and the countdown go by the same clock.
 */
#include "fight/results/popup_penalized_handler.h"

#include <string>

#include "core/slots/server_clock.h"
#include "core/time/tolk_date.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_layouts.h"

namespace fight {

namespace {

// Without a seated clock the time reads as 0. A penalty end in Unix time is then still ahead, so
// the popup stays open instead of closing at once.
std::int64_t NowMs(const Slot<ServerClock>* seat) {
  const ServerClock* clock = ui::kit::Seated(seat);
  return clock != nullptr ? clock->GetCurrentEpochTimeMilliSeconds() : 0;
}

// "01:30" of the time left, whole seconds rounded up.
std::string MinutesSeconds(std::int64_t leftMs) {
  // Adding 999 before dividing rounds up: 89001 ms gives 90 seconds, and 1 ms still gives 1. An
  // end already passed gives 0 and so "00:00", never a negative time.
  const std::int64_t seconds = leftMs > 0 ? (leftMs + 999) / 1000 : 0;
  return TolkDate::PadTwoDigits(static_cast<int32_t>(seconds / 60)) + ":" +
         TolkDate::PadTwoDigits(static_cast<int32_t>(seconds % 60));
}

}  // namespace

PopupPenalizedHandler::PopupPenalizedHandler(const PopupPenalizedServices& services)
    : PopupPenalizedServices(services) {
  RegisterCall(PenalizedControls::kConfirm, &PopupPenalizedHandler::Close);
}

void PopupPenalizedHandler::Setup(const std::string& title, const std::string& text, const std::string& confirmLabel,
                                  std::int64_t penaltyEndMs) {
  // The layout also builds a cancel button and a tip; a penalty uses neither, so both are hidden
  // at set-up.
  ui::kit::SetShown(m_ButtonCancel, false);
  ui::kit::SetShown(m_Tip, false);
  if (engine::Object* confirm = m_ButtonConfirm.Get()) {
    if (auto* button = confirm->Get<engine::Button>()) button->SetInteractable(true);
  }
  ui::kit::SetText(m_TitleMesh, title);
  ui::kit::SetText(m_TextMesh, text);
  ui::kit::SetText(m_ConfirmMesh, confirmLabel);
  m_PenaltyEnd = penaltyEndMs;
  ui::kit::SetShown(m_ButtonConfirm, true);
  GetObject().SetActive(true);
  GetEngine().GetJournal().Info(kChannel, "penalty", {{"left", MinutesSeconds(m_PenaltyEnd - NowMs(m_Clock))}});
  engine::StartTask(*this, CountDown());
}

engine::Task PopupPenalizedHandler::CountDown() {
  // The end is read as given, in UTC.
  TolkDate end(m_PenaltyEnd, false);
  std::int64_t now = NowMs(m_Clock);
  while (true) {
    // The comparison is strict: with an end of 10000 the popup stays at 10000 and closes from
    // 10001 on. An end already past at set-up closes on the first pass, before a time left is
    // written.
    if (m_PenaltyEnd < now) {
      ClosePopup(false, true);
      co_return;
    }
    ui::kit::SetText(m_TextTimeLeft, end.GetRemainingTimeText());
    // Read before the wait, so the next pass judges by this frame's time and the close comes one
    // frame after the clock has passed the end.
    now = NowMs(m_Clock);
    co_await engine::NextFrame();
  }
}

ui::PopupTexts PopupPenalizedHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* title = m_TitleMesh.Get()) texts.title = title->Text();
  if (const engine::Label* text = m_TextMesh.Get()) texts.text = text->Text();
  return texts;
}

void BuildPenalizedLayout(engine::Object& root, const PopupPenalizedServices& services) {
  using C = PenalizedControls;
  namespace kit = ui::kit;
  ui::BuildPopupWindow(root);
  auto& h = root.Add<PopupPenalizedHandler>(services);
  h.m_PopupType = ui::PopupKind::PENALIZED;
  engine::Label& title = kit::Label(root, C::kTitle, "POPUPS/TID_PENALIZED", {0.0f, 200.0f}, {800.0f, 100.0f});
  title.SetAlignment(engine::TextAlign::Center);
  h.m_TitleMesh = &title;
  engine::Label& text = kit::Label(root, C::kText, "", {0.0f, 80.0f}, {800.0f, 100.0f});
  text.SetAlignment(engine::TextAlign::Center);
  h.m_TextMesh = &text;
  engine::Label& left = kit::Label(root, C::kTimeLeft, "", {0.0f, -20.0f}, {800.0f, 80.0f});
  left.SetFontSize(48.0f);
  left.SetAlignment(engine::TextAlign::Center);
  h.m_TextTimeLeft = &left;
  h.m_Tip = &kit::Label(root, C::kTip, "", {0.0f, -110.0f}, {800.0f, 60.0f}).GetObject();
  engine::Button& confirm =
      kit::Button(root, C::kConfirm, "MISC/TID_BUTTON_CLOSE", {0.0f, -220.0f}, {300.0f, 90.0f}, h, C::kConfirm);
  h.m_ButtonConfirm = &confirm.GetObject();
  // Setup writes the caller's confirm label here, so the close caption given to the button above
  // is only what shows until then.
  h.m_ConfirmMesh = confirm.GetObject().GetInChildren<engine::Label>(true);
  // Created without a handler or a call name, unlike the confirm button, so pressing it would
  // reach no method of this popup.
  h.m_ButtonCancel =
      &kit::Button(root, C::kCancel, "MISC/TID_BUTTON_CANCEL", {200.0f, -220.0f}, {300.0f, 90.0f}).GetObject();
}

}  // namespace fight

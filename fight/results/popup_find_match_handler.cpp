#include "fight/results/popup_find_match_handler.h"

#include <utility>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_layouts.h"

PopupFindMatchHandler::PopupFindMatchHandler() {
  RegisterCall(FindMatchControls::kCancel, &PopupFindMatchHandler::OnCancel);
  RegisterCall(FindMatchControls::kClose, &PopupFindMatchHandler::OnClose);
}

void PopupFindMatchHandler::Setup(std::string titleId, int pokeSeconds, std::function<void()> poke, std::string code,
                                  std::function<void()> cancel) {
  m_Seconds = 0;
  m_PokeSeconds = pokeSeconds;
  m_ServerStopOrder = false;
  m_Cancelling = false;
  poke_ = std::move(poke);
  cancel_ = std::move(cancel);
  ui::kit::SetText(m_Title, GameUtils::GetTranslation(titleId));
  ui::kit::SetText(m_SecondsLabel, "0");
  ui::kit::SetText(m_CodeLabel, code);
  ui::kit::SetShown(m_CodeLabel, !code.empty());
  ui::kit::SetShown(m_CancelButton, true);
  ui::kit::SetShown(m_CloseButton, false);
  engine::StartTask(*this, Count());
}

engine::Task PopupFindMatchHandler::Count() {
  while (!m_ServerStopOrder) {
    co_await engine::Seconds(1.0f);
    if (m_ServerStopOrder) co_return;
    ++m_Seconds;
    ui::kit::SetText(m_SecondsLabel, std::to_string(m_Seconds));
    if (m_PokeSeconds > 0 && m_Seconds % m_PokeSeconds == 0 && poke_) poke_();
  }
}

void PopupFindMatchHandler::OnCancel() {
  if (m_Cancelling || m_ServerStopOrder) return;
  m_Cancelling = true;
  // The copy and cancel buttons go while the backend confirms.
  ui::kit::SetShown(m_CancelButton, false);
  ui::kit::SetShown(m_CodeLabel, false);
  GetEngine().GetJournal().Info(kChannel, "search cancel pressed");
  if (cancel_) cancel_();
}

void PopupFindMatchHandler::CancelRefused() {
  if (m_ServerStopOrder) return;
  m_Cancelling = false;
  ui::kit::SetShown(m_CancelButton, true);
}

void PopupFindMatchHandler::StopByServer() {
  m_ServerStopOrder = true;
  ui::kit::SetText(m_Title, GameUtils::GetTranslation("POPUPS/TID_PVP_QUEUE_CANCELLED"));
  ui::kit::SetShown(m_CancelButton, false);
  ui::kit::SetShown(m_CloseButton, true);
}

void PopupFindMatchHandler::OnClose() {
  if (m_ServerStopOrder) ClosePopup(false, false);
}

void PopupFindMatchHandler::HardClosePopup() {
  m_ServerStopOrder = true;
  ClosePopup(false, false);
}

ui::PopupTexts PopupFindMatchHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* title = m_Title.Get()) texts.title = title->Text();
  if (const engine::Label* code = m_CodeLabel.Get(); code != nullptr && !code->Text().empty()) {
    texts.text = code->Text();
  }
  return texts;
}

void BuildFindMatchLayout(engine::Object& root) {
  using C = FindMatchControls;
  ui::BuildPopupWindow(root);
  auto& h = root.Add<PopupFindMatchHandler>();
  h.m_PopupType = ui::PopupKind::SEARCHING_MATCH;
  h.m_Title = &ui::kit::Label(root, C::kTitle, "POPUPS/TID_TEXT_SEARCHING_PVP", {0.0f, 160.0f}, {800.0f, 80.0f});
  h.m_SecondsLabel = &ui::kit::Label(root, C::kSeconds, "", {0.0f, 40.0f}, {300.0f, 80.0f});
  h.m_CodeLabel = &ui::kit::Label(root, C::kCode, "", {0.0f, -60.0f}, {500.0f, 80.0f});
  h.m_CancelButton =
      &ui::kit::Button(root, C::kCancel, "MISC/TID_BUTTON_CANCEL", {0.0f, -200.0f}, {300.0f, 90.0f}, h, C::kCancel);
  h.m_CloseButton =
      &ui::kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {0.0f, -200.0f}, {300.0f, 90.0f}, h, C::kClose);
}

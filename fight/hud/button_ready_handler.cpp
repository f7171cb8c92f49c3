#include "fight/hud/button_ready_handler.h"

#include <algorithm>

#include "core/text/translation.h"
#include "engine/core/object.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"

void ButtonReadyHandler::SetTitle(const std::string& text) { ui::kit::SetText(m_Title, text); }

void ButtonReadyHandler::SetSubtitle(const std::string& text) { ui::kit::SetText(m_Subtitle, text); }

void ButtonReadyHandler::SetTimerValue(float value) {
  if (engine::Image* ring = m_TimerRing.Get()) ring->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

float ButtonReadyHandler::TimerValue() const {
  const engine::Image* ring = m_TimerRing.Get();
  return ring != nullptr ? ring->FillAmount() : 0.0f;
}

void ButtonReadyHandler::SetClickable(bool clickable) { ui::kit::SetInteractable(m_Button, clickable); }

void ButtonReadyHandler::SetDone(bool done) {
  m_Done = done;
  const char* textId = done ? "GAMEPLAY/TID_WAITING" : "GAMEPLAY/TID_BUTTON_READY";
  // A translated caption keeps its text id, so it is written in the
  // player's language again when shown.
  if (engine::Label* title = m_Title.Get()) {
    if (ui::kit::Caption* caption = title->GetObject().Get<ui::kit::Caption>()) {
      caption->m_TextId = textId;
      caption->Translate();
      return;
    }
  }
  SetTitle(GameUtils::GetTranslation(textId));
}

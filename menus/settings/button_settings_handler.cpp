/*
 * Keeps two separate states for a settings button, available and selected, and shows them through
 * caption colour, image alpha and whether the button is enabled. `OnEnabled` works out
 * availability, `OnStart` clears the selection, and both repaint through `RefreshVisuals`;
 * `SelectButton` and `UnselectButton` are registered by name and return early when nothing
 * changes.
 */
#include "menus/settings/button_settings_handler.h"

#include <cmath>

#include "core/utils/manager_access.h"

namespace menus {

namespace {

// The colour's red, green and blue as whole 0-to-255 steps.
float Step(float channel) { return std::round(channel * 255.0f) / 255.0f; }

}  // namespace

ButtonSettingsHandler::ButtonSettingsHandler() {
  RegisterCall("SelectButton", &ButtonSettingsHandler::SelectButton);
  RegisterCall("UnselectButton", &ButtonSettingsHandler::UnselectButton);
}

void ButtonSettingsHandler::OnEnabled() {
  m_IsAvailable = m_Implemented && (GameUtils::IsUserAuthenticated() || m_UsableWithoutAccount);
  RefreshVisuals();
}

void ButtonSettingsHandler::OnStart() {
  m_IsSelected = false;
  RefreshVisuals();
}

void ButtonSettingsHandler::RefreshVisuals() {
  if (engine::Label* caption = m_Text.Get()) {
    if (!m_IsAvailable) {
      // The caption keeps its hue, snapped to 255 steps, and takes the fixed alpha: a channel of
      // 0.5 becomes 127.5, rounds to 128 and is set as 128/255.
      const engine::Color now = caption->GetColor();
      caption->SetColor({Step(now.r), Step(now.g), Step(now.b), kUnavailableAlpha});
    } else {
      caption->SetColor(m_IsSelected ? kSelectedCaption : kUnselectedCaption);
    }
  }
  if (engine::Button* button = m_Button.Get()) button->SetEnabled(m_IsAvailable);
}

void ButtonSettingsHandler::SelectButton() {
  if (m_IsSelected) return;
  m_IsSelected = true;
  if (engine::Label* caption = m_Text.Get()) caption->SetColor(kSelectedCaption);
  if (engine::Image* image = m_Image.Get()) image->SetColor(engine::Color::White());
}

void ButtonSettingsHandler::UnselectButton() {
  if (!m_IsSelected) return;
  m_IsSelected = false;
  if (engine::Label* caption = m_Text.Get()) caption->SetColor(kUnselectedCaption);
  if (engine::Image* image = m_Image.Get()) image->SetColor(engine::Color::White().WithAlpha(0.0f));
}

}  // namespace menus

/*
 * Selecting and storing are separate steps here: Select changes state, sprite and sisters and
 * never writes a setting, while a click runs Select and then has the group's widget save.
 */
#include "menus/settings/radio_button_handler.h"

#include "core/text/translation.h"
#include "menus/settings/settings_radio_button.h"

namespace menus {

void RadioButtonHandler::Select(bool selected) {
  if (selected == m_IsSelected) return;
  m_IsSelected = selected;
  if (engine::Image* image = m_ButtonImage.Get()) image->SetSprite(selected ? m_SelectedSprite : m_UnselectedSprite);
  if (!selected) return;
  // Sisters list each other, yet this ends: Select(false) returns before the loop, so a deselected
  // sister never calls back.
  for (const engine::Ref<RadioButtonHandler>& other : m_OtherRadioButtons) {
    if (RadioButtonHandler* sister = other.Get()) sister->Select(false);
  }
}

void RadioButtonHandler::OnPointerClick(engine::PointerEvent&) {
  SettingsRadioButton* widget = m_SettingsRadioButton.Get();
  if (m_Disable) {
    const bool quality = widget != nullptr && widget->m_SettingID == SettingId::QUALITY;
    if (ui::InvalidActionBannerSlot* banner = ui::kit::Seated(m_Banner)) {
      banner->ShowMessage(
          GameUtils::GetTranslation(quality ? "SETTINGS/TID_NOT_AVAILABLE_DEVICE" : "SETTINGS/TID_SETTING_UNAVAILABLE"),
          kRefusalSeconds);
    }
    return;
  }
  // Returns early on the button already selected, but SaveValue below still runs.
  Select(true);
  if (widget != nullptr) widget->SaveValue();
}

}  // namespace menus

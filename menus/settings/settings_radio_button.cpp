/*
 * On enable, the stored value selects a button and the device's quality level then locks the
 * higher ones, in that order because the lock looks at what is selected. Saving goes the other
 * way: the selection is scanned, turned into m_Value and handed to the base's SetValue. Two-option
 * mode is tested before the setting ID, so it accepts any boolean setting; otherwise only QUALITY
 * is accepted and other IDs are logged.
 */
#include "menus/settings/settings_radio_button.h"

#include "core/log/game_log.h"
#include "menus/settings/settings_manager.h"

namespace menus {

RadioButtonHandler* SettingsRadioButton::ButtonAt(int index) const {
  // Null comes back both for an index outside the list and for a handle that no longer resolves,
  // so callers test the result.
  if (index < 0 || index >= static_cast<int>(m_RadioButtonHandler.size())) return nullptr;
  return m_RadioButtonHandler[static_cast<std::size_t>(index)].Get();
}

void SettingsRadioButton::OnEnabled() {
  LoadValue();
  const SettingsManager* settings = FindSettingsManager(GetEngine());
  // Without a settings manager level 0 is assumed, which leaves only the first quality button
  // enabled.
  DisableQualityButtons(settings != nullptr ? settings->m_DeviceQuality : 0);
}

void SettingsRadioButton::LoadValue() {
  int index = 0;
  if (m_IsTwoOptions) {
    const std::optional<bool> on = ValueAs<bool>();
    if (!on.has_value()) return;
    index = *on ? 0 : 1;
  } else if (m_SettingID == SettingId::QUALITY) {
    const std::optional<std::int32_t> level = ValueAs<std::int32_t>();
    if (!level.has_value()) return;
    index = *level;
  } else {
    GameUtils::GameLog::LogError("Trying to load the setting value of a radio button for a non-valid setting ID (" +
                                     SettingIdName(m_SettingID) + ")",
                                 true);
    return;
  }
  if (IsIndexOutOfRange(index)) return;
  if (RadioButtonHandler* button = ButtonAt(index)) button->Select(true);
}

void SettingsRadioButton::SaveValue() {
  if (m_IsTwoOptions) {
    const RadioButtonHandler* first = ButtonAt(0);
    m_Value = first != nullptr && first->IsSelected();
  } else if (m_SettingID == SettingId::QUALITY) {
    for (int i = 0; i < static_cast<int>(m_RadioButtonHandler.size()); ++i) {
      const RadioButtonHandler* button = ButtonAt(i);
      // The scan does not stop at a hit: with several buttons selected the highest index wins, and
      // with none m_Value keeps its earlier content, which is still written below.
      if (button != nullptr && button->IsSelected()) m_Value = std::int32_t{i};
    }
  } else {
    GameUtils::GameLog::LogError("Trying to save the setting value of a radio button for a non-valid setting ID (" +
                                     SettingIdName(m_SettingID) + ")",
                                 true);
    return;
  }
  SetValue();
}

void SettingsRadioButton::DisableQualityButtons(int deviceQuality) {
  const int count = static_cast<int>(m_RadioButtonHandler.size());
  // With four buttons and level 1, buttons 2 and 3 are locked; with level 3, 3 + 1 reaches the
  // count and nothing is done.
  if (m_SettingID != SettingId::QUALITY || deviceQuality + 1 >= count) return;
  for (int i = deviceQuality + 1; i < count; ++i) {
    RadioButtonHandler* button = ButtonAt(i);
    if (button == nullptr) continue;
    if (button->IsSelected()) {
      // The fallback is selected before SaveValue, whose scan reads the buttons' state to find the
      // level to store.
      if (RadioButtonHandler* fallback = ButtonAt(deviceQuality)) fallback->Select(true);
      SaveValue();
    }
    button->m_Disable = true;
    if (engine::Image* image = button->m_ButtonImage.Get()) image->SetColor(kDisabledImage);
    if (engine::Label* caption = button->m_ButtonText.Get()) caption->SetColor(kDisabledCaption);
  }
}

bool SettingsRadioButton::IsIndexOutOfRange(int index) const {
  if (index >= 0 && index < static_cast<int>(m_RadioButtonHandler.size())) return false;
  GameUtils::GameLog::LogError(
      "RadioButtonHandlerOutOfRange on setting " + SettingIdName(m_SettingID) + " with idx " + std::to_string(index),
      true);
  return true;
}

}  // namespace menus

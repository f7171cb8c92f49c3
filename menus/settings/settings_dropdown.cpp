/*
 * Ties a drop-down control to an integer setting: OnStart fills the list and selects the stored
 * index, LoadValue selects it again, and SaveValue passes the control's index on through the base
 * class.
 */
#include "menus/settings/settings_dropdown.h"

#include "core/log/game_log.h"
#include "menus/settings/settings_manager.h"
#include "ui/kit/layout_kit.h"

namespace menus {

void SettingsDropdown::OnStart() {
  engine::Dropdown* dropdown = m_Dropdown.Get();
  if (dropdown == nullptr) return;
  const SettingsManager* settings = FindSettingsManager(GetEngine());
  const std::vector<std::string> names =
      settings != nullptr ? settings->GetDropdownNames(m_SettingID) : std::vector<std::string>();
  if (names.empty()) {
    GameUtils::GameLog::LogError(
        ui::kit::PathOf(GetObject()) + ": no drop-down options for the setting " + SettingIdName(m_SettingID), true);
    return;
  }
  // Options go in before the selection, because the index refers to an entry of this list.
  // Selecting quietly keeps start-up from looking like a player's change.
  dropdown->AddOptions(names);
  if (const std::optional<std::int32_t> index = ValueAs<std::int32_t>()) dropdown->SetValueWithoutNotify(*index);
}

void SettingsDropdown::LoadValue() {
  engine::Dropdown* dropdown = m_Dropdown.Get();
  if (dropdown == nullptr) return;
  if (const std::optional<std::int32_t> index = ValueAs<std::int32_t>()) dropdown->SetValue(*index);
}

void SettingsDropdown::SaveValue() {
  const engine::Dropdown* dropdown = m_Dropdown.Get();
  if (dropdown == nullptr) return;
  // The value must hold exactly an std::int32_t, as ApplySetting refuses other types for integer
  // settings.
  m_Value = std::int32_t{dropdown->Value()};
  SetValue();
}

void SettingsDropdown::SelectQuietly(int index) {
  if (engine::Dropdown* dropdown = m_Dropdown.Get()) dropdown->SetValueWithoutNotify(index);
}

}  // namespace menus

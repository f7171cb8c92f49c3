/*
 * Subclasses reach the settings through this base: they fill m_Value and call SetValue, or read
 * through GetValue. The slot is looked up on each call, so settings that come or go later are
 * noticed.
 */
#include "menus/settings/settings_value_setter.h"

#include "core/log/game_log.h"
#include "ui/kit/layout_kit.h"

namespace menus {

SettingsValueSetter::SettingsValueSetter(const SettingsValueSetterServices& services)
    : SettingsValueSetterServices(services) {
  // The pointer names the base method, but SaveValue is virtual, so a call through it runs the
  // subclass's override.
  RegisterCall("SaveValue", &SettingsValueSetter::SaveValue);
}

void SettingsValueSetter::LoadValue() {
  GameUtils::GameLog::LogError("Function LoadValue() must not be called from SettingsValueSetter, but from a subclass",
                               true);
}

void SettingsValueSetter::SaveValue() {
  GameUtils::GameLog::LogError("Function SaveValue() must not be called from SettingsValueSetter, but from a subclass",
                               true);
}

std::optional<SettingValue> SettingsValueSetter::GetValue() const {
  const Settings* settings = ui::kit::Seated(m_Settings);
  return settings != nullptr ? settings->GetSettings(m_SettingID) : std::nullopt;
}

void SettingsValueSetter::SetValue() {
  // With no settings seated the write is dropped silently and m_Value keeps the value.
  if (Settings* settings = ui::kit::Seated(m_Settings)) settings->SetSettings(m_SettingID, m_Value, this, false);
}

void SettingsValueSetter::ReportWrongKind() const {
  GameUtils::GameLog::LogError(
      ui::kit::PathOf(GetObject()) + ": the widget cannot show the setting " + SettingIdName(m_SettingID), true);
}

}  // namespace menus

#include "shell/placeholders/settings_manager.h"

#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "shell/startup/setup_journal.h"

namespace shell {

void SettingsManager::OnCreate() { SlotsOf(GetEngine()).settings.Fill(*this); }

void SettingsManager::OnDestroyed() {
  ManagerSlots& slots = SlotsOf(GetEngine());
  if (slots.settings.Get() == this) slots.settings.Clear();
}

engine::Task SettingsManager::Setup() {
  JournalSetupStart(GetEngine(), kTrackingName);
  m_IsLoaded = true;
  co_await engine::NextFrame();
  JournalSetupEnd(GetEngine(), kTrackingName);
}

std::optional<SettingValue> SettingsManager::DefaultOf(SettingId id) {
  switch (id) {
    case SettingId::MASTER_VOLUME:
    case SettingId::MUSIC:
      return SettingValue(50.0f);
    case SettingId::EFFECTS:
    case SettingId::VOICES:
      return SettingValue(75.0f);
    case SettingId::CAMERA_SHAKE:
      return SettingValue(true);
    default:
      break;
  }
  switch (KindOf(id)) {
    case SettingKind::Int:
      return SettingValue(std::int32_t{0});
    case SettingKind::Float:
      return SettingValue(0.0f);
    case SettingKind::Bool:
      return SettingValue(false);
    case SettingKind::None:
      break;
  }
  return std::nullopt;
}

std::optional<SettingValue> SettingsManager::GetSettings(SettingId id) const {
  const auto found = values_.find(id);
  if (found != values_.end()) return found->second;
  std::optional<SettingValue> value = DefaultOf(id);
  if (!value.has_value()) GameUtils::GameLog::LogError("No setting " + SettingIdName(id));
  return value;
}

bool SettingsManager::ApplySetting(SettingId id, const SettingValue& value, const engine::Component*, bool) {
  const std::optional<SettingValue> standard = DefaultOf(id);
  if (!standard.has_value() || standard->index() != value.index()) return false;
  values_[id] = value;
  return true;
}

}  // namespace shell

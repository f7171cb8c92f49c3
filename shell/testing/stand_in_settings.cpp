/*
 * Reads and writes go straight to core's settings table and the engine's preferences, so this
 * class keeps no values of its own. OnCreate and OnDestroyed bound the time in which other code
 * finds it through the settings slot.
 */
#include "shell/testing/stand_in_settings.h"

#include "core/log/game_log.h"
#include "core/settings/settings_table.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "shell/startup/setup_journal.h"

namespace shell_testing {

void StandInSettings::OnCreate() { SlotsOf(GetEngine()).settings.Fill(*this); }

void StandInSettings::OnDestroyed() {
  ManagerSlots& slots = SlotsOf(GetEngine());
  // Another object may have filled the slot in the meantime, and clearing without this check would
  // take that one out.
  if (slots.settings.Get() == this) slots.settings.Clear();
}

engine::Task StandInSettings::Setup() {
  shell::JournalSetupStart(GetEngine(), kTrackingName);
  // Set before the frame wait, so the flag already holds while the journal still shows the step as
  // open.
  m_IsLoaded = true;
  co_await engine::NextFrame();
  shell::JournalSetupEnd(GetEngine(), kTrackingName);
}

std::optional<SettingValue> StandInSettings::GetSettings(SettingId id) const {
  std::optional<SettingValue> value = core::ReadSetting(GetEngine(), id);
  if (!value.has_value()) GameUtils::GameLog::LogError("Trying to get value of a non valid setting", true);
  return value;
}

bool StandInSettings::ApplySetting(SettingId id, const SettingValue& value, const engine::Component*, bool) {
  engine::Prefs& prefs = GetEngine().GetPrefs();
  if (core::SettingKey(id).empty()) {
    GameUtils::GameLog::LogError("Trying to save an invalid setting", true);
  } else if (!core::StoreSetting(prefs, id, value)) {
    // A value that cannot be stored ends here, before the preferences are saved.
    return false;
  }
  prefs.Save();
  return true;
}

}  // namespace shell_testing

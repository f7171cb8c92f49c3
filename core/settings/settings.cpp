/*
 * Wraps the implementation's ApplySetting so that an accepted change is first logged and then
 * announced to the listeners.
 */
#include "core/settings/settings.h"

#include <utility>

#include "core/log/game_log.h"

void Settings::SetSettings(SettingId id, const SettingValue& value, const engine::Component* handler, bool silent) {
  // A refused value returns here, before the log line and the event.
  if (!ApplySetting(id, value, handler, silent)) return;
  GameUtils::GameLog::Log("Saving changes in settings. Setting changed: " + SettingIdName(id) + " to " +
                          SettingValueText(value));
  changed_.Invoke(id, value);
}

void Settings::AddListener(const void* owner, Listener listener) {
  changed_.Add(owner, [listener = std::move(listener)](SettingId id, SettingValue value) { listener(id, value); });
}

void Settings::RemoveListener(const void* owner) { changed_.Remove(owner); }

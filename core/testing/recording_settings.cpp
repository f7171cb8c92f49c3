/*
 * Answers setting reads from an in-memory map and logs accepted changes. A change must pass the
 * kind check first, is then stored, and is logged last, so a refused value leaves both the map and
 * the log untouched.
 */
#include "core/testing/recording_settings.h"

namespace core_testing {

namespace {

bool HasKind(const SettingValue& value, SettingKind kind) {
  switch (kind) {
    case SettingKind::Int:
      return std::holds_alternative<std::int32_t>(value);
    case SettingKind::Float:
      return std::holds_alternative<float>(value);
    case SettingKind::Bool:
      return std::holds_alternative<bool>(value);
    case SettingKind::None:
      return true;
  }
  return false;
}

}  // namespace

std::optional<SettingValue> RecordingSettings::GetSettings(SettingId id) const {
  // An id without a kind reads as nullopt even if a test put a value for it into the map.
  if (KindOf(id) == SettingKind::None) return std::nullopt;
  const auto it = values.find(id);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool RecordingSettings::ApplySetting(SettingId id, const SettingValue& value, const engine::Component* handler,
                                     bool silent) {
  const SettingKind kind = KindOf(id);
  if (!HasKind(value, kind)) return false;
  // A setting without a kind accepts whatever value it is given and is logged, but not stored.
  if (kind != SettingKind::None) values[id] = value;
  applied.push_back({id, value, handler, silent});
  return true;
}

}  // namespace core_testing

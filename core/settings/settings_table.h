// Where each setting lives in the player's preferences and what it reads
// while nothing is stored there. Integers and booleans share the integer
// store (a boolean is 1 or 0 and reads true above 0), floats have their
// own. The defaults of LANGUAGE, QUALITY and RESOLUTION depend on the
// device and are worked out on every read.
#pragma once

#include <optional>
#include <string_view>

#include "core/settings/setting_id.h"

namespace engine {
class Engine;
class Prefs;
}  // namespace engine

namespace core {

// The preferences key ("Quality"); empty for an id that is no setting.
std::string_view SettingKey(SettingId id);

// The value read while nothing is stored; none for an id that is no
// setting.
std::optional<SettingValue> SettingDefault(engine::Engine& engine, SettingId id);

// The stored value, or the default; none for an id that is no setting.
// Reading stores nothing.
std::optional<SettingValue> ReadSetting(engine::Engine& engine, SettingId id);

// Stores the value under the setting's key (no save); false, with nothing
// stored, for an id that is no setting or a value of another kind.
bool StoreSetting(engine::Prefs& prefs, SettingId id, const SettingValue& value);

}  // namespace core

// A recording stand-in for the settings slot: values in memory (a test sets
// them), every applied change in order, and the kind check of the real
// manager, so SetSettings' event can be seen as listeners see it.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/settings/settings.h"

namespace core_testing {

class RecordingSettings : public Settings {
 public:
  struct Change {
    SettingId id;
    SettingValue value;
    const engine::Component* handler;
    bool silent;
  };

  std::map<SettingId, SettingValue> values;
  std::vector<Change> applied;

  std::optional<SettingValue> GetSettings(SettingId id) const override;

 protected:
  bool ApplySetting(SettingId id, const SettingValue& value, const engine::Component* handler, bool silent) override;
};

}  // namespace core_testing

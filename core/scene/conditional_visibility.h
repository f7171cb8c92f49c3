// Components that hide their object by circumstance: `HideDependingOnPlatform`
// by the layout in use when it starts, `HideDependingOnSetting` by a true or
// false setting of the player, followed for as long as it lives.
#pragma once

#include <cstdint>

#include "core/settings/setting_id.h"
#include "engine/core/component.h"

enum class PlatformKind : std::int32_t { NONE = 0, MOBILE = 1, DESKTOP = 2 };

class HideDependingOnPlatform : public engine::Component {
 public:
  PlatformKind m_PlatformToHide = PlatformKind::NONE;

  void OnStart() override;
};

class HideDependingOnSetting : public engine::Component {
 public:
  SettingId m_RequiredSetting = SettingId::NONE;

  void OnStart() override;
  void OnDestroyed() override;

 private:
  void OnSettingChanged(SettingId id, const SettingValue& value);
  bool listening_ = false;
};

// A setting's value read as on or off: a number is on when it is not zero.
bool SettingIsOn(const SettingValue& value);

/*
 * Switches objects off at start, either by the current layout or by a stored setting. The setting
 * variant also subscribes to the settings manager, so later changes toggle the object both ways
 * until it is destroyed. The platform variant decides once.
 */
#include "core/scene/conditional_visibility.h"

#include "core/slots/manager_slots.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"

void HideDependingOnPlatform::OnStart() {
  const bool mobile = GameUtils::IsMobile();
  // `NONE` matches neither half, so such an object stays as it is.
  const bool hide =
      (m_PlatformToHide == PlatformKind::MOBILE && mobile) || (m_PlatformToHide == PlatformKind::DESKTOP && !mobile);
  if (hide) GetObject().SetActive(false);
}

bool SettingIsOn(const SettingValue& value) {
  if (const bool* on = std::get_if<bool>(&value)) return *on;
  if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) return *number != 0;
  // What is left is read as a float; `std::get` throws if the variant holds anything else.
  return std::get<float>(value) != 0.0f;
}

void HideDependingOnSetting::OnStart() {
  ManagerSlots& slots = SlotsOf(GetEngine());
  Settings* settings = slots.Require(slots.settings, "settings manager", "HideDependingOnSetting");
  if (settings == nullptr) return;
  const std::optional<SettingValue> value = settings->GetSettings(m_RequiredSetting);
  // A setting without a stored value leaves the object as it is.
  if (value.has_value() && !SettingIsOn(*value)) GetObject().SetActive(false);
  // Also when just hidden: the setting may be switched on later.
  settings->AddListener(this, [this](SettingId id, const SettingValue& changed) { OnSettingChanged(id, changed); });
  // Set only after subscribing, so a component that never started or found no manager has nothing
  // to remove.
  listening_ = true;
}

void HideDependingOnSetting::OnSettingChanged(SettingId id, const SettingValue& value) {
  if (id == m_RequiredSetting) GetObject().SetActive(SettingIsOn(value));
}

void HideDependingOnSetting::OnDestroyed() {
  if (!listening_) return;
  // The slot is read again because the manager may have left it before this object is destroyed.
  if (Settings* settings = SlotsOf(GetEngine()).settings.Get()) settings->RemoveListener(this);
  listening_ = false;
}

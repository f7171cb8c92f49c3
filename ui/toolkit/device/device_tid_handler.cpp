/*
 * Picks the text id by layout on each enable, so toggling the object also refreshes the
 * translation.
 */
#include "ui/toolkit/device/device_tid_handler.h"

#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/ui/label.h"

namespace ui {

void DeviceTidHandler::OnEnabled() {
  // An unset target is resolved once and kept in the field for later enables.
  if (!m_TargetText.IsSet()) m_TargetText = GetObject().Get<engine::Label>();
  engine::Label* label = m_TargetText.Get();
  if (label == nullptr) return;
  if (!GameUtils::IsMobile()) {
    label->SetText(GameUtils::GetTranslation(m_DesktopTid));
    return;
  }
  label->SetText(GameUtils::GetTranslation(m_MobileTid));
  // The flag is needed because the factor multiplies the current scale: without it, a factor of 3
  // would give 9 on the second enable.
  if (m_IncreaseMobileSize && !m_ScaledForMobile) {
    m_ScaledForMobile = true;
    engine::Transform& t = label->GetObject().GetTransform();
    const engine::Vec3 s = t.LocalScale();
    t.SetLocalScale({s.x * m_MobileSizeMultiplier, s.y * m_MobileSizeMultiplier, s.z * m_MobileSizeMultiplier});
  }
}

}  // namespace ui

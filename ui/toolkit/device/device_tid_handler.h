// `DeviceTidHandler`: fills a label with the translation of the phone's or
// the desktop's text id each time it is enabled, and can enlarge the label
// once on phones.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Label;
}

namespace ui {

class DeviceTidHandler : public engine::Component {
 public:
  std::string m_DesktopTid;
  std::string m_MobileTid;
  // The label on the own object when not set.
  engine::Ref<engine::Label> m_TargetText;
  bool m_IncreaseMobileSize = false;
  float m_MobileSizeMultiplier = 1.0f;

  void OnEnabled() override;

 private:
  bool m_ScaledForMobile = false;
};

}  // namespace ui

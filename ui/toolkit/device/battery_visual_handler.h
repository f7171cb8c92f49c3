// `BatteryVisualHandler`: the phone's battery gauge: a fill bar for the
// level, coloured green, yellow or red, and a charging symbol. Hidden on the
// desktop layout.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
}

namespace ui {

// The handles of `BatteryVisualHandler` its layout binds, in one value the
// compiler copies.
struct BatteryVisualRefs : ui::kit::Refs<BatteryVisualRefs> {
  engine::Ref<engine::Image> m_ProgressBar;
  engine::Ref<engine::Object> m_ChargingImage;
  engine::Ref<engine::Object> m_ContainerBatteryVisuals;
};

class BatteryVisualHandler : public engine::Component, public BatteryVisualRefs {
 public:
  static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

  void OnEnabled() override;
  void OnUpdate() override;
};

}  // namespace ui

// `UIColorOscillation`: moves an image's colour back and forth between two
// colours, a leg at a time, stepping from the image's current colour.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace ui {

class UIColorOscillation : public engine::Component {
 public:
  engine::Ref<engine::Image> m_Image;
  engine::Color m_InitialColor{};
  engine::Color m_SecondaryColor{};
  // Seconds a leg; 0 or less holds the initial colour.
  float m_OscillationTime = 0.0f;

  void OnEnabled() override;
  void OnUpdate() override;

 private:
  float elapsed_ = 0.0f;
  engine::Color difference_{};
  bool backwards_ = false;
};

}  // namespace ui

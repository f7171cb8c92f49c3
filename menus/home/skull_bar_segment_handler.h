// `SkullBarSegmentHandler`: one segment of the skull bar, lit or dark; a
// skull reaching it plays its fill sound.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {
class Image;
}

namespace menus {

class SkullBarSegmentHandler : public engine::Component {
 public:
  engine::Ref<engine::Image> m_Image;
  engine::Color m_ActiveColor{0.93f, 0.76f, 0.29f, 1.0f};
  engine::Color m_DisabledColor{0.25f, 0.25f, 0.3f, 1.0f};

  void Setup(bool active);
  void PlayAnimation();
  bool IsActive() const { return m_Active; }

 private:
  bool m_Active = false;
};

}  // namespace menus

// `ButtonHandler`: a glow image and a highlight object that callers switch
// on and off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"

namespace ui {

class ButtonHandler : public engine::Component {
 public:
  engine::Ref<engine::Image> m_GlowImage;   // optional
  engine::Ref<engine::Object> m_Highlight;  // optional

  void EnableGlowEffect(bool enable) {
    if (engine::Image* glow = m_GlowImage.Get()) glow->GetObject().SetActive(enable);
  }
  void EnableHighlight(bool enable) {
    if (engine::Object* highlight = m_Highlight.Get()) highlight->SetActive(enable);
  }
};

}  // namespace ui

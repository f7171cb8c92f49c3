// `ExtendToUnsafeArea`: pulls the chosen edges of its own UI rectangle
// outwards over the screen's unsafe insets (notches, rounded corners, system
// bars), re-applying whenever the safe area or the screen size changes.
#pragma once

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
class RectNode;
}  // namespace engine

namespace ui {

class ExtendToUnsafeArea : public engine::Component {
 public:
  bool m_ExtendLeft = false;
  bool m_ExtendRight = false;
  bool m_ExtendTop = false;
  bool m_ExtendBottom = false;

  // Applies when the safe area or the screen size differs from the last
  // check; always remembers what it saw.
  void ExtendUnsafeArea();
  void ApplySafeArea(const engine::Rect& safeArea, int width, int height);

  void OnStart() override;
  void OnUpdate() override { ExtendUnsafeArea(); }

 private:
  engine::Rect lastSafeArea_{};
  int lastWidth_ = 0;
  int lastHeight_ = 0;
  engine::Ref<engine::RectNode> rect_;
  engine::Ref<engine::Canvas> canvas_;
};

}  // namespace ui

// `BlackBarAspectRatioFitter`: drives the aspect fitter on its object so the
// fitted rectangle has the screen's own ratio, but never less than 16:9; a
// narrower screen gets 50:27 and bars above and below. It follows screen
// size changes through the persistent UI manager.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class AspectFitter;
}

namespace ui {

class BlackBarAspectRatioFitter : public engine::Component {
 public:
  static constexpr float kMinRatio = 1.7777778f;
  static constexpr float kNarrowScreenRatio = 1.8518518f;

  void OnScreenSizeChanged(float width, float height);

  void OnStart() override;
  void OnDestroyed() override;

 private:
  engine::Task Setup();

  engine::Ref<engine::AspectFitter> m_Fitter;
};

}  // namespace ui

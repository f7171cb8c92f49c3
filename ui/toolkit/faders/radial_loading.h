// `RadialLoading`: a loading indicator whose radial fill grows clockwise and
// then empties counter-clockwise, one second a cycle, for as long as it is
// enabled.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Image;
}

namespace ui {

class RadialLoading : public engine::Component {
 public:
  static constexpr float kPhaseDuration = 0.5f;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Task Loop();

  engine::Ref<engine::Image> image_;
  engine::TaskHandle loop_;
};

}  // namespace ui

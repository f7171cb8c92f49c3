// `ScrollRectSnapController`: moves its scroll view's vertical position
// linearly to a requested value over a fixed time, then calls back. One snap
// at a time: a request during a snap is dropped with its callback.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class ScrollView;
}

namespace ui {

class ScrollRectSnapController : public engine::Component {
 public:
  // Seconds every snap takes; 0 or less reaches the target on the next frame.
  float m_TotalTime = 0.0f;

  void Snap(float target, std::function<void()> callback);
  bool IsSnapping() const { return m_IsSnapping; }

  void OnStart() override;
  // A snap stopped by deactivation never calls back; the controller is free
  // for the next one rather than marked as snapping for good.
  void OnDisabled() override { m_IsSnapping = false; }

 private:
  engine::Task SnapRoutine(float target, std::function<void()> callback);

  engine::Ref<engine::ScrollView> m_ScrollView;
  bool m_IsSnapping = false;
};

}  // namespace ui

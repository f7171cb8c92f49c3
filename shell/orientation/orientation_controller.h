// `OrientationController`: on a canvas, shows its portrait or its landscape
// objects and sets its canvas scaler's reference resolution to match, as
// the orientation manager measures. In a scene opened without the
// persistent scene it lays itself out through a temporary manager.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace engine {
class Object;
class UiScaler;
}  // namespace engine

namespace shell {

class OrientationManager;

class OrientationController : public engine::Component {
 public:
  static constexpr const char* kTemporaryObjectName = "[OrientationMng-Test]";

  std::vector<engine::Ref<engine::Object>> m_PortraitCanvases;
  std::vector<engine::Ref<engine::Object>> m_LandscapeCanvases;
  engine::Ref<engine::UiScaler> m_CanvasScaler;
  engine::Ref<OrientationManager> m_OrientationManager;

  void OnStart() override;
  // Polls the rectangle: a size change re-measures and lays out again.
  void OnLateUpdate() override;
  void ForceRefreshCanvas() { OnRectSizeChanged(); }
  void SetupCamera() {}
  void ApplyOrientation(const OrientationManager& manager);

 private:
  engine::Task WaitForManager();
  void OnRectSizeChanged();
  engine::Vec2 RectSize() const;

  engine::Vec2 lastSize_{-1.0f, -1.0f};
  bool started_ = false;
};

}  // namespace shell

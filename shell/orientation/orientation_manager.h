// `OrientationManager`: decides whether the client runs its mobile or its
// desktop variant (fixed at set-up), tracks whether the reference canvas is
// taller than wide, and widens every canvas scaler on screens narrower than
// 16:9 (at set-up, after each scene load and whenever the aspect ratio
// changes; scalers are not set back when it grows again).
#pragma once

#include "core/base/manager.h"
#include "core/slots/orientation.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace engine {
class Canvas;
class RectNode;
}  // namespace engine

namespace shell {

class OrientationManager : public Manager, public Orientation {
 public:
  enum class OrientationType : int { LANDSCAPE = 0, PORTRAIT = 1, UNDEFINED = 2 };
  enum class ForcedPlatform : int { NONE = 0, MOBILE = 1, DESKTOP = 2 };

  static constexpr const char* kTrackingName = "03_OrientationManager";
  static constexpr float kMinAspectRatio = 16.0f / 9.0f;
  static constexpr engine::Vec2 kWideScalerResolution{2000.0f, 1080.0f};

  engine::Vec2 m_LandscapeRefReso{1920.0f, 1080.0f};
  engine::Vec2 m_PortraitRefReso{1080.0f, 1920.0f};
  OrientationType m_Orientation = OrientationType::LANDSCAPE;
  engine::Ref<engine::Canvas> m_ReferenceCanvas;
  bool m_IsMobile = false;
  ForcedPlatform m_DebugForcePlatform = ForcedPlatform::NONE;
  engine::Ref<engine::RectNode> m_ReferenceRect;
  float m_Width = 0.0f;
  float m_Height = 0.0f;
  float m_MinAspectRatio = 0.0f;
  float m_LastAspectRatio = 0.0f;

  engine::Task Setup() override;
  void Initialize();
  void SetOrientation();
  bool IsMobile() const override { return m_IsMobile; }
  void SetCanvasScalersIfRequired();
  void SetCanvasScalers(float aspectRatio);
  void OnUpdate() override;

  // The mobile variant: forced either way, else on Android and iPhone
  // devices and in the editor on macOS or Windows.
  bool ComputeIsMobile() const;

 private:
  float ScreenAspectRatio() const;
};

}  // namespace shell

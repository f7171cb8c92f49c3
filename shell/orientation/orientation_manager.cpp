/*
 * Derives three things from the screen, the device and a reference canvas: wider scalers, the
 * mobile flag and the orientation. Initialize computes them all; afterwards OnUpdate follows the
 * aspect ratio only, and the orientation changes when SetOrientation is called again.
 */
#include "shell/orientation/orientation_manager.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "shell/startup/setup_journal.h"

namespace shell {

engine::Task OrientationManager::Setup() {
  JournalSetupStart(GetEngine(), kTrackingName);
  Initialize();
  m_IsLoaded = true;
  JournalSetupEnd(GetEngine(), kTrackingName);
  co_return;
}

float OrientationManager::ScreenAspectRatio() const {
  const engine::ScreenInfo& screen = GetEngine().GetScreen();
  return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

bool OrientationManager::ComputeIsMobile() const {
  if (m_DebugForcePlatform == ForcedPlatform::MOBILE) return true;
  if (m_DebugForcePlatform == ForcedPlatform::DESKTOP) return false;
  const std::string& platform = GetEngine().GetDevice().platform;
  return platform == "Android" || platform == "IPhonePlayer" || platform == "OSXEditor" || platform == "WindowsEditor";
}

void OrientationManager::Initialize() {
  // Has to precede SetCanvasScalers: the field starts at 0, and no real aspect ratio lies below
  // that.
  m_MinAspectRatio = kMinAspectRatio;
  const float aspect = ScreenAspectRatio();
  SetCanvasScalers(aspect);
  m_LastAspectRatio = aspect;
  if (engine::Canvas* canvas = m_ReferenceCanvas.Get()) {
    m_ReferenceRect = engine::Ref<engine::RectNode>(canvas->PartNode());
  }
  m_IsMobile = ComputeIsMobile();
  // Runs last because it measures the rectangle fetched above.
  SetOrientation();
}

void OrientationManager::SetOrientation() {
  engine::RectNode* rect = m_ReferenceRect.Get();
  // Without a rectangle the earlier orientation and size stay, which at first means LANDSCAPE and
  // 0 by 0.
  if (rect == nullptr) return;
  const engine::Vec2 size = rect->Size();
  m_Width = size.x;
  m_Height = size.y;
  m_Orientation = m_Height > m_Width ? OrientationType::PORTRAIT : OrientationType::LANDSCAPE;
}

void OrientationManager::SetCanvasScalersIfRequired() { SetCanvasScalers(ScreenAspectRatio()); }

void OrientationManager::SetCanvasScalers(float aspectRatio) {
  // 1024x768 gives 1.33, below 1.78, and widens; 1920x1080 equals the limit and does not. Written
  // as a negation, the test also returns for a NaN ratio, as from a 0 by 0 screen.
  if (!(aspectRatio < m_MinAspectRatio)) return;
  for (engine::UiScaler* scaler : GetEngine().FindAll<engine::UiScaler>()) {
    scaler->SetReferenceResolution(kWideScalerResolution);
  }
}

void OrientationManager::OnUpdate() {
  const float aspect = ScreenAspectRatio();
  if (aspect != m_LastAspectRatio) {
    SetCanvasScalers(aspect);
    m_LastAspectRatio = aspect;
  }
}

}  // namespace shell

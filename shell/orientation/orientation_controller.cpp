/*
 * Waits for an orientation manager, applies its result once, and from then on compares the canvas
 * rectangle in late update and lays out again when it differs. A forced refresh takes the same
 * path without waiting for that start. The manager measures its own reference canvas; this code
 * only reads the outcome and switches objects and scaler.
 */
#include "shell/orientation/orientation_controller.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "shell/orientation/orientation_manager.h"

namespace shell {

engine::Vec2 OrientationController::RectSize() const {
  const auto* canvas = GetObject().Get<engine::Canvas>();
  const engine::RectNode* node = canvas != nullptr ? canvas->PartNode() : nullptr;
  return node != nullptr ? node->Size() : engine::Vec2{};
}

void OrientationController::OnStart() { engine::StartTask(*this, WaitForManager()); }

engine::Task OrientationController::WaitForManager() {
  co_await engine::Until([this] { return GetEngine().FindFirst<OrientationManager>() != nullptr; });
  m_OrientationManager = engine::Ref<OrientationManager>(GetEngine().FindFirst<OrientationManager>());
  m_CanvasScaler = engine::Ref<engine::UiScaler>(GetObject().Get<engine::UiScaler>());
  if (OrientationManager* manager = m_OrientationManager.Get()) ApplyOrientation(*manager);
  // Remembers the size just laid out, so the first late update after the start does not count it
  // as a change. started_ is set last because it opens that check.
  lastSize_ = RectSize();
  started_ = true;
}

void OrientationController::OnLateUpdate() {
  if (!started_) return;
  const engine::Vec2 size = RectSize();
  if (size.x == lastSize_.x && size.y == lastSize_.y) return;
  lastSize_ = size;
  OnRectSizeChanged();
}

void OrientationController::OnRectSizeChanged() {
  if (m_OrientationManager.Get() == nullptr) {
    m_OrientationManager = engine::Ref<OrientationManager>(GetEngine().FindFirst<OrientationManager>());
  }
  if (OrientationManager* manager = m_OrientationManager.Get()) {
    manager->SetOrientation();
    ApplyOrientation(*manager);
    return;
  }
  // A scene opened on its own: measure with a manager of our own and drop
  // it at once, so no manager is left behind.
  engine::Object& temporary = GetEngine().CreateObject(kTemporaryObjectName);
  OrientationManager& measuring = temporary.Add<OrientationManager>();
  // Must be set before Initialize, which takes the rectangle from this canvas and measures it at
  // once.
  measuring.m_ReferenceCanvas = engine::Ref<engine::Canvas>(GetObject().Get<engine::Canvas>());
  measuring.Initialize();
  ApplyOrientation(measuring);
  // Comes after ApplyOrientation, which still reads from the temporary manager.
  GetEngine().DestroyNow(temporary);
}

void OrientationController::ApplyOrientation(const OrientationManager& manager) {
  // Two separate tests rather than one and its opposite: UNDEFINED would switch both groups off,
  // while the scaler would take the landscape resolution.
  const bool portrait = manager.m_Orientation == OrientationManager::OrientationType::PORTRAIT;
  const bool landscape = manager.m_Orientation == OrientationManager::OrientationType::LANDSCAPE;
  for (const auto& ref : m_PortraitCanvases) {
    if (engine::Object* object = ref.Get()) object->SetActive(portrait);
  }
  for (const auto& ref : m_LandscapeCanvases) {
    if (engine::Object* object = ref.Get()) object->SetActive(landscape);
  }
  // A forced refresh can get here before WaitForManager has looked up the scaler.
  if (m_CanvasScaler.Get() == nullptr)
    m_CanvasScaler = engine::Ref<engine::UiScaler>(GetObject().Get<engine::UiScaler>());
  if (engine::UiScaler* scaler = m_CanvasScaler.Get()) {
    scaler->SetReferenceResolution(portrait ? manager.m_PortraitRefReso : manager.m_LandscapeRefReso);
    scaler->SetMatchWidthOrHeight(1.0f);
  }
}

}  // namespace shell

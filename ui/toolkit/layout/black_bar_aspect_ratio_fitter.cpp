/*
 * Feeds the aspect fitter from the screen size, first when the persistent UI manager appears and
 * then on each size event. OnStart launches a task that waits for the manager, subscribes and
 * applies the current resolution; OnDestroyed unsubscribes with the same key, the component's own
 * address.
 */
#include "ui/toolkit/layout/black_bar_aspect_ratio_fitter.h"

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "engine/ui/layout_fitter.h"

namespace ui {

void BlackBarAspectRatioFitter::OnStart() { GetEngine().StartTask(*this, Setup()); }

engine::Task BlackBarAspectRatioFitter::Setup() {
  m_Fitter = GetObject().Get<engine::AspectFitter>();
  if (engine::AspectFitter* fitter = m_Fitter.Get()) fitter->SetMode(engine::AspectMode::FitInParent);
  co_await engine::Until([] { return FindCurrent(&ManagerSlots::persistentUi) != nullptr; });
  PersistentUi* manager = FindCurrent(&ManagerSlots::persistentUi);
  if (manager == nullptr) co_return;
  if (engine::Event<engine::Vec2>* changed = manager->GetScreenSizeChangeEvent()) {
    // The handle keeps a late event from reaching a destroyed fitter.
    changed->Add(this, engine::WhileAlive(*this, [](BlackBarAspectRatioFitter& fitter, engine::Vec2 size) {
                   fitter.OnScreenSizeChanged(size.x, size.y);
                 }));
  }
  // Applying the present size here spares the fitter from waiting for the first change.
  const engine::Vec2 resolution = manager->GetResolution();
  OnScreenSizeChanged(resolution.x, resolution.y);
}

void BlackBarAspectRatioFitter::OnScreenSizeChanged(float width, float height) {
  engine::AspectFitter* fitter = m_Fitter.Get();
  if (fitter == nullptr) return;
  const float ratio = width / height;
  // A 2048 x 1536 screen gives 1.33, below kMinRatio, so 1.8518518 is used; 2400 x 1080 gives 2.22
  // and passes unchanged.
  fitter->SetAspectRatio(ratio < kMinRatio ? kNarrowScreenRatio : ratio);
}

void BlackBarAspectRatioFitter::OnDestroyed() {
  PersistentUi* manager = FindCurrent(&ManagerSlots::persistentUi);
  if (manager == nullptr) return;
  if (engine::Event<engine::Vec2>* changed = manager->GetScreenSizeChangeEvent()) changed->Remove(this);
}

}  // namespace ui

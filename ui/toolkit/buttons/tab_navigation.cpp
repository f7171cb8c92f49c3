/*
 * Each update looks for a Tab press and turns it into at most one selection change. The neighbour
 * beside the selected element is tried first, then one below or above it.
 */
#include "ui/toolkit/buttons/tab_navigation.h"

#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/selection.h"
#include "engine/input/ui_input.h"

namespace ui {

void TabNavigation::OnUpdate() {
  if (!GameUtils::WasKeyPressedThisFrame(engine::Key::Tab)) return;
  engine::Selection& selection = GetEngine().Facility<engine::UiInput>().GetSelection();
  engine::Object* target = nullptr;
  if (engine::Object* current = selection.Current()) {
    const auto* focusable = current->Get<engine::Focusable>();
    // A selected object that is not focusable has no neighbours to ask, so the selection stays
    // put.
    if (focusable == nullptr) return;
    const bool back =
        GameUtils::IsKeyPressed(engine::Key::LeftShift) || GameUtils::IsKeyPressed(engine::Key::RightShift);
    engine::Focusable* candidate = back ? focusable->FindOnLeft() : focusable->FindOnRight();
    if (candidate == nullptr) {
      // Mostly vertical, with a slight lean: down and a little left going forward, up and a little
      // right going back.
      candidate = focusable->FindInDirection(back ? engine::Vec3{0.1f, 1.0f, 0.0f} : engine::Vec3{-0.1f, -1.0f, 0.0f});
    }
    if (candidate != nullptr) target = &candidate->GetObject();
  } else {
    target = selection.FirstSelected();
  }
  // With no neighbour found, the current selection is kept, not cleared.
  if (target != nullptr) selection.SetSelected(target);
}

}  // namespace ui

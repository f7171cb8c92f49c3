/*
 * Claims, checks and releases the one global drag. The claim lives in two places, the input
 * manager's dragging flag and the draggable's m_MainDrag; TryBeginMainDrag sets both and LetGo
 * clears both.
 */
#include "core/utils/main_drag.h"

#include "core/slots/manager_slots.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"

namespace GameUtils {

namespace {

bool PointerMatches(const IMainDraggable& draggable, const engine::PointerEvent& event) {
  // Only the event's id of -1 matches everything; a draggable whose stored id is -1 gets no such
  // pass.
  return event.pointerId == -1 || event.pointerId == draggable.m_PointerId;
}

void LetGo(IMainDraggable& draggable, const char* caller) {
  if (InputControl* input = RequireCurrent(&ManagerSlots::input, "input manager", caller)) {
    input->SetDraggingAnything(false);
  }
  // Cleared even when no input manager is found, so the element does not go on believing it holds
  // the drag.
  draggable.m_MainDrag = false;
}

}  // namespace

bool TryBeginMainDrag(IMainDraggable& draggable, const engine::PointerEvent& event, bool blocked) {
  draggable.m_PointerId = event.pointerId;
  if (blocked || event.button != engine::PointerButton::Left) return false;
  if (IsPointerPressed(1) && !IsMobile()) return false;
  InputControl* input = RequireCurrent(&ManagerSlots::input, "input manager", "TryBeginMainDrag");
  if (input == nullptr || input->IsDraggingAnything()) return false;
  input->SetDraggingAnything(true);
  draggable.m_MainDrag = true;
  return true;
}

bool IsMainDragEvent(const IMainDraggable& draggable, const engine::PointerEvent& event, bool blocked) {
  if (blocked) return false;
  return PointerMatches(draggable, event) && event.button == engine::PointerButton::Left && draggable.m_MainDrag;
}

bool EndMainDrag(IMainDraggable& draggable, const engine::PointerEvent& event, bool blocked) {
  if (!PointerMatches(draggable, event)) return false;
  // Worked out before LetGo clears m_MainDrag, which would otherwise make the answer false for
  // every drag.
  const bool ends = !blocked && event.button == engine::PointerButton::Left && draggable.m_MainDrag;
  if (draggable.m_MainDrag) LetGo(draggable, "EndMainDrag");
  return ends;
}

}  // namespace GameUtils

// The single global drag: at most one draggable UI element (a power card, a
// skill card, an emote or perk slot) holds it at a time, through the input
// manager's dragging flag.
#pragma once

#include "engine/input/pointer_event.h"

// What a draggable element keeps: the pointer that began its drag and
// whether it holds the global drag.
class IMainDraggable {
 public:
  virtual ~IMainDraggable() = default;

  int m_PointerId = -1;
  bool m_MainDrag = false;
};

namespace GameUtils {

// Records the event's pointer in the draggable, then takes the global drag
// unless `blocked`, the button is not the left one, the right mouse button is
// held on a non-mobile layout, or another element holds it.
bool TryBeginMainDrag(IMainDraggable& draggable, const engine::PointerEvent& event, bool blocked);
// Whether the event belongs to the draggable's drag: its pointer (or a
// pointer the game made, id -1), the left button, and the draggable holds
// the global drag.
bool IsMainDragEvent(const IMainDraggable& draggable, const engine::PointerEvent& event, bool blocked);
// Ends the draggable's drag: true when a matching left-button event ends the
// drag it holds. A matching pointer otherwise still lets the drag go (when
// held) and answers false; another pointer changes nothing.
bool EndMainDrag(IMainDraggable& draggable, const engine::PointerEvent& event, bool blocked);

}  // namespace GameUtils

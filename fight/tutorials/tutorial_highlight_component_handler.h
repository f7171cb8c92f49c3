// `TutorialHighlightComponentHandler`: put on a UI element that a tutorial
// lifts above its dimming background. On request the element gets a
// sorting canvas of its own, and gives it back when the lift ends; an
// element that already had its own canvas is left as it was.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"

namespace fight {

class TutorialHighlightComponentHandler : public engine::Component {
 public:
  TutorialHighlightComponentHandler() = default;
  TutorialHighlightComponentHandler(const TutorialHighlightComponentHandler&) = default;

  // The sorting order of the added canvas.
  int m_SortingOrder = 0;
  // The element stays clickable above the dimming. The engine's hit test
  // finds the graphics of every canvas, so a lifted element that must not
  // react gets a group that lets the press through to the dimming instead.
  bool m_Interactable = false;

  void AddHighlight();
  void RemoveHighlight();

  bool HadOwnCanvas() const { return hadCanvas_; }

 private:
  bool hadCanvas_ = false;
  engine::Ref<engine::Canvas> addedCanvas_;
  engine::Ref<engine::UiGroup> addedGroup_;
};

}  // namespace fight

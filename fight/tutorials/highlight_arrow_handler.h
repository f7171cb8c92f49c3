// `HighlightArrowHandler`: the tutorial arrow that points at what the
// player must press. It stands beside a UI element (above it, or below it
// turned), at a screen point, or beside an element with a menus-tutorial
// waiting point's adjustments. Positions are screen pixels, origin at the
// lower left; the arrow image points down when unrotated.
#pragma once

#include <vector>

#include "content/tutorial/tutorial_data.h"
#include "engine/core/component.h"
#include "engine/core/journal.h"
#include "engine/core/vector_math.h"
#include "engine/ui/rect_node.h"

namespace fight {

class HighlightArrowHandler : public engine::Component {
 public:
  HighlightArrowHandler() = default;
  HighlightArrowHandler(const HighlightArrowHandler&) = default;

  // The arrow image; its object's active state is the arrow's visibility.
  engine::Ref<engine::RectNode> m_HighlightArrow;

  // Each form places the arrow anew when `show`, and otherwise only hides it.
  void ShowHighlightArrow(bool show, const engine::RectNode* target);
  void ShowHighlightArrow(bool show, engine::Vec3 point, bool flip);
  void ShowHighlightArrow(bool show, const engine::RectNode* target, const TutorialData::WaitingPoint& point);

  bool IsShown() const;
  // The element the shown arrow stands beside; null while hidden or placed
  // at a point.
  engine::Object* PointedTarget() const { return IsShown() ? pointed_.Get() : nullptr; }

 private:
  // Shows the arrow; false when there is none.
  bool Show(bool show);
  void PlaceBesideTarget(const engine::RectNode& target, bool journal = true);
  void PlaceAtPoint(engine::Vec3 point, bool flip);
  void ApplyWaitingPoint(const engine::RectNode& target, const TutorialData::WaitingPoint& point);
  void Place(engine::Vec3 position, float degrees, bool journal = true);

  engine::Ref<engine::Object> pointed_;
  // The placement last written to the journal; empty while hidden.
  std::vector<engine::JournalField> journalled_;
};

}  // namespace fight

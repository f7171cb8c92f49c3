// The two ways a skill book card is dragged, one per layout; the card's
// template carries one of them beside its `SkillbookSlot`.
// `SkillbookSlotDragDesktop`: every drag moves the card, and the card's
// keyword tooltips show while the pointer is over it.
// `SkillbookSlotDragMobile`: a gesture that starts within 25 degrees of
// horizontal (or without movement) is handed to the book's scroll view
// event by event; a steeper one drags the card out of the book. It takes
// the single global drag, so a second finger starts nothing.
#pragma once

#include "core/utils/main_drag.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"

namespace fight {
class SkillVisualsHandler;
}  // namespace fight

namespace engine {
class ScrollView;
}

namespace menus {

class SkillbookSlot;

class SkillbookSlotDrag : public engine::Component {
 public:
  engine::Ref<SkillbookSlot> m_SkillbookSlot;
  // The book's scroll view, given at the card's set-up.
  engine::Ref<engine::ScrollView> m_ScrollRect;

  // Ends a gesture under way without its end: the card is hidden or shows
  // another skill.
  virtual void Cancel() = 0;
  void OnDisabled() override { Cancel(); }
};

class SkillbookSlotDragDesktop : public SkillbookSlotDrag,
                                 public engine::PointerClickHandler,
                                 public engine::BeginDragHandler,
                                 public engine::DragHandler,
                                 public engine::EndDragHandler,
                                 public engine::PointerEnterHandler,
                                 public engine::PointerExitHandler {
 public:
  // The keyword cards a card shows at most.
  static constexpr int kKeywordCards = 3;

  bool m_IsDragging = false;

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;
  void Cancel() override;

  // Shows the card's keyword tooltips on the side of the card that faces
  // the middle of the screen, or hides them.
  void ShowTooltips(bool shown);

 private:
  fight::SkillVisualsHandler* Face() const;
};

class SkillbookSlotDragMobile : public SkillbookSlotDrag,
                                public IMainDraggable,
                                public engine::PointerClickHandler,
                                public engine::BeginDragHandler,
                                public engine::DragHandler,
                                public engine::EndDragHandler {
 public:
  static constexpr double kHorizontalDegrees = 25.0;

  bool m_IsDragging = false;
  bool m_IsScrollDrag = false;

  // Whether the event's movement lies within 25 degrees of horizontal
  // (left or right); no movement at all counts as horizontal.
  static bool IsHorizontalDrag(const engine::PointerEvent& event);

  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;
  // Lets the single drag and the book's scroll go.
  void Cancel() override;

 private:
  void HandToScroll(engine::PointerEvent& event, void (engine::ScrollView::*handler)(engine::PointerEvent&)) const;
};

}  // namespace menus

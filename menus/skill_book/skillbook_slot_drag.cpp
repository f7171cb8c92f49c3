/*
 * Turns pointer events into calls on the card's `SkillbookSlot`: begin, move and end of a drag
 * become `OnEquipStart`, `OnEquipMove` and `OnEquipDrop`, and a click outside a drag becomes
 * `OnSkillClicked`. On phones the first movement picks the receiver for the whole gesture, the
 * card or the scroll view, and `m_IsScrollDrag` keeps that choice until the end. On desktop the
 * keyword cards are built at the first hover and reused afterwards.
 */
#include "menus/skill_book/skillbook_slot_drag.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "fight/cards/face_layout.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/skill_book/skillbook_slot.h"

namespace menus {

void SkillbookSlotDragDesktop::OnPointerEnter(engine::PointerEvent& /*event*/) { ShowTooltips(true); }

void SkillbookSlotDragDesktop::OnPointerExit(engine::PointerEvent& /*event*/) { ShowTooltips(false); }

fight::SkillVisualsHandler* SkillbookSlotDragDesktop::Face() const {
  const SkillbookSlot* slot = m_SkillbookSlot.Get();
  return slot != nullptr ? slot->m_Visuals.Get() : nullptr;
}

void SkillbookSlotDragDesktop::ShowTooltips(bool shown) {
  fight::SkillVisualsHandler* face = Face();
  if (face == nullptr) return;
  if (shown && face->m_ContainerTooltips.Get() == nullptr) {
    // A book of hundreds of cards is built without their keyword cards: a
    // card gets them the first time the pointer rests on it.
    const auto* rect = face->GetObject().Get<engine::RectNode>();
    engine::Object& made = fight::BuildEffectTooltips(face->GetObject(), *face,
                                                      rect != nullptr ? rect->Size() : engine::Vec2{}, kKeywordCards);
    // Drawn above the grid's later cards, which the keyword cards overlap.
    const auto* enclosing = face->GetObject().GetInParent<engine::Canvas>();
    auto& layer = made.Add<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder((enclosing != nullptr ? enclosing->SortingOrder() : 0) + 1);
    face->RefreshEffectCardTooltips();
  }
  engine::Object* tooltips = face->m_ContainerTooltips.Get();
  if (tooltips == nullptr) return;
  tooltips->SetActive(shown);
  if (!shown) return;
  // Mirror the tooltips about the card when they stand on its outer side.
  const float x = face->GetObject().GetTransform().Position().x;
  // On a screen 1920 wide, a card at x 500 with its tooltips at 300 puts them at 300 + 2 * 200 =
  // 700. There they already face the middle, so the next hover leaves them alone.
  engine::Transform& placed = tooltips->GetTransform();
  engine::Vec3 at = placed.Position();
  const float t = at.x;
  const bool leftHalf = x < static_cast<float>(GetEngine().GetScreen().width / 2);
  if (leftHalf && x - t > 0.0f) at.x = t + 2.0f * (x - t);
  if (!leftHalf && t - x > 0.0f) at.x = t - 2.0f * (t - x);
  placed.SetPosition(at);
}

void SkillbookSlotDragDesktop::OnBeginDrag(engine::PointerEvent& event) {
  m_IsDragging = true;
  if (SkillbookSlot* slot = m_SkillbookSlot.Get()) slot->OnEquipStart(event);
  // The drag hides the keyword cards itself, without waiting for the pointer to leave the card.
  ShowTooltips(false);
}

void SkillbookSlotDragDesktop::OnDrag(engine::PointerEvent& event) {
  if (SkillbookSlot* slot = m_SkillbookSlot.Get()) slot->OnEquipMove(event);
}

void SkillbookSlotDragDesktop::OnEndDrag(engine::PointerEvent& event) {
  if (SkillbookSlot* slot = m_SkillbookSlot.Get()) slot->OnEquipDrop(event);
  m_IsDragging = false;
}

void SkillbookSlotDragDesktop::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (m_IsDragging) return;
  if (SkillbookSlot* slot = m_SkillbookSlot.Get()) slot->OnSkillClicked();
}

void SkillbookSlotDragDesktop::Cancel() { m_IsDragging = false; }

bool SkillbookSlotDragMobile::IsHorizontalDrag(const engine::PointerEvent& event) {
  // Taking |dx| folds left onto right, and dy counts squared, so up and down are alike. A move of
  // (40, 15) gives 20.6 degrees and counts as horizontal; (40, 20) gives 26.6 and does not.
  const double dx = std::fabs(static_cast<double>(event.delta.x));
  const double dy = static_cast<double>(event.delta.y);
  const double length = std::sqrt(dx * dx + dy * dy);
  // Without this a zero length would divide 0 by 0, and as NaN compares false, a still gesture
  // would lift the card.
  if (length < 1e-15) return true;
  const double degrees = std::acos(dx / length) * 180.0 / std::numbers::pi;
  return degrees < kHorizontalDegrees;
}

void SkillbookSlotDragMobile::HandToScroll(engine::PointerEvent& event,
                                           void (engine::ScrollView::*handler)(engine::PointerEvent&)) const {
  if (engine::ScrollView* scroll = m_ScrollRect.Get()) (scroll->*handler)(event);
}

void SkillbookSlotDragMobile::OnBeginDrag(engine::PointerEvent& event) {
  // A gesture refused here sets neither flag; its later events are stopped by the matching checks
  // in `OnDrag` and `OnEndDrag`.
  if (!GameUtils::TryBeginMainDrag(*this, event, false)) return;
  if (IsHorizontalDrag(event)) {
    HandToScroll(event, &engine::ScrollView::OnBeginDrag);
    m_IsScrollDrag = true;
    return;
  }
  m_IsDragging = true;
  if (SkillbookSlot* slot = m_SkillbookSlot.Get()) slot->OnEquipStart(event);
}

void SkillbookSlotDragMobile::OnDrag(engine::PointerEvent& event) {
  if (!GameUtils::IsMainDragEvent(*this, event, false)) return;
  if (m_IsScrollDrag) {
    HandToScroll(event, &engine::ScrollView::OnDrag);
    return;
  }
  if (SkillbookSlot* slot = m_SkillbookSlot.Get()) slot->OnEquipMove(event);
}

void SkillbookSlotDragMobile::OnEndDrag(engine::PointerEvent& event) {
  if (!GameUtils::EndMainDrag(*this, event, false)) return;
  if (m_IsScrollDrag) {
    HandToScroll(event, &engine::ScrollView::OnEndDrag);
    m_IsScrollDrag = false;
    return;
  }
  if (SkillbookSlot* slot = m_SkillbookSlot.Get()) slot->OnEquipDrop(event);
  m_IsDragging = false;
}

void SkillbookSlotDragMobile::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (m_IsDragging || m_IsScrollDrag) return;
  if (SkillbookSlot* slot = m_SkillbookSlot.Get()) slot->OnSkillClicked();
}

// The made-up event carries the recorded pointer id, as there is no real one to end the gesture
// with. The scroll view is told first, then the main drag is released. The card's own drag looks
// are undone by `SkillbookSlot`, in its `Clear` and `OnDisabled`.
void SkillbookSlotDragMobile::Cancel() {
  engine::PointerEvent event;
  event.pointerId = m_PointerId;
  event.button = engine::PointerButton::Left;
  if (m_IsScrollDrag) HandToScroll(event, &engine::ScrollView::OnEndDrag);
  if (m_MainDrag) GameUtils::EndMainDrag(*this, event, false);
  m_IsDragging = false;
  m_IsScrollDrag = false;
}

}  // namespace menus

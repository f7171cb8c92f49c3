/*
 * Decides once, when a drag on a perk entry begins, whether it moves the perk or scrolls the list,
 * and then carries that choice through to the release. Setup must run first, because it supplies
 * the perk, the scroll view and the shared copy that the handlers use. OnBeginDrag records a
 * scroll in m_IsScrollDrag, and OnDrag and OnEndDrag follow that flag. Each handler first asks
 * GameUtils whether the event belongs to the main drag; events that don't are still passed to the
 * scroll view when the entry is locked.
 */
#include "menus/perks/perk_drag_controller.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/defs/perk_def.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/links/hero_details_links.h"
#include "menus/links/hero_shell_links.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perk_entry_handler.h"
#include "ui/popups/persistent_ui_manager.h"

namespace menus {

namespace {

void SetScale(engine::Object& object, float scale) { object.GetTransform().SetLocalScale({scale, scale, scale}); }

// Moves the copy so that its own perk slot stands at `world`: the perk the
// player drags is what lands on the target, not the copy's corner.
void PlaceCopy(PerkEntryHandler& copy, engine::Vec3 world) {
  engine::Transform& root = copy.GetObject().GetTransform();
  const fight::PerkSlotHandler* slot = copy.m_PerkSlot.Get();
  const engine::Vec3 offset =
      slot != nullptr ? root.Position() - slot->GetObject().GetTransform().Position() : engine::Vec3{};
  // With the root at x 100 and the slot at x 80 the offset is 20, so for a target at x 300 the
  // root goes to 320 and the slot lands on 300.
  root.SetPosition(world + offset);
}

void SetAlpha(engine::Object& object, float alpha) {
  if (auto* group = object.Get<engine::UiGroup>()) group->SetAlpha(alpha);
}

}  // namespace

HeroDetailsLinks* PerkDragController::Details() const {
  const HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  return shell != nullptr ? shell->HeroDetails() : nullptr;
}

void PerkDragController::Setup(const PerkDef& perk, const UnlockInfo& record, bool locked, PerkEntryHandler* owner,
                               engine::ScrollView* scroll, PerkEntryHandler* dragCopy) {
  // Only the address is kept, so the definition must outlive this component's use of it; the
  // record is copied.
  m_Perk = &perk;
  m_UnlockInfo = record;
  m_IsLocked = locked;
  m_PerkEntry = owner;
  m_ScrollRect = scroll;
  m_DraggablePerk = dragCopy;
  const ui::PersistentUIManager* persistent = m_PersistentUi;
  const engine::Canvas* canvas = persistent != nullptr ? persistent->m_MainCanvas.Get() : nullptr;
  // OnDrag divides by this factor, so a missing canvas or a scale that is not positive falls back
  // to 1.
  m_CanvasScaleFactor = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
}

bool PerkDragController::AllowPerkClick() const { return m_ScrollRect.Get() == nullptr || !m_IsScrollDrag; }

// Measures the angle from the vertical axis as acos(|dy| / length). A move of (20, 55) gives about
// 20 degrees and scrolls; (35, 60) gives about 30 and picks the perk up. Exactly 25 degrees no
// longer counts as vertical.
bool PerkDragController::IsVerticalDrag(const engine::PointerEvent& event) {
  const double dx = static_cast<double>(event.delta.x);
  const double dy = std::fabs(static_cast<double>(event.delta.y));
  const double length = std::sqrt(dx * dx + dy * dy);
  // Without this, 0 / 0 would give NaN, whose comparison below is false, and a drag without
  // movement would count as flat.
  if (length < 1e-15) return true;
  const double degrees = std::acos(dy / length) * 180.0 / std::numbers::pi;
  return degrees < static_cast<double>(kVerticalDegrees);
}

void PerkDragController::HandToScroll(engine::PointerEvent& event,
                                      void (engine::ScrollView::*handler)(engine::PointerEvent&)) const {
  if (engine::ScrollView* scroll = m_ScrollRect.Get()) (scroll->*handler)(event);
}

void PerkDragController::GlowSlots(bool on) const {
  HeroDetailsLinks* details = Details();
  if (details != nullptr && m_Perk != nullptr) details->GlowPerkSlots(*m_Perk, on);
}

void PerkDragController::BeginPerkDrag() {
  PerkEntryHandler* copy = m_DraggablePerk.Get();
  if (copy == nullptr || m_Perk == nullptr) return;
  GlowSlots(true);
  engine::Object& object = copy->GetObject();
  SetScale(object, kDragScale);
  // The copy always shows the perk unlocked, in full colour.
  UnlockInfo record;
  record.m_PerkDef = m_Perk;
  record.m_IsUnlocked = true;
  // The null drag copy keeps the copy's own drag controller from starting a perk drag:
  // BeginPerkDrag returns at once without a copy.
  copy->Setup(record, m_ScrollRect.Get(), nullptr);
  SetAlpha(object, kDragAlpha);
  const PerkEntryHandler* owner = m_PerkEntry.Get();
  const fight::PerkSlotHandler* slot = owner != nullptr ? owner->m_PerkSlot.Get() : nullptr;
  // Placed after scaling, because PlaceCopy measures the distance from root to slot as it stands
  // at that moment.
  if (slot != nullptr) PlaceCopy(*copy, slot->GetObject().GetTransform().Position());
}

void PerkDragController::OnBeginDrag(engine::PointerEvent& event) {
  const bool taken = GameUtils::TryBeginMainDrag(*this, event, m_IsLocked);
  if (taken && !IsVerticalDrag(event)) {
    BeginPerkDrag();
    return;
  }
  // Reached by a steep main drag or any refused drag on a locked entry. A refused drag on an
  // unlocked entry, such as a second finger's, changes nothing.
  if (taken || m_IsLocked) {
    HandToScroll(event, &engine::ScrollView::OnBeginDrag);
    m_IsScrollDrag = true;
  }
}

void PerkDragController::OnDrag(engine::PointerEvent& event) {
  if (!GameUtils::IsMainDragEvent(*this, event, m_IsLocked)) {
    if (m_IsLocked) HandToScroll(event, &engine::ScrollView::OnDrag);
    return;
  }
  if (m_IsScrollDrag) {
    HandToScroll(event, &engine::ScrollView::OnDrag);
    return;
  }
  if (m_Perk == nullptr) return;
  PerkEntryHandler* copy = m_DraggablePerk.Get();
  bool onTarget = false;
  for (const engine::Ref<engine::Object>& hovered : event.hovered) {
    engine::Object* object = hovered.Get();
    EquipablePerkSlotHandler* slot = object != nullptr ? object->Get<EquipablePerkSlotHandler>() : nullptr;
    if (slot == nullptr) continue;
    const bool accepts = slot->CanBeEquipped(*m_Perk);
    onTarget = slot->m_PerkHovered && accepts;
    if (slot->m_PerkFirstHover) slot->m_PerkFirstHover = false;
    // The first hovered slot that accepts the perk holds the copy. Returning here skips the
    // pointer movement below, so the copy stays put while the pointer moves within the slot.
    if (copy != nullptr && accepts) {
      SetScale(copy->GetObject(), kSnapScale);
      PlaceCopy(*copy, object->GetTransform().Position());
      GetEngine().GetJournal().Info(kChannel, "snap " + m_Perk->m_Id + " onto " + object->Name());
      return;
    }
  }
  if (copy == nullptr || onTarget) return;
  if (auto* rect = copy->GetObject().Get<engine::RectNode>()) {
    // The event's delta is in screen units and the anchored position in canvas units: 60 at a
    // factor of 2 moves the copy by 30. As movement is added to the current position, a copy that
    // leaves a slot goes on from where it snapped.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + event.delta / m_CanvasScaleFactor);
  }
}

void PerkDragController::OnEndDrag(engine::PointerEvent& event) {
  if (!GameUtils::EndMainDrag(*this, event, m_IsLocked)) {
    if (m_IsLocked) {
      HandToScroll(event, &engine::ScrollView::OnEndDrag);
      m_IsScrollDrag = false;
    }
    return;
  }
  GlowSlots(false);
  // A scroll that ends over an equip slot must not equip anything, so it returns before the drop
  // is handled.
  if (m_IsScrollDrag) {
    HandToScroll(event, &engine::ScrollView::OnEndDrag);
    m_IsScrollDrag = false;
    return;
  }
  if (PerkEntryHandler* copy = m_DraggablePerk.Get()) {
    // Gone at once; it does not travel back.
    SetScale(copy->GetObject(), 1.0f);
    SetAlpha(copy->GetObject(), 0.0f);
  }
  for (const engine::Ref<engine::Object>& hovered : event.hovered) {
    engine::Object* object = hovered.Get();
    EquipablePerkSlotHandler* slot = object != nullptr ? object->Get<EquipablePerkSlotHandler>() : nullptr;
    if (slot == nullptr) continue;
    // Plays before the slot answers, so it is heard on a refused drop too; Equip itself decides
    // whether the perk is taken.
    GameUtils::PlaySound(SoundId::EQUIP_PERK);
    slot->Equip(m_Perk, m_UnlockInfo);
    HeroDetailsLinks* details = Details();
    // Must follow Equip, so that the list's marks are refreshed from the new contents of the
    // slots.
    if (PanelPerksHandler* panel = details != nullptr ? details->PanelPerks() : nullptr) panel->UpdatePerkCheck();
    return;
  }
}

}  // namespace menus

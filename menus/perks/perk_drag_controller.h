// `PerkDragController`: on the slot of every perk list entry, it turns a
// drag into one of two gestures: a perk drag (the panel's shared drag copy
// follows the pointer, snaps onto an equip slot that can take the perk, and
// the release equips the slot under the pointer) or a scroll of the list,
// handed to the list's scroll view event by event. Every gesture on a
// locked perk scrolls, and so does one that starts within 25 degrees of
// vertical. While a perk is dragged, the equip slots that can take it glow.
#pragma once

#include "content/defs/hero_variant_def.h"
#include "core/slots/slot.h"
#include "core/utils/main_drag.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "fight/cards/perk_slot_handler.h"
#include "ui/kit/services.h"

class PerkDef;

namespace engine {
class ScrollView;
}

namespace ui {
class PersistentUIManager;
}

namespace menus {

class HeroDetailsLinks;
class HeroShellLinks;
class PerkEntryHandler;

// What a perk entry's drag uses of the rest of the game, handed in by the
// perks panel's layout.
struct PerkDragControllerServices : ui::kit::Services<PerkDragControllerServices> {
  // The menus shell's face to the hero screens: the hero details whose
  // perk slots glow while a perk is dragged.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The persistent canvas whose scale the dragged copy follows.
  const ui::PersistentUIManager* m_PersistentUi = nullptr;
};

class PerkDragController : public engine::Component,
                           public fight::PerkSlotGesture,
                           public IMainDraggable,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler,
                           public PerkDragControllerServices {
 public:
  explicit PerkDragController(const PerkDragControllerServices& services = {}) : PerkDragControllerServices(services) {}

  using UnlockInfo = HeroVariantDef::HeroPerkUnlockInfo;

  static constexpr const char* kChannel = "menus.perks";
  static constexpr float kVerticalDegrees = 25.0f;
  static constexpr float kDragScale = 1.3f;
  static constexpr float kSnapScale = 1.1f;
  static constexpr float kDragAlpha = 0.75f;

  // ---- state ----
  engine::Ref<engine::ScrollView> m_ScrollRect;
  engine::Ref<PerkEntryHandler> m_PerkEntry;
  const PerkDef* m_Perk = nullptr;
  UnlockInfo m_UnlockInfo;
  engine::Ref<PerkEntryHandler> m_DraggablePerk;
  bool m_IsLocked = false;
  float m_CanvasScaleFactor = 1.0f;
  bool m_IsScrollDrag = false;

  void Setup(const PerkDef& perk, const UnlockInfo& record, bool locked, PerkEntryHandler* owner,
             engine::ScrollView* scroll, PerkEntryHandler* dragCopy);
  // No click while the entry's gesture scrolls the list.
  bool AllowPerkClick() const override;
  // Whether the event's movement lies within 25 degrees of vertical (up or
  // down); no movement at all counts as vertical.
  static bool IsVerticalDrag(const engine::PointerEvent& event);

  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;

 private:
  // The hero details the menus shell shows; null while none.
  HeroDetailsLinks* Details() const;
  void BeginPerkDrag();
  void GlowSlots(bool on) const;
  void HandToScroll(engine::PointerEvent& event, void (engine::ScrollView::*handler)(engine::PointerEvent&)) const;
};

}  // namespace menus

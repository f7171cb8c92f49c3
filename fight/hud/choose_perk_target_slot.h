// `ChoosePerkTargetSlot`: one hero of the perk shop's target-choice panel:
// the hero's portrait, a highlight under the pointer while the slot is
// interactable, and a click that gives the pending perk to that hero.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"
#include "ui/kit/refs.h"

class HeroVariantDef;

namespace fight {

class RaidShopHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct ChoosePerkTargetSlotRefs : ui::kit::Refs<ChoosePerkTargetSlotRefs> {
  engine::Ref<RaidShopHandler> m_ShopHandler;
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Object> m_Highlight;
};

class ChoosePerkTargetSlot : public engine::Component,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler,
                             public ChoosePerkTargetSlotRefs {
 public:
  static constexpr const char* kClickCall = "OnClick";

  ChoosePerkTargetSlot();
  ChoosePerkTargetSlot(const ChoosePerkTargetSlot&) = default;

  // The hero's place in the shop's line-up.
  int m_Index = 0;
  bool m_Interactable = false;

  void Setup(const HeroVariantDef& variant);
  void ResetVisuals();
  void MakeInteractable(bool interactable) { m_Interactable = interactable; }
  void OnClick();

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
};

}  // namespace fight

// `ChoosePerkTargetSlot`: one hero of the perk shop's target-choice panel:
// the hero's portrait, a highlight under the pointer while the slot is
// interactable, and a click that gives the pending perk to that hero.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"

class HeroVariantDef;

namespace fight {

class RaidShopHandler;

class ChoosePerkTargetSlot : public engine::Component,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler {
 public:
  static constexpr const char* kClickCall = "OnClick";

  ChoosePerkTargetSlot();
  ChoosePerkTargetSlot(const ChoosePerkTargetSlot&) = default;

  engine::Ref<RaidShopHandler> m_ShopHandler;
  // The hero's place in the shop's line-up.
  int m_Index = 0;
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Object> m_Highlight;
  bool m_Interactable = false;

  void Setup(const HeroVariantDef& variant);
  void ResetVisuals();
  void MakeInteractable(bool interactable) { m_Interactable = interactable; }
  void OnClick();

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
};

}  // namespace fight

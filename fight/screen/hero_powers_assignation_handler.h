// `HeroPowersAssignationHandler`: a hero's panel in the starter power
// assignment: the hero's round portrait, the drop target of the offer's
// cards, lit while the dragging pointer holds a card over it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace fight {

class PowerAssignationManager;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct HeroPowersAssignationRefs : ui::kit::Refs<HeroPowersAssignationRefs> {
  engine::Ref<PowerAssignationManager> m_Manager;
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Object> m_HighlightContainer;
};

class HeroPowersAssignationHandler : public engine::Component,
                                     public engine::PointerEnterHandler,
                                     public engine::PointerExitHandler,
                                     public HeroPowersAssignationRefs {
 public:
  HeroPowersAssignationHandler() = default;
  HeroPowersAssignationHandler(const HeroPowersAssignationHandler&) = default;

  // The hero position a drop gives the power to.
  int m_HeroSlot = 0;
  std::string m_HeroVariantId;

  void SetupHero(int position, const std::string& heroVariantId);
  void SetHighlight(bool on);

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnDisabled() override;
};

}  // namespace fight

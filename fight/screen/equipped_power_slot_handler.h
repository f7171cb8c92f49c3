// `EquippedPowerSlotHandler`: one of a hero's three equipped-power slots in
// the starter power assignment. It shows the placed power's icon (with its
// card tooltip), marks itself for removal under the pointer, and a click
// gives the power back to the offer. It ignores the pointer while a card is
// dragged.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/refs.h"

namespace fight {
class PowerHandler;
}  // namespace fight

namespace engine {
class Image;
}

namespace fight {

class PowerAssignationManager;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct EquippedPowerSlotRefs : ui::kit::Refs<EquippedPowerSlotRefs> {
  engine::Ref<fight::PowerHandler> m_PowerHandler;
  engine::Ref<PowerAssignationManager> m_Manager;
  engine::Ref<engine::Image> m_ContainerDeleteVisuals;
};

class EquippedPowerSlotHandler : public engine::Component,
                                 public engine::PointerClickHandler,
                                 public engine::PointerEnterHandler,
                                 public engine::PointerExitHandler,
                                 public EquippedPowerSlotRefs {
 public:
  EquippedPowerSlotHandler() = default;
  EquippedPowerSlotHandler(const EquippedPowerSlotHandler&) = default;

  // The placed power's definition id; none or empty when the slot is free.
  std::optional<std::string> m_PowerId;

  void Setup(const std::optional<std::string>& powerId);
  bool IsEmpty() const { return !m_PowerId || m_PowerId->empty(); }

  void OnPointerClick(engine::PointerEvent& event) override;
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;

 private:
  // The pointer may act on the slot: no card dragged and a power placed.
  bool Actionable() const;
};

}  // namespace fight

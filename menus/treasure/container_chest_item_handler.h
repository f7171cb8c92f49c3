// `ContainerChestItemHandler`: the amount label of a revealed chest item.
// Pointing at it highlights the item, a click opens its details; its card
// rectangle is where the item's currency starts to fly and where the
// chest-room tutorial points.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"

namespace engine {
class RectNode;
}

namespace menus {

class ChestItemController;

class ContainerChestItemHandler : public engine::Component,
                                  public engine::PointerClickHandler,
                                  public engine::PointerEnterHandler,
                                  public engine::PointerExitHandler {
 public:
  ContainerChestItemHandler() = default;
  ContainerChestItemHandler(const ContainerChestItemHandler&) = default;

  engine::Ref<ChestItemController> m_ChestItemController;
  engine::Ref<engine::RectNode> m_CardTransform;

  void SetChestItemController(ChestItemController& controller);

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace menus

// `DraggablePowerCardHandler`: a card of the starter power offer, which the
// player drags onto a hero panel. Only the game's single main drag moves
// it; a drop off every panel, on a panel outside the drop layer or on a
// full hero puts it back where the drag began.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/utils/main_drag.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace fight {
class PowerCardHandler;
}  // namespace fight

namespace engine {
class Canvas;
class RectNode;
class UiGroup;
}  // namespace engine

namespace fight {

class CardScreenLinks;
class HeroPowersAssignationHandler;
class PowerAssignationManager;

// What the card uses of the fight screen, handed in by the offer's layout.
struct DraggablePowerCardServices : ui::kit::Services<DraggablePowerCardServices> {
  // The fight screen while it lives: the canvas scale a drag moves by.
  Slot<CardScreenLinks>* m_Screen = nullptr;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct DraggablePowerCardRefs : ui::kit::Refs<DraggablePowerCardRefs> {
  engine::Ref<PowerAssignationManager> m_Manager;
  engine::Ref<fight::PowerCardHandler> m_PowerCardHandler;
  engine::Ref<engine::RectNode> m_RectTransform;
  engine::Ref<engine::UiGroup> m_CanvasGroup;
  engine::Ref<engine::Canvas> m_CardCanvas;

  // Found on the card's own object when it starts.
  static constexpr std::array kOptional{std::string_view("m_RectTransform"), std::string_view("m_CanvasGroup"),
                                        std::string_view("m_CardCanvas")};
};

class DraggablePowerCardHandler : public engine::Component,
                                  public IMainDraggable,
                                  public engine::BeginDragHandler,
                                  public engine::DragHandler,
                                  public engine::EndDragHandler,
                                  public DraggablePowerCardRefs,
                                  public DraggablePowerCardServices {
 public:
  static constexpr int kRestOrder = 1;
  static constexpr int kDraggedOrder = 2;

  explicit DraggablePowerCardHandler(const DraggablePowerCardServices& services = {})
      : DraggablePowerCardServices(services) {}
  DraggablePowerCardHandler(const DraggablePowerCardHandler&) = default;

  float m_CanvasScaleFactor = 1.0f;
  engine::Vec3 m_DragStartPosition{};
  engine::Ref<HeroPowersAssignationHandler> m_HoveredHero;

  void InitializeReferences();
  void ResetCard();
  // Shows the power's face at the match level; an id without definition
  // leaves the card hidden.
  void Setup(const std::string& powerId, int matchLevel);
  // The id of the power the face shows; empty before a set-up.
  std::string PowerId() const;

  void OnStart() override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;

 private:
  bool FindHeroUnderPointer(const engine::PointerEvent& event);
  void ReturnToStart();
};

}  // namespace fight

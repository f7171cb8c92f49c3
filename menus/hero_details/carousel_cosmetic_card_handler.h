// `CarouselCosmeticCardHandler`: a cosmetic card of a horizontal carousel:
// whether it is the current tier (its "current" text shown) or the next
// one, and the scroll that brings it to the carousel's centre. A press on
// the card does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Label;
class RectNode;
class ScrollView;
}  // namespace engine

namespace menus {

// The handles of `CarouselCosmeticCardHandler` its layout binds, in one value the
// compiler copies.
struct CarouselCosmeticCardRefs : ui::kit::Refs<CarouselCosmeticCardRefs> {
  engine::Ref<engine::ScrollView> m_ScrollRect;
  engine::Ref<engine::RectNode> m_ContentPanel;
  engine::Ref<engine::Label> m_TextCurrent;
  engine::Ref<engine::Label> m_TextCost;
  engine::Ref<engine::Label> m_TextTier;
};

class CarouselCosmeticCardHandler : public engine::Component, public CarouselCosmeticCardRefs {
 public:
  // The content's x that centres a card sits this far from the card.
  static constexpr float kCentreOffset = 860.0f;

  engine::Ref<engine::RectNode> m_CardRoot;
  int m_Tier = 0;
  bool m_IsCurrent = false;
  bool m_IsNextTier = false;

  void OnStart() override;
  void MakeCurrent(bool current);
  void MakeNextTier(bool next) { m_IsNextTier = next; }
  // With true, the content moves so that the card stands at the centre
  // (its y kept); with false nothing moves.
  void PutSlotInCenter(bool centre);
};

}  // namespace menus

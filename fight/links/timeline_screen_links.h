// `TimelineScreenLinks`: what the timeline's chosen cards take of the fight
// screen: the pool of chosen cards, the panel behind them and its layout, the areas of
// the instant cards and of the others with how they grow and shrink, and
// the tutorial hand's removal demonstration going. The fight screen
// answers it and fills the engine's slot while it lives; an empty slot is
// "no screen".
// Answered by `RaidUIManager` (`fight/screen/`).
#pragma once

#include <vector>

#include "engine/core/tracked.h"

namespace engine {
class Curve;
class Image;
class LayoutGroup;
class RectNode;
}  // namespace engine

namespace fight {

class SkillChosenHandler;

class TimelineScreenLinks {
 public:
  virtual ~TimelineScreenLinks() = default;

  // The pool of played cards, in timeline order (instant slots first).
  virtual const std::vector<engine::Ref<SkillChosenHandler>>& ChosenCards() const = 0;
  virtual engine::Image* ChosenCardsBackground() const = 0;
  // The layout of the chosen cards, laid out again as a card arrives.
  virtual engine::LayoutGroup* ChosenCardsLayout() const = 0;
  // The area of the instant cards or of the others.
  virtual engine::Ref<engine::RectNode> ChosenCardsArea(bool instant) const = 0;
  // How an area grows (or shrinks), for how long, after which delay.
  virtual const engine::Curve& ChosenCardsCurve(bool grow) const = 0;
  virtual float ChosenCardsAnimationSeconds() const = 0;
  virtual float ChosenCardsDelaySeconds() const = 0;
  virtual void HideTutorialHandRemove() = 0;

 protected:
  TimelineScreenLinks() = default;
  TimelineScreenLinks(const TimelineScreenLinks&) = default;
  TimelineScreenLinks& operator=(const TimelineScreenLinks&) = default;
};

}  // namespace fight

// `HeroOverviewHandler`: the panel that details a hero of the fight (its
// perks and powers). What stands here is the least the raid HUD drives: the
// panel shown or closed. The raid HUD's work completes this class.
#pragma once

#include "engine/core/component.h"

class HeroOverviewHandler : public engine::Component {
 public:
  HeroOverviewHandler() = default;
  HeroOverviewHandler(const HeroOverviewHandler&) = default;

  // `animate` asks for the panel's transition, which the full panel brings.
  void ShowOverview(bool show, bool /*animate*/) { GetObject().SetActive(show); }
};

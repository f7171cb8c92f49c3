// `ScreenPart`: the base of the fight screen's parts (its layers and
// panels, banners, hands and mana displays, timeline of chosen cards,
// character HUDs and match information, buttons and round tracker, and
// tutorial pointers). A part is a member of the `RaidUIManager` it works
// for and reaches the screen's handles, its services and its other parts
// through it, keeping only the state it alone uses; a copied screen binds
// its parts to itself when it is created.
#pragma once

namespace fight {

class RaidUIManager;

class ScreenPart {
 public:
  explicit ScreenPart(RaidUIManager& screen) : screen_(&screen) {}

  void BindTo(RaidUIManager& screen) { screen_ = &screen; }

 protected:
  RaidUIManager* screen_;
};

}  // namespace fight

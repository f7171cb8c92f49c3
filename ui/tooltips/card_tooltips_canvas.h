// The holder of the enlarged card tooltips on the persistent root: an
// overlay canvas of their own, above the popups (a card of the skill book
// or a chest's loot shows its tooltip over its popup) and under the
// invalid-action banner. On the persistent root, the two cards the manager
// makes at its set-up outlive every scene change.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace ui {

class TolkTooltipManager;

struct CardTooltipsControls {
  static constexpr const char* kCanvas = "CardTooltipsCanvas";
  // Between the settings canvas (20) and the banner canvas (30).
  static constexpr int kSortingOrder = 25;
};

// The canvas under `root`, set as the manager's tooltip container.
engine::Object& PlaceCardTooltips(engine::Object& root, TolkTooltipManager& manager);

}  // namespace ui

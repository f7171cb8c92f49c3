// `PanelTrackingHandler`: the hero details' panel of the fight statistics
// the backend counts for one owned hero copy (kills, combos, damage,
// matches won …): one row per statistic the tracking configuration has a
// picture and name for, in the order of the translated names. Every hide
// destroys the rows and every show builds them anew.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "model/player/hero_id.h"

namespace engine {
class Object;
}

namespace menus {

class PanelTrackingHandler : public engine::Component {
 public:
  engine::Ref<engine::Object> m_ContainerDataSlots;
  // The hidden row template, with a `TrackingStatEntryHandler`.
  engine::Ref<engine::Object> m_PrefabDataSlot;

  // With `show`, fills the rows of the player's copy `hero` (none for a
  // null id or a copy without statistics) and shows the panel; without it,
  // destroys the rows and hides the panel.
  void Show(const std::optional<Model::HeroId>& hero, bool show);
  bool IsShown() const;
};

}  // namespace menus

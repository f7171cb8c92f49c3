// The hero overview's layout at the 1920 x 1080 reference: a full-screen
// holder (hidden) with the panel that is moved beside a HUD: name band,
// element, level, collectible mark, ultimate card, four stats, item and
// perk slots, a row for the status icons (made from the status icon
// template), the all-perks button and a close button. `BuildAllPerksPanel`
// lays out the list of all of a hero's perks.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

struct RaidWidget;
struct RaidWidgetSeats;

class HeroOverviewAllPerksPanel;
class HeroOverviewHandler;
struct HeroOverviewServices;

struct HeroOverviewControls {
  static constexpr const char* kMain = "Main";
  static constexpr const char* kName = "Name";
  static constexpr const char* kLevel = "Level";
  static constexpr const char* kMinted = "Minted";
  static constexpr const char* kUltimate = "Ultimate";
  static constexpr const char* kItem = "Item";
  static constexpr const char* kPerk = "Perk";
  static constexpr const char* kStatuses = "Statuses";
  static constexpr const char* kAllPerks = "AllPerksButton";
  static constexpr const char* kAllPerksPanel = "AllPerksPanel";
};

inline constexpr int kOverviewItemSlots = 3;
inline constexpr int kOverviewPerkSlots = 3;

// The overview under `parent`, its handler handed `services`.
HeroOverviewHandler& BuildHeroOverview(engine::Object& parent, const std::string& id, engine::Vec2 at,
                                       const HeroOverviewServices& services);
// The same with the services the fight widgets' registration finds, for the
// builders that hand none yet.
HeroOverviewHandler& BuildHeroOverview(engine::Object& parent, const std::string& id, engine::Vec2 at);
// The overview's part of the seats the fight widgets' registration found.
HeroOverviewServices HeroOverviewServicesOf(const RaidWidgetSeats& seats);
HeroOverviewAllPerksPanel& BuildAllPerksPanel(engine::Object& parent);
// The same panel on `root` (a template's root).
HeroOverviewAllPerksPanel& FillAllPerksPanel(engine::Object& root);

// The hero overview, which the HUD's layout places.
RaidWidget HeroOverviewWidget(const RaidWidgetSeats& seats);
// The list of all of a hero's perks, hidden, on the whole screen.
RaidWidget AllPerksPanelWidget(const RaidWidgetSeats& seats);

}  // namespace fight

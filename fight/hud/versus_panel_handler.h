// `VersusPanelHandler`: one player's half of the versus intro: display name,
// Elo with its trophy sprite, avatar, the versus pictures of the line-up's
// heroes and, for a hero in a collectible skin, its number. The slot arrays
// are indexed by line-up position; slots beyond the line-up keep what they
// show.
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/raid_widget_links.h"
#include "sim/records/match_data.h"
#include "sim/records/player_info.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct VersusPanelRefs : ui::kit::Refs<VersusPanelRefs> {
  engine::Ref<engine::Label> m_PlayerName;
  engine::Ref<engine::Label> m_PlayerElo;
  engine::Ref<engine::Image> m_PlayerAvatar;
  std::vector<engine::Ref<engine::Image>> m_HeroLineupImages;
  std::vector<engine::Ref<engine::Object>> m_MintedContainers;
  std::vector<engine::Ref<engine::Label>> m_CollectibleTexts;
};

// What a panel reads of the fight, handed in by the versus intro's
// registration (`MatchVersusWidget`).
struct VersusPanelServices : ui::kit::Services<VersusPanelServices> {
  // The fight screen's seat: the running match's kind, for the trophy
  // sprite.
  Slot<RaidWidgetLinks>* m_Fight = nullptr;
};

class VersusPanelHandler : public engine::Component, public VersusPanelRefs, public VersusPanelServices {
 public:
  static constexpr const char* kTrophySprite = "<sprite name=trophy_icon>";
  static constexpr const char* kEventTrophySprite = "<sprite name=trophy_event_icon>";

  explicit VersusPanelHandler(const VersusPanelServices& services = {}) : VersusPanelServices(services) {}
  VersusPanelHandler(const VersusPanelHandler&) = default;

  void Setup(const Raid::PlayerInfo& info, const std::vector<Raid::HeroLineUp::HeroConfig>& heroes);
};

}  // namespace fight

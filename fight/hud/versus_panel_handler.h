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

namespace fight {

class VersusPanelHandler : public engine::Component {
 public:
  static constexpr const char* kTrophySprite = "<sprite name=trophy_icon>";
  static constexpr const char* kEventTrophySprite = "<sprite name=trophy_event_icon>";

  VersusPanelHandler() = default;
  VersusPanelHandler(const VersusPanelHandler&) = default;

  engine::Ref<engine::Label> m_PlayerName;
  engine::Ref<engine::Label> m_PlayerElo;
  engine::Ref<engine::Image> m_PlayerAvatar;
  std::vector<engine::Ref<engine::Image>> m_HeroLineupImages;
  std::vector<engine::Ref<engine::Object>> m_MintedContainers;
  std::vector<engine::Ref<engine::Label>> m_CollectibleTexts;

  // The running match's kind, for the trophy sprite.
  Slot<RaidWidgetLinks> m_Fight;

  void Setup(const Raid::PlayerInfo& info, const std::vector<Raid::HeroLineUp::HeroConfig>& heroes);
};

}  // namespace fight

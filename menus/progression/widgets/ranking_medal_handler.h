// `RankingMedalHandler`: a league medal of three layers (base, ring and the
// division badge) drawn from the league picture set; the raid entry shows
// the player's raid league and division with it. It computes no league.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "fight/modes/end_match_widgets.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
}

namespace menus {

// The handles of `RankingMedalHandler` its layout binds, in one value the
// compiler copies.
struct RankingMedalRefs : ui::kit::Refs<RankingMedalRefs> {
  engine::Ref<engine::Image> m_MedalBase;
  engine::Ref<engine::Image> m_MedalRing;
  engine::Ref<engine::Image> m_MedalRank;
};

class RankingMedalHandler : public engine::Component, public fight::LeagueMedalView, public RankingMedalRefs {
 public:
  RankingMedalHandler() = default;
  RankingMedalHandler(const RankingMedalHandler&) = default;

  // The badge's image is enabled only when the division has a picture (its
  // object stays as it is). A set without the league, or without the
  // division, draws nothing of what it lacks, with one error line.
  void SetUp(const LeagueAssetsConfigurator* leagueAssets, Raid::League league, Raid::Division division) override;
};

}  // namespace menus

/*
 * Draws the medal by looking up the league's base and ring and the division's badge separately, so
 * a medal can appear without a badge.
 */
#include "menus/progression/widgets/ranking_medal_handler.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "menus/progression/picture.h"
#include "ui/kit/controls.h"

namespace menus {

void RankingMedalHandler::SetUp(const LeagueAssetsConfigurator* leagueAssets, Raid::League league,
                                Raid::Division division) {
  const LeagueAssetsConfigurator::LeagueSprites* sprites =
      leagueAssets != nullptr ? leagueAssets->m_LeagueSprites.Find(league) : nullptr;
  // A missing league is journalled but does not end the call: base and ring are then given empty
  // names, and the badge is still handled.
  if (sprites == nullptr) {
    GetEngine().GetJournal().Error("menus.progression",
                                   "no league pictures for league " + std::to_string(static_cast<int>(league)));
  }
  ShowPicture(m_MedalBase.Get(), sprites != nullptr ? sprites->m_Sprite_0 : std::string());
  ShowPicture(m_MedalRing.Get(), sprites != nullptr ? sprites->m_RingSprite : std::string());
  const std::string* badge = leagueAssets != nullptr ? leagueAssets->m_DivisionSprites.Find(division) : nullptr;
  // A division absent from the set and one with an empty name are treated alike: no badge.
  const bool hasBadge = badge != nullptr && !badge->empty();
  ui::kit::SetEnabled(m_MedalRank, hasBadge);
  ShowPicture(m_MedalRank.Get(), hasBadge ? *badge : std::string());
}

}  // namespace menus

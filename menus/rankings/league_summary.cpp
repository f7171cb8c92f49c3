/*
 * Fills the trophy and division images of a league summary from the league assets, choosing the
 * cup or the ring by the kind asked for.
 */
#include "menus/rankings/league_summary.h"

#include <string>

#include "content/lookup/game_data_lookup.h"
#include "content/presentation/league_assets_configurator.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "menus/progression/picture.h"

namespace menus {

void ShowLeaguePictures(engine::Image* trophy, engine::Image* division, Raid::League league,
                        Raid::Division playerDivision, LeagueTrophy kind) {
  const bool hasDivision = playerDivision != Raid::Division::NONE && league != Raid::League::QUILLMAR;
  // Visibility is settled before the assets are looked up, so it is right even when there is no
  // configurator.
  if (division != nullptr) division->GetObject().SetActive(hasDivision);
  const LeagueAssetsConfigurator* leagues = GameUtils::GameData().GetLeagueAssetsConfigurator();
  if (leagues == nullptr) return;
  // A league without an entry leaves the trophy image as it was.
  if (const LeagueAssetsConfigurator::LeagueSprites* sprites = leagues->m_LeagueSprites.Find(league)) {
    ShowPicture(trophy, kind == LeagueTrophy::CUP ? sprites->m_CupSprite : sprites->m_RingSprite);
  }
  const std::string* picture = leagues->m_DivisionSprites.Find(playerDivision);
  ShowPicture(division, picture != nullptr ? *picture : std::string());
}

}  // namespace menus

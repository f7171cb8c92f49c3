/*
 * Hands one league's sprites to the banner's pictures, using the same side sprite for both halves
 * of a pair, and hides the rank without a division.
 */
#include "menus/progression/win_defeat_wings_handler.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "menus/progression/picture.h"

namespace menus {

void WinDefeatWingsHandler::SetUp(const LeagueAssetsConfigurator::LeagueSprites& league, const std::string* division,
                                  bool cup) {
  ShowPicture(m_Wings0.Get(), league.m_Sprite_0);
  ShowPicture(m_TopR1.Get(), league.m_Sprite_1);
  ShowPicture(m_TopL1.Get(), league.m_Sprite_1);
  ShowPicture(m_LowR2.Get(), league.m_Sprite_2);
  ShowPicture(m_LowL2.Get(), league.m_Sprite_2);
  ShowPicture(m_Center.Get(), league.m_Sprite_Center);
  ShowPicture(m_Trophy.Get(), cup ? league.m_CupSprite : league.m_RingSprite);
  engine::Image* rank = m_Rank.Get();
  if (rank == nullptr) return;
  // Written on both paths, so a later call without a division hides a rank shown earlier.
  rank->GetObject().SetActive(division != nullptr);
  if (division != nullptr) ShowPicture(rank, *division);
}

}  // namespace menus

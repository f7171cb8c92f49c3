/*
 * Ties the league and division pictures to their JSON keys: each field list hands a visitor the
 * key together with the field it belongs to, and the record macros at the end bind each list to
 * its type.
 */
#include "content/presentation/league_assets_configurator.h"

namespace {

template <class V, class R>
void LeagueSpritesFields(V& visit, R& r) {
  visit("m_Sprite_0", r.m_Sprite_0);
  visit("m_Sprite_1", r.m_Sprite_1);
  visit("m_Sprite_2", r.m_Sprite_2);
  visit("m_Sprite_Bottom", r.m_Sprite_Bottom);
  visit("m_Sprite_Center", r.m_Sprite_Center);
  visit("m_CupSprite", r.m_CupSprite);
  visit("m_RingSprite", r.m_RingSprite);
}

template <class V, class R>
void LeagueAssetsConfiguratorFields(V& visit, R& r) {
  visit("m_LeagueSprites", r.m_LeagueSprites);
  visit("m_DivisionSprites", r.m_DivisionSprites);
}

}  // namespace

CONTENT_JSON_RECORD(LeagueAssetsConfigurator::LeagueSprites, LeagueSpritesFields)
CONTENT_JSON_RECORD(LeagueAssetsConfigurator, LeagueAssetsConfiguratorFields)

// The MARKET_NOTIFICATION banner's layout: a strip at the top of the
// screen with a skill picture in its element frame or a hero picture, the
// message, and its opening and closing animations.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupMarketplaceNotificationsServices;

struct MarketplaceBannerControls {
  static constexpr const char* kText = "Text";
  static constexpr const char* kSpellContainer = "SpellContainer";
  static constexpr const char* kSpellFrame = "SpellFrame";
  static constexpr const char* kSpellImage = "SpellImage";
  static constexpr const char* kHeroContainer = "HeroContainer";
  static constexpr const char* kHeroImage = "HeroImage";
};

void BuildMarketplaceBannerLayout(engine::Object& root, const PopupMarketplaceNotificationsServices& services);

}  // namespace menus

// The collection section's layout: the three tab buttons, the heroes tab
// (four element filters over a scrolling grid of hero tiles), the items
// tab (a scrolling grid of item tiles) and the emotes tab's panels, with
// the tile templates kept hidden beside them. Its control names.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct CollectionServices;

struct CollectionControls {
  static constexpr const char* kHeroesTab = "Tabs/Heroes";
  static constexpr const char* kItemsTab = "Tabs/Items";
  static constexpr const char* kEmotesTab = "Tabs/Emotes";
  static constexpr const char* kHeroesPanel = "HeroesPanel";
  static constexpr const char* kFilterAll = "HeroesPanel/Filters/All";
  static constexpr const char* kFilterFire = "HeroesPanel/Filters/Fire";
  static constexpr const char* kFilterWater = "HeroesPanel/Filters/Water";
  static constexpr const char* kFilterNature = "HeroesPanel/Filters/Nature";
  static constexpr const char* kHeroGrid = "HeroesPanel/Grid/Content";
  static constexpr const char* kItemsPanel = "ItemsPanel";
  static constexpr const char* kItemGrid = "ItemsPanel/Grid/Content";
  static constexpr const char* kEmotesPanel = "EmotesPanel";
  static constexpr const char* kHeroTile = "HeroTile";
  static constexpr const char* kItemTile = "ItemTile";
  static constexpr const char* kEmoteTile = "EmoteTile";
  static constexpr const char* kEmoteSort = "EmotesPanel/Sort";
  static constexpr const char* kEquippedRow = "EmotesPanel/Equipped";
  static constexpr const char* kAllEmotes = "EmotesPanel/AllEmotes/Grid/Content";
  static constexpr const char* kEmoteGroup = "EmotesPanel/EmoteGroup/Grid/Content";
  static constexpr int kEquippedEmotes = 4;
};

// The COLLECTION section on `root`, its handler, tiles and bubbles handed
// their services.
void BuildCollectionLayout(engine::Object& root, const CollectionServices& services);

}  // namespace menus

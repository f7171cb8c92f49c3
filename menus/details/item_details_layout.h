// The item details popup's layout: the rarity header, the power's card on
// the left, and beside it its lore, the rating it unlocks at and the modes
// it can be used in; a loading sign stands in the card's place while its
// pictures load.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupItemDetailsServices;

struct ItemDetailsControls {
  static constexpr const char* kCard = "ItemCard";
  static constexpr const char* kLoading = "ItemLoading";
  static constexpr const char* kRenderTexture = "ItemCard3DView";
  static constexpr const char* kLore = "ItemLore";
  static constexpr const char* kElo = "ItemElo";
  static constexpr const char* kModes = "ItemModes";
  static constexpr const char* kInfo = "ItemInfo";
  static constexpr const char* kClose = "ItemClose";
};

void BuildItemDetailsLayout(engine::Object& root, const PopupItemDetailsServices& services);

}  // namespace menus

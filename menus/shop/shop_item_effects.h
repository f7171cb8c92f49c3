// The effects of the shop's purchase section: one around an item of each
// rarity that has one (uncommon to legendary), registered as templates.
#pragma once

namespace engine {
class Engine;
}

namespace menus {

struct ShopItemEffects {
  static constexpr const char* kUncommon = "Shop/RarityVFX/Uncommon";
  static constexpr const char* kRare = "Shop/RarityVFX/Rare";
  static constexpr const char* kEpic = "Shop/RarityVFX/Epic";
  static constexpr const char* kLegendary = "Shop/RarityVFX/Legendary";
};

// Registers the effect templates once.
void RegisterShopItemEffects(engine::Engine& engine);

}  // namespace menus

// The raid perk shop's tree, built in code: the panel with its title, gold,
// information and close buttons, the row of three offers, the owned perks'
// row (entries made from the entry template) with its empty text, and the
// target-choice panel with the perk and one slot per line-up hero.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

class RaidShopHandler;

struct RaidShopControls {
  static constexpr const char* kRoot = "RaidShop";
  static constexpr const char* kGold = "ShopGold";
  static constexpr const char* kCloseButton = "CloseShop";
  static constexpr const char* kInfoButton = "ShopInfo";
  static constexpr const char* kInfoPanel = "InfoPanel";
  static constexpr const char* kOffer = "Offer";  // followed by its index from 0
  static constexpr const char* kBuyButton = "Buy";
  static constexpr const char* kOfferCard = "Card";
  static constexpr const char* kSold = "Sold";
  static constexpr const char* kInventory = "OwnedPerks";
  static constexpr const char* kEmptyInventory = "NoOwnedPerks";
  static constexpr const char* kSellButton = "Sell";
  static constexpr const char* kHeroButton = "Hero";
  static constexpr const char* kEquipPanel = "ChooseTarget";
  static constexpr const char* kEquipPerk = "Perk";
  static constexpr const char* kTarget = "Target";  // followed by the hero's index from 0
  static constexpr const char* kHighlight = "Highlight";
  // The owned-perk entry's template.
  static constexpr const char* kEntryTemplate = "Fight/RaidShopEntry";
};

inline constexpr int kRaidShopOffers = 3;
inline constexpr int kRaidShopTargets = 3;

// The entry template (once per engine).
void RegisterRaidShopEntryTemplate(engine::Engine& engine);
// The shop under `parent`, hidden; its handler is on the shop's object.
RaidShopHandler& BuildRaidShop(engine::Object& parent);
// The same tree on a template's root.
void FillRaidShop(engine::Object& root);

}  // namespace fight

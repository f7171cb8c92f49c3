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

struct RaidWidget;
struct RaidWidgetSeats;

class RaidShopHandler;
struct PerkEntryRaidShopServices;
struct RaidShopServices;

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

// The entry template, its entries handed `services` (once per engine).
void RegisterRaidShopEntryTemplate(engine::Engine& engine, const PerkEntryRaidShopServices& services);
// The shop under `parent`, hidden; its handler, handed `services`, is on
// the shop's object.
RaidShopHandler& BuildRaidShop(engine::Object& parent, const RaidShopServices& services);
// The same tree on a template's root.
void FillRaidShopWith(engine::Object& root, const RaidShopServices& services);
// The same two with the services the fight widgets' registration finds,
// for the builders that hand none yet.
RaidShopHandler& BuildRaidShop(engine::Object& parent);
void FillRaidShop(engine::Object& root);

// The perk shop, hidden, over the results.
RaidWidget RaidShopWidget(const RaidWidgetSeats& seats);

}  // namespace fight

/*
 * Registers one looping particle template for each of four rarities, under the addresses that the
 * shop's view is given when its section is built.
 */
#include "menus/shop/shop_item_effects.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/particle.h"

namespace menus {

namespace {

// A looping glow around the item, named after its rarity.
void RegisterEffect(engine::Engine& engine, const std::string& address, const char* name) {
  // Lets the section be built again without registering the same address twice.
  if (engine.GetTemplates().IsRegistered(address)) return;
  // The builder keeps the bare name pointer, which stays valid because the callers pass string
  // literals.
  engine.Facility<engine::Assets>().RegisterTemplate(address, {"shop"}, [name](engine::Object& root) {
    root.SetName(std::string("RarityVFX_") + name);
    auto& particles = root.Add<engine::ParticleSystem>();
    particles.loop = true;
    particles.duration = 2.0f;
  });
}

}  // namespace

void RegisterShopItemEffects(engine::Engine& engine) {
  RegisterEffect(engine, ShopItemEffects::kUncommon, "Uncommon");
  RegisterEffect(engine, ShopItemEffects::kRare, "Rare");
  RegisterEffect(engine, ShopItemEffects::kEpic, "Epic");
  RegisterEffect(engine, ShopItemEffects::kLegendary, "Legendary");
}

}  // namespace menus

#include "fight/cards/card_sprites.h"

#include <map>
#include <unordered_map>

#include "core/base/sprite_asset_handler.h"
#include "engine/core/engine.h"
#include "engine/core/tracked.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace fight {

namespace {

struct CardSprites {
  explicit CardSprites(engine::Engine& /*engine*/) {}

  struct Waiting {
    engine::Ref<engine::Image> image;
    std::string address;
    SpriteAssetHandler::CallbackId callback = 0;
  };

  std::map<std::string, SpriteAssetHandler, std::less<>> handlers;
  // What an image waits for while its load runs.
  std::unordered_map<const engine::Image*, Waiting> waiting;
  std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials;

  SpriteAssetHandler& HandlerOf(const std::string& address) {
    auto it = handlers.find(address);
    if (it == handlers.end()) it = handlers.emplace(address, SpriteAssetHandler(address)).first;
    return it->second;
  }

  // Forgets what the image waited for; the load itself goes on.
  void StopWaiting(const engine::Image& image) {
    auto it = waiting.find(&image);
    if (it == waiting.end()) return;
    // An entry of an image that died may name a new image at the same place.
    if (it->second.image.Get() == &image) HandlerOf(it->second.address).RemoveCallback(it->second.callback);
    waiting.erase(it);
  }
};

}  // namespace

void SetCardSprite(engine::Image& image, const std::string& address) {
  CardSprites& sprites = image.GetEngine().Facility<CardSprites>();
  sprites.StopWaiting(image);
  if (address.empty()) {
    image.SetSprite(nullptr);
    return;
  }
  SpriteAssetHandler& handler = sprites.HandlerOf(address);
  if (!handler.IsLoaded() && !handler.IsLoading() && !handler.IsReferenceValid()) {
    image.SetSprite(nullptr);
    return;
  }
  // Only the sprite is given: whether the image draws is its card's call.
  engine::Ref<engine::Image> target(&image);
  const SpriteAssetHandler::CallbackId callback = handler.LoadAsset([target](const engine::SpritePtr& sprite) {
    if (engine::Image* alive = target.Get()) alive->SetSprite(sprite);
  });
  if (callback != 0) sprites.waiting[&image] = CardSprites::Waiting{target, address, callback};
}

void SetCardSprite(const engine::Ref<engine::Image>& image, const std::string& address) {
  if (engine::Image* target = image.Get()) SetCardSprite(*target, address);
}

std::shared_ptr<engine::Material> CardMaterial(engine::Engine& engine, const std::string& address) {
  if (address.empty()) return nullptr;
  std::shared_ptr<engine::Material>& material = engine.Facility<CardSprites>().materials[address];
  if (material == nullptr) {
    material = std::make_shared<engine::Material>(
        engine.Facility<engine::ShaderLibrary>().Find(engine::kUiDefaultShader), address);
  }
  return material;
}

}  // namespace fight

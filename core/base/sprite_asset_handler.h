// `SpriteAssetHandler`: a sprite loaded once on demand and put on any number
// of UI images. Images assigned while the load runs wait in a list, in the
// order they were assigned (duplicates allowed), and get the sprite (and are
// enabled) when it arrives; images assigned afterwards get it at once. A
// failed load enables the waiting images with no sprite, and later images get
// that empty result until Release.
#pragma once

#include <vector>

#include "core/base/asset_handler.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/tracked.h"

namespace engine {
class Image;
}

class SpriteAssetHandler : public AssetHandler<engine::Sprite> {
 public:
  SpriteAssetHandler() = default;
  explicit SpriteAssetHandler(std::string assetRef) : AssetHandler(std::move(assetRef)) {}
  SpriteAssetHandler(const SpriteAssetHandler& other) : AssetHandler(other) {}
  SpriteAssetHandler& operator=(const SpriteAssetHandler& other) {
    AssetHandler::operator=(other);
    return *this;
  }

  // Gives `image` the sprite now when it is loaded, else when the load
  // completes; starts the load on first use. Without a sprite set, the image
  // is left as it is.
  void AssignSprite(engine::Image& image);
  // Takes the first entry of `image` off the waiting list; its sprite and
  // enabled state stay as they are.
  void RemoveImage(engine::Image& image);
  void Release() override;

  std::size_t WaitingImageCount() const { return m_ImageComponents.size(); }

 protected:
  void OnLoadCompleted(const engine::Handle<engine::Sprite>& handle) override;

 private:
  std::vector<engine::Ref<engine::Image>> m_ImageComponents;
};

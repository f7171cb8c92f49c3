/*
 * Puts one shared sprite on UI images, at once when the load is done, otherwise through a list
 * that the load's completion walks.
 */
#include "core/base/sprite_asset_handler.h"

#include "engine/ui/image.h"

namespace {

void Show(engine::Image& image, const engine::SpritePtr& sprite) {
  image.SetSprite(sprite);
  image.SetEnabled(true);
}

}  // namespace

void SpriteAssetHandler::AssignSprite(engine::Image& image) {
  if (m_AssetHandle.IsValid()) {
    if (m_AssetHandle.IsDone()) {
      Show(image, m_AssetHandle.Shared());
    } else {
      // A valid handle that is not done means a load is already running, so the image only joins
      // the list and no second load starts.
      m_ImageComponents.emplace_back(image);
    }
    return;
  }
  // The image is listed before the load's completion is subscribed, so a
  // load that completes at once still reaches it.
  if (!IsReferenceValid()) return;
  m_ImageComponents.emplace_back(image);
  StartLoad();
}

void SpriteAssetHandler::RemoveImage(engine::Image& image) {
  for (auto it = m_ImageComponents.begin(); it != m_ImageComponents.end(); ++it) {
    // The list holds weak references, so they are compared by the image they currently point to.
    if (it->Get() == &image) {
      m_ImageComponents.erase(it);
      return;
    }
  }
}

void SpriteAssetHandler::Release() {
  // Images still listed are forgotten first, so a later load cannot reach images assigned before
  // the release.
  m_ImageComponents.clear();
  AssetHandler::Release();
}

void SpriteAssetHandler::OnLoadCompleted(const engine::Handle<engine::Sprite>& handle) {
  const engine::SpritePtr sprite = handle.Shared();
  // The size is read again on each turn, so the index stays in range if the list changes during
  // the walk.
  for (std::size_t i = 0; i < m_ImageComponents.size(); ++i) {
    if (engine::Image* image = m_ImageComponents[i].Get()) Show(*image, sprite);
  }
  AssetHandler::OnLoadCompleted(handle);
}

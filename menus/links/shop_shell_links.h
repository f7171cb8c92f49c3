// `ShopShellLinks`: what the shop asks of the menus shell beside its
// links: the section its purchase shows in, the cameras that frame the
// item and the place of its rarity effect, and the skin cutscenes it
// starts (the preview, and the unlock of a bought skin). The shell fills
// the engine's seat while it lives, so the shop reaches it without naming
// its class.
// Filled by `MenusManager` (`menus/frame/`).
#pragma once

#include "core/slots/slot.h"
#include "menus/links/sections.h"

class HeroVariantDef;

namespace engine {
class Engine;
class Object;
class VirtualCamera;
}  // namespace engine

namespace menus {

class ShopShellLinks {
 public:
  virtual ~ShopShellLinks() = default;

  // Switches the shown section (the purchase's SHOP_ITEM) without its
  // opener's set-up.
  virtual void SetCurrentSection(SECTIONS section) = 0;
  // The cameras of a framed item and of a chest; null while none.
  virtual engine::VirtualCamera* ShopItemCamera() const = 0;
  virtual engine::VirtualCamera* ShopChestCamera() const = 0;
  // The parent of the effect around the framed item; null while none.
  virtual engine::Object* ItemRarityEffects() const = 0;
  virtual void StartShopPreviewCutscene(const HeroVariantDef& skin) = 0;
  virtual void StartShopSkinUnlockedCutscene(const HeroVariantDef& skin) = 0;

 protected:
  ShopShellLinks() = default;
  ShopShellLinks(const ShopShellLinks&) = default;
  ShopShellLinks& operator=(const ShopShellLinks&) = default;
};

Slot<ShopShellLinks>& ShopShellSlot(engine::Engine& engine);

}  // namespace menus

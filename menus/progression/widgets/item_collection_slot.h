// `ItemCollectionSlot`: one item tile: the item's picture, name and a frame
// by its modification type, greyed while the player's best rating is below
// the item's requirement (when asked to check it); a click opens the item
// details. Blank and blocked tiles show the blocked picture and ignore
// clicks.
#pragma once

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class PowerDef;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace fight {
class GameplayHUDManager;
}  // namespace fight

namespace ui {
class PopupsManager;
}  // namespace ui

namespace menus {

// What a tile's click reaches; the screen that lists the items hands it on.
struct ItemCollectionSlotServices : ui::kit::Services<ItemCollectionSlotServices> {
  // The item details the click opens.
  ui::PopupsManager* m_Popups = nullptr;
  // The fight's overviews, closed under the details while a fight shows;
  // none outside a fight.
  ui::kit::Source<fight::GameplayHUDManager> m_Huds;
};

// The handles of `ItemCollectionSlot` its layout binds, in one value the
// compiler copies.
struct ItemCollectionSlotRefs : ui::kit::Refs<ItemCollectionSlotRefs> {
  engine::Ref<engine::Image> m_ItemImage;
  engine::Ref<engine::Image> m_FrameImage;
  engine::Ref<engine::Label> m_ItemName;
};

class ItemCollectionSlot : public engine::Component,
                           public engine::PointerClickHandler,
                           public ItemCollectionSlotRefs,
                           public ItemCollectionSlotServices {
 public:
  explicit ItemCollectionSlot(const ItemCollectionSlotServices& services = {}) : ItemCollectionSlotServices(services) {}

  engine::SpritePtr m_BlockedSprite;
  engine::SpritePtr m_FrameBase;
  engine::SpritePtr m_FrameSpirit;
  engine::SpritePtr m_FrameMech;
  const PowerDef* m_PowerDef = nullptr;

  void Setup(const PowerDef& power, bool checkUnlock);
  void SetupFrame(Raid::ModificationType type);
  void SetupBlank();
  void SetupBlocked(int attempt);
  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace menus

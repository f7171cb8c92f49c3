/*
 * Builds the item tile's objects and binds them to a new slot component. The tile has no item yet:
 * its frame sprites and contents are left to the caller, through the returned slot.
 */
#include "menus/progression/widgets/item_collection_slot_layout.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/progression/widgets/item_collection_slot.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace kit = ui::kit;

ItemCollectionSlot& BuildItemCollectionSlot(engine::Object& parent, const std::string& id, engine::Vec2 at, bool active,
                                            const ItemCollectionSlotServices& services) {
  engine::Object& tile = kit::Panel(parent, id, at, kItemCollectionSlotSize, active);
  auto& slot = tile.Add<ItemCollectionSlot>(services);
  slot.m_FrameImage = &kit::Image(tile, "Frame", {0.0f, 0.0f}, kItemCollectionSlotSize);
  slot.m_ItemImage = &kit::Image(tile, "Picture", {0.0f, 20.0f}, {140.0f, 140.0f});
  slot.m_ItemName = &kit::TextLine(tile, "Name", {0.0f, -84.0f}, {166.0f, 36.0f}, 18.0f);
  // The frame spans the whole tile, so making it the raycast target lets a click anywhere on the
  // tile count.
  if (engine::Image* frame = slot.m_FrameImage.Get()) frame->SetRaycastTarget(true);
  return slot;
}

}  // namespace menus

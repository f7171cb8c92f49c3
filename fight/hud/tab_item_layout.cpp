/*
 * Builds the slot around one button object that carries the handler and the tooltip, and returns
 * the handler with its handles and sprites bound but no item state applied, so SetBlank or SetItem
 * has to follow to pick the frame and picture.
 */
#include "fight/hud/tab_item_layout.h"

#include "engine/assets/asset_sprite.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "fight/hud/tab_item_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/tooltips/tooltip_handler.h"

namespace fight {

TabItemHandler& BuildTabItemSlot(engine::Object& parent, const std::string& id, engine::Vec2 at, float side,
                                 float inset) {
  engine::Button& button = ui::kit::Button(parent, id, "", at, {side, side});
  TabItemHandler& slot = button.GetObject().Add<TabItemHandler>();
  ui::kit::OnClick(button, slot, "ShowItemDetails");
  // The button's own image serves as the frame, so SetFrame changes the face of the button itself.
  slot.m_FrameImage = button.GetObject().Get<engine::Image>();
  // The inset comes off the whole side, not off each edge: a side of 80 and an inset of 8 give a
  // picture of 72 by 72.
  slot.m_ItemImage = &ui::kit::Image(button.GetObject(), "Picture", {0.0f, 0.0f}, {side - inset, side - inset});
  slot.m_UnusedItemSprite = engine::Sprite::Make("item_slot_unused", side, side);
  slot.m_BaseFrameSprite = engine::Sprite::Make("item_frame_base", side, side);
  slot.m_MechFrameSprite = engine::Sprite::Make("item_frame_mech", side, side);
  slot.m_SpiritFrameSprite = engine::Sprite::Make("item_frame_spirit", side, side);
  // Resting the pointer on a held item shows its card; a blank slot's
  // tooltip stays off.
  ui::TooltipHandler& tooltip = button.GetObject().Add<ui::TooltipHandler>();
  tooltip.SetEnabled(false);
  slot.m_ItemTooltip = &tooltip;
  return slot;
}

}  // namespace fight

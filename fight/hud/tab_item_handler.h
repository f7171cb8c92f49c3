// `TabItemHandler`: one item (power) slot of a character block, and the
// PvP item of a character HUD: the frame of the item's modification kind,
// its round picture, the card tooltip of the power, and a press that opens
// the item details. An empty slot shows the unused picture in the frame of
// the board's modification kind.
#pragma once

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/tooltips/fight_views.h"

class PowerDef;
namespace ui {
class TooltipHandler;
}

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct TabItemRefs : ui::kit::Refs<TabItemRefs> {
  engine::Ref<ui::TooltipHandler> m_ItemTooltip;
  engine::Ref<engine::Image> m_ItemImage;
  engine::Ref<engine::Image> m_FrameImage;
};

class TabItemHandler : public engine::Component, public ui::PowerHandlerView, public TabItemRefs {
 public:
  // Registers "ShowItemDetails", the slot button's call.
  TabItemHandler();
  TabItemHandler(const TabItemHandler&) = default;

  engine::SpritePtr m_UnusedItemSprite;
  engine::SpritePtr m_BaseFrameSprite;
  engine::SpritePtr m_MechFrameSprite;
  engine::SpritePtr m_SpiritFrameSprite;
  const PowerDef* m_PowerDef = nullptr;
  bool m_HasItem = false;

  // An unknown id logs and leaves the slot as it was.
  void SetItem(const std::string& itemId);
  void SetBlank(Raid::ModificationType board);
  bool IsEmpty() const { return !m_HasItem; }
  void ShowItemDetails();

  const PowerDef* GetPowerDef() const override { return m_PowerDef; }

 private:
  void SetFrame(Raid::ModificationType kind);
};

}  // namespace fight

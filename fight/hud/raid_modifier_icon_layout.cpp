/*
 * Builds the modifier icon's tree and binds it to its handler, either on a given root or on a new
 * panel under a parent. It also describes the raid screen's two icons as one template with two
 * seats. Picture, side and tooltip text stay unset until the handler's Setup runs.
 */
#include "fight/hud/raid_modifier_icon_layout.h"

#include "engine/assets/asset_sprite.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/raid_widget_templates.h"
#include "ui/kit/layout_kit.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

using C = RaidModifierIconControls;

constexpr engine::Vec2 kSize{kRaidModifierIconSide, kRaidModifierIconSide};
// 84 - 16 = 68, which leaves 8 units on each side for the frame.
constexpr engine::Vec2 kIconSize{kRaidModifierIconSide - 16.0f, kRaidModifierIconSide - 16.0f};

}  // namespace

void FillRaidModifierIcon(engine::Object& root) {
  ui::kit::SizeNode(root, kSize);
  RaidModifierIconHandler& icon = root.Add<RaidModifierIconHandler>();
  icon.m_SpritePlayerFrame = engine::Sprite::Make("raid_modifier_frame_player", kSize.x, kSize.y);
  icon.m_SpriteEnemyFrame = engine::Sprite::Make("raid_modifier_frame_enemy", kSize.x, kSize.y);
  icon.m_ImageModifier = &ui::kit::Image(root, C::kIcon, {0.0f, 0.0f}, kIconSize);
  engine::Image& frame = ui::kit::Image(root, C::kFrame, {0.0f, 0.0f}, kSize);
  // The player's frame is a starting value; Setup picks the frame by side.
  frame.SetSprite(icon.m_SpritePlayerFrame);
  icon.m_ImageFrame = &frame;
  ui::InfoTooltipProvider& tooltip = root.Add<ui::InfoTooltipProvider>();
  tooltip.m_TidIsText = true;
  icon.m_TooltipPlayerModifier = &tooltip;
}

RaidModifierIconHandler& BuildRaidModifierIcon(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  engine::Object& root = ui::kit::Panel(parent, id, at, kSize);
  FillRaidModifierIcon(root);
  // The handler was added by the fill just above, so the lookup finds it.
  return *root.Get<RaidModifierIconHandler>();
}

RaidWidget RaidModifierIconWidget(const RaidWidgetSeats& /*seats*/) {
  // With icons 84 wide centred at -48 and 48, the inner edges lie at -6 and 6, a gap of 12.
  return {RaidWidgetTemplates::kRaidModifierIcon,
          FillRaidModifierIcon,
          {{RaidLayer::InGameModifiers, RaidModifierIconControls::kPlayer, {-48.0f, 0.0f}},
           {RaidLayer::InGameModifiers, RaidModifierIconControls::kEnemy, {48.0f, 0.0f}}}};
}

}  // namespace fight

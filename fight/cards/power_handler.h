// `PowerHandler`: the small icon of a power (an equipped slot of the
// starter assignment, a chosen power's line). Resting the pointer on it
// shows the power's flat card through the icon's card tooltip.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/tooltips/fight_views.h"

class PowerDef;

namespace engine {
class Image;
}

namespace ui {
class TooltipHandler;
}

namespace fight {

class PowerHandler : public engine::Component, public ui::PowerHandlerView {
 public:
  PowerHandler() = default;
  PowerHandler(const PowerHandler&) = default;

  const PowerDef* m_PowerDef = nullptr;
  engine::Ref<engine::Image> m_ImageIcon;
  // The card tooltip on the icon's own object.
  engine::Ref<ui::TooltipHandler> m_TooltipHandler;

  // The round sprite when the power has one, else its picture; the tooltip
  // then shows the power's card.
  void Setup(const PowerDef& power);
  const PowerDef* GetPowerDef() const override { return m_PowerDef; }

  void OnStart() override;
};

}  // namespace fight

/*
 * Puts a power's picture on its icon and hands the same definition to the tooltip on the icon's
 * object. Both keep a pointer to it, so the definition must outlive them.
 */
#include "fight/cards/power_handler.h"

#include "content/defs/power_def.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "fight/cards/card_sprites.h"
#include "ui/tooltips/tooltip_handler.h"

namespace fight {

void PowerHandler::OnStart() { m_TooltipHandler = GetObject().Get<ui::TooltipHandler>(); }

void PowerHandler::Setup(const PowerDef& power) {
  m_PowerDef = &power;
  if (engine::Image* icon = m_ImageIcon.Get()) {
    if (!power.m_RoundSprite.empty()) {
      fight::SetCardSprite(*icon, power.m_RoundSprite);
    } else {
      icon->SetSprite(power.m_Image);
    }
  }
  // Setup can run before OnStart, so it looks the tooltip up itself when none is held yet.
  if (m_TooltipHandler.Get() == nullptr) m_TooltipHandler = GetObject().Get<ui::TooltipHandler>();
  if (ui::TooltipHandler* tooltip = m_TooltipHandler.Get()) tooltip->m_PowerDef = &power;
}

}  // namespace fight

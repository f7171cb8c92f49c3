/*
 * Switches one path marker between its two looks, choosing icon, colour, frame and connection by a
 * single flag; an unbound image is skipped and the flag is kept regardless.
 */
#include "fight/modes/raid_area_slot_handler.h"

namespace fight {

void RaidAreaSlotHandler::Setup(bool cleared, const engine::SpritePtr& unclearedIcon) {
  m_Cleared = cleared;
  if (engine::Image* icon = m_Icon.Get()) {
    icon->SetSprite(cleared ? m_SkullSprite : unclearedIcon);
    icon->SetColor(cleared ? m_CompletedColor : m_NonCompletedColor);
  }
  if (engine::Image* frame = m_Frame.Get()) frame->SetSprite(cleared ? m_CompletedFrame : m_NonCompletedFrame);
  if (engine::Image* line = m_Connection.Get()) {
    line->SetSprite(cleared ? m_CompletedConnection : m_NonCompletedConnection);
  }
}

}  // namespace fight

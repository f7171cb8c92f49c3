/*
 * Fills one statistics line by building the label's rich text from name and count and setting the
 * icon, skipping whichever widget is absent.
 */
#include "fight/cards/spell_tracking_slot_handler.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fight {

void SpellTrackingSlotHandler::Setup(const std::string& label, int count, const engine::SpritePtr& icon) {
  if (engine::Label* text = m_TrackingText.Get()) {
    text->SetText("<color=#AFE9FF>" + label + ":</color>\n<size=80%>" + std::to_string(count) + "</size>");
  }
  if (engine::Image* image = m_Icon.Get()) image->SetSprite(icon);
}

}  // namespace fight

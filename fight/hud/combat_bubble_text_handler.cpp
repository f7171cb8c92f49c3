/*
 * Shows and hides a bubble by switching its own object; the frame and the label are each skipped
 * when their reference is empty.
 */
#include "fight/hud/combat_bubble_text_handler.h"

#include "engine/core/object.h"

namespace fight {

void CombatBubbleTextHandler::SetBubbleText(engine::Vec3 position, const std::string& text) {
  GetObject().SetActive(true);
  if (engine::RectNode* frame = m_RectTransform.Get()) frame->GetObject().GetTransform().SetPosition(position);
  if (engine::Label* label = m_Text.Get()) label->SetText(text);
}

void CombatBubbleTextHandler::Hide() { GetObject().SetActive(false); }

}  // namespace fight

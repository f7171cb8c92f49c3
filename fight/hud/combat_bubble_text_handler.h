// `CombatBubbleTextHandler`: the speech bubble the fight shows over a
// character for a line of a stage's dialogue.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"

namespace fight {

class CombatBubbleTextHandler : public engine::Component {
 public:
  CombatBubbleTextHandler() = default;
  CombatBubbleTextHandler(const CombatBubbleTextHandler&) = default;

  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::RectNode> m_RectTransform;

  // Shows the bubble at `position` with the rich text as given.
  void SetBubbleText(engine::Vec3 position, const std::string& text);
  void Hide();
};

}  // namespace fight

/*
 * Drives the growing and rising of a floating text from one running clock, which enabling the text
 * sets back to zero.
 */
#include "fight/hud/floating_text_motion.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/rect_node.h"

namespace fight {

void FloatingTextMotion::OnUpdate() {
  engine::Object* root = m_AnimatedRoot.Get();
  if (root == nullptr) return;
  elapsed_ += GetEngine().GetTime().Delta();
  // At 0.1 s the scale is 0.5; from 0.2 s on it stays at 1.
  const float grown = std::min(1.0f, elapsed_ / kGrowSeconds);
  root->GetTransform().SetLocalScale({grown, grown, 1.0f});
  if (engine::RectNode* node = root->Get<engine::RectNode>()) {
    node->SetAnchoredPosition({0.0f, kRise * std::min(1.0f, elapsed_ / kRiseSeconds)});
  }
}

}  // namespace fight

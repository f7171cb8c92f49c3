/*
 * Works out the landing point once, at start, so a panel moved later keeps the old one.
 */
#include "ui/toolkit/currency/currency_balance_handler.h"

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"

namespace ui {

void CurrencyBalanceHandler::OnStart() {
  engine::Object& object = GetObject();
  const engine::Vec3 position = object.GetTransform().Position();
  float height = 0.0f;
  if (auto* node = object.Get<engine::RectNode>()) height = node->SizeDelta().y;
  // Takes the position as the panel's centre: y 200 with height 120 gives 140. Without a
  // `RectNode` the height is 0 and the position itself is used.
  m_FinalPosition = {position.x, position.y - 0.5f * height, position.z};
  if (UIAnimationHandler* close = m_CloseAnimation.Get()) close->GenerateSequence();
  if (UIAnimationHandler* show = m_ShowAnimation.Get()) show->GenerateSequence();
}

}  // namespace ui

/*
 * Shows the skull's picture and starts its animations; a handle that is bound to nothing is
 * skipped silently.
 */
#include "fight/scene/skulls_handler.h"

#include "engine/core/object.h"

namespace fight {

void SkullsHandler::ShowSkull() {
  if (engine::Image* image = m_BaseImage.Get()) image->GetObject().SetActive(true);
}

void SkullsHandler::Play(const engine::Ref<ui::UIAnimationHandler>& animation) {
  if (ui::UIAnimationHandler* handler = animation.Get()) handler->PlaySequence();
}

}  // namespace fight

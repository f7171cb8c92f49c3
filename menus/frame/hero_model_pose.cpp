/*
 * Starts an animation as a task owned by the model's view, and does nothing if that view is
 * missing or inactive.
 */
#include "menus/frame/hero_model_pose.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/scene/character_handler.h"

namespace menus {

void PlayModelIdle(engine::Object& model, fight::AnimState state) {
  auto* view = model.Get<fight::CharacterHandler>();
  if (view == nullptr || !view->IsActiveAndEnabled()) return;
  engine::StartTask(*view, view->PlayAnim(state, {}, nullptr));
}

}  // namespace menus

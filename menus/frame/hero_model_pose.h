// Starts a menus hero model's idle: the model's character view plays
// `state`, as a task of the view, so that a model replaced meanwhile takes
// its animation with it. A model hidden now keeps what it plays: its view
// starts its own idle once it shows.
#pragma once

#include "fight/scene/anim_state.h"

namespace engine {
class Object;
}

namespace menus {

void PlayModelIdle(engine::Object& model, fight::AnimState state);

}  // namespace menus

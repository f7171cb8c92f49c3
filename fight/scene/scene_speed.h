// The speed battle animations follow: the character viewer's speed in its
// scene, the playback's play speed in a fight, 1 elsewhere.
#pragma once

namespace engine {
class Engine;
}

namespace fight {

float SceneSpeed(engine::Engine& engine);

}  // namespace fight

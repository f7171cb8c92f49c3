// The "CharacterViewer" scene, built in code: the viewer with its spawn
// points (three a side, the character side facing the opponent side), the
// key light and the rest of the default backdrop, its camera with the free
// camera's controller, the fight's skill visualiser and the overlay.
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace tools {

// Registers the scene under the address the scene manager loads it by.
void RegisterCharacterViewerScene(engine::Engine& engine);
void BuildCharacterViewerScene(engine::Scene& scene);

}  // namespace tools

// The game's renderer configuration: the depth-normals texture, the
// atmospheric fog and the full-screen material copy, added to the engine's
// render pipeline; and the headless view of what the pipeline recorded.
#pragma once

namespace engine {
class Engine;
class RenderPipeline;
}  // namespace engine

namespace render {

// Adds the three features, each with its stored defaults (the blit has no
// material yet, so it draws nothing until one is configured).
void AddFeatures(engine::RenderPipeline& pipeline);

// From now on, whenever a frame's record differs from the last one written,
// one "render" journal line per camera: its type, its passes by event, its
// copies, the global matrices and the scratch targets. Calling it again
// changes nothing.
void JournalFrames(engine::Engine& engine);

}  // namespace render

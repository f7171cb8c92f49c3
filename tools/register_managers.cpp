#include "tools/register_managers.h"

#include "engine/core/engine.h"
#include "engine/render/render_pipeline.h"
#include "render/render_features.h"
#include "shell/root/persistent_managers.h"
#include "tools/character_viewer/character_viewer_scene.h"
#include "tools/image_export/export_scene.h"

namespace tools {

void RegisterManagers(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  render::AddFeatures(engine.Facility<engine::RenderPipeline>());
  // Shown with --journal render: a line per camera when a frame changes.
  render::JournalFrames(engine);
  // The scene manager's character viewer load finds its scene here, the
  // card export (skarnhold --export-cards) its own.
  RegisterCharacterViewerScene(engine);
  RegisterExportScene(engine);
}

}  // namespace tools

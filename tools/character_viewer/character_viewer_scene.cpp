/*
 * Puts together the viewer's scene and registers its builder with the engine's scenes. The viewer
 * component is created first, and every later part is stored in one of its references: spawn
 * points, backdrop pieces, camera controller, skill visualiser and overlay. The viewer reaches
 * these parts through the references alone, so a new part must be both created and assigned here.
 */
#include "tools/character_viewer/character_viewer_scene.h"

#include <string>

#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "tools/character_viewer/character_viewer_layout.h"
#include "tools/character_viewer/character_viewer_manager.h"
#include "tools/character_viewer/cv_camera_manager.h"
#include "tools/character_viewer/cv_ui_manager.h"

namespace tools {

namespace {

// The two rows face each other across the stage, three metres apart.
constexpr float kRowDistance = 3.0f;
// The slots lie at -1.6, 0 and 1.6 along their row, so a single copy in slot 1 stands in the
// middle.
constexpr float kSlotSpacing = 1.6f;

// Places the row at x = 3 for the opponent and x = -3 for the character side, turned by a quarter
// so that the two look at each other. The points are children of the row and take over its turn,
// so their local x offsets run along the stage's depth. `points` receives them in slot order.
void SpawnRow(engine::Object& parent, const char* name, bool opponent, CharacterViewerManager::Slots& points) {
  engine::Engine& engine = parent.GetEngine();
  engine::Object& row = engine.CreateObject(name, &parent);
  row.GetTransform().SetLocalPosition({opponent ? kRowDistance : -kRowDistance, 0.0f, 0.0f});
  row.GetTransform().SetLocalEulerAngles({0.0f, opponent ? -90.0f : 90.0f, 0.0f});
  for (int slot = 0; slot < 3; ++slot) {
    engine::Object& point = engine.CreateObject("Slot" + std::to_string(slot), &row);
    point.GetTransform().SetLocalPosition({(static_cast<float>(slot) - 1.0f) * kSlotSpacing, 0.0f, 0.0f});
    points[static_cast<std::size_t>(slot)] = &point;
  }
}

}  // namespace

void BuildCharacterViewerScene(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  engine::Object& root = scene.CreateRoot("CharacterViewer");
  CharacterViewerManager& viewer = root.Add<CharacterViewerManager>();
  // The row of three faces a single caster, as most skills' targets do.
  viewer.m_MultipleTargets = true;
  SpawnRow(root, "CharacterSpawnPoints", false, viewer.m_SpawnPoint);
  SpawnRow(root, "TargetSpawnPoints", true, viewer.m_TargetSpawnPoint);

  // The backdrop has a root of its own, apart from the spawn points, so it can be handled without
  // touching the characters under the viewer's root.
  engine::Object& backdrop = scene.CreateRoot("Backdrop");
  viewer.m_Lighting = &engine.CreateObject("Lighting", &backdrop);
  engine::Object& light = engine.CreateObject("Directional Light", &backdrop);
  light.GetTransform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  viewer.m_DirectionalLight = &light;
  viewer.m_ExtraChars = &engine.CreateObject("ExtraChars", &backdrop);
  viewer.m_Plane = &engine.CreateObject("Plane", &backdrop);

  engine::Object& cameraObject = scene.CreateRoot("ViewerCamera");
  cameraObject.GetTransform().SetLocalPosition({0.0f, 2.0f, -8.0f});
  cameraObject.GetTransform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
  cameraObject.Add<engine::Camera>();
  CVCameraManager& camera = cameraObject.Add<CVCameraManager>();
  // The controller is given the very object it sits on, which also carries the engine's camera.
  camera.m_VirtualCamera = &cameraObject;
  viewer.m_CVCameraManager = &camera;

  engine::Object& visualizer = scene.CreateRoot("SkillVisualizer");
  viewer.m_SkillVisualizerManager =
      &visualizer.Add<fight::SkillVisualizerManager>(fight::FindSkillVisualizerServices(visualizer.GetEngine()));

  engine::Object& overlayObject = scene.CreateRoot("CVUIManager");
  CVUIManager& overlay = overlayObject.Add<CVUIManager>();
  // Fills the overlay's control handles, which its SetUp call from the viewer comes after.
  BuildCharacterViewerOverlay(overlayObject, overlay);
  viewer.m_CVUIManager = &overlay;
}

void RegisterCharacterViewerScene(engine::Engine& engine) {
  engine::Scenes& scenes = engine.GetScenes();
  const std::string address(GameUtils::kCharacterViewerScene);
  // The check makes repeated calls harmless. The address serves as both arguments, and the builder
  // is only handed over here, not run.
  if (!scenes.IsRegistered(address)) scenes.Register(address, address, BuildCharacterViewerScene);
}

}  // namespace tools

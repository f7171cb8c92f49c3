/*
 * Builds the hero details scene as one object tree, and the timeline assets its controller plays.
 * The tree is assembled under an inactive root: cameras first, then the components that point at
 * them, and activation last, so no handle is still empty when the scene goes live. The two halves
 * meet only through strings: track names, the clip name "CutsceneCamera" and the
 * "TimelineController" tag have to match what the controller and the camera objects use.
 */
#include "menus/hero_scene/hero_details_scene.h"

#include <string>

#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/scene/scene_helpers.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/render/virtual_camera.h"
#include "menus/hero_scene/hero_unlocked_timeline_controller.h"
#include "menus/hero_scene/use_camera_depending_on_hero.h"

namespace menus {

namespace {

using Event = HeroUnlockedTimelineMarker::TimelineEvent;

// Makes a child object of the parent that carries one virtual camera. The returned reference
// points into the scene's object, so callers keep it only to wire handles and may ignore it.
engine::VirtualCamera& Camera(engine::Engine& engine, engine::Object& parent, const std::string& name, int priority) {
  auto& camera = engine.CreateObject(name, &parent).Add<engine::VirtualCamera>();
  camera.priority = priority;
  return camera;
}

// Linear search that skips null entries in the hero list; an unknown id gives null, which the
// caller has to check.
const HeroDef* FindHero(const std::string& id) {
  for (const HeroDef* hero : GameUtils::GameData().GetAllHeroes()) {
    if (hero != nullptr && hero->m_Id == id) return hero;
  }
  return nullptr;
}

}  // namespace

void BuildHeroDetailsScene(engine::Scene& scene, const HeroSceneServices& services) {
  engine::Engine& engine = scene.GetEngine();
  engine::Object& root = scene.CreateRoot("HeroDetailsScene");
  root.SetActive(false);
  engine::Object& cameras = engine.CreateObject("Cameras", &root);
  // Every camera starts at priority 0, so none outranks another until something raises one; the
  // unlock cutscene asks for 150 on its final camera.
  Camera(engine, cameras, "CM vcam StarUpgrades", 0);
  Camera(engine, cameras, "CM vcam RivariStarUpgrades", 0);
  engine::VirtualCamera& final = Camera(engine, cameras, "UnlockFinalCamera", 0);
  engine::VirtualCamera& rivariFinal = Camera(engine, cameras, "RivariUnlockFinalCamera", 0);
  engine::VirtualCamera& heroCamera = Camera(engine, cameras, "HeroCamera", 0);
  engine::VirtualCamera& rivariCamera = Camera(engine, cameras, "RivariHeroCamera", 0);
  Camera(engine, cameras, "CutsceneCamera", 0);

  engine::Object& rig = engine.CreateObject("CameraRig", &root);
  auto& rigAnimator = rig.Add<engine::Animator>();

  engine::Object& chooser = engine.CreateObject("CameraByHero", &root);
  auto& byHero = chooser.Add<UseCameraDependingOnHero>(services.m_CameraByHero);
  byHero.m_DefaultCamera = &heroCamera;
  // Without this hero in the game data no entry is added, and the chooser is left with just the
  // default camera.
  if (const HeroDef* rivari = FindHero("hero_0008")) byHero.m_CameraForEachHero.push_back({rivari, &rivariCamera});

  engine::Object& controllerObject = engine.CreateObject("TimelineController", &root);
  // HeroTimelineControllerOf finds the controller by this tag, so the two strings have to change
  // together.
  controllerObject.SetTag("TimelineController");
  auto& director = controllerObject.Add<engine::TimelinePlayer>();
  auto& controller = controllerObject.Add<HeroUnlockedTimelineController>(services.m_Cutscenes);
  // The controller's OnEnabled subscribes to the director only if this handle is set by then,
  // which is why it is filled while the root is inactive.
  controller.m_PlayableDirector = &director;
  controller.m_Camera = &rigAnimator;
  controller.m_UnlockFinalCamera = &final;
  controller.m_RivariUnlockFinalCamera = &rivariFinal;
  // The hero's backdrop, which the skill book hides while it covers it.
  engine.CreateObject("SceneArt", &root).Add<SceneArtReferencer>();
  root.SetActive(true);
}

std::shared_ptr<const engine::TimelineAsset> MakeHeroTimeline(bool unlock) {
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = unlock ? kHeroUnlockTimeline : kHeroCollectionTimeline;
  asset->duration = unlock ? 3.0 : 1.0;
  // The clip runs from 0 over the full duration, 3.0 s for unlock and 1.0 s for collection, and
  // carries the name of the camera object built above.
  engine::TimelineTrack camera{"Camera", engine::TrackKind::Camera, {}, {{0.0, asset->duration, "CutsceneCamera"}}};
  engine::TimelineTrack rig{"CameraAnimation", engine::TrackKind::Animation, {}, {{0.0, asset->duration, "Orbit"}}};
  engine::TimelineTrack hero{
      "HeroAnimation", engine::TrackKind::Animation, {}, {{0.0, asset->duration, unlock ? "Unlock" : "Presentation"}}};
  engine::TimelineTrack markers{HeroUnlockedTimelineController::kMarkerTrack, engine::TrackKind::Marker, {}, {}};
  markers.markers.push_back(
      std::make_shared<HeroUnlockedTimelineMarker>(unlock ? 1.5 : 0.3, Event::SHOW_TEXTS, true, true));
  markers.markers.push_back(
      std::make_shared<HeroUnlockedTimelineMarker>(unlock ? 2.0 : 0.6, Event::CLICK_TO_SKIP, true, true));
  // The braces copy the four tracks, so the markers have to be in their track before this line.
  asset->tracks = {camera, rig, hero, markers};
  return asset;
}

}  // namespace menus

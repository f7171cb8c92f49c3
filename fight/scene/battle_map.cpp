/*
 * Builds a battle map as a tree of objects under one tagged root. `BuildBattleMap` creates the
 * parts in turn and stores their addresses in the `MapSetupHandler` on that root, through which
 * the rest of the battle reaches them. The helpers before it each make one kind of object or
 * animation data and keep no state between calls. Cutscenes are turned from table rows into
 * timeline assets and handed to the timeline controller at the end. Some links go by name, such as
 * the cutscene camera and the banner triggers, so both sides must be renamed together.
 */
#include "fight/scene/battle_map.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/virtual_camera.h"
#include "fight/scene/animation_random_trigger.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/scene/overlay_skulls_marker.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/scene/targeting_points.h"
#include "fight/scene/timeline_callback_marker.h"
#include "fight/scene/timeline_controller.h"
#include "fight/scene/victory_defeat_controller.h"
#include "fight/scene/victory_defeat_layout.h"

namespace fight {

namespace {

using Type = TimelineController::TimelineType;
using Event = CallbackEventType;

constexpr int kLargestTeam = 3;
// Distance of each line from the middle: allies stand at z -6 and enemies at z 6, so 12 units lie
// between them.
constexpr float kSideDepth = 6.0f;
constexpr float kSpacing = 4.0f;
constexpr float kAreaHeight = 3.0f;
// When the victory and defeat cutscenes bring their overlay up.
constexpr double kOverlayAt = 1.0;

// One cutscene as data: its length and the events it raises, in seconds from its start. A marker
// has to lie within the duration to be reached.
struct CutsceneSpec {
  Type type;
  double duration;
  std::vector<std::pair<double, Event>> markers;
};

// Every cutscene length and marker time.
const std::vector<CutsceneSpec> kCutscenes = {
    {Type::INTRO, 3.0, {{0.5, Event::VERSUS_SCREEN}, {2.0, Event::CHARACTERS_ENTRY}}},
    {Type::STAGE_CHANGE, 2.0, {{0.3, Event::TITLE}, {1.2, Event::CHARACTERS_ENTRY}}},
    {Type::BOSS_ENTRANCE, 3.0, {{0.5, Event::TITLE}, {1.8, Event::CHARACTERS_ENTRY}}},
    {Type::VICTORY, 2.5, {{0.4, Event::ENEMIES_EXIT}}},
    {Type::DEFEAT, 2.5, {{0.4, Event::ENEMIES_EXIT}}},
};

// Makes a timeline from a table row: a track of callback markers, an overlay track for victory and
// defeat, and a camera track that spans the whole length.
std::shared_ptr<const engine::TimelineAsset> Cutscene(const CutsceneSpec& spec) {
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = TimelineTypeName(spec.type);
  asset->duration = spec.duration;
  engine::TimelineTrack callbacks = TimelineCallbackTrack::Make();
  for (const auto& [time, event] : spec.markers) {
    callbacks.markers.push_back(std::make_shared<TimelineCallbackMarker>(time, event, true, true));
  }
  asset->tracks.push_back(std::move(callbacks));
  if (spec.type == Type::VICTORY || spec.type == Type::DEFEAT) {
    // The result's overlay comes up with the loser's skulls, then the
    // winner's follow one by one.
    engine::TimelineTrack overlay;
    overlay.name = "Overlay";
    // The flag picks the overlay, while the marker's last argument picks the side whose skulls
    // appear. Both markers sit at 1 s, well inside the 2.5 s of either cutscene.
    const bool victory = spec.type == Type::VICTORY;
    overlay.markers.push_back(
        std::make_shared<OverlaySkullsMarker>(kOverlayAt, victory, OverlaySkullsMarker::Skulls::LOSERS));
    overlay.markers.push_back(
        std::make_shared<OverlaySkullsMarker>(kOverlayAt, victory, OverlaySkullsMarker::Skulls::WINNERS));
    asset->tracks.push_back(std::move(overlay));
  }
  engine::TimelineTrack cameras;
  cameras.name = "Cameras";
  cameras.kind = engine::TrackKind::Camera;
  // The name matches the camera that `BuildBattleMap` creates; changing one without the other
  // would break the link.
  cameras.clips.push_back({0.0, spec.duration, "CutsceneCamera"});
  asset->tracks.push_back(std::move(cameras));
  return asset;
}

std::shared_ptr<const engine::AnimatorController> SelectorController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "AreaSelector";
  for (const char* name : {"show", "hover", "selected"}) {
    controller->parameters.push_back({name, engine::ParameterType::Bool});
  }
  engine::AnimatorState idle;
  idle.name = "hidden";
  controller->states.push_back(idle);
  return controller;
}

// The banners' animation: still, and now and then a sway or a flutter
// that settles back.
std::shared_ptr<const engine::AnimatorController> BannerController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Banner";
  for (const char* trigger : kBannerTriggers)
    controller->parameters.push_back({trigger, engine::ParameterType::Trigger});
  // The still state loops for as long as no trigger is set; the other two play once.
  const struct {
    const char* name;
    float length;
    bool loop;
  } states[] = {{kBannerStill, 2.0f, true}, {"sway", 1.5f, false}, {"flutter", 1.0f, false}};
  for (const auto& spec : states) {
    engine::AnimatorState state;
    state.name = spec.name;
    state.clip = std::make_shared<engine::AnimationClip>(spec.name, spec.length, spec.loop);
    controller->states.push_back(std::move(state));
  }
  controller->defaultState = kBannerStill;
  // Each name in `kBannerTriggers` needs a pair here. A trigger added to that list alone could be
  // picked by the banners but would start no movement.
  for (const auto& [trigger, state] : {std::pair{"Sway", "sway"}, std::pair{"Flutter", "flutter"}}) {
    controller->transitions.push_back(
        {kBannerStill, state, {{trigger, engine::ConditionMode::If, 0.0f}}, false, 1.0f, 0.2f, false});
    // The way back has no condition: the movement plays to its end, then blends into the still
    // state over 0.2 s.
    engine::AnimatorTransition back;
    back.from = state;
    back.to = kBannerStill;
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    back.duration = 0.2f;
    controller->transitions.push_back(std::move(back));
  }
  return controller;
}

// A banner on either flank of the board, each varying its idle by itself.
void Banners(engine::Engine& engine, engine::Object& root) {
  engine::Object& decor = engine.CreateObject(kMapDecor, &root);
  // Both banners share the controller, but each has its own animator and its own random wait, so
  // they move independently.
  const auto controller = BannerController();
  for (const float side : {-1.0f, 1.0f}) {
    engine::Object& banner = engine.CreateObject(side < 0.0f ? "BannerLeft" : "BannerRight", &decor);
    // With three columns of spacing 4 this is 4 * 3 / 2 + 3 = 9, so the banners stand at x -9 and
    // 9, clear of the outer characters at -4 and 4.
    banner.GetTransform().SetPosition({side * (kSpacing * kLargestTeam / 2.0f + 3.0f), 0.0f, 0.0f});
    engine::Animator& animator = banner.Add<engine::Animator>();
    animator.SetController(controller);
    AnimationRandomTrigger& trigger = banner.Add<AnimationRandomTrigger>();
    trigger.m_Animator = &animator;
    // The shortest wait is longer than the longest movement, 1.5 s plus a 0.2 s blend, so a banner
    // is still again before its next trigger.
    trigger.m_MinSeconds = 3.0f;
    trigger.m_MaxSeconds = 7.0f;
    trigger.m_TriggerNames.assign(std::begin(kBannerTriggers), std::end(kBannerTriggers));
  }
}

// Centres a line of `count` points on x 0. Three points stand at -4, 0 and 4, two at -2 and 2, and
// a single one at 0.
float Column(int index, int count) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * kSpacing;
}

// Makes a container with one point per team place on the given side. The stage layouts ask for
// targeting handlers; the end-of-match points are bare positions.
engine::Object& Points(engine::Engine& engine, engine::Object& parent, const std::string& name, int count, bool allies,
                       bool withHandlers) {
  engine::Object& container = engine.CreateObject(name, &parent);
  const float z = allies ? -kSideDepth : kSideDepth;
  for (int i = 0; i < count; ++i) {
    engine::Object& point = engine.CreateObject("Point" + std::to_string(i), &container);
    // The position comes first because the facing is worked out from it. The target has the same
    // x, so the points of a line face straight across, parallel to each other.
    point.GetTransform().SetPosition({Column(i, count), 0.0f, z});
    // Each side faces the other.
    point.GetTransform().LookAt({Column(i, count), 0.0f, 0.0f});
    if (withHandlers) BuildTargetingSpawnPoint(point);
  }
  return container;
}

// Makes a camera above and behind the allies' line, which is at z -6. It is placed before it is
// turned, since the direction depends on where it stands.
engine::VirtualCamera& Camera(engine::Engine& engine, engine::Object& parent, const char* name, int priority) {
  engine::Object& object = engine.CreateObject(name, &parent);
  object.GetTransform().SetPosition({0.0f, 12.0f, -18.0f});
  // Every camera looks at the middle of the board, so that both lines of
  // characters are in view and a pointer over one aims at it.
  object.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
  engine::VirtualCamera& camera = object.Add<engine::VirtualCamera>();
  camera.priority = priority;
  return camera;
}

}  // namespace

void BuildBattleMap(engine::Scene& scene, const std::string& mapId) {
  engine::Object& root = scene.CreateRoot("MapSetup");
  engine::Engine& engine = root.GetEngine();
  root.SetTag(MapSetupHandler::kTag);
  MapSetupHandler& map = root.Add<MapSetupHandler>();
  map.m_MapId = mapId;

  engine::Object& layouts = engine.CreateObject("StageConfigs", &root);
  for (const bool allies : {true, false}) {
    for (const bool boss : {false, true}) {
      // Two sides, with and without a boss, and three team sizes give 12 layouts, with names such
      // as `Allies2Boss`. The same four facts are stored with each container, so a layout can be
      // chosen without reading its name.
      for (int count = 1; count <= kLargestTeam; ++count) {
        const std::string name =
            std::string(allies ? "Allies" : "Enemies") + std::to_string(count) + (boss ? "Boss" : "");
        engine::Object& container = Points(engine, layouts, name, count, allies, true);
        map.m_StageConfigs.push_back({&container, boss, count, allies});
      }
    }
  }

  engine::Object& end = engine.CreateObject("EndMatch", &root);
  // The end-of-match stage starts switched off, and the points made below it stay inactive with it
  // until it is switched on.
  end.SetActive(false);
  map.m_EndMatchContainer = &end;
  map.m_EndMatchHeroesSpawnContainer = &Points(engine, end, "Heroes", kLargestTeam, true, false);
  map.m_EndMatchEnemiesSpawnContainer = &Points(engine, end, "Enemies", kLargestTeam, false, false);

  engine::Object& cameras = engine.CreateObject("Cameras", &root);
  // The main camera starts with the highest priority, 1 against 0 for the others, so it is the one
  // in use at first.
  map.m_MainCamera = &Camera(engine, cameras, "MainCamera", 1);
  map.m_BossCamera = &Camera(engine, cameras, "BossCamera", 0);
  map.m_EndCamera = &Camera(engine, cameras, "EndCamera", 0);
  // No pointer to this camera is kept in the map; the cutscenes' camera track refers to it by
  // name.
  Camera(engine, cameras, "CutsceneCamera", 0);

  const auto selectors = SelectorController();
  for (const bool allies : {true, false}) {
    engine::Object& object = engine.CreateObject(allies ? "SelectorAllies" : "SelectorEnemies", &root);
    object.GetTransform().SetPosition({0.0f, 0.0f, allies ? -kSideDepth : kSideDepth});
    engine::Animator& selector = object.Add<engine::Animator>();
    selector.SetController(selectors);
    (allies ? map.m_SelectorAllies : map.m_SelectorEnemies) = &selector;
    // The side's area zone: the whole width of its line, a little deeper
    // than the characters stand, and as high as they are.
    engine::Object& zone = engine.CreateObject(allies ? "TargetingAreaAllies" : "TargetingAreaEnemies", &object);
    // The zone is a child of the selector, so this is relative to the side's line. Raised by half
    // its height of 3, the zone reaches from the ground at 0 up to 3.
    zone.GetTransform().SetLocalPosition({0.0f, kAreaHeight / 2.0f, 0.0f});
    // The width is 4 * 3 = 12, from x -6 to 6, which leaves 2 units beyond each outer character.
    BuildTargetingArea(zone, allies, {kSpacing * static_cast<float>(kLargestTeam), kAreaHeight, kSpacing});
  }
  engine::Object& mech = engine.CreateObject("EventMech", &root);
  // Both event decorations start hidden; the map keeps their pointers so that they can be switched
  // on later.
  mech.SetActive(false);
  map.m_EventMech = &mech;
  engine::Object& spirit = engine.CreateObject("EventSpirit", &root);
  spirit.SetActive(false);
  map.m_EventSpirit = &spirit;

  Banners(engine, root);

  engine::Object& canvas = engine.CreateObject("CanvasVictoryDefeat", &root);
  map.m_CanvasVictoryDefeat = &canvas;
  map.m_VictoryController = &BuildVictoryDefeatOverlay(canvas, "Victory");
  map.m_DefeatController = &BuildVictoryDefeatOverlay(canvas, "Defeat");

  engine::TimelinePlayer& director = root.Add<engine::TimelinePlayer>();
  TimelineController& timelines = root.Add<TimelineController>(FindTimelineControllerServices(engine));
  timelines.m_Director = &director;
  timelines.m_MapSetup = &map;
  // The dictionary is keyed by type, so a second row of the same type would replace the first.
  for (const CutsceneSpec& spec : kCutscenes) timelines.m_TimelinesDictionary[spec.type] = Cutscene(spec);
  map.m_TimelineController = &timelines;
}

}  // namespace fight

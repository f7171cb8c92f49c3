/*
 * Builds the models the room copies and registers each builder under an address. Nothing is
 * created at registration: a builder runs on the root it is given, adds the components and child
 * objects, and binds them to the handler on that root. Animation clips and the opening timeline
 * only raise named events or markers, and the handlers bound here turn them into effects, sounds
 * and items, so the names used on both sides must agree. Models without services are registered
 * separately from the pots and screens, whose builders carry a copy of theirs.
 */
#include "menus/treasure/treasure_room_templates.h"

#include <string>
#include <vector>

#include "content/defs/chest_def.h"
#include "content/defs/rarity_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particle.h"
#include "menus/treasure/chest_item_controller.h"
#include "menus/treasure/chest_reward_soul_controller.h"
#include "menus/treasure/chest_timeline_controller.h"
#include "menus/treasure/chest_visuals_handler.h"
#include "menus/treasure/treasure_room_layout.h"
#include "menus/treasure/treasure_room_ui_manager.h"

namespace menus {

namespace {

using Event = ChestTimelineMarker::TimelineEvent;
// These names link the opening clip's `ActivateFX` events to the entries of `m_FXEffects`. A name
// changed on one side alone would leave the event without its effect.
constexpr const char* kSparkles = "sparkles";
constexpr const char* kGlow = "glow";

// The shader is made once and shared, but the material is new on each call. The progress value
// lives in the material, so one glow can fade without moving the others.
engine::MaterialRef GlowMaterial() {
  static const auto shader = std::make_shared<const engine::Shader>(engine::Shader{"TreasureRoom/Glow", {}, 3000});
  auto material = std::make_shared<engine::Material>(shader, "ChestGlow");
  material->SetFloat(ChestVisualsHandler::kProgressProperty, 0.0f);
  return material;
}

engine::Object& GlowObject(engine::Object& parent, const char* name) {
  engine::Object& glow = parent.GetEngine().CreateObject(name, &parent);
  glow.Add<engine::Renderer>().SetSharedMaterial(GlowMaterial());
  glow.SetActive(false);
  return glow;
}

// Returns a one-shot effect that is switched off. Callers that want something else change it
// afterwards: the pot's shine loops, and the soul's orb and the pile's coins are switched on.
engine::Object& Effect(engine::Object& parent, const char* name, float seconds) {
  engine::Object& effect = parent.GetEngine().CreateObject(name, &parent);
  auto& particles = effect.Add<engine::ParticleSystem>();
  particles.loop = false;
  particles.duration = seconds;
  effect.SetActive(false);
  return effect;
}

// "landing" (its end marks the chest ready), "idle" and "hover" while the
// pointer is over it, "opening" when the timeline asks.
std::shared_ptr<const engine::AnimatorController> ChestAnimator(bool tutorial) {
  auto landing = std::make_shared<engine::AnimationClip>("chest_landing", TreasureRoomTemplates::kLandingSeconds);
  // The condition matches the one in `BuildChestTemplate` that adds the smoke effect. With a
  // landing of 0.6 s the smoke comes at 0.48 s, the sound at 0.54 s and `End` at 0.6 s.
  if (tutorial)
    landing->AddEvent(TreasureRoomTemplates::kLandingSeconds * 0.8f, "ActivateFX", std::string("smokeImpact"));
  landing->AddEvent(TreasureRoomTemplates::kLandingSeconds * 0.9f, "PlaySound", std::string("land"));
  landing->AddEvent(TreasureRoomTemplates::kLandingSeconds, "End");
  auto idle = std::make_shared<engine::AnimationClip>("chest_idle", 1.5f, true);
  auto hover = std::make_shared<engine::AnimationClip>("chest_hover", 0.8f, true);
  auto opening = std::make_shared<engine::AnimationClip>("chest_opening", 1.2f);
  opening->AddEvent(0.1f, "ActivateFX", std::string(kGlow));
  opening->AddEvent(0.6f, "ActivateFX", std::string(kSparkles));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Chest";
  controller->parameters.push_back({"hover", engine::ParameterType::Bool});
  for (const engine::ClipRef& clip : {landing, idle, hover, opening}) {
    engine::AnimatorState state;
    state.clip = clip;
    controller->states.push_back(std::move(state));
  }
  // States are named by index, so these four lines depend on the clip order in the loop above.
  // Swapping two clips there would put the wrong clip under a name.
  controller->states[0].name = "landing";
  controller->states[1].name = "idle";
  controller->states[2].name = "hover";
  controller->states[3].name = "opening";
  controller->defaultState = "landing";
  // Landing goes on to idle without a condition, while idle and hover swap on the bool. No
  // transition mentions "opening", so moving the pointer can't start it; it has to be asked for by
  // name.
  controller->transitions.push_back({"landing", "idle", {}, true, 1.0f, 0.1f});
  controller->transitions.push_back({"idle", "hover", {{"hover", engine::ConditionMode::If}}, false, 1.0f, 0.15f});
  controller->transitions.push_back({"hover", "idle", {{"hover", engine::ConditionMode::IfNot}}, false, 1.0f, 0.15f});
  return controller;
}

void BuildPot(engine::Object& root, const ChestItemServices& services) {
  root.SetName("RewardPot");
  auto& item = root.Add<ChestItemController>(services);
  engine::Object& shine = Effect(root, "Shine", 1.0f);
  // `Effect` makes one-shot particles, but the shine has to last as long as the pot is active, so
  // the loop is turned on here.
  if (auto* particles = shine.Get<engine::ParticleSystem>()) particles->loop = true;
  item.m_ActiveEffects.emplace_back(&shine);
  item.m_SelectionEffects.emplace_back(&GlowObject(root, "Selection"));
}

void BuildSoul(engine::Object& root) {
  root.SetName("RewardSoul");
  auto& soul = root.Add<ChestRewardSoulController>();
  engine::Engine& engine = root.GetEngine();
  engine::Object& path = engine.CreateObject("Path", &root);
  // Inner points at their authored heights: the soul arcs over the pots.
  const float heights[] = {0.0f, 2.5f, 3.0f, 1.5f, 0.0f};
  // The bound must stay equal to the length of `heights`. The path starts and ends at height 0 and
  // peaks at 3 on the middle point.
  for (int i = 0; i < 5; ++i) {
    engine.CreateObject("Point" + std::to_string(i), &path).GetTransform().SetLocalPosition({0.0f, heights[i], 0.0f});
  }
  soul.m_PathParent = &path;
  engine::Object& orb = Effect(root, "Orb", 0.8f);
  orb.SetActive(true);
  soul.m_Orb = &orb;
  soul.m_RandomOffset = {0.3f, 0.3f, 0.3f};
  soul.m_InitialOffset = {0.0f, 0.5f, 0.0f};
}

void BuildPile(engine::Object& root, const char* name) {
  root.SetName(name);
  Effect(root, "Coins", 0.5f).SetActive(true);
}

void RegisterTemplate(engine::Engine& engine, const std::string& address,
                      std::function<void(engine::Object&)> builder) {
  // Makes a second registration harmless, and also means the first builder for an address wins:
  // services passed by a later call for the same engine are not taken up.
  if (engine.GetTemplates().IsRegistered(address)) return;
  engine.Facility<engine::Assets>().RegisterTemplate(address, {"treasure"}, std::move(builder));
}

}  // namespace

void BuildChestTemplate(engine::Object& root, bool tutorial) {
  engine::Engine& engine = root.GetEngine();
  auto& visuals = root.Add<ChestVisualsHandler>();
  auto& collider = root.Add<engine::BoxCollider>();
  collider.center = {0.0f, 0.75f, 0.0f};
  // With its centre at 0.75 and a height of 1.5 the box runs from the floor to 1.5 above it.
  collider.size = {1.6f, 1.5f, 1.2f};
  // Starts disabled, since a chest may not be tapped before its landing is over.
  collider.SetEnabled(false);
  visuals.m_Collider = &collider;
  visuals.m_Tutorial = tutorial;
  visuals.m_ShowNewSpellAnimation = tutorial;

  engine::Object& model = engine.CreateObject("Model", &root);
  model.Add<engine::Animator>().SetController(ChestAnimator(tutorial));
  visuals.m_Animator = model.Get<engine::Animator>();
  auto& listener = model.Add<ChestEventListener>();
  // The listener sits on the model beside the animator, while the handler is on the root, so clip
  // events are passed up through this handle.
  listener.m_ChestHandler = &visuals;
  visuals.m_ObjectsToDeactivate = {&engine.CreateObject("Body", &model), &engine.CreateObject("Lid", &model)};

  engine::Object& hover = GlowObject(root, "HoverGlow");
  visuals.m_FXHover = {&hover};
  // The two hover curves mirror each other: 0 to 1 and 1 to 0, each within 0.3 s.
  visuals.m_InHoverEffect = engine::Curve::Linear(0.0f, 0.0f, 0.3f, 1.0f);
  visuals.m_OutHoverEffect = engine::Curve::Linear(0.0f, 1.0f, 0.3f, 0.0f);

  engine::Object& glow = GlowObject(root, "OpeningGlow");
  // The glow is driven by a curve that rises from 0 to 1 over 0.8 s, whereas the particle effects
  // below have none.
  visuals.m_FXEffects.push_back({kGlow, false, std::vector<engine::Ref<engine::Object>>{&glow},
                                 engine::Curve::EaseInOut(0.0f, 0.0f, 0.8f, 1.0f)});
  engine::Object& sparkles = Effect(root, "Sparkles", 1.0f);
  visuals.m_FXEffects.push_back({kSparkles, true, std::vector<engine::Ref<engine::Object>>{&sparkles}, std::nullopt});
  if (tutorial) {
    engine::Object& smoke = Effect(root, "SmokeImpact", 1.5f);
    visuals.m_FXEffects.push_back(
        {ChestVisualsHandler::kSmokeImpact, true, std::vector<engine::Ref<engine::Object>>{&smoke}, std::nullopt});
  }
}

std::shared_ptr<const engine::TimelineAsset> MakeOpeningTimeline() {
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = "ChestOpening";
  asset->duration = 2.4;
  engine::TimelineTrack camera{ChestTimelineController::kCameraTrack, engine::TrackKind::Camera, {}, {}};
  camera.clips.push_back({0.0, asset->duration, TreasureRoomTemplates::kOpeningCamera});
  engine::TimelineTrack markers{ChestTimelineController::kMarkerTrack, engine::TrackKind::Marker, {}, {}};
  // Markers are listed in time order, and the two at 0.2 s in the order they are expected to be
  // journalled: animation, then sound. Items spawn at 1.0 s and the chest goes at 1.7 s, so both
  // are there for 0.7 s.
  markers.markers.push_back(std::make_shared<ChestTimelineMarker>(0.2, Event::OPENING_ANIMATION, true, true));
  markers.markers.push_back(std::make_shared<ChestTimelineMarker>(0.2, Event::SOUND_CHEST_OPEN, true, true));
  markers.markers.push_back(std::make_shared<ChestTimelineMarker>(0.9, Event::SOUND_CHEST_ITEMS, true, true));
  markers.markers.push_back(std::make_shared<ChestTimelineMarker>(1.0, Event::SPAWN_ITEMS, true, true));
  markers.markers.push_back(std::make_shared<ChestTimelineMarker>(1.7, Event::DEACTIVATE_CHEST, true, true));
  // The tracks are copied into the asset, so clips and markers have to be added before this line.
  asset->tracks = {camera, markers};
  return asset;
}

void RegisterTreasureRoomTemplates(engine::Engine& engine) {
  using T = TreasureRoomTemplates;
  RegisterTemplate(engine, T::kSoul, BuildSoul);
  RegisterTemplate(engine, T::kSoftPile, [](engine::Object& root) { BuildPile(root, "SoftCurrencyPile"); });
  RegisterTemplate(engine, T::kHardPile, [](engine::Object& root) { BuildPile(root, "HardCurrencyPile"); });
  RegisterTemplate(engine, T::kOrbPile, [](engine::Object& root) { BuildPile(root, "HeroOrbPile"); });
  for (const ChestDef* chest : GameUtils::GameData().GetAllChests()) {
    if (chest == nullptr || chest->m_PrefabReference.empty()) continue;
    const bool tutorial = chest->m_IsTutorialChest;
    // The builder captures the flag by value and keeps no pointer to the chest definition. Two
    // kinds with the same model address share one template, and the flag of the first one listed
    // decides its form.
    RegisterTemplate(engine, T::kChestPrefix + chest->m_PrefabReference,
                     [tutorial](engine::Object& root) { BuildChestTemplate(root, tutorial); });
  }
}

void RegisterTreasureRoomScreenTemplates(engine::Engine& engine, const ChestItemServices& pots,
                                         const TreasureRoomUIServices& screen) {
  using T = TreasureRoomTemplates;
  // The services are captured by copy, because the builder runs long after the caller's reference
  // may have ended.
  RegisterTemplate(engine, kTreasureRoomDesktopLayout,
                   [screen](engine::Object& root) { BuildTreasureRoomLayout(root, false, screen); });
  RegisterTemplate(engine, kTreasureRoomMobileLayout,
                   [screen](engine::Object& root) { BuildTreasureRoomLayout(root, true, screen); });
  RegisterTemplate(engine, T::kPot, [pots](engine::Object& root) { BuildPot(root, pots); });
  // A pot per rarity, named after it, where the rarity asks for one of the
  // room's.
  for (const RarityDef* rarity : GameUtils::GameData().GetAllRarities()) {
    const std::string& pot = rarity != nullptr ? rarity->m_RewardPotPrefab : std::string();
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test. Rarities without a pot of the room, and null ones, are skipped.
    if (pot.rfind(T::kPotPrefix, 0) != 0) continue;
    // For example "TreasureRoom/RewardPot/Rare" becomes "RewardPot_Rare".
    const std::string name = "RewardPot_" + pot.substr(std::string(T::kPotPrefix).size());
    RegisterTemplate(engine, pot, [name, pots](engine::Object& root) {
      BuildPot(root, pots);
      // Has to follow `BuildPot`, which names the root "RewardPot" itself.
      root.SetName(name);
    });
  }
}

}  // namespace menus

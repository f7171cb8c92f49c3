/*
 * Builds a battle character view object by object and registers that builder under the model
 * addresses of heroes and enemies. The handler is added first, and its shaders and override table
 * are filled before the meshes and the animator take them from it. Later parts are wired by
 * pointer to objects made earlier in the same call, so moving a block can leave a reference
 * without its target.
 */
#include "fight/scene/character_view_template.h"

#include <memory>
#include <string>

#include "core/scene/detect_children_change.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particle.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/animation_curve_handler.h"
#include "fight/scene/battle_clips.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_status_effect_handler.h"
#include "fight/scene/character_timeline_controller.h"
#include "fight/scene/character_timeline_layout.h"
#include "fight/scene/copy_movement.h"
#include "fight/scene/vfx_visualizer_controller.h"

namespace fight {

namespace {

// A mesh's hit tint while no hit flashes it.
constexpr engine::Color kNoHitColour{1.0f, 1.0f, 1.0f, 0.0f};

// Finds the shader by name and registers a bare one only when the library has none. Later views
// therefore reuse the first registration, and a shader that was already there is left as it is.
engine::ShaderRef BattleShader(engine::Engine& engine, const char* name) {
  engine::ShaderLibrary& shaders = engine.Facility<engine::ShaderLibrary>();
  if (engine::ShaderRef found = shaders.Find(name)) return found;
  shaders.Register(engine::Shader{name, {}, 2000});
  return shaders.Find(name);
}

// A hit flash that peaks at once and fades over half a second.
engine::Curve HitCurve() {
  // The value climbs from 0 to 1 in the first 0.1 s and is back at 0 at 0.5 s, so the fade takes
  // the remaining 0.4 s.
  return engine::Curve({{0.0f, 0.0f, 0.0f, 10.0f}, {0.1f, 1.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f, 0.0f}});
}

// Each mesh gets a material object of its own, named after it, such as "BodyMesh_Material", so
// body and weapon do not share one. The dissolve and hit values start at zero, which leaves a new
// view whole and unflashed.
void AddMesh(engine::Engine& engine, engine::Object& parent, const char* name, const engine::ShaderRef& shader) {
  engine::Object& mesh = engine.CreateObject(name, &parent);
  engine::Renderer& renderer = mesh.Add<engine::Renderer>();
  auto material = std::make_shared<engine::Material>(shader, std::string(name) + "_Material");
  material->SetFloat("Progress_", 0.0f);
  material->SetFloat("HitIntensity_", 0.0f);
  material->SetColor("_HitColor", kNoHitColour);
  material->SetColor("_FXColor", engine::Color::White());
  renderer.SetSharedMaterial(std::move(material));
}

}  // namespace

void BuildCharacterView(engine::Object& root, const CharacterViewServices& services) {
  engine::Engine& engine = root.GetEngine();
  CharacterHandler& view = root.Add<CharacterHandler>(services.m_Handler);
  root.Add<AnimationCurveHandler>().m_ReceiveDamageShaderCurve = HitCurve();
  view.m_AnimatorOverrideController = MakeCharacterOverrides();
  view.m_StandardShader = BattleShader(engine, kBattleShader);
  view.m_AlphaShader = BattleShader(engine, kBattleAlphaShader);
  view.m_DelayDeathVFX = 0.5f;
  root.Add<VFXVisualizerController>().m_Caster = &view;

  engine::Object& holder = engine.CreateObject("Holder", &root);
  engine::Object& rootPoint = engine.CreateObject("Root", &holder);
  // The same height as the capsule's centre below, so cameras aimed at this point look at the
  // middle of the body and not at the feet.
  rootPoint.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  engine::Object& model = engine.CreateObject("Model", &holder);
  engine::Animator& animator = model.Add<engine::Animator>();
  animator.SetOverrideController(view.m_AnimatorOverrideController);
  engine::CapsuleCollider& capsule = model.Add<engine::CapsuleCollider>();
  capsule.center = {0.0f, 1.0f, 0.0f};
  capsule.radius = 0.5f;
  capsule.height = 2.0f;
  AnimationController& controller = model.Add<AnimationController>();
  engine::Object& body = engine.CreateObject("Body", &model);
  AddMesh(engine, body, "BodyMesh", view.m_StandardShader);
  AddMesh(engine, body, "WeaponMesh", view.m_StandardShader);
  engine::Object& head = engine.CreateObject("Head", &model);
  head.GetTransform().SetLocalPosition({0.0f, 1.8f, 0.0f});
  controller.m_ProjectileSpawnPoints[SpawnPointKind::HEAD] = &head;
  // Weapon projectiles start from the body object, which has no offset of its own, and not from
  // the weapon's mesh.
  controller.m_ProjectileSpawnPoints[SpawnPointKind::WEAPON] = &body;

  engine::Object& shadow = engine.CreateObject("Shadow", &root);
  shadow.SetActive(false);
  engine::Object& trail = engine.CreateObject("Trail", &root);
  CopyMovement& follow = trail.Add<CopyMovement>();

  view.m_Animator = &animator;
  view.m_AnimationController = &controller;
  view.m_CapsuleCollider = &capsule;
  view.m_ShadowFX = &shadow;
  view.m_TrailFX = &trail;
  view.m_BaseLOD = &body;

  // The status effects' visuals under the character: a circle and a spark
  // with any effect, one particle effect for each shown.
  engine::Object& effects = engine.CreateObject(kStatusEffects, &root);
  CharacterStatusEffectHandler& status = effects.Add<CharacterStatusEffectHandler>(services.m_StatusEffects);
  engine::Object& circle = engine.CreateObject("Circle", &effects);
  circle.SetActive(false);
  status.m_EffectCircle = &circle;
  engine::Object& spark = engine.CreateObject("Spark", &effects);
  spark.SetActive(false);
  status.m_EffectSpark = &spark;
  // The order matters: the status handler shows the particles whose index is below its active
  // count, so with two active effects Effect0 and Effect1 show and Effect2 stays hidden. All start
  // inactive, matching a count of 0.
  for (int i = 0; i < kStatusEffectParticles; ++i) {
    engine::Object& particle = engine.CreateObject("Effect" + std::to_string(i), &effects);
    status.m_EffectParticles.emplace_back(&particle.Add<engine::ParticleSystem>());
    particle.SetActive(false);
  }

  // Takes the root point rather than the view's root as the target the cameras follow and look at,
  // so the point must exist by now.
  CharacterTimelineController& timeline = BuildCharacterTimeline(root, rootPoint);
  view.m_CharacterTimelineController = &timeline;

  // Comes last because it is given the view, the root point, the trail's follower and the timeline
  // controller, all made above.
  DetectChildrenChange& detect = holder.Add<DetectChildrenChange>();
  detect.m_ParentCharacterHandler = &view;
  detect.m_Root = &rootPoint;
  detect.m_CopyMovement = &follow;
  detect.m_CharacterTimelineController = &timeline;
}

}  // namespace fight

namespace fight {

void RegisterCharacterViewTemplates(engine::Assets& assets, const CharacterViewServices& services) {
  // The services are captured by value, so the builder outlives the caller's argument. The
  // settings slot inside is held by pointer and must outlive every view built from the templates.
  const auto build = [services](engine::Object& root) { BuildCharacterView(root, services); };
  constexpr int kHeroes = 9;
  constexpr int kEnemies = 12;
  // Pads to four digits for 1 to 99: 7 becomes "0007" and 12 becomes "0012". From 100 on it would
  // give five digits, so raising a count that far needs a change here.
  auto number = [](int n) { return std::string(n < 10 ? "000" : "00") + std::to_string(n); };
  for (int hero = 1; hero <= kHeroes; ++hero) {
    // Three addresses a hero, 27 in all, such as "model/hero_0003_variant_01"; a new variant in
    // the content needs its suffix in this list.
    for (const char* variant : {"", "_variant_01", "_variant_02"}) {
      assets.RegisterTemplate("model/hero_" + number(hero) + variant, {"characters"}, build);
    }
  }
  for (int enemy = 1; enemy <= kEnemies; ++enemy) {
    assets.RegisterTemplate("model/enemy_" + number(enemy), {"characters"}, build);
  }
}

}  // namespace fight

/*
 * Turns one table of clip specs into a controller shared by the characters and into a separate
 * override table for each call. The controller gets a state per base clip, whose own clip carries
 * just a length and a loop flag; the events are added to the clips of the override tables. Both
 * builders walk the same table, so the name of a state and the key its override is set under stay
 * equal.
 */
#include "fight/scene/battle_clips.h"

#include <set>
#include <string>

#include "fight/scene/random_clip_generator.h"

namespace fight {

namespace {

engine::ClipEvent At(float time, const char* name, engine::CallArg argument = {}) {
  return engine::ClipEvent{time, name, std::move(argument)};
}

// Skills name their clips ("clip_cast_fire" ...); each plays under a base
// state of the shared controller.
const std::vector<ClipSpec> kTable = {
    {"idle_0", "idle_0", 1.0f, true, {}},
    {"attack_0", "attack_0", 1.2f, false, {At(0.62f, "EventDamage1"), At(1.1f, "EventEndAttack")}},
    {"death_0", "death_0", 1.5f, false, {At(1.4f, "EventEndBasic")}},
    {"heal_0", "heal_0", 1.0f, false, {At(0.5f, "EventHeal1"), At(0.9f, "EventEndBasic")}},
    // No end event: one is added at 98 % of the length when it first plays.
    {"receive_attack", "receive_attack", 0.6f, false, {}},
    {"victory_0", "victory_0", 2.0f, true, {}},
    {"defeat_0", "defeat_0", 2.0f, true, {}},
    {"entrance_0", "entrance_0", 1.5f, false, {At(0.3f, "EventSpawnShader"), At(1.4f, "EventEndBasic")}},
    {"idle_collection", "idle_collection", 2.0f, true, {}},
    {"character_unlocked", "character_unlocked", 2.5f, false, {}},
    {"idle_team_selection", "idle_team_selection", 2.0f, true, {}},
    {"idle_collection_loop", "idle_collection_loop", 2.0f, true, {}},
    // A sliding strike: forward 0.3 s, back 0.4 s; the caster's own "cast"
    // effect as it sets off.
    {"cast_fire",
     "clip_cast_fire",
     2.0f,
     false,
     {At(0.1f, "EventCharacterVFX", std::string("cast")), At(0.2f, "EventSlideMove"), At(0.5f, "EventSlideStop"),
      At(0.62f, "EventDamage1"), At(0.7f, "EventFX"), At(1.0f, "EventSlideFlip"), At(1.2f, "EventSlideMove"),
      At(1.6f, "EventSlideStop"), At(1.8f, "EventEndAttack")}},
    // Two status moments: the fast effects, then the slow ones.
    {"cast_nature",
     "clip_cast_nature",
     1.2f,
     false,
     {At(0.3f, "EventStatus"), At(0.7f, "EventStatus"), At(1.1f, "EventEndAttack")}},
    {"cast_neutral",
     "clip_cast_neutral",
     1.0f,
     false,
     {At(0.3f, "EventCameraShake", 0.4f), At(0.5f, "EventDamage1"), At(0.9f, "EventEndAttack")}},
    // A plain strike whose weapon flashes just before the hit.
    {"cast_normal",
     "clip_cast_normal",
     0.9f,
     false,
     {At(0.3f, "EventVFX", std::string("VFX/weapon_flash")), At(0.4f, "EventDamage1"), At(0.8f, "EventEndAttack")}},
    {"cast_water",
     "clip_cast_water",
     1.0f,
     false,
     {At(0.4f, "EventHeal1"), At(0.6f, "EventStatus"), At(0.9f, "EventEndAttack")}},
};

engine::AnimatorCondition If(const char* parameter) { return {parameter, engine::ConditionMode::If, 0.0f}; }
engine::AnimatorCondition IfNot(const char* parameter) { return {parameter, engine::ConditionMode::IfNot, 0.0f}; }

// The exit time is a fraction of the clip, so 1 means its full length: 1.2 s for `attack_0` at
// normal speed. With no condition set, reaching the end is enough to leave.
engine::AnimatorTransition AtEnd(std::string from, std::string to) {
  engine::AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.hasExitTime = true;
  t.exitTime = 1.0f;
  return t;
}

std::shared_ptr<engine::AnimatorController> BuildController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "BattleCharacter";
  using engine::ParameterType;
  for (const char* name : {"Idle", "Attack", "Die", "Heal", "Victory", "Defeat", "IdleCombat", "StayInIdle0"}) {
    controller->parameters.push_back({name, ParameterType::Bool});
  }
  // The hero details pose a minted copy by it; the battle never sets it.
  controller->parameters.push_back({"Minted", ParameterType::Bool});
  controller->parameters.push_back({"ReceiveAttack", ParameterType::Trigger});
  engine::AnimatorParameter speed{"speedMultiplier", ParameterType::Float};
  // Each state below takes its speed from this parameter, so the default of 1 plays clips at their
  // table length until another value is set.
  speed.defaultFloat = 1.0f;
  controller->parameters.push_back(speed);
  engine::AnimatorParameter random{"random", ParameterType::Int};
  // -1 means that no idle variant has been drawn; drawn variants count from 0.
  random.defaultInt = -1;
  controller->parameters.push_back(random);
  std::set<std::string> seen;
  for (const ClipSpec& spec : kTable) {
    // Rows that share a base clip would give one state, with the length and loop flag of the first
    // such row.
    if (!seen.insert(spec.base).second) continue;
    engine::AnimatorState state;
    state.name = spec.base;
    state.clip = std::make_shared<engine::AnimationClip>(spec.base, spec.length, spec.loop);
    state.speedParameter = "speedMultiplier";
    if (spec.base == "idle_0") state.behaviours.push_back(std::make_shared<RandomClipGenerator>());
    controller->states.push_back(std::move(state));
  }
  controller->defaultState = "idle_0";
  // After source, target and conditions, the values give the exit-time flag, the exit time and the
  // blend duration. These transitions react to their parameters at once and do not wait for the
  // clip to end.
  auto& t = controller->transitions;
  // Combat states by their bools; a hit by its trigger from anywhere.
  t.push_back({"", "death_0", {If("Die")}, false, 1.0f, 0.1f, false});
  t.push_back({"", "victory_0", {If("Victory")}, false, 1.0f, 0.1f, false});
  t.push_back({"", "defeat_0", {If("Defeat")}, false, 1.0f, 0.1f, false});
  t.push_back({"", "receive_attack", {If("ReceiveAttack")}, false, 1.0f, 0.05f, false});
  // Attack and heal need `Idle` to be off because `Idle` also leads back out of them below.
  // Without that check, a character with both bools on would go back and forth between the two
  // states.
  t.push_back({"idle_0", "attack_0", {If("Attack"), IfNot("Idle")}, false, 1.0f, 0.1f, false});
  t.push_back({"idle_0", "heal_0", {If("Heal"), IfNot("Idle")}, false, 1.0f, 0.1f, false});
  for (const char* from : {"attack_0", "heal_0", "death_0", "victory_0", "defeat_0"}) {
    t.push_back({from, "idle_0", {If("Idle")}, false, 1.0f, 0.1f, false});
  }
  for (const ClipSpec& spec : kTable) {
    // One-shot states also return by themselves at their end, after the end event their row may
    // hold: 1.1 s of 1.2 s for `attack_0`. Death is left out so that a dead character stays down
    // until `Idle` is set. The looping victory and defeat states likewise rely on `Idle`.
    if (!spec.loop && spec.base != "death_0" && spec.base != "idle_0") t.push_back(AtEnd(spec.base, "idle_0"));
  }
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> SharedBattleAnimatorController() {
  // A function-local static is built on the first call, and later calls get the same object. It is
  // const because a change would show on every character that uses it.
  static const std::shared_ptr<const engine::AnimatorController> controller = BuildController();
  return controller;
}

std::shared_ptr<engine::AnimatorOverrideController> MakeCharacterOverrides() {
  auto overrides = std::make_shared<engine::AnimatorOverrideController>(SharedBattleAnimatorController());
  for (const ClipSpec& spec : kTable) {
    auto clip = std::make_shared<engine::AnimationClip>(spec.name, spec.length, spec.loop);
    for (const engine::ClipEvent& event : spec.events) clip->AddEvent(event);
    // The key is the base name while the clip keeps its own: the state `cast_fire` plays
    // `clip_cast_fire`. A later row with the same base would set the same key again.
    overrides->Set(spec.base, std::move(clip));
  }
  return overrides;
}

}  // namespace fight

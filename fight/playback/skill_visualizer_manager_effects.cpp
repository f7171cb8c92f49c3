// What the skill visualiser spawns for an event: caster and target effects
// of the event's SkillVFX by its kind (basic effects on the spot,
// projectiles and moving area effects that report their own hits, an area
// effect over a whole side), the targets of each event, the play speed of
// spawned effects, the target material swap, and the lasting effects of
// status effects and item tiers.
#include <memory>
#include <utility>

#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "core/log/game_log.h"
#include "core/utils/geometry.h"
#include "core/utils/sound.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/engine_random.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "engine/core/while_alive.h"
#include "engine/render/material.h"
#include "fight/playback/aoe_through_enemies.h"
#include "fight/playback/projectile_handler.h"
#include "fight/playback/projectile_with_animation_curve_handler.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/copy_movement.h"
#include "fight/scene/scene_speed.h"
#include "fight/scene/spawned_effect.h"
#include "sim/combat/character.h"

namespace fight {

namespace {

// Converts by number, so both enums must keep the same values for the same points; a point
// inserted into one alone would shift where effects appear.
SpawnPointKind ToSpawnPoint(BodyPoint point) { return static_cast<SpawnPointKind>(static_cast<int>(point)); }

std::string At(engine::Vec3 p) { return fight::FormatPoint(p.x, p.y, p.z); }

const char* KindName(SkillVFX::VFX_TYPE kind) {
  switch (kind) {
    case SkillVFX::VFX_TYPE::BASIC:
      return "BASIC";
    case SkillVFX::VFX_TYPE::PROJECTILE:
      return "PROJECTILE";
    case SkillVFX::VFX_TYPE::MOVING_AOE:
      return "MOVING_AOE";
    case SkillVFX::VFX_TYPE::FULL_PARTY_AOE:
      return "FULL_PARTY_AOE";
  }
  // Reached by a value outside the enum, so that the error text in OnEventFX still has a name to
  // print.
  return "UNKNOWN";
}

// The model that moves is the animation controller's object; a view without a controller is itself
// the model.
engine::Object& ModelOf(CharacterHandler& view) {
  AnimationController* controller = view.m_AnimationController.Get();
  return controller != nullptr ? controller->GetObject() : view.GetObject();
}

engine::Vec3 CentroidOf(const std::vector<CharacterHandler*>& views) {
  std::vector<engine::Vec3> points;
  for (const CharacterHandler* view : views) {
    if (view != nullptr) points.push_back(view->GetObject().GetTransform().Position());
  }
  // An empty list gives the origin, so GetCentroid is never handed zero points.
  return points.empty() ? engine::Vec3{} : GameUtils::GetCentroid(points);
}

// Smooth tangents (weight 0): each inner key slopes as the line through
// its neighbours; the end keys are flat.
void SmoothTangents(std::vector<engine::CurveKey>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    float slope = 0.0f;
    // The first and last key lack a neighbour on one side and keep slope 0. Writing the test as i
    // + 1 < size avoids subtracting from an unsigned size.
    if (i > 0 && i + 1 < keys.size()) {
      const float dt = keys[i + 1].time - keys[i - 1].time;
      // Keys at times 0, 0.5 and 1 with values 0, 2 and 1 give the middle key a slope of (1 - 0) /
      // 1 = 1. Neighbours at the same time give 0 instead of a division by zero.
      slope = dt > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / dt : 0.0f;
    }
    keys[i].inTangent = slope;
    keys[i].outTangent = slope;
  }
}

}  // namespace

// Callers read this when they ask for an effect and hand the number to the spawn callback, so a
// speed change before the object arrives is not picked up there.
float SkillVisualizerManager::PlaySpeed() const { return fight::SceneSpeed(GetEngine()); }

void SkillVisualizerManager::PlayClip(const engine::AudioClipRef& clip) const {
  if (clip != nullptr) GameUtils::PlaySound(clip);
}

// Goes through the ordinary sound helper, unlike PlayPersistentClip, which addresses the audio
// manager itself. An event without a clip stays silent.
void SkillVisualizerManager::PlayEventSound(const EventConfig& config) const { PlayClip(config.m_SFX); }

// --- Spawning one effect -------------------------------------------------------

engine::Vec3 SkillVisualizerManager::InstantiateVFX(const VisualEffectConfig& config, CharacterHandler& source,
                                                    CharacterHandler& owner, float duration,
                                                    std::function<void(engine::Object&)> onSpawned) {
  AnimationController* controller = owner.m_AnimationController.Get();
  const SpawnPointKind point = ToSpawnPoint(config.m_SpawnPoint);
  const float speed = PlaySpeed();
  // Shared ending of both placements: it runs after the object has been positioned, sets the speed
  // of the whole tree, schedules the destruction and calls `onSpawned` last, so the caller
  // receives a finished object.
  auto finish = [duration, speed, onSpawned = std::move(onSpawned)](engine::Object& object) {
    fight::SetTreeSpeed(&object, speed, true);
    // Exactly -1 means that the object stays until someone else removes it. Other negative values
    // are raised to 0: -3 destroys with no delay, 2.5 after 2.5.
    if (duration != -1.0f) object.GetEngine().Destroy(object, duration > 0.0f ? duration : 0.0f);
    if (onSpawned) onSpawned(object);
  };
  if (config.m_AttachToBone) {
    // Without an animation controller there are no bones, and the view's own object takes their
    // place as the parent.
    engine::Object& bone = controller != nullptr ? controller->GetSpawnPointTransform(point) : owner.GetObject();
    const engine::Vec3 at = bone.GetTransform().Position();
    const bool ignoreRotation = config.m_IgnoreBoneInitialRotation;
    fight::SpawnEffect(GetEngine(), config.m_Vfx, &bone, At(at), [finish, ignoreRotation](engine::Object& object) {
      if (ignoreRotation) {
        // Stands on the bone with the template's own rotation.
        const engine::Quat rotation = object.GetTransform().LocalRotation();
        object.GetTransform().SetLocalPosition({});
        object.GetTransform().SetRotation(rotation);
      } else {
        // The other case zeroes the local values, so the effect takes on the bone's position and
        // rotation exactly.
        object.GetTransform().SetLocalPosition({});
        object.GetTransform().SetLocalRotation(engine::Quat::Identity());
      }
      finish(object);
    });
    return at;
  }
  // Place and facing come from different characters: the position is the owner's spawn point, the
  // rotation the source's. An effect on an enemy thus faces the way the caster does.
  const engine::Vec3 at =
      controller != nullptr ? controller->GetProjectileSpawnPoint(point) : owner.GetObject().GetTransform().Position();
  const AnimationController* sourceController = source.m_AnimationController.Get();
  const engine::Quat rotation = sourceController != nullptr ? sourceController->GetObject().GetTransform().Rotation()
                                                            : source.GetObject().GetTransform().Rotation();
  const bool follow = config.m_FollowCharacter;
  const bool fixedY = config.m_FixedY;
  // A weak reference, because the owner's model may be gone by the time the object arrives.
  const engine::Ref<engine::Object> model(&ModelOf(owner));
  fight::SpawnEffect(GetEngine(), config.m_Vfx, &owner.GetObject(), At(at),
                     [finish, at, rotation, follow, fixedY, model](engine::Object& object) {
                       // Position and rotation were fixed at the request and are set in world
                       // space, so a move of the owner in between does not shift the effect. With
                       // `follow` set, CopyMovement takes over from here.
                       object.GetTransform().SetPosition(at);
                       object.GetTransform().SetRotation(rotation);
                       if (follow) object.Add<CopyMovement>().Setup(model.Get(), fixedY);
                       finish(object);
                     });
  return at;
}

// --- Targets of an event -----------------------------------------------------

SkillVisualizerManager::Views SkillVisualizerManager::GetTargetsByEvent(const EventConfig& config) const {
  // The lists belong to the prepared skill; without one there is nobody to aim at.
  if (!m_Skill.has_value()) return {};
  const Raid::Skill& skill = *m_Skill;
  const std::string& name = config.m_EventName;
  // For kinds that pick a target per hit, the list holds one entry per hit and the counter tells
  // how many hits come after this one. With 3 entries, counters 2, 1 and 0 give positions 0, 1 and
  // 2. Other kinds get the whole list.
  auto hitTarget = [](Raid::TargetType kind, const Views& list, int hitsLeft) -> Views {
    if (!IsPerHitKind(kind)) return list;
    const int position = static_cast<int>(list.size()) - hitsLeft - 1;
    // A counter that still includes the current hit falls out of range: 3 entries with counter 3
    // give -1 and no target. So the counter has to be lowered before the lookup.
    if (position < 0 || position >= static_cast<int>(list.size())) return {};
    return {list[static_cast<std::size_t>(position)]};
  };
  // Specials, statuses and stat changes have no hit counter, so a per-hit kind takes the last
  // entry of its list.
  auto lastTarget = [](Raid::TargetType kind, const Views& list) -> Views {
    if (!IsPerHitKind(kind)) return list;
    if (list.empty()) return {};
    return {list.back()};
  };
  if (name == "EventDamage1") return hitTarget(skill.m_TargetDamage1, m_TargetsDamage1, m_HitsAmountDamage1);
  if (name == "EventDamage2") return hitTarget(skill.m_TargetDamage2, m_TargetsDamage2, m_HitsAmountDamage2);
  if (name == "EventHeal1") return hitTarget(skill.m_TargetHeal1, m_TargetsHeal1, m_HitsAmountHeal1);
  if (name == "EventHeal2") return hitTarget(skill.m_TargetHeal2, m_TargetsHeal2, m_HitsAmountHeal2);
  if (name == "EventShield1") return hitTarget(skill.m_TargetShield1, m_TargetsShield1, m_HitsAmountShield1);
  if (name == "EventShield2") return hitTarget(skill.m_TargetShield2, m_TargetsShield2, m_HitsAmountShield2);
  if (name == "EventSpecial") return lastTarget(skill.m_TargetSpecial, m_TargetsSpecial);
  if (name == "EventSpecial2") return lastTarget(skill.m_TargetSpecial2, m_TargetsSpecial2);
  if (name == "EventStatus") {
    const bool has = skill.m_RaidStatusEffects.has_value() && !skill.m_RaidStatusEffects->empty() &&
                     skill.m_RaidStatusEffects->front().has_value();
    // The kind comes from the skill's first status effect; if that is absent, UNDEFINED is passed
    // on to IsPerHitKind.
    const Raid::TargetType kind = has ? skill.m_RaidStatusEffects->front()->m_Target : Raid::TargetType::UNDEFINED;
    // One event name serves both lists: the fast targets until m_FirstStatusEventPlayed is set,
    // the slow ones afterwards.
    return lastTarget(kind, m_FirstStatusEventPlayed ? m_TargetsStatusSlow : m_TargetsStatusFast);
  }
  if (name == "EventStatChanges") {
    const bool has =
        skill.m_StatChanges.has_value() && !skill.m_StatChanges->empty() && skill.m_StatChanges->front().has_value();
    const Raid::TargetType kind = has ? skill.m_StatChanges->front()->m_Target : Raid::TargetType::UNDEFINED;
    return lastTarget(kind, m_TargetsStats);
  }
  // An unknown event name has no targets, so its target effects spawn nothing, while SpawnEventVFX
  // still plays its caster effects.
  return {};
}

// --- Effects of an event -------------------------------------------------------

void SkillVisualizerManager::HandleGameplayVFX(const EventConfig& config) {
  // Needs a loaded effect: m_VFX is dereferenced here without a test, as in the spawn methods
  // below, so the caller checks it first.
  switch (config.m_VFX->m_VfxType) {
    case SkillVFX::VFX_TYPE::BASIC:
      SpawnEventVFX(config);
      // A basic effect has no flight to wait for, so its gameplay event is raised at once. Targets
      // are chosen in the line before, while the hit counter still has the value this event found.
      OnGameplayEvent(config.m_EventName);
      PlayEventSound(config);
      break;
    case SkillVFX::VFX_TYPE::PROJECTILE:
      SpawnProjectiles(config);
      // The gameplay event is not raised here; the projectile reports its hit through
      // OnProjectileMeetsTarget. The clip likewise goes with the projectile.
      break;
    case SkillVFX::VFX_TYPE::MOVING_AOE:
      SpawnMovingAOE(config);
      break;
    case SkillVFX::VFX_TYPE::FULL_PARTY_AOE:
      SpawnFullPartyAOE(config);
      break;
    default:
      LogError("Trying to handle the VFX of a GameplayEvent not supported");
      break;
  }
}

void SkillVisualizerManager::SpawnEventVFX(const EventConfig& config) {
  const SkillVFX& vfx = *config.m_VFX;
  // Caster effects need a caster, and target effects need one too, for their rotation, so without
  // a caster nothing is spawned.
  if (m_Caster == nullptr) return;
  for (const VisualEffectConfig& c : vfx.m_VisualEffectsCaster) {
    InstantiateVFX(c, *m_Caster, *m_Caster, vfx.m_VisualEffectsDuration);
  }
  // Looked up once, so that each of the event's target effects lands on the same characters.
  const Views targets = GetTargetsByEvent(config);
  for (const VisualEffectConfig& c : vfx.m_VisualEffectsTarget) {
    for (CharacterHandler* target : targets) {
      if (target != nullptr) InstantiateVFX(c, *m_Caster, *target, vfx.m_VisualEffectsDuration);
    }
  }
}

void SkillVisualizerManager::OnEventFX(const std::string& eventName) {
  // Set before the lookup, so the trigger counts even when the skill has no effect configured for
  // this event.
  if (eventName == "EventActivateProjectile") m_EventActivateProjectileTriggered = true;
  const EventConfig config = GetEventFX(eventName);
  GetEngine().GetJournal().Info(kChannel, "event",
                                {{"name", eventName},
                                 {"caster", m_Caster != nullptr ? m_Caster->m_Id : std::string()},
                                 {"config", config.m_EventName.empty() ? std::string("none") : config.m_EventName}});
  OnEventFX(&config);
}

void SkillVisualizerManager::OnEventFX(const EventConfig* given) {
  // Declared outside the branch because `given` may point at it for the rest of the method.
  EventConfig looked;
  if (given == nullptr) {
    looked = GetEventFX("EventFX");
    given = &looked;
  }
  const EventConfig& config = *given;
  // Comes before the checks, so a configuration with a sound but no effect is still heard.
  PlayEventSound(config);
  if (config.m_EventName.empty() || !config.m_VFX) return;
  const SkillVFX& vfx = *config.m_VFX;
  // A travelling effect is reported but not refused: its caster and target effects are still
  // spawned on the spot, like basic ones.
  if (vfx.m_VfxType != SkillVFX::VFX_TYPE::BASIC && vfx.m_VfxType != SkillVFX::VFX_TYPE::FULL_PARTY_AOE) {
    LogError(std::string("Trying to use a VFX of type ") + KindName(vfx.m_VfxType) +
             " in an EventFX animation event: non-basic VFX should go in gameplay events like EventDamage1 or "
             "EventHeal1");
  }
  if (m_Caster == nullptr) return;
  for (const VisualEffectConfig& c : vfx.m_VisualEffectsCaster) {
    InstantiateVFX(c, *m_Caster, *m_Caster, vfx.m_VisualEffectsDuration);
  }
  if (vfx.m_VfxType == SkillVFX::VFX_TYPE::FULL_PARTY_AOE) {
    // Covers the side with effects at its centre, so the loop over single targets below is left
    // out.
    SpawnFullPartyAOE(config);
    return;
  }
  // Unlike SpawnEventVFX, this uses the targets of the whole animation, because an event such as
  // "EventFX" belongs to no damage or heal list.
  const Views targets = this->*m_TargetsAnimation;
  for (const VisualEffectConfig& c : vfx.m_VisualEffectsTarget) {
    for (CharacterHandler* target : targets) {
      if (target != nullptr) InstantiateVFX(c, *m_Caster, *target, vfx.m_VisualEffectsDuration);
    }
  }
}

void SkillVisualizerManager::RandomizeProjectileCurve(SkillVFX& vfx, bool height,
                                                      const std::vector<engine::Vec2>& ranges,
                                                      engine::EngineRandom& random) {
  engine::Curve& curve = height ? vfx.m_HeightCurve : vfx.m_WidthCurve;
  std::vector<engine::CurveKey> keys = curve.Keys();
  const std::size_t n = keys.size();
  // Range i - 1 belongs to key i. With 4 keys and a single range, key 1 is redrawn and key 2 keeps
  // its value. The condition i + 1 < n also leaves curves of 0, 1 or 2 keys without a redraw.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (ranges.size() >= i) {
      const engine::Vec2 range = ranges[i - 1];
      keys[i].value = random.Float(range.x, range.y);
    }
  }
  // The old tangents were made for the old values, so all slopes are worked out again before the
  // curve is rebuilt.
  SmoothTangents(keys);
  curve = engine::Curve(std::move(keys));
}

void SkillVisualizerManager::SpawnProjectiles(const EventConfig& config) {
  if (m_Caster == nullptr) return;
  // The content object's curves are reshaped per projectile.
  auto* vfx = const_cast<SkillVFX*>(config.m_VFX.get());
  AnimationController* casterController = m_Caster->m_AnimationController.Get();
  const SpawnPointKind from = ToSpawnPoint(vfx->m_ProjectileSpawnPoint);
  const SpawnPointKind to = ToSpawnPoint(vfx->m_ProjectileTargetPoint);
  const engine::Vec3 forward = casterController != nullptr ? casterController->GetObject().GetTransform().Forward()
                                                           : m_Caster->GetObject().GetTransform().Forward();
  int index = 0;
  // Null entries are passed over without using up an index: targets A, null, B fly as projectiles
  // 0 and 1.
  for (CharacterHandler* target : GetTargetsByEvent(config)) {
    if (target == nullptr) continue;
    const engine::Vec3 base = casterController != nullptr ? casterController->GetProjectileSpawnPoint(from)
                                                          : m_Caster->GetObject().GetTransform().Position();
    const engine::Vec3 offset = vfx->m_ProjectileSpawnPointOffset;
    // The offset is multiplied by the forward direction axis by axis, so it turns with the facing:
    // an x offset of 2 moves the start by +2 when forward x is 1 and by -2 when it is -1.
    const engine::Vec3 start{base.x + offset.x * forward.x, base.y + offset.y * forward.y,
                             base.z + offset.z * forward.z};
    engine::Object* parent = nullptr;
    // Only a projectile that waits for its event rides on the caster's bone; others start free in
    // the scene.
    if (vfx->m_DontMoveUntilEvent && vfx->m_AttachProjectileToBone && casterController != nullptr) {
      parent = &casterController->GetProjectileSpawnPointTransform(from);
    }
    const bool curved = vfx->m_HasXAxisMovement || vfx->m_HasYAxisMovement;
    if (vfx->m_HasXAxisMovement) RandomizeProjectileCurve(*vfx, false, vfx->m_KeyFrameX, GetEngine().GetRandom());
    if (vfx->m_HasYAxisMovement) RandomizeProjectileCurve(*vfx, true, vfx->m_KeyFrameY, GetEngine().GetRandom());
    AnimationController* targetController = target->m_AnimationController.Get();
    engine::Object& aim =
        targetController != nullptr ? targetController->GetProjectileSpawnPointTransform(to) : target->GetObject();
    // The aim may disappear while the projectile is being loaded, so it is held weakly and
    // resolved on arrival.
    const engine::Ref<engine::Object> aimRef(&aim);
    // A weak self, not WhileAlive: a projectile that arrives after the manager
    // went is still placed and flies, reporting its hit to no one.
    const engine::Ref<SkillVisualizerManager> self(this);
    // Keeps the effect's data alive until the callback runs, even if the queue entry and the
    // configuration are gone by then.
    const std::shared_ptr<const SkillVFX> shared = config.m_VFX;
    // Copied straight after the redraw: the next pass of the loop reshapes the same content
    // object, and without the copy two projectiles of one event could fly the same path.
    const engine::Curve widthCurve = vfx->m_WidthCurve;
    const engine::Curve heightCurve = vfx->m_HeightCurve;
    const engine::AudioClipRef clip = config.m_SFX;
    const float speed = PlaySpeed();
    // Raised before the spawn request, so that an arrival or a failed spawn finds this projectile
    // already counted.
    ++m_ProjectilesToResolve;
    const int projectileIndex = index++;
    fight::SpawnEffect(
        GetEngine(), vfx->m_ProjectileFX, parent, At(start),
        [self, aimRef, shared, widthCurve, heightCurve, clip, start, curved, speed,
         projectileIndex](engine::Object& projectile) {
          projectile.GetTransform().SetPosition(start);
          projectile.GetTransform().SetRotation(engine::Quat::Identity());
          fight::SetTreeSpeed(&projectile, speed, true);
          SkillVisualizerManager* owner = self.Get();
          const SkillVFX& fx = *shared;
          // `curved` was fixed at the request together with the curve copies. A straight
          // projectile gets the simpler handler, which takes no curves.
          if (!curved) {
            projectile.Add<ProjectileHandler>().Setup(
                owner, aimRef.Get(), fx.m_ProjectileTargetPointOffset, fx.m_ProjectileDuration,
                fx.m_FlashAndHitDuration, projectileIndex, fx.m_HitFX, fx.m_FlashFX, fx.m_DontMoveUntilEvent, clip);
          } else {
            projectile.Add<ProjectileWithAnimationCurveHandler>().Setup(
                owner, aimRef.Get(), fx.m_ProjectileTargetPointOffset, fx.m_ProjectileDuration,
                fx.m_FlashAndHitDuration, projectileIndex, fx.m_HitFX, fx.m_FlashFX, fx.m_DontMoveUntilEvent,
                fx.m_AttachProjectileToBone, clip, widthCurve, heightCurve, fx.m_HasXAxisMovement,
                fx.m_HasYAxisMovement);
          }
        },
        [self, projectileIndex] {
          // Nothing flies: the hit lands now rather than at the time limit.
          if (SkillVisualizerManager* owner = self.Get()) owner->OnProjectileMeetsTarget(projectileIndex);
        });
  }
}

void SkillVisualizerManager::SpawnMovingAOE(const EventConfig& config) {
  const SkillVFX& vfx = *config.m_VFX;
  if (vfx.m_VisualEffectsTarget.empty()) {
    LogError("The moving area effect " + config.m_VFXRef + " has no target effect");
    return;
  }
  std::vector<engine::Ref<engine::Object>> targets;
  for (CharacterHandler* target : GetTargetsByEvent(config)) {
    if (target != nullptr) targets.emplace_back(&target->GetObject());
  }
  // With no target there is no place to start from, and front() below needs at least one entry.
  if (targets.empty()) return;
  // A weak self, not WhileAlive: an effect that arrives after the manager
  // went still sweeps its targets (or is destroyed when they are gone).
  const engine::Ref<SkillVisualizerManager> self(this);
  const std::shared_ptr<const SkillVFX> shared = config.m_VFX;
  const engine::AudioClipRef clip = config.m_SFX;
  const float speed = PlaySpeed();
  // It starts its sweep short of the first target by its offset.
  const engine::Vec3 start = targets.front().Get()->GetTransform().Position() - vfx.m_AOEOffset;
  // One object sweeps over all the targets, so the first target effect is the one used and the
  // rest of that list is not spawned.
  fight::SpawnEffect(GetEngine(), vfx.m_VisualEffectsTarget.front().m_Vfx, nullptr, At(start),
                     [self, shared, clip, targets, speed](engine::Object& effect) {
                       fight::SetTreeSpeed(&effect, speed, true);
                       std::vector<engine::Object*> live;
                       // Targets can go while the effect loads. The sweep starts from the first
                       // one left: if A of A, B, C is gone, B leads.
                       for (const auto& target : targets) {
                         if (target.Get() != nullptr) live.push_back(target.Get());
                       }
                       if (live.empty()) {
                         effect.GetEngine().Destroy(effect);
                         return;
                       }
                       effect.Add<AOEThroughEnemies>().Setup(self.Get(), live.front(), shared->m_AOEOffset,
                                                             shared->m_MovingVFXSpeed, shared->m_VisualEffectsDuration,
                                                             live, clip);
                     });
}

void SkillVisualizerManager::SpawnFullPartyAOE(const EventConfig& config) {
  const SkillVFX& vfx = *config.m_VFX;
  const engine::Vec3 enemyCentre = CentroidOf(m_TargetsAllEnemies);
  // The simulator's character decides the side when the view has one, and the view's own flag
  // otherwise. Without a caster it counts as the enemy side.
  const Raid::Character* casterCharacter = m_Caster != nullptr ? m_Caster->GetRaidCharacter() : nullptr;
  const bool casterIsPlayer =
      casterCharacter != nullptr ? casterCharacter->m_IsPlayer : (m_Caster != nullptr && m_Caster->m_IsPlayer);
  const float speed = PlaySpeed();
  const float duration = vfx.m_VisualEffectsDuration;
  // Returns the spawn callback for one centre with values copied in, since it runs after this
  // method has returned.
  auto place = [speed, duration](engine::Vec3 at, float turn) {
    return [speed, duration, at, turn](engine::Object& object) {
      object.GetTransform().SetPosition(at);
      // The turn is added to the template's rotation rather than replacing it, so a tilted effect
      // keeps its tilt.
      object.GetTransform().SetRotation(object.GetTransform().Rotation() *
                                        engine::Quat::AngleAxis(turn, engine::Vec3::Up()));
      fight::SetTreeSpeed(&object, speed, true);
      object.GetEngine().Destroy(object, duration > 0.0f ? duration : 0.0f);
    };
  };
  // The target effect is turned by half a circle when the enemy side casts; the effects at the
  // caster's own side are never turned.
  const float turn = casterIsPlayer ? 0.0f : 180.0f;
  for (const VisualEffectConfig& c : vfx.m_VisualEffectsTarget) {
    fight::SpawnEffect(GetEngine(), c.m_Vfx, nullptr, At(enemyCentre), place(enemyCentre, turn));
  }
  const engine::Vec3 allyCentre = CentroidOf(m_TargetsAllAllies);
  // In this method caster effects go to the centre of the caster's side, not to the caster.
  for (const VisualEffectConfig& c : vfx.m_VisualEffectsCaster) {
    fight::SpawnEffect(GetEngine(), c.m_Vfx, nullptr, At(allyCentre), place(allyCentre, 0.0f));
  }
}

// --- Materials -----------------------------------------------------------------

void SkillVisualizerManager::ChangeTargetMaterial() {
  if (m_SkillDef == nullptr || m_SkillDef->m_TargetMaterial.empty()) return;
  // The material is made anew only when its name changes, so repeated casts of one skill share a
  // single object.
  if (targetMaterial_ == nullptr || targetMaterial_->Name() != m_SkillDef->m_TargetMaterial) {
    targetMaterial_ = std::make_shared<engine::Material>(nullptr, m_SkillDef->m_TargetMaterial);
  }
  for (CharacterHandler* view : this->*m_TargetsAnimation) {
    AnimationController* controller = view != nullptr ? view->m_AnimationController.Get() : nullptr;
    if (controller != nullptr) controller->ChangeMaterial(targetMaterial_);
  }
}

// Reaches the targets that m_TargetsAnimation names at this moment, so it has to run before
// PrepareCombatActionScript empties and repoints the lists; later, the changed views would not be
// found here.
void SkillVisualizerManager::RestoreTargetMaterial() {
  for (CharacterHandler* view : this->*m_TargetsAnimation) {
    AnimationController* controller = view != nullptr ? view->m_AnimationController.Get() : nullptr;
    if (controller != nullptr) controller->RestoreMaterial();
  }
}

// --- Status and item effects -----------------------------------------------

void SkillVisualizerManager::AddStatusEffectVFX(const StatusEffectDef& def, const VisualEffectConfig& config,
                                                CharacterHandler& view) {
  // A dead character gains no lasting effect, and one already holding this status keeps the effect
  // it has.
  if (view.HasStatusEffectVfx(def.m_Id) || view.m_CurrentHp <= 0) return;
  // Held by the view until the status goes; the slot is taken at once so
  // that a second gain before the object arrives adds nothing.
  const engine::Ref<CharacterHandler> owner(&view);
  const std::string id = def.m_Id;
  view.m_StatusEffectsVFX[id] = engine::Ref<engine::Object>();
  // The duration of -1 keeps the object alive; from the handover below, its end is the view's
  // business.
  InstantiateVFX(config, view, view, -1.0f, [owner, id](engine::Object& object) {
    CharacterHandler* live = owner.Get();
    // The status may have ended, or the view gone, while the object was loading. It is then
    // destroyed here, as no one else would hold a reference to remove it by.
    if (live == nullptr || !live->HasStatusEffectVfx(id)) {
      object.GetEngine().Destroy(object);
      return;
    }
    live->AddStatusEffectVfx(id, object);
  });
}

void SkillVisualizerManager::StopStatusEffectVFX(const StatusEffectDef& def, CharacterHandler& view) {
  view.DeleteStatusEffectVfx(def.m_Id);
}

void SkillVisualizerManager::StopItemVFX(CharacterHandler& view) { view.DeleteItemVFX(); }

void SkillVisualizerManager::ApplyItemTierVFX(const PowersVFXConfiguration::ItemTier& tier, CharacterHandler& view) {
  // Yields null for an address that is empty, failed to load or is still loading, and that part of
  // the tier is then left out.
  auto effect = [this](const std::string& address) -> std::shared_ptr<const SkillVFX> {
    for (const auto& [key, loaded] : tierEffects_) {
      if (key == address) return loaded;
    }
    return nullptr;
  };
  for (const auto& [key, clip] : tierSounds_) {
    if (key == tier.m_SfxOnApplied) PlayPersistentClip(clip);
  }
  const std::shared_ptr<const SkillVFX> onApplied = effect(tier.m_VfxOnApplied);
  const std::shared_ptr<const SkillVFX> whileApplied = effect(tier.m_VfxWhileApplied);
  if (onApplied != nullptr) SpawnTargetEffects(*onApplied, view);
  if (whileApplied != nullptr) {
    // Removes the previous tier's effect first, so that going up a tier does not stack two lasting
    // effects.
    StopItemVFX(view);
    // Without an on-applied effect the lasting one keeps its own duration.
    const float duration =
        onApplied != nullptr ? onApplied->m_VisualEffectsDuration : whileApplied->m_VisualEffectsDuration;
    for (const VisualEffectConfig& c : whileApplied->m_VisualEffectsTarget) InstantiateVFX(c, view, view, duration);
  }
  // Plays in any case, even when none of the tier's own effects or sounds was found.
  GameUtils::PlaySound(SoundId::ULTIMATE_DRAW);
}

void SkillVisualizerManager::LoadPowersVFXConfig() {
  engine::Assets& assets = GetEngine().Facility<engine::Assets>();
  // An absent record leaves m_PowersVFXConfig null, the state the header describes as not loaded.
  if (!assets.IsValidKey(kPowersVFXConfigAddress)) return;
  // WhileAlive guards this callback and the nested ones, so an asset that completes after the
  // manager is gone does not touch it.
  assets.Load<PowersVFXConfiguration>(kPowersVFXConfigAddress)
      .OnCompleted(engine::WhileAlive(
          *this, [](SkillVisualizerManager& owner, const engine::Handle<PowersVFXConfiguration>& done) {
            if (!done.Succeeded()) return;
            // Published before the effects it names have loaded, so a set configuration does not
            // mean that tierEffects_ and tierSounds_ are filled; ApplyItemTierVFX copes with gaps.
            owner.m_PowersVFXConfig = done.Shared();
            engine::Assets& loader = owner.GetEngine().Facility<engine::Assets>();
            for (const PowersVFXConfiguration::ItemTier& tier : owner.m_PowersVFXConfig->m_ConfigByAmount) {
              for (const std::string* address : {&tier.m_VfxOnApplied, &tier.m_VfxWhileApplied, &tier.m_VfxOnLost}) {
                if (address->empty() || !loader.IsValidKey(*address)) continue;
                // Copied for the callback, which runs after the loop variable has gone.
                const std::string key = *address;
                loader.Load<SkillVFX>(key).OnCompleted(
                    engine::WhileAlive(owner, [key](SkillVisualizerManager& live, const engine::Handle<SkillVFX>& vfx) {
                      if (vfx.Succeeded()) live.tierEffects_.emplace_back(key, vfx.Shared());
                    }));
              }
              // The sound is the last step for a tier, so `continue` skips nothing else; a step
              // added after it would be skipped for tiers without a sound.
              if (tier.m_SfxOnApplied.empty() || !loader.IsValidKey(tier.m_SfxOnApplied)) continue;
              const std::string key = tier.m_SfxOnApplied;
              loader.Load<engine::AudioClip>(key).OnCompleted(engine::WhileAlive(
                  owner, [key](SkillVisualizerManager& live, const engine::Handle<engine::AudioClip>& clip) {
                    if (clip.Succeeded()) live.tierSounds_.emplace_back(key, clip.Shared());
                  }));
            }
          }));
}

}  // namespace fight

// `SkillVisualizerManager`: plays one skill's (or passive's) combat
// snapshots in step with the caster's animation. The caster's clip events
// take their effect and sound off the skill's queue of event
// configurations, spawn the effects and show the next snapshots of their
// kind on the targets' views and HUDs; projectiles and sweeping area
// effects report their own hits; whatever no event reached is applied at
// the end, so the views always end in the simulator's state. Other
// playback steps hand it a snapshot array to apply at once or one by one
// with pauses. In the character viewer it plays the same skill on the
// viewer's views without HUDs, texts or deaths.
//
// Journals on "fight.skill" (events, shown snapshots, effects spawned and
// destroyed, projectile arrivals, the rest applied at the end); errors go
// to the game log.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/skill_animation.h"
#include "content/defs/skill_vfx.h"
#include "content/presentation/powers_vfx_configuration.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/render/material.h"
#include "fight/links/status_effect_vfx_links.h"
#include "fight/scene/skill_visualizer.h"
#include "fight/scene/spawned_effect.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator_state_snapshot.h"
#include "ui/kit/services.h"

class SkillDef;
class StatusEffectDef;
namespace engine {
class Engine;
class EngineRandom;
class Object;
}  // namespace engine

namespace shell {
class AudioManager;
}

namespace fight {

class CharacterHandler;
class CharacterViewerLink;
class GameManager;

// What the skill visualiser uses of the rest of the game, handed in where
// it is added (`FindSkillVisualizerServices`).
struct SkillVisualizerServices : ui::kit::Services<SkillVisualizerServices> {
  // The seat of the status effects' visuals, which it takes while it lives.
  Slot<StatusEffectVfxLinks>* m_StatusEffectVfxSeat = nullptr;
  // The character viewer's views, in the viewer's mode.
  Slot<CharacterViewerLink>* m_CharacterViewer = nullptr;
  // The fight's controller: its views, playback, tutorial and hands.
  ui::kit::Source<GameManager> m_Game;
  // The persistent audio manager, which plays status and item clips even
  // with visuals off.
  ui::kit::Source<shell::AudioManager> m_Audio;
};

class SkillVisualizerManager : public engine::Component,
                               public SkillVisualizer,
                               public StatusEffectVfxLinks,
                               public SkillVisualizerServices {
 public:
  static constexpr const char* kChannel = kSkillChannel;
  // The fight's limit on waiting for projectiles and moving area effects.
  static constexpr float kSpecialBehaviourLimit = 8.0f;
  // The wait after a skill shown without animation or effects.
  static constexpr float kNoAnimationWait = 1.5f;
  // Address of the item-tier effects record in the catalogue.
  static constexpr const char* kPowersVFXConfigAddress = "PowersVFXConfiguration";

  using Views = std::vector<CharacterHandler*>;
  // An event configuration as the queue holds it: the name with the effect
  // and sound the skill's definition loaded (content's configurations give
  // their loaded assets to no copy).
  struct EventConfig {
    std::string m_EventName;
    std::string m_VFXRef;
    std::shared_ptr<const SkillVFX> m_VFX;
    engine::AudioClipRef m_SFX;

    static EventConfig Of(const SkillAnimation::EventConfig& config);
  };

  explicit SkillVisualizerManager(const SkillVisualizerServices& services = {}) : SkillVisualizerServices(services) {}
  SkillVisualizerManager(const SkillVisualizerManager&) = default;

  // --- State ---------------------------------------------------------------
  bool m_SkillDebugNoVisualMode = false;
  bool m_SkillNoAnimOnlyVfx = false;
  // The item-tier effects; absent until loaded (see LoadPowersVFXConfig).
  std::shared_ptr<const PowersVFXConfiguration> m_PowersVFXConfig;
  bool m_CharacterViewerMode = false;
  Raid::SimulatorStateSnapshot m_SimulatorStateSnapshot;
  std::vector<Raid::CombatStateSnapshot> m_CombatStateSnapshots;
  std::size_t m_CombatStateSnapshotIndex = 0;
  CharacterHandler* m_Caster = nullptr;
  // Names one of the lists below (or the component's own cleared list).
  Views SkillVisualizerManager::*m_TargetsAnimation = &SkillVisualizerManager::animationTargets_;
  Views m_TargetsAllEnemies;
  Views m_TargetsAllAllies;
  Views m_TargetsDamage1, m_TargetsDamage2;
  Views m_TargetsShield1, m_TargetsShield2;
  Views m_TargetsSpecial, m_TargetsSpecial2;
  Views m_TargetsHeal1, m_TargetsHeal2;
  Views m_TargetsStats;
  Views m_TargetsStatusFast, m_TargetsStatusSlow;
  int m_HitsAmountDamage1 = 0, m_HitsAmountDamage2 = 0;
  int m_HitsAmountShield1 = 0, m_HitsAmountShield2 = 0;
  int m_HitsAmountHeal1 = 0, m_HitsAmountHeal2 = 0;
  const SkillDef* m_SkillDef = nullptr;
  std::optional<Raid::Skill> m_Skill;
  bool m_SkillSpecialBehaviourRequired = false;
  bool m_SkillSpecialBehaviourFinished = false;
  std::optional<std::deque<EventConfig>> m_EventConfigQueue;
  // The skill definition's own records (they hold its loaded effects).
  const SkillAnimation* m_SkillAnimation = nullptr;
  const SkillVFXNoAnimation* m_SkillVFXNoAnimation = nullptr;
  int m_ProjectilesToResolve = 0;
  bool m_EventActivateProjectileTriggered = false;
  bool m_FirstStatusEventPlayed = false;

  void OnCreate() override;
  void OnDestroyed() override;

  // --- Preparation and playback --------------------------------------------
  // The records are the skill definition's, which outlives the skill.
  void SetupSkillVisuals(bool disableAnimationAndVFX, const SkillAnimation* skillAnimation, bool viewerMode);
  void SetupSkillVisuals(const SkillVFXNoAnimation& skillVFXNoAnimation, bool viewerMode);
  void SetCombatStateSnapshots(const std::vector<Raid::CombatStateSnapshot>& snapshots);
  // The caster, the target lists, the counters and the event queue of the
  // skill in the snapshot (the start of VisualizeCombatActionScript).
  void PrepareCombatActionScript(Raid::SimulatorStateSnapshot snapshot);
  // The snapshot is copied: the task keeps it for its whole run.
  virtual engine::Task VisualizePassive(Raid::SimulatorStateSnapshot snapshot);
  virtual engine::Task VisualizeCombatActionScript(Raid::SimulatorStateSnapshot snapshot);
  engine::Task VisualizeCombatStateSnapshotsWithPauses(float pauseDuration);
  void InstantlyVisualizeAllRemainingCombatStateSnapshots();
  void CheckQueue();
  const Raid::CombatStateSnapshot* PeekCombatStateSnapshot() const;
  const Raid::CombatStateSnapshot* DequeueCombatStateSnapshot();
  CharacterHandler* FindCharacterHandler(const std::string& id) const;
  bool IsSpecialBehaviourPending() const { return m_SkillSpecialBehaviourRequired && !m_SkillSpecialBehaviourFinished; }

  // --- Hit presentation ----------------------------------------------------
  void VisualizeCombatStateSnapshot(const Raid::CombatStateSnapshot* snapshot, bool dontFollowChain);
  void OnDamageDone(CharacterHandler& target, const Raid::CombatStateSnapshot& snapshot);
  virtual void OnHealDone(CharacterHandler& target, const Raid::CombatStateSnapshot& snapshot);
  void OnShieldGained(CharacterHandler& target, const Raid::CombatStateSnapshot& snapshot);
  void UpdateStatusEffectOnHUD(CharacterHandler& target, const Raid::StatusEffectView& entry, bool add);

  // --- Animation events and snapshot matching (SkillVisualizer) ------------
  const SkillDef* GetSkillDef() const override { return m_SkillDef; }
  void OnEventDamage1(float hit) override;
  void OnEventDamage2(float hit) override;
  void OnEventHeal1(float hit) override;
  void OnEventHeal2(float hit) override;
  void OnEventShield1() override;
  void OnEventShield2() override;
  void OnEventSpecial() override;
  void OnEventSpecial2() override;
  void OnEventStatusEffect(bool fast) override;
  void OnEventStatChanges() override;
  void OnEventFX(const std::string& eventName) override;
  void SetActivateProjectileTriggered() override { m_EventActivateProjectileTriggered = true; }
  void ChangeTargetMaterial() override;
  void RestoreTargetMaterial() override;

  void ManualEvent(const std::string& eventName);
  EventConfig GetEventFX(const std::string& eventName);
  static bool IsDiscardableEvent(const std::string& eventName);
  // The target kinds that pick a target anew for every hit.
  static bool IsPerHitKind(Raid::TargetType kind);
  static std::string EffectTypeName(Raid::CombatEffectType type);
  void DiscardEvent(const std::string& eventName);
  void OnGameplayEvent(const std::string& eventName);
  void OnDamageEvent(bool firstDamage, bool perTarget);
  void OnProjectileMeetsTarget(int projectileIndex);
  void VisualizeNextSnapshotOfType(Raid::CombatEffectType type);

  // --- Effects ---------------------------------------------------------------
  void OnEventFX(const EventConfig* config);
  void HandleGameplayVFX(const EventConfig& config);
  void SpawnEventVFX(const EventConfig& config);
  Views GetTargetsByEvent(const EventConfig& config) const;
  // One effect at one character; the object arrives a frame later (the
  // effect is an asset), placed, sped and timed as asked. -1 keeps it.
  // Gives the request's position; `onSpawned` runs with the object.
  engine::Vec3 InstantiateVFX(const VisualEffectConfig& config, CharacterHandler& source, CharacterHandler& owner,
                              float duration, std::function<void(engine::Object&)> onSpawned = {});
  void SpawnProjectiles(const EventConfig& config);
  void SpawnMovingAOE(const EventConfig& config);
  void SpawnFullPartyAOE(const EventConfig& config);
  // Redraws the inner keys of the effect's width or height curve within
  // their ranges (keys beyond the ranges keep their values).
  static void RandomizeProjectileCurve(SkillVFX& vfx, bool height, const std::vector<engine::Vec2>& ranges,
                                       engine::EngineRandom& random);
  float PlaySpeed() const;
  void AddStatusEffectVFX(const StatusEffectDef& def, const VisualEffectConfig& config,
                          CharacterHandler& view) override;
  void StopStatusEffectVFX(const StatusEffectDef& def, CharacterHandler& view);
  void StopItemVFX(CharacterHandler& view);
  void ApplyItemTierVFX(const PowersVFXConfiguration::ItemTier& tier, CharacterHandler& view);
  // Starts loading the item tiers and their effects and sound.
  void LoadPowersVFXConfig();

  // Journals one line on "fight.skill".
  void Journal(const std::string& text) const;

 private:
  engine::Task PlaySkillAnimation();
  engine::Task PlayViewerSkillAnimation();
  engine::Task VisualizeSnapshotWithPause(const Raid::CombatStateSnapshot* snapshot, float pause);
  void FillEventQueue();
  static EventConfig ToAnimationEventConfig(const SkillVFXNoAnimation::EventConfig& entry);
  bool RequiresSpecialBehaviour() const;
  bool SkillHasEventEffect(const std::string& eventName) const;
  void ResetTargets();
  void FillTargets(const Raid::SimulatorStateSnapshot::IdList& ids, Views& into) const;
  bool NoVisuals() const;
  // Status and item clips go straight to the persistent audio manager, so
  // they play with visuals off too.
  void PlayPersistentClip(const engine::AudioClipRef& clip) const;
  bool IsLiving(const CharacterHandler* view) const;
  // Shows an event whose condition held: its effect, else its sound and
  // the fallback.
  template <class Fallback>
  void ShowEvent(const std::string& eventName, Fallback&& fallback);
  void SkipEvent(const std::string& eventName);
  void OnHealEvent(bool first, int hit);
  void OnShieldEvent(bool first);
  void OnSpecialEvent(bool first);
  void OnStatusEvent(bool fast);
  void OnStatChangesEvent();
  bool StatusEventMatches(bool fast) const;
  bool ChainContainsTypeOrModifier(Raid::CombatEffectType type) const;
  void ChainNextSnapshotOfType(Raid::CombatEffectType type);
  void PresentStatus(CharacterHandler& view, const Raid::CombatStateSnapshot& snapshot);
  void PresentDraw(CharacterHandler& view, const Raid::CombatStateSnapshot& snapshot);
  void PresentDiscard(CharacterHandler& view, const Raid::CombatStateSnapshot& snapshot);
  void PresentItemEquipped(CharacterHandler& view);
  void PresentStatChanges(CharacterHandler& view, const Raid::CombatStateSnapshot& snapshot);
  void SpawnTargetEffects(const SkillVFX& vfx, CharacterHandler& view);
  void PlayClip(const engine::AudioClipRef& clip) const;
  void PlayEventSound(const EventConfig& config) const;
  void LogError(const std::string& message) const;

  Views animationTargets_;
  engine::MaterialRef targetMaterial_;
  // Item-tier effects loaded with the configuration, by address.
  std::vector<std::pair<std::string, std::shared_ptr<const SkillVFX>>> tierEffects_;
  std::vector<std::pair<std::string, engine::AudioClipRef>> tierSounds_;
};

// The skill visualiser's services as the engine holds them.
SkillVisualizerServices FindSkillVisualizerServices(engine::Engine& engine);

}  // namespace fight

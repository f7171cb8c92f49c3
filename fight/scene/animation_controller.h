// `AnimationController`: on a character's model, two levels below its view.
// Plays the character's animations through the shared animator controller
// and the character's override table: combat states by parameter, menu and
// entrance states and skill clips by state name. Before a clip plays it
// reads the clip's events (slides, spawn dissolve, end), and during a skill
// it turns the model towards its target, slides it there and back or turns
// it in place. The clips' events call its event methods by name (see
// animation_controller_events.cpp), and it runs the model's material effects
// (animation_controller_materials.cpp).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/quat.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/render/material.h"
#include "fight/scene/anim_state.h"

class SkillDef;
template <class K, class V>
class SerializedDictionary;

namespace engine {
class Animator;
class AnimatorOverrideController;
class BoxCollider;
class CapsuleCollider;
struct Color;
class Object;
class Renderer;
}  // namespace engine

namespace fight {

class AnimationCurveHandler;
class CharacterHandler;
class SkillVisualizer;
class VFXVisualizerController;
struct VFXVisualization;

// Keys of a character's animation events to the effects they play.
using CharacterVFXDictionary = SerializedDictionary<std::string, VFXVisualization>;

// Attach points of a model.
enum class SpawnPointKind { DEFAULT, HEAD, RIGHT_HAND, LEFT_HAND, RIGHT_FOOT, LEFT_FOOT, WEAPON, THROWABLE, WAIST };
const char* SpawnPointKindName(SpawnPointKind kind);

class AnimationController : public engine::Component {
 public:
  static constexpr const char* kChannel = "fight.scene";
  static constexpr float kDefaultSpawnEffectDuration = 3.0f;

  AnimationController();
  AnimationController(const AnimationController& other);

  std::shared_ptr<engine::AnimatorOverrideController> m_AnimatorOverrideController;
  float m_SpawnEffectDuration = kDefaultSpawnEffectDuration;
  bool m_SpawnEffectStarted = false;
  engine::Ref<engine::Object> m_Geometry;
  engine::Ref<AnimationCurveHandler> m_AnimationCurves;
  bool m_AnimationEnded = false;
  bool m_PlayingAttackAnimation = false;
  bool m_DyingAnimationHasFinished = false;
  // The skill playback of the skill animation now playing: a component
  // that implements SkillVisualizer.
  engine::Ref<engine::Component> m_SkillBase;
  float m_TransitionDuration = 0.1f;
  AnimState m_AnimState = AnimState::IDLE;
  std::map<SpawnPointKind, engine::Ref<engine::Object>> m_ProjectileSpawnPoints;
  engine::Ref<engine::Animator> m_ModelAnimator;
  bool m_IsHeroModel = false;
  bool m_EventsEnabled = true;
  AnimState m_PreviousAnimState = AnimState::IDLE;
  engine::ClipRef m_CurrentClip;
  float m_ClipLength = 0.0f;
  std::vector<engine::Ref<CharacterHandler>> m_Targets;
  engine::Vec3 m_TargetPoint{};
  engine::Vec3 m_StartPosition{};
  engine::Quat m_StartRotation{};
  engine::Quat m_FacingRotation{};
  engine::Vec3 m_SlideVector{};
  float m_ForwardSlideDuration = 0.0f;
  float m_ReturnSlideDuration = 0.0f;
  bool m_Sliding = false;
  bool m_SlidingForward = true;
  bool m_ApplySliding = false;
  float m_SlideOffset = 5.4f;
  float m_DefaultSlideOffset = 5.4f;
  float m_RotatePercent = 15.0f;
  bool m_StatusEventFired = false;
  bool m_TargetMaterialChanged = false;
  engine::Vec3 m_BaseScale{};
  engine::Ref<engine::BoxCollider> m_ModelBoxCollider;
  engine::Ref<engine::CapsuleCollider> m_ModelCapsuleCollider;
  // The character's own effects, played by the controller beside its view;
  // the table is the character's catalogue record, absent when it has none.
  engine::Ref<VFXVisualizerController> m_VFXVisualizerController;
  std::shared_ptr<const CharacterVFXDictionary> m_CharacterVFXDictionary;
  // Material state: the renderers below the model, their materials when
  // the controller was last enabled, a skill's material swap, and on
  // mobile whether the transparent shader is in use.
  std::vector<engine::Ref<engine::Object>> m_RendererObjects;
  std::vector<engine::MaterialRef> m_InitialMaterials;
  bool m_MaterialReplaced = false;
  bool m_AlphaShaderActive = true;

  void OnEnabled() override;

  void Setup(std::shared_ptr<engine::AnimatorOverrideController> overrides, AnimationCurveHandler* curves, bool isHero);
  // Ends when the state's animation no longer holds the controller: a
  // skill at its end event, anything else at once.
  engine::Task PlayAnim(AnimState state, std::vector<CharacterHandler*> targets, bool enableRotation,
                        engine::Component* visualizer, engine::Object* effect);
  void UpdateAnimationState(AnimState state);
  // -1 takes the default cross-fade; the fade is shortened by the speed.
  void PlayAnimByStateName(const std::string& state, float transition);
  void PlayEntranceAnimation();
  bool HasEntranceAnimation() const;
  engine::ClipRef FindClipByName(std::string_view name) const;
  // The character's own clip of that name (a skill names its clip so).
  engine::ClipRef FindOverrideClip(std::string_view name) const;
  void SetupAnimation(const std::vector<CharacterHandler*>& targets, bool enableRotation, bool isSkill);
  void OnEndOfAnimation(bool attackEnded);
  void ResetTransform();
  void SetIdleCombat(bool on);
  void SetBoolInAnimator(const std::string& name, bool value);
  // -1 takes the playback's speed.
  void OnPlaySpeedModified(float speed);
  CharacterHandler* GetCharacterHandler() const;
  // The state an override clip plays under; empty (and an error) when the
  // clip is not in the character's table.
  std::string GetStateNameOfClip(const engine::ClipRef& clip) const;

  // Attach points and colliders.
  engine::Vec3 GetProjectileSpawnPoint(SpawnPointKind kind);
  engine::Object& GetSpawnPointTransform(SpawnPointKind kind);
  engine::Object& GetProjectileSpawnPointTransform(SpawnPointKind kind);
  engine::BoxCollider* GetBoxCollider();
  engine::CapsuleCollider* GetCapsuleCollider();

  // Material effects.
  void ChangeMaterial(const engine::MaterialRef& material);
  void RestoreMaterial();
  void SetShaderColor(const std::string& property, const engine::Color& color);
  // The model's highlight once its ultimate was cast; the battle's models
  // have no highlight of their own, so only the journal shows it.
  void SetHighlightVisuals(bool on);
  void ChangeShader(const engine::ShaderRef& from, const engine::ShaderRef& to);
  void SetMaterialFloat(const std::string& property, float value);
  engine::Task PerformSpawnEffect(bool fixedDuration, float duration);
  engine::Task PerformDespawnEffect(bool fixedDuration, float duration);
  engine::Task ReceiveDamageEffect();
  engine::Task ReceiveDebuffEffect();

  // Clip events.
  void EventDamage1();
  void EventDamage2();
  void EventHeal1();
  void EventHeal2();
  void EventShield1();
  void EventShield2();
  void EventSpecial();
  void EventSpecial2();
  void EventStatus();
  void EventStatChanges();
  void EventFX();
  void EventSound();
  void EventActivateProjectile();
  void EventCameraShake(float duration);
  void EventSlideMove();
  void EventSlideStop();
  void EventSlideFlip();
  void EventSlideSetOffset(float offset);
  void EventSpawnShader();
  void EventChangeTargetMaterial();
  void EventRestoreTargetMaterial();
  void EventEndAttack();
  void EventEndBasic();
  void EventSetScale(float factor);
  void EventPlayVoiceline(const std::string& clip);
  void EventOverlapVoiceLine(const std::string& clip);
  void EventPlayVoicelineGroup(engine::Object* group);
  void EventVoicelineMenus(const std::string& clip);
  void EventPlaySFX(const std::string& clip);
  void EventSFXMenus(const std::string& clip);
  // The effect record at that address; the character's effect of that key.
  void EventVFX(const std::string& address);
  void EventCharacterVFX(const std::string& key);

 private:
  void RegisterEvents();
  SkillVisualizer* Visualizer() const;
  const SkillDef* CurrentSkillDef() const;
  void AnalyseClipEvents(bool isSkill);
  void CollectRenderers();
  void JournalEvent(const char* name);
  std::string Id() const;
  engine::Task SlideAnimation();
  engine::Task RotateInPlace();
  engine::Task PlayHitIntensityCurve();
  engine::Task ScaleTo(engine::Vec3 target);
  engine::Task ReactivateGeometry();
};

}  // namespace fight

// `CharacterHandler`: at the root of a battle character's object, the view
// of one simulator character, bound to it by the character's id only. It
// keeps what the fight screen shows without asking the simulator (health,
// shield, ultimate charges, death), the status-effect objects attached to
// it, and plays its animations through the model's AnimationController.
// It also gives the root's DetectChildrenChange the character's override
// table and the game's animation controller for a model that arrives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/character_view_links.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/render/material.h"
#include "fight/links/selector_icon.h"
#include "fight/scene/anim_state.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class CharacterDef;

namespace Raid {
class Character;
class Skill;
}  // namespace Raid
namespace engine {
class CapsuleCollider;
class Object;
}  // namespace engine

namespace fight {

class AnimationController;
class BoardScreenLinks;
class CharacterHUDHandler;
class CharacterTimelineController;
class CharacterViewerLink;
class DeathEffectLinks;
class FightControllerLinks;
class FightPlaybackLinks;
struct HudCharacterValues;
class SkillHandler;
class SpawnPointHandler;
class StatusEffectVfxLinks;
class TargetingEffectsLinks;
class TutorialRulesLinks;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct CharacterRefs : ui::kit::Refs<CharacterRefs> {
  engine::Ref<engine::Animator> m_Animator;
  // The character's HUD bar, set by the raid HUD; may be absent.
  engine::Ref<CharacterHUDHandler> m_HUD;
  engine::Ref<AnimationController> m_AnimationController;
  engine::Ref<engine::Object> m_TrailFX;
  engine::Ref<engine::Object> m_ShadowFX;
  engine::Ref<engine::CapsuleCollider> m_CapsuleCollider;
  engine::Ref<CharacterTimelineController> m_CharacterTimelineController;
  engine::Ref<engine::Object> m_FloatingTextSpawnPoint;
  engine::Ref<SpawnPointHandler> m_SpawnPoint;
  engine::Ref<engine::Object> m_BaseLOD;
  engine::Ref<engine::Object> m_HighLOD;
  // Shown for a while over a hero that dies outside a match between two
  // players; a template.
  engine::Ref<engine::Object> m_HeartbrokenVFX;
  // Shown for a while over a character brought back; a template.
  engine::Ref<engine::Object> m_ResurrectionVFX;
};

// What a view uses of the rest of the game, handed in by its template's
// registration, so every view made from the template has them.
struct CharacterHandlerServices : ui::kit::Services<CharacterHandlerServices> {
  // The fight controller while a fight runs: the views' manager (the
  // simulator character of an id, the view's side), the match (between two
  // players?, a hand card's play) and the tutorial a first death
  // interrupts.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The fight's playback: the snapshot whose loot drops a dying view sends.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
  // The fight screen: the hand rows, the death effect, the drops and the
  // tutorial's highlight arrow; its death flights between two players, its
  // lasting status effects and its target selectors.
  Slot<BoardScreenLinks>* m_Screen = nullptr;
  Slot<DeathEffectLinks>* m_DeathEffects = nullptr;
  Slot<StatusEffectVfxLinks>* m_StatusEffectVfx = nullptr;
  Slot<TargetingEffectsLinks>* m_Targeting = nullptr;
  // The tutorial's rules, whose highlighted card a new hand refreshes.
  Slot<TutorialRulesLinks>* m_TutorialRules = nullptr;
  // The character viewer tool, whose characters its views show.
  Slot<CharacterViewerLink>* m_Viewer = nullptr;
};

class CharacterHandler : public engine::Component,
                         public CharacterHandlerLink,
                         public CharacterRefs,
                         public CharacterHandlerServices {
 public:
  static constexpr const char* kChannel = "fight.scene";

  explicit CharacterHandler(const CharacterHandlerServices& services = {}) : CharacterHandlerServices(services) {}
  CharacterHandler(const CharacterHandler& other) = default;

  std::string m_Id;
  const CharacterDef* m_CharacterDef = nullptr;
  std::string m_DefId;
  bool m_IsHero = false;
  bool m_IsPlayer = false;
  int m_MaxHealth = 0;
  int m_CurrentHp = 0;
  int m_CurrentShield = 0;
  int m_UltimateCharges = 0;
  Raid::CharacterStats m_ExtraStats;
  bool m_IsDead = false;
  bool m_Targeteable = false;
  std::shared_ptr<engine::AnimatorOverrideController> m_AnimatorOverrideController;
  std::map<std::string, engine::Ref<engine::Object>> m_StatusEffectsVFX;
  Raid::BossIdName m_BossIdName = Raid::BossIdName::NONE;
  engine::ShaderRef m_StandardShader;
  engine::ShaderRef m_AlphaShader;
  float m_DelayDeathVFX = 0.0f;

  void OnEnabled() override;

  void Setup(const std::string& id, const std::string& defId, int health, bool isHero, bool isPlayer,
             const Raid::CharacterStats& stats);
  void Initialize(bool menus, bool chestRoom);
  // The simulator character shown, from the fight's current snapshot or
  // the character viewer; null elsewhere.
  const Raid::Character* GetRaidCharacter() const;
  engine::Vec3 GetWorldPointAboveHead() const;
  engine::Vec3 GetWorldPointCenter() const;
  void CopyTransform(const engine::Object& placement);
  // ---- the hero's row of hand cards on the fight screen (its slot: the
  // character's 1-based place among its side in `stage`) ----
  void SetupSkillButton(const Raid::Character& caster, SkillHandler& button, const Raid::SkillPtr& skill, int index);
  // Fills the row from the hand, leaving out the `excluded` definition ids.
  void SetupSkillButtons(const Raid::Character& caster, int slot, const std::vector<std::string>* excluded);
  // Shows the rows (this one only while the character lives), fills it and
  // enables each card the simulator would let it play now.
  void ShowSkillButtons(const std::vector<std::shared_ptr<Raid::Character>>& stage,
                        const std::vector<std::string>* excluded);
  void HideSkillButtons(const std::vector<std::shared_ptr<Raid::Character>>& stage);
  // The character's card of that definition (its ultimate or one of its
  // skills) goes into the row's first free button with its draw animation.
  void AddCardToHand(const std::vector<std::shared_ptr<Raid::Character>>& stage, const std::string& skillDefId);
  // The row's first card of that definition leaves with its discard
  // animation and the cards after it move one place left, unless a draw
  // into the same button cut the discard short.
  engine::Task RemoveCardFromHand(std::vector<std::shared_ptr<Raid::Character>> stage, std::string skillDefId);
  // Nothing without a HUD.
  void ShowHUD(bool show);
  // What the HUD shows of this view (its simulator character, health,
  // shield, charges, death).
  HudCharacterValues HudValues() const;
  // The view and its HUD take the simulator character's ultimate charges.
  void UpdateUltimateCharges(const Raid::Character& character);
  // Whether aiming the skill at this character marks it vulnerable.
  static bool ShowVulnerableWhenTargeted(const Raid::Skill& skill);

  // ---- the target selector under the view (through the fight screen's
  // targeting effects; nothing without them). A dead view shows neither
  // mark. ----
  using SelectorIcon = fight::SelectorIcon;
  // Can be targeted: stored in `m_Targeteable`; an opponent that is
  // vulnerable also gets its HUD's vulnerable label.
  void ShowTargeteableIndicator(bool show, SelectorIcon icon, bool opponent, bool vulnerable, bool showBase);
  // Is targeted by a planned action.
  void ShowTargetedIndicator(bool show, SelectorIcon icon);
  // Is the chosen target.
  void ShowTargetSelected(SelectorIcon icon);
  // The tutorial's highlight: the arrow over the head and the selector.
  void SetHighlighted(SelectorIcon icon);
  void SetCharacterHovered(bool hovered);

  void AddStatusEffectVfx(const std::string& id, engine::Object& vfx);
  bool HasStatusEffectVfx(const std::string& id) const;
  void DeleteStatusEffectVfx(const std::string& id);
  void DeleteAllStatusEffectVfx();
  // Reserved for the item effects, which end by their own timers.
  void DeleteItemVFX() {}

  engine::Task PlayAnim(AnimState state, std::vector<CharacterHandler*> targets, engine::Component* visualizer);
  void HandleDeath();
  // After its dying animation: a second's dissolve out, idle, the
  // resurrection effect and sound, a second's dissolve in.
  engine::Task PerformResurrectionVisuals();
  // After the death delay: the death sound, the HUD's death effect, then
  // between two players the flight to the kill counter, else the
  // heartbroken effect.
  engine::Task DelayedDeathEffect();
  // The chests the current snapshot drops for this character, sent to the
  // fight screen from where the view stands.
  void SpawnLootDrops() const;
  // The lasting effect of each status the simulator character carries.
  void ReattachStatusEffectVfx();

  void StartCameraTimeline(AnimationController& controller, engine::Component* visualizer);

  // CharacterHandlerLink
  std::shared_ptr<engine::AnimatorOverrideController> GetAnimatorOverrideController() const override {
    return m_AnimatorOverrideController;
  }
  void SetAnimator(engine::Animator* animator) override;
  void SetAnimationController(engine::Component* controller) override;
  engine::Component* FindAnimationController(const engine::Object& model) const override;
  engine::Component& AddAnimationController(engine::Object& model) override;
};

}  // namespace fight

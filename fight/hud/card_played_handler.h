// `CardPlayedHandler`: the panel that shows the card of one combat action,
// during the playback (the fight screen's ring of panels, with their spawn
// animation) and again when a combat log entry is previewed (without it).
// A played skill shows its card face with the caster's values, why the cast
// was cancelled or why its target changed, a border, trail and particles in
// the acting side's colours, and one row per target with the floating texts
// the action gave it. An event that is no skill shows a custom card: a fixed
// picture and title by `CustomCardKind`.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/combat_log_target_block.h"
#include "sim/records/enums.h"

namespace Raid {
class CombatStateSnapshot;
class Skill;
class SimulatorStateSnapshot;
}  // namespace Raid

namespace fight {

class SkillVisualsHandler;

class CardPlayedHandler : public engine::Component {
 public:
  // The events shown as a custom card, in their stored order.
  enum class CustomCardKind : int32_t { BOMB = 0, STEELSKIN = 1, REST = 2, START_OF_ROUND = 3, END_OF_ROUND = 4 };
  using CustomCardDictionary = std::map<CustomCardKind, engine::SpritePtr>;

  static constexpr const char* kSpawnPlayer = "spawnPlayer";
  static constexpr const char* kSpawnEnemy = "spawnEnemy";
  static constexpr const char* kVanish = "vanish";
  static constexpr const char* kChannel = "fight.hud";

  // Registers "Hide", which the end of the vanish animation calls.
  CardPlayedHandler();
  CardPlayedHandler(const CardPlayedHandler&) = default;

  engine::Ref<engine::Object> m_ContainerCancelled;
  engine::Ref<engine::Label> m_TextCancelled;
  engine::Ref<engine::Label> m_TextRetarget;
  engine::Ref<engine::Image> m_BorderVFX;
  engine::Color m_PlayerColor = engine::Color::White();
  engine::Color m_EnemyColor = engine::Color::White();
  CustomCardDictionary m_CustomCardSprites;
  engine::Ref<engine::ParticleSystem> m_Particle;
  engine::Color m_ColorFriendlyParticle = engine::Color::White();
  engine::Color m_ColorEnemyParticle = engine::Color::White();
  engine::Ref<engine::TrailRenderer> m_Trail;
  engine::Gradient m_ColorFriendlyTrail;
  engine::Gradient m_ColorEnemyTrail;
  // Holder of the target rows; a panel without one leaves its rows alone.
  engine::Ref<engine::Object> m_ContainerExtendedLog;
  std::vector<engine::Ref<CombatLogTargetBlock>> m_AllyBlocks;
  std::vector<engine::Ref<CombatLogTargetBlock>> m_EnemyBlocks;
  // The panel's animator, taken by the first spawn animation.
  engine::Ref<engine::Animator> m_AnimationStateMachine;
  engine::Ref<SkillVisualsHandler> m_SkillVisualsHandler;
  // The vanish animation was asked for since the last set-up.
  bool m_Vanishing = false;

  // A played skill; `animate` plays the spawn animation of `playerSide`.
  void Setup(const std::shared_ptr<const Raid::Skill>& skill, const Raid::SimulatorStateSnapshot& snapshot,
             bool animate, bool playerSide);
  void SetupCustomCard(CustomCardKind kind, const Raid::SimulatorStateSnapshot& snapshot, bool animate);
  // Starts the vanish animation of a panel that has played a spawn one.
  void Vanish();
  void Hide();

  // The translated title of a custom card; empty for an unknown kind.
  static std::string CustomCardTitle(CustomCardKind kind);

 private:
  void ShowCancelReason(Raid::SkillToPlayValidation validity);
  void ShowRetargetReason(Raid::RetargetValidation reason);
  void ApplySideColors(bool playerSide);
  void PlaySpawnAnimation(bool playerSide);
  void FillTargetRows(const Raid::SimulatorStateSnapshot& snapshot, bool bombOnly, bool steelskinOnly);
  void StartManaMelt(const Raid::Skill& skill, bool playerSide);

  std::set<CustomCardKind> m_KindsWithoutPicture;
};

using CustomLogKind = CardPlayedHandler::CustomCardKind;

const char* CustomLogKindName(CustomLogKind kind);

// Whether a combat event gets a floating text under a card: not one kept
// off screen, and with `bombOnly` only a bomb's triggered damage, with
// `steelskinOnly` only a steelskin's heal.
bool ShownOnCard(const Raid::CombatStateSnapshot& snapshot, bool bombOnly, bool steelskinOnly);

}  // namespace fight

// `CombatFloatingText`: one floating piece of combat feedback as rich text:
// a damage, heal or shield number with its splash, a status gained or lost,
// a stat change, a status blocked by another, or a free text. Its owner
// makes it from a template and calls one `Setup` in the same frame; the
// template's own animation grows `m_AnimatedRoot` from the zero scale this
// component gives it each time it is enabled. Disabling either destroys the
// object (`m_DestroyWhenDisabled`) or puts its scale back, ready to replay.
#pragma once

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "sim/records/enums.h"

class StatusEffectDef;

namespace fight {

class CombatFloatingText : public engine::Component {
 public:
  static constexpr engine::Color32 kStatGain{255, 235, 4, 255};
  static constexpr engine::Color32 kUnkillableOutline{135, 135, 0, 255};
  static constexpr const char* kDeathMark = " <sprite name=death>";

  CombatFloatingText() = default;
  CombatFloatingText(const CombatFloatingText&) = default;

  engine::Vec3 m_InitialScale{1.0f, 1.0f, 1.0f};
  engine::Ref<engine::UiGroup> m_CanvasGroup;
  engine::Ref<engine::Label> m_FloatingText;
  engine::Ref<engine::Image> m_SplashImage;
  engine::Ref<engine::Object> m_AnimatedRoot;
  bool m_DestroyWhenDisabled = false;
  engine::SpritePtr m_BaseDamage;
  engine::SpritePtr m_BaseHeal;
  engine::SpritePtr m_BaseShield;
  engine::SpritePtr m_CriticalDamage;
  engine::SpritePtr m_VulnerableDamage;
  engine::SpritePtr m_VulnerableCriticalDamage;
  engine::SpritePtr m_CriticalHeal;
  engine::SpritePtr m_CriticalShield;

  // A combat number or message; `sourceStatusId` (may be empty) adds the
  // icon of the status that caused it, in brackets.
  void Setup(const std::string& text, bool critical, bool effective, bool unkillable, bool instakill, bool kill,
             Raid::TypeOfSkill kind, const std::string& sourceStatusId, bool scaleUp, bool destroyWhenDisabled);
  // A free text in white, the full form with every flag clear.
  void Setup(const std::string& text, bool destroyWhenDisabled);
  // A status gained (opaque) or lost (half faded, struck through).
  void Setup(const StatusEffectDef& status, int amount, bool gained, bool destroyWhenDisabled);
  // One stat change: its icon by stat key, then the signed value.
  void Setup(int value, const std::string& statKey, bool destroyWhenDisabled);
  // That `blocked` was blocked by `blocker`.
  void Setup(const StatusEffectDef& blocked, const StatusEffectDef& blocker, bool destroyWhenDisabled);

  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  void SetColours(engine::Color text, engine::Color outline);
  void KeepBoldAndStrikethrough();
  void ShowSplash(const engine::SpritePtr& sprite);
  void SetAlpha(float alpha);
  void CollapseAnimatedRoot();
};

}  // namespace fight

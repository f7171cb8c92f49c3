// `CharacterStatusEffectHandler`: the particle objects of a character's
// status-effect display, with the circle (and spark) under it. It follows
// the status-effects setting: switched off, everything hides; switched on,
// the circle, the spark and the active effects show again. Disabled, it
// forgets its effects.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "sim/records/status_effect_view.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace fight {

class CharacterStatusEffectHandler : public engine::Component {
 public:
  CharacterStatusEffectHandler() = default;
  CharacterStatusEffectHandler(const CharacterStatusEffectHandler&) = default;

  std::vector<engine::Ref<engine::ParticleSystem>> m_EffectParticles;
  engine::Ref<engine::Object> m_EffectCircle;
  engine::Ref<engine::Object> m_EffectSpark;
  std::vector<Raid::StatusEffectView> m_Currents;
  std::vector<Raid::StatusEffectView> m_Pendings;
  int m_ActiveEffectCount = 0;

  // The displayed set does not change through it.
  void SetEffect(const Raid::StatusEffectView& entry, bool on);
  void ClearAll();
  // The first entry of the list with the entry's id; -1 when none.
  static int EffectIndex(const std::vector<Raid::StatusEffectView>& list, const Raid::StatusEffectView& entry);

  void OnStart() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void ShowEffects(bool show);
  bool listening_ = false;
};

}  // namespace fight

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
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class Settings;

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct CharacterStatusEffectRefs : ui::kit::Refs<CharacterStatusEffectRefs> {
  std::vector<engine::Ref<engine::ParticleSystem>> m_EffectParticles;
  engine::Ref<engine::Object> m_EffectCircle;
  engine::Ref<engine::Object> m_EffectSpark;
};

// What the display uses of the rest of the game, handed in by its view's
// template.
struct CharacterStatusEffectServices : ui::kit::Services<CharacterStatusEffectServices> {
  // The player's settings, whose status-effects switch it follows.
  Slot<Settings>* m_Settings = nullptr;
};

class CharacterStatusEffectHandler : public engine::Component,
                                     public CharacterStatusEffectRefs,
                                     public CharacterStatusEffectServices {
 public:
  explicit CharacterStatusEffectHandler(const CharacterStatusEffectServices& services = {})
      : CharacterStatusEffectServices(services) {}
  CharacterStatusEffectHandler(const CharacterStatusEffectHandler&) = default;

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

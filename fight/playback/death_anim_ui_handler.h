// `DeathAnimUIHandler`: paces the kill counter when a counted character
// dies (between two players): waits the configured delay, plays the death's
// hit on the kill counter that the death raises, keeps the HUD's
// skull-counter flag raised for 0.75 s and then tells the HUD the effect
// ended, which raises the kill count. The hit shows for those 0.75 s and
// goes. Overlapping deaths share the one flag: the first to end clears it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/links/death_effect_links.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

class CharacterHandler;
class GameplayHUDManager;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct DeathAnimUIRefs : ui::kit::Refs<DeathAnimUIRefs> {
  // A template of the death's hit effect: a copy plays under the container
  // at the counter the death raises.
  engine::Ref<engine::Object> m_DeathHit;
  engine::Ref<engine::Object> m_ContainerDeathVFX;
  engine::Ref<engine::Object> m_TargetFriendlyDeath;
  engine::Ref<engine::Object> m_TargetEnemyDeath;
  // The raid HUD whose kill counters the deaths raise.
  engine::Ref<GameplayHUDManager> m_GameplayHUDManager;
};

// What it uses of the rest of the game, handed in where the fight screen
// builds it (`FindDeathAnimUIServices`).
struct DeathAnimUIServices : ui::kit::Services<DeathAnimUIServices> {
  // The seat of the death effects, which it takes while it lives.
  Slot<DeathEffectLinks>* m_Seat = nullptr;
};

class DeathAnimUIHandler : public engine::Component,
                           public DeathAnimUIRefs,
                           public DeathEffectLinks,
                           public DeathAnimUIServices {
 public:
  static constexpr const char* kChannel = "fight.skill";
  static constexpr float kSkullCounterSeconds = 0.75f;

  explicit DeathAnimUIHandler(const DeathAnimUIServices& services = {}) : DeathAnimUIServices(services) {}
  DeathAnimUIHandler(const DeathAnimUIHandler&) = default;

  float m_DeathProjectileDelay = 0.0f;

  void OnCreate() override;
  void OnDestroyed() override;

  // The task of one death; the caller starts it on the dying view.
  engine::Task HandleDeathVFX(CharacterHandler& characterHandler) override;
};

// Its services as the engine holds them.
DeathAnimUIServices FindDeathAnimUIServices(engine::Engine& engine);

}  // namespace fight

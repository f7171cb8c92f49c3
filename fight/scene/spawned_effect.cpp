/*
 * Starts an asset instance and, on completion, either fits it with its components and passes it to
 * `ready`, or logs the error and calls `failed`. The spawn line is written before the load, so it
 * appears for loads that fail too. Further helpers set the speed of an effect's tree and format a
 * point as text.
 */
#include "fight/scene/spawned_effect.h"

#include <cstdio>
#include <utility>

#include "content/database/release_on_destroy.h"
#include "core/log/game_log.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"

namespace fight {

void SpawnedEffect::OnDestroyed() {
  GetEngine().GetJournal().Info(kSkillChannel, "vfx destroy", {{"name", m_Address}});
}

void SpawnEffect(engine::Engine& engine, const std::string& address, engine::Object* parent,
                 const std::string& journalAt, std::function<void(engine::Object&)> ready,
                 std::function<void()> failed) {
  if (address.empty()) {
    if (failed) failed();
    return;
  }
  engine.GetJournal().Info(kSkillChannel, "vfx spawn", {{"name", address}, {"at", journalAt}});
  // The definition database instantiates through these same assets.
  const engine::Handle<engine::Object> handle = engine.Facility<engine::Assets>().InstantiateAsync(address, parent);
  const engine::Ref<engine::Object> parentRef(parent);
  // A null `parentRef` alone could also mean that no parent was asked for; this flag tells that
  // from a parent destroyed during the load.
  const bool hadParent = parent != nullptr;
  handle.OnCompleted([address, ready = std::move(ready), failed = std::move(failed), parentRef,
                      hadParent](const engine::Handle<engine::Object>& done) {
    engine::Object* instance = done.Result();
    if (!done.Succeeded() || instance == nullptr) {
      GameUtils::GameLog::LogError("Error when instantiating " + address, true);
      if (failed) failed();
      return;
    }
    // Added before the parent check, so a discarded instance is given back too. `SpawnedEffect`
    // comes after it, so that instance logs no destroy line, and neither callback runs for it.
    instance->Add<ReleaseOnDestroy>();
    if (hadParent && parentRef.Get() == nullptr) {
      // What it was to stand on went away while it loaded.
      instance->GetEngine().Destroy(*instance);
      return;
    }
    instance->Add<SpawnedEffect>().m_Address = address;
    if (ready) ready(*instance);
  });
}

void SetTreeSpeed(engine::Object* object, float speed, bool animators) {
  if (object == nullptr) return;
  if (auto* particles = object->Get<engine::ParticleSystem>()) particles->simulationSpeed = speed;
  if (animators) {
    if (auto* animator = object->Get<engine::Animator>()) animator->SetSpeed(speed);
  }
  for (std::size_t i = 0; i < object->ChildCount(); ++i) SetTreeSpeed(&object->Child(i), speed, animators);
}

std::string FormatPoint(float x, float y, float z) {
  // Ordinary coordinates fit easily, as in "(1.00,0.50,-2.00)"; with huge values `snprintf` cuts
  // the text at 95 characters.
  char text[96];
  std::snprintf(text, sizeof(text), "(%.2f,%.2f,%.2f)", static_cast<double>(x), static_cast<double>(y),
                static_cast<double>(z));
  return text;
}

}  // namespace fight

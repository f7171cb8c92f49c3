// Effects of the fight made from effect addresses: the object arrives a
// frame later (an asset instance, given back when destroyed), is journalled
// on "fight.skill" when asked and when destroyed, and runs at the play speed
// it is given. Also the play-speed walk over an effect's object tree.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

// The journal channel of the skills' effects.
inline constexpr const char* kSkillChannel = "fight.skill";

// On an effect made by SpawnEffect: journals its end.
class SpawnedEffect : public engine::Component {
 public:
  std::string m_Address;
  void OnDestroyed() override;
};

// Starts making the effect at `address` under `parent` (none: a root).
// `ready` runs with the object once it exists; when the address names
// nothing an error line is logged and `failed` runs instead (at once for
// an empty address). `journalAt` is the position on the "vfx spawn" line.
void SpawnEffect(engine::Engine& engine, const std::string& address, engine::Object* parent,
                 const std::string& journalAt, std::function<void(engine::Object&)> ready,
                 std::function<void()> failed = {});

// Every particle system (and, with `animators`, every animator) of the
// tree, depth first, runs at `speed`.
void SetTreeSpeed(engine::Object* object, float speed, bool animators);

// "(x,y,z)" with two decimals.
std::string FormatPoint(float x, float y, float z);

}  // namespace fight

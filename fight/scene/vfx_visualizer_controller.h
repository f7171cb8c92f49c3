// `VFXVisualization`: one effect a character's animation plays at a spawn
// point of its model (a catalogue record of type "VFXVisualization"), and
// `CharacterVFXDictionary`, a character's table of such effects by key
// (type "CharacterVFXDictionary"). `VFXVisualizerController`, beside the
// character's view, plays one such effect: spawned at the spawn point with
// its offset and rotation, its particles at the play speed, kept for its
// duration in frame time and destroyed.
#pragma once

#include <string>

#include "core/base/serialized_dictionary.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "fight/scene/animation_controller.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

class CharacterHandler;

struct VFXVisualization {
  // Address of the effect template.
  std::string m_VFXPrefab;
  float m_VisualEffectsDuration = 4.0f;
  bool m_InstantiateInWorld = true;
  SpawnPointKind m_SpawnPoint = SpawnPointKind::DEFAULT;
  bool m_UseSpawnPointRotation = true;
  bool m_UseWorldCoords = true;
  engine::Vec3 m_Offset{};
};

void from_json(const nlohmann::json& j, VFXVisualization& v);

// CharacterVFXDictionary, the character's table, is declared with the
// animation controller that holds it.

class VFXVisualizerController : public engine::Component {
 public:
  VFXVisualizerController() = default;
  VFXVisualizerController(const VFXVisualizerController&) = default;

  engine::Ref<CharacterHandler> m_Caster;

  // Plays the effect once; several may run at the same time.
  engine::Task SetUp(VFXVisualization visualization);
  void ApplyPlaySpeedToParticles(engine::Object* object) const;
};

// Reads "VFXVisualization" and "CharacterVFXDictionary" records.
void RegisterVfxVisualizationReaders(engine::Engine& engine);

// The catalogue address of a character's table of effects.
std::string CharacterVFXAddress(const std::string& defId);
// Gives the controller the character's table once it has loaded; a
// character without one gets none.
void LoadCharacterVFX(AnimationController& controller, const std::string& defId);
// Plays the effect record at the address with the effect player beside the
// controller's view (a clip's event names the record). An address that is
// not an effect record is logged and plays nothing.
void PlayVFXVisualization(AnimationController& controller, const std::string& address);

}  // namespace fight

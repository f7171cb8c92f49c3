/*
 * Places visual effects on characters and takes them away when their time is up.
 * PlayVFXVisualization loads an effect record by address and hands it to SetUp, which spawns the
 * prefab at a point of the caster, waits out the duration and destroys the instance.
 * LoadCharacterVFX fetches a character's own effect table by its id. Both loads finish later
 * through callbacks holding weak references, and both rely on the readers registered at the end to
 * turn catalogue entries into typed records.
 */
#include "fight/scene/vfx_visualizer_controller.h"

#include <memory>

#include "core/log/game_log.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/scene_speed.h"
#include "fight/scene/spawned_effect.h"

namespace fight {

// A field missing from the record keeps the value already in `v`, so the struct's defaults apply.
// A field of the wrong type throws, which the registered reader turns into a load error.
void from_json(const nlohmann::json& j, VFXVisualization& v) {
  v.m_VFXPrefab = j.value("m_VFXPrefab", v.m_VFXPrefab);
  v.m_VisualEffectsDuration = j.value("m_VisualEffectsDuration", v.m_VisualEffectsDuration);
  v.m_InstantiateInWorld = j.value("m_InstantiateInWorld", v.m_InstantiateInWorld);
  v.m_SpawnPoint = static_cast<SpawnPointKind>(j.value("m_SpawnPoint", static_cast<int>(v.m_SpawnPoint)));
  v.m_UseSpawnPointRotation = j.value("m_UseSpawnPointRotation", v.m_UseSpawnPointRotation);
  v.m_UseWorldCoords = j.value("m_UseWorldCoords", v.m_UseWorldCoords);
  // The offset is replaced as a whole: an object with only y = 1 gives (0, 1, 0), while anything
  // that is not an object leaves the offset as it was.
  if (const auto offset = j.find("m_Offset"); offset != j.end() && offset->is_object()) {
    v.m_Offset = {offset->value("x", 0.0f), offset->value("y", 0.0f), offset->value("z", 0.0f)};
  }
}

void VFXVisualizerController::ApplyPlaySpeedToParticles(engine::Object* object) const {
  fight::SetTreeSpeed(object, fight::SceneSpeed(GetEngine()), false);
}

// The record is taken by value, so the coroutine keeps its own copy across the waits and does not
// need the loaded asset to stay alive.
engine::Task VFXVisualizerController::SetUp(VFXVisualization visualization) {
  CharacterHandler* caster = m_Caster.Get();
  AnimationController* controller = caster != nullptr ? caster->m_AnimationController.Get() : nullptr;
  // Without a caster or its animation controller the effect appears at this component's own
  // object.
  engine::Object& point =
      controller != nullptr ? controller->GetProjectileSpawnPointTransform(visualization.m_SpawnPoint) : GetObject();
  const engine::Transform& spawn = point.GetTransform();
  // The flag decides whose axes the offset follows. For a point at (1, 0, 0), unscaled and turned
  // half round about y, an offset of (0, 0, 1) gives (1, 0, 1) in world axes but (1, 0, -1) in the
  // point's own.
  const engine::Vec3 position = visualization.m_UseWorldCoords ? spawn.Position() + visualization.m_Offset
                                                               : spawn.TransformPoint(visualization.m_Offset);
  const engine::Quat rotation = visualization.m_UseSpawnPointRotation ? spawn.Rotation() : engine::Quat::Identity();
  const engine::Ref<engine::Object> parent(visualization.m_InstantiateInWorld ? nullptr : &point);
  // Shared with the callbacks, not kept as plain locals: the spawn may answer after this coroutine
  // is gone, and its write must still have somewhere to go.
  auto instance = std::make_shared<engine::Ref<engine::Object>>();
  auto failed = std::make_shared<bool>(false);
  // A weak self, not WhileAlive: an effect that arrives after the controller
  // went is still placed; only its play speed needs the controller.
  const engine::Ref<VFXVisualizerController> self(this);
  fight::SpawnEffect(
      GetEngine(), visualization.m_VFXPrefab, nullptr, fight::FormatPoint(position.x, position.y, position.z),
      [self, instance, position, rotation, parent](engine::Object& effect) {
        effect.GetTransform().SetPosition(position);
        effect.GetTransform().SetRotation(rotation);
        // The parent is held weakly and is null either by choice, for an effect placed in the
        // world, or because the point has gone since; in both cases the effect stays unparented.
        if (engine::Object* bone = parent.Get()) effect.SetParent(bone, true);
        if (const VFXVisualizerController* owner = self.Get()) owner->ApplyPlaySpeedToParticles(&effect);
        *instance = engine::Ref<engine::Object>(&effect);
      },
      [failed] { *failed = true; });
  // The effect is an asset: it exists from the frame after the request.
  co_await engine::Until([&instance, &failed] { return *failed || instance->IsSet(); });
  if (*failed) co_return;
  float accumulateTime = 0.0f;
  // Time is added before each wait: at 0.02 s a frame, a duration of 0.05 s takes three frames
  // (0.02, 0.04, 0.06). With zero or less the effect is destroyed as soon as it has arrived.
  while (accumulateTime < visualization.m_VisualEffectsDuration) {
    accumulateTime += GetEngine().GetTime().Delta();
    co_await engine::NextFrame();
  }
  // Looked up again because something else may have destroyed the effect during the wait.
  if (engine::Object* effect = instance->Get()) GetEngine().Destroy(*effect);
}

namespace {

constexpr const char* kCharacterVFXPrefix = "CharacterVFX/";

}  // namespace

std::string CharacterVFXAddress(const std::string& defId) { return kCharacterVFXPrefix + defId; }

void LoadCharacterVFX(AnimationController& controller, const std::string& defId) {
  // Dropped before any check, so a character without a table, or one whose load fails, is not left
  // with the previous character's effects.
  controller.m_CharacterVFXDictionary.reset();
  engine::Assets& assets = controller.GetEngine().Facility<engine::Assets>();
  const std::string address = CharacterVFXAddress(defId);
  // A missing table is no error here and passes silently, unlike a missing record in
  // PlayVFXVisualization, which is logged.
  if (defId.empty() || !assets.IsValidKey(address)) return;
  const engine::Ref<AnimationController> self(&controller);
  assets.Load<CharacterVFXDictionary>(address).OnCompleted(
      [self, address](const engine::Handle<CharacterVFXDictionary>& loaded) {
        AnimationController* live = self.Get();
        // The controller may have been destroyed while the table loaded; the result is then
        // dropped.
        if (live == nullptr) return;
        if (!loaded.Succeeded()) {
          GameUtils::GameLog::LogError("The character effects " + address + " did not load: " + loaded.Error());
          return;
        }
        live->m_CharacterVFXDictionary = loaded.Shared();
      });
}

void PlayVFXVisualization(AnimationController& controller, const std::string& address) {
  if (address.empty()) return;
  engine::Assets& assets = controller.GetEngine().Facility<engine::Assets>();
  if (!assets.IsValidKey(address)) {
    GameUtils::GameLog::LogError("No effect record at " + address);
    return;
  }
  const engine::Ref<AnimationController> self(&controller);
  assets.Load<VFXVisualization>(address).OnCompleted([self, address](const engine::Handle<VFXVisualization>& loaded) {
    AnimationController* live = self.Get();
    if (live == nullptr) return;
    if (!loaded.Succeeded()) {
      GameUtils::GameLog::LogError("The effect record " + address + " did not load: " + loaded.Error());
      return;
    }
    if (VFXVisualizerController* player = live->m_VFXVisualizerController.Get()) {
      // The task runs on the animation controller, not on the visualizer that performs it.
      engine::StartTask(*live, player->SetUp(*loaded.Shared()));
    }
  });
}

void RegisterVfxVisualizationReaders(engine::Engine& engine) {
  engine::Assets& assets = engine.Facility<engine::Assets>();
  assets.RegisterReader<VFXVisualization>(
      "VFXVisualization",
      [](const engine::CatalogueEntry& entry, std::string& error) -> std::shared_ptr<const VFXVisualization> {
        if (entry.data == nullptr || !entry.data->is_object()) {
          error = "a VFXVisualization record is an object";
          return nullptr;
        }
        // Nothing thrown while reading leaves the reader: it becomes the error text that the load
        // reports, and the record counts as failed.
        try {
          auto visualization = std::make_shared<VFXVisualization>();
          from_json(*entry.data, *visualization);
          return visualization;
        } catch (const std::exception& e) {
          error = e.what();
          return nullptr;
        }
      });
  assets.RegisterReader<CharacterVFXDictionary>(
      "CharacterVFXDictionary",
      [](const engine::CatalogueEntry& entry, std::string& error) -> std::shared_ptr<const CharacterVFXDictionary> {
        auto table = std::make_shared<CharacterVFXDictionary>();
        if (entry.data == nullptr || !table->ReadJson(*entry.data, error)) return nullptr;
        return table;
      });
}

}  // namespace fight

/*
 * Registers a builder for a map's scene under its prefab reference; repeated calls for the same
 * reference change nothing.
 */
#include "fight/scene/gameplay_scenes.h"

#include <string>

#include "content/defs/map_def.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "fight/scene/battle_map.h"

namespace fight {

void EnsureMapScene(engine::Engine& engine, const MapDef& map) {
  engine::Scenes& scenes = engine.GetScenes();
  if (map.m_PrefabReference.empty() || scenes.IsRegistered(map.m_PrefabReference)) return;
  // Copied for the builder to hold, so that it does not depend on `map` still existing when it
  // runs.
  const std::string mapId = map.m_Id;
  scenes.Register(map.m_PrefabReference, map.m_PrefabReference,
                  [mapId](engine::Scene& scene) { BuildBattleMap(scene, mapId); });
}

}  // namespace fight

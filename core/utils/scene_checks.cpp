/*
 * Answers whether scenes are loaded by asking the current engine at each call. Without an engine
 * every answer is false. The named checks pass a fixed name to IsSceneLoaded, except the gameplay
 * one, which accepts either of two scenes.
 */
#include "core/utils/scene_checks.h"

#include "engine/core/engine.h"

namespace GameUtils {

bool IsSceneLoaded(std::string_view sceneName) {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr && engine->GetScenes().IsLoaded(sceneName);
}

bool IsPersistentSceneLoaded() { return IsSceneLoaded(kPersistentScene); }
bool IsMenusSceneLoaded() { return IsSceneLoaded(kMenusScene); }
bool IsCharacterViewerSceneLoaded() { return IsSceneLoaded(kCharacterViewerScene); }
bool IsTreasureRoomSceneLoaded() { return IsSceneLoaded(kTreasureRoomScene); }
// Asked many times a frame in a fight: the current engine is looked up once.
bool IsGameplaySceneLoaded() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return false;
  const engine::Scenes& scenes = engine->GetScenes();
  // The mobile name is looked up only when the desktop scene isn't loaded.
  return scenes.IsLoaded(kGameplayDesktopScene) || scenes.IsLoaded(kGameplayMobileScene);
}
bool IsPlaying() { return engine::Engine::Current() != nullptr; }

}  // namespace GameUtils

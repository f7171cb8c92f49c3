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
bool IsGameplaySceneLoaded() { return IsSceneLoaded(kGameplayDesktopScene) || IsSceneLoaded(kGameplayMobileScene); }
bool IsPlaying() { return engine::Engine::Current() != nullptr; }

}  // namespace GameUtils

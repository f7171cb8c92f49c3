// Which of the game's scenes are loaded, by their fixed names.
#pragma once

#include <string_view>

namespace GameUtils {

inline constexpr std::string_view kPersistentScene = "PersistentScene";
inline constexpr std::string_view kMenusScene = "Menus";
inline constexpr std::string_view kCharacterViewerScene = "CharacterViewer";
inline constexpr std::string_view kTreasureRoomScene = "TreasureRoom";
inline constexpr std::string_view kGameplayDesktopScene = "Gameplay-Logic_Desktop";
inline constexpr std::string_view kGameplayMobileScene = "Gameplay-Logic_Mobile";

// Whether a scene of that name is loaded in the current engine.
bool IsSceneLoaded(std::string_view sceneName);
bool IsPersistentSceneLoaded();
bool IsMenusSceneLoaded();
bool IsCharacterViewerSceneLoaded();
bool IsTreasureRoomSceneLoaded();
// The desktop or the mobile gameplay scene.
bool IsGameplaySceneLoaded();
// Whether the game is running: true while an engine runs (this engine has
// no edit mode).
bool IsPlaying();

}  // namespace GameUtils

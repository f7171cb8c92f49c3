// One-line access to the persistent managers through the slots of the
// current engine. Members that the game calls only where the manager exists
// write one warning (channel "core") when its slot is empty; those that are
// documented to answer "none" for a missing manager stay quiet.
#pragma once

#include <memory>

class PlayerView;

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace GameUtils {

// The signed-in player once the session has the player's data; else null.
const PlayerView* GetPlayerView();
bool IsUserAuthenticated();
// Authenticated, the server data loaded, and the player's accepted licence
// version is the server's current one (exact text).
bool HasAcceptedCurrentEula();
// The server names an active battle pass.
bool HasActiveBattlepass();
// Null without a persistent UI manager.
std::shared_ptr<engine::Material> GetDesaturateMaterial();
engine::Camera* GetMainCamera();
engine::Camera* GetUICamera();
// A phone layout is in use.
bool IsMobile();
// False without an input manager.
bool CanProcessInput();
// The input manager's soft block on (true) or off; nothing without one.
void BlockInput(bool block);

}  // namespace GameUtils

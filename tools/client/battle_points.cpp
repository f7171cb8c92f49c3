/*
 * Resolves a target's name to a world position and projects it through the main camera, giving
 * none as soon as any step has no answer.
 */
#include "tools/client/battle_points.h"

#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "fight/controller/game_manager.h"
#include "fight/scene/map_setup_handler.h"

namespace tools {

namespace {

std::optional<engine::Vec3> AreaCentre(const GameManager& game, bool allies) {
  const fight::MapSetupHandler* map = game.m_MapSetupHandler.Get();
  if (map == nullptr) return std::nullopt;
  // The side's selector stands at the middle of its line.
  const engine::Animator* selector = (allies ? map->m_SelectorAllies : map->m_SelectorEnemies).Get();
  if (selector == nullptr) return std::nullopt;
  return selector->GetObject().GetTransform().Position();
}

}  // namespace

std::optional<engine::Vec2> BattleScreenPoint(const std::string& target) {
  const GameManager* game = GameManager::Instance();
  const engine::Camera* camera = GameUtils::GetMainCamera();
  if (game == nullptr || camera == nullptr) return std::nullopt;
  std::optional<engine::Vec3> world;
  static constexpr const char* kCharacter = "character:";
  // A match at position 0 makes this a prefix test; "character:x_1" then leaves the id "x_1".
  if (target.rfind(kCharacter, 0) == 0) {
    world = game->CharacterWorldCentre(target.substr(std::char_traits<char>::length(kCharacter)));
  } else if (target == "area:allies" || target == "area:enemies") {
    world = AreaCentre(*game, target == "area:allies");
  }
  // Also catches a target of neither form, which left `world` unset.
  if (!world) return std::nullopt;
  const engine::Vec3 screen = camera->WorldToScreenPoint(*world);
  // z is the depth in front of the camera; at 0 or below, x and y would not mark a visible place.
  if (screen.z <= 0.0f) return std::nullopt;
  return engine::Vec2{screen.x, screen.y};
}

}  // namespace tools

/*
 * Looks up stage layouts by team size, side and boss flag, and remembers the last one set as the
 * current layout. That choice decides which enemy containers stay active, so the layout must be
 * set before the colliders are activated. Separately, it drives the area selectors' animator flags
 * and watches the map cameras' priorities once a frame.
 */
#include "fight/scene/map_setup_handler.h"

#include <string>

#include "core/log/game_log.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"

namespace fight {

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// All three values must match exactly; among equal layouts the earliest in the list wins.
MapSetupHandler::StageConfig MapSetupHandler::FindStageConfig(int count, bool allies, bool boss) const {
  if (count == 0) return {};
  for (const StageConfig& config : m_StageConfigs) {
    if (config.m_Count == count && config.m_IsForAllies == allies && config.m_WithBoss == boss) return config;
  }
  GameUtils::GameLog::LogError("There is no configuration for " + std::to_string(count) +
                                   " characters, allies: " + Flag(allies) + " and isBoss: " + Flag(boss),
                               true);
  return {};
}

engine::Object* MapSetupHandler::SetStageConfig(int count, bool allies, bool boss) {
  // A failed search also replaces the current layout, leaving it empty.
  current_ = FindStageConfig(count, allies, boss);
  return current_.m_Container.Get();
}

engine::Object* MapSetupHandler::GetStageConfigTransform(int count, bool allies, bool boss) const {
  return FindStageConfig(count, allies, boss).m_Container.Get();
}

void MapSetupHandler::ActivateCollidersForCurrentStage() {
  const engine::Object* current = current_.m_Container.Get();
  for (const StageConfig& config : m_StageConfigs) {
    engine::Object* container = config.m_Container.Get();
    if (container == nullptr) continue;
    // Without a current container, every enemy layout is switched off.
    container->SetActive(config.m_IsForAllies || (current != nullptr && container == current));
  }
}

void MapSetupHandler::ShowAOETarget(bool show, bool enemySide, bool hover, bool /*unused*/, bool selected) {
  engine::Animator* selector = enemySide ? m_SelectorEnemies.Get() : m_SelectorAllies.Get();
  if (selector == nullptr) return;
  // Selection replaces the plain highlight: with `show`, `hover` and `selected` all true, "show"
  // is false and the other two are true. "selected" does not depend on `show`, but "hover" does.
  selector->SetBool("show", show && !selected);
  selector->SetBool("hover", show && hover);
  selector->SetBool("selected", selected);
}

void MapSetupHandler::OnLateUpdate() {
  // The order must stay that of `cameraPriorities_`, which is matched by index. A missing camera
  // keeps its place as null.
  const std::array<const engine::VirtualCamera*, 3> cameras = {m_MainCamera.Get(), m_BossCamera.Get(),
                                                               m_EndCamera.Get()};
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i] == nullptr) continue;
    const int priority = cameras[i]->priority;
    const bool seen = cameraPriorities_[i].has_value();
    // Values are compared once a frame, so a priority changed and put back between two checks
    // leaves no line.
    if (seen && *cameraPriorities_[i] == priority) continue;
    cameraPriorities_[i] = priority;
    // The map's own priorities at its first frame are no switch.
    if (!seen) continue;
    GetEngine().GetJournal().Info(kChannel, "camera",
                                  {{"name", cameras[i]->GetObject().Name()}, {"priority", std::to_string(priority)}});
  }
}

engine::Object* MapSetupHandler::EndMatchStage() const { return m_EndMatchContainer.Get(); }

// Any side other than the heroes gets the enemies' container.
engine::Object* MapSetupHandler::EndMatchSpawnPoints(bool heroes) const {
  return heroes ? m_EndMatchHeroesSpawnContainer.Get() : m_EndMatchEnemiesSpawnContainer.Get();
}

}  // namespace fight

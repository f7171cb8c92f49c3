// `MapSetupHandler`: the battle map's set-up in the fight scene, found by
// the tag "MapSetup". It holds the map's stage layouts (a container of
// spawn points per team size, side and boss), picks the layout each team is
// placed on, keeps the enemy layouts of other stages inactive, and holds
// the map's cameras, cutscene player, end-of-match overlays and stage, the
// area selectors under each side and the board-event decorations.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "fight/links/stage_spawn_links.h"
#include "ui/kit/refs.h"

class RaidDef;

namespace engine {
class Animator;
class Object;
class VirtualCamera;
}  // namespace engine

namespace fight {

class TimelineController;
class VictoryDefeatController;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct MapSetupRefs : ui::kit::Refs<MapSetupRefs> {
  engine::Ref<VictoryDefeatController> m_VictoryController;
  engine::Ref<VictoryDefeatController> m_DefeatController;
  engine::Ref<engine::Object> m_CanvasVictoryDefeat;
  engine::Ref<engine::Animator> m_SelectorAllies;
  engine::Ref<engine::Animator> m_SelectorEnemies;
  engine::Ref<TimelineController> m_TimelineController;
  engine::Ref<engine::VirtualCamera> m_MainCamera;
  engine::Ref<engine::VirtualCamera> m_BossCamera;
  engine::Ref<engine::VirtualCamera> m_EndCamera;
  engine::Ref<engine::Object> m_EventMech;
  engine::Ref<engine::Object> m_EventSpirit;
  engine::Ref<engine::Object> m_EndMatchContainer;
  engine::Ref<engine::Object> m_EndMatchHeroesSpawnContainer;
  engine::Ref<engine::Object> m_EndMatchEnemiesSpawnContainer;
};

class MapSetupHandler : public engine::Component, public MapSetupRefs, public StageSpawnLinks {
 public:
  static constexpr const char* kTag = "MapSetup";
  static constexpr const char* kChannel = "fight.scene";

  // One layout: child i of the container is the spawn point of character i.
  struct StageConfig {
    engine::Ref<engine::Object> m_Container;
    bool m_WithBoss = false;
    int m_Count = 0;
    bool m_IsForAllies = false;
  };

  MapSetupHandler() = default;
  MapSetupHandler(const MapSetupHandler&) = default;

  std::string m_MapId;
  const RaidDef* m_RaidDef = nullptr;
  std::vector<StageConfig> m_StageConfigs;

  // The layout chosen last; empty at first.
  const StageConfig& CurrentStageConfig() const { return current_; }

  // The first layout for that team; a count of 0 gives the empty layout,
  // and a team without a layout gets it too, with an error line.
  StageConfig FindStageConfig(int count, bool allies, bool boss) const;
  // Makes the found layout the current one; its container, or null.
  engine::Object* SetStageConfig(int count, bool allies, bool boss) override;
  // The found layout's container, the current layout unchanged.
  engine::Object* GetStageConfigTransform(int count, bool allies, bool boss) const;
  // Every ally layout and the current layout active, the others inactive.
  void ActivateCollidersForCurrentStage() override;
  engine::Object* EndMatchStage() const override;
  engine::Object* EndMatchSpawnPoints(bool heroes) const override;
  // The selector under one side; `unused` is not read.
  void ShowAOETarget(bool show, bool enemySide, bool hover, bool unused, bool selected);

  // Journals each change of a map camera's priority, whoever made it (the
  // playback switches the view by priorities).
  void OnLateUpdate() override;

 private:
  StageConfig current_;
  // The priorities last seen of the main, boss and end cameras; none
  // before the first frame.
  std::array<std::optional<int>, 3> cameraPriorities_;
};

}  // namespace fight

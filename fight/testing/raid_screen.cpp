/*
 * Assembles a fight screen, a controller and a playback in a fresh active scene, wires them
 * together and gives the controller a simulator with an empty board. The returned struct holds
 * plain pointers into that scene and simulator, so it is usable only while they live.
 */
#include "fight/testing/raid_screen.h"

#include <string>

#include "core/utils/scene_checks.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "fight/screen/raid_screen_layout.h"
#include "fight/testing/gameplay_scene.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"

namespace fight_testing {

RaidScreen BuildRaidScreen(engine::Engine& engine, const Raid::SimConfig& config, bool setUp) {
  engine::Scenes& scenes = engine.GetScenes();
  engine::Scene& scene = scenes.CreateEmpty(std::string(GameUtils::kGameplayDesktopScene));
  scenes.SetActive(scene);

  RaidScreen built;
  built.screen = &fight::BuildRaidScreenLayout(scene.CreateRoot("RaidUI"));
  engine::Object& controller = scene.CreateRoot("GameManager");
  built.playback =
      &controller.Add<fight::VisualizationManager>(fight::FindVisualizationServices(controller.GetEngine()));
  built.game = &controller.Add<fight::GameManager>();
  built.game->m_RaidUIManager = built.screen;
  built.game->m_VisualizationManager = built.playback;
  std::shared_ptr<Raid::Simulator> simulator = MakeSimulator(config.m_SimulationType);
  // The match data is copied, changed and put back, so the object the simulator came with keeps
  // its own configuration.
  auto match = std::make_shared<Raid::MatchData>(*simulator->m_MatchData);
  match->m_SimConfig = config;
  simulator->m_MatchData = match;
  simulator->m_SimBoard = std::make_shared<Raid::SimBoard>();
  simulator->m_SimBoard->m_Player1 = true;
  // Taken before the simulator is moved into the controller; the pointer stays good as long as the
  // simulator keeps this board.
  built.board = simulator->m_SimBoard.get();
  built.game->m_Simulator = std::move(simulator);
  // Both steps run last, once the controller holds its screen, playback and simulator.
  if (setUp) {
    built.screen->Setup();
    built.screen->SetupAfterLoadingMemory();
  }
  return built;
}

}  // namespace fight_testing

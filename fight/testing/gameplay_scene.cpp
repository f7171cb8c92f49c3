/*
 * Builds the gameplay scene by hand: the card trail template, the screen root with its effect and
 * summary tab, then the controller root, wired together through their members. The screen comes
 * first because the controller is given a pointer to it. The returned struct only points at these
 * objects and owns none of them. The controller starts with a simulator over an empty database,
 * which a test may replace.
 */
#include "fight/testing/gameplay_scene.h"

#include "core/utils/scene_checks.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/playback/targeting_vfx_manager.h"
#include "fight/screen/raid_screen_services.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"

namespace fight_testing {

std::shared_ptr<Raid::Simulator> MakeSimulator(Raid::SimulationType type) {
  // The database outlives every simulator made from it.
  static const Raid::GameDatabase database;
  auto simulator = std::make_shared<Raid::Simulator>(database);
  auto match = std::make_shared<Raid::MatchData>();
  Raid::SimConfig config;
  // Only the type is set; the rest of the configuration keeps its defaults.
  config.m_SimulationType = type;
  match->m_SimConfig = config;
  simulator->m_MatchData = match;
  return simulator;
}

GameplayScene BuildGameplayScene(engine::Engine& engine, Raid::SimulationType type) {
  engine::Scenes& scenes = engine.GetScenes();
  engine::Scene& scene = scenes.CreateEmpty(std::string(GameUtils::kGameplayDesktopScene));
  // Made active before the first object is created, so that what follows finds the fight's scene
  // as the current one.
  scenes.SetActive(scene);

  GameplayScene built;
  engine::Object& trail = engine.CreateTemplate(kDefaultTrailName);
  trail.Add<engine::ParticleSystem>();
  built.defaultTrail = &trail;

  engine::Object& screen = scene.CreateRoot("RaidUI");
  built.raidUi = &screen.Add<fight::RaidUIManager>(fight::FindRaidScreenServices(engine).screen);
  built.raidUi->m_TargetingVFXManager =
      &screen.Add<fight::TargetingVFXManager>(fight::FindTargetingVFXServices(screen.GetEngine()));
  built.raidUi->m_DefaultTrail = &trail;
  engine::Object& release = engine.CreateObject("ReleaseSpellVFX", &screen);
  built.releaseVfx = &release.Add<engine::ParticleSystem>();
  // The effect is to wait until it is played and not start with its object.
  built.releaseVfx->playOnEnable = false;
  built.raidUi->m_ReleaseSpellVFX = built.releaseVfx;
  engine::Object& summary = engine.CreateObject("TabSummary", &screen);
  summary.Add<engine::Canvas>();
  built.summaryTab = &summary.Add<fight::TabSummaryHandler>();
  built.raidUi->m_TabSummaryHandler = built.summaryTab;

  engine::Object& controller = scene.CreateRoot("GameManager");
  built.tutorial =
      &controller.Add<fight::GameplayTutorialManager>(fight::FindGameplayTutorialServices(controller.GetEngine()));
  built.game = &controller.Add<fight::GameManager>();
  built.game->m_TutorialManager = built.tutorial;
  built.game->m_RaidUIManager = built.raidUi;
  built.game->m_Simulator = MakeSimulator(type);
  return built;
}

void PutOnScreen(fight::RaidUIManager& screen, engine::Object& part) {
  // The templates are registered before the part joins the screen, so that its widgets can already
  // be found there.
  fight::RegisterRaidWidgetTemplates(screen.GetEngine());
  part.SetParent(&screen.GetObject());
}

}  // namespace fight_testing

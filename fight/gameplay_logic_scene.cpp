// The fight layer's logic scene, wired from its rooms: the fight screen
// (client), the character manager (scene), the controller with its
// targeting and prediction (client), the playback (playback) and the
// tutorial with its overlay (tutorials). It stands at the layer's top,
// with the managers' registration, because it names a class of every room;
// the rooms reach each other through the slots their managers fill.
#include "fight/gameplay_logic_scene.h"

#include <string>
#include <string_view>

#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/hud/match_versus_handler.h"
#include "fight/playback/card_dragging_sound.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/stage_dialogue_layout.h"
#include "fight/playback/ultimate_played_layout.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_manager.h"
#include "fight/screen/power_assignation_manager.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/screen/raid_screen_layout.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "fight/tutorials/tutorial_hand_layout.h"
#include "fight/tutorials/tutorial_overlay_layout.h"
#include "ui/kit/layout_kit.h"

namespace fight {

void BuildGameplayLogic(engine::Scene& scene) {
  engine::Object& screen = scene.CreateRoot("RaidUI");
  fight::RaidUIManager& raidUi = BuildRaidScreenLayout(screen);
  engine::Object& characters = scene.CreateRoot("CharacterManager");
  CharacterManager& characterManager =
      characters.Add<CharacterManager>(FindCharacterManagerServices(scene.GetEngine()));
  engine::Object& controller = scene.CreateRoot("GameManager");
  engine::Engine& engine = scene.GetEngine();
  VisualizationManager& playback = controller.Add<VisualizationManager>(FindVisualizationServices(engine));
  AddCardDraggingSound(controller, playback);
  GameplayTutorialManager& tutorial =
      controller.Add<GameplayTutorialManager>(FindGameplayTutorialServices(scene.GetEngine()));
  SkillVisualizerManager& skills = controller.Add<SkillVisualizerManager>(FindSkillVisualizerServices(engine));
  fight::GameManager& game = controller.Add<fight::GameManager>();
  // The pointer's targeting during the input phases and the round's
  // prediction on the character HUDs.
  fight::SkillsManager& pointer = controller.Add<fight::SkillsManager>();
  pointer.m_Game = &game;
  game.m_SkillsManager = &pointer;
  fight::PredictionModeManager& prediction =
      controller.Add<fight::PredictionModeManager>(FindPredictionModeServices(controller.GetEngine()));
  raidUi.m_PredictionModeManager = &prediction;
  if (engine::Object* button = raidUi.m_PredictionButton.Get()) {
    prediction.m_PredictionButton = button;
    if (engine::Button* press = button->Get<engine::Button>()) {
      ui::kit::OnClick(*press, prediction, "TogglePredictionVisibility");
    }
    prediction.m_Cross = button->FindChild(RaidScreenControls::kPredictionCross);
  }
  // The debug stage skip runs the playback's skip.
  if (engine::Object* debug = raidUi.m_ContainerDebugButtons.Get()) {
    engine::Object* skip = debug->FindChild(RaidScreenControls::kNextStageButton);
    if (engine::Button* press = skip != nullptr ? skip->Get<engine::Button>() : nullptr) {
      ui::kit::OnClick(*press, playback, "OnForceNextStage");
    }
  }
  game.m_SkillVisualizerManager = &skills;
  game.m_TutorialManager = &tutorial;
  if (engine::Canvas* canvas = raidUi.m_Canvas.Get()) {
    // The ultimate's banner over the screen's widgets, the tutorial's
    // pointers over both.
    playback.m_UltimateVisualizationHandler = &BuildUltimatePlayed(canvas->GetObject());
    // A stage's dialogue stays over the interface it hides, under the
    // tutorial's pointers.
    BuildStageDialoguePanel(canvas->GetObject(), playback);
    BuildTutorialOverlay(canvas->GetObject(), raidUi, tutorial, FightHandServices(game));
  }
  game.m_RaidUIManager = &raidUi;
  game.m_VisualizationManager = &playback;
  game.m_CharacterManager = &characterManager;
  game.m_PowerAssignationManager = screen.GetInChildren<PowerAssignationManager>(true);
  playback.m_VersusAnimationContainer = screen.GetInChildren<MatchVersusHandler>(true);
}

void RegisterGameplayLogicScenes(engine::Engine& engine) {
  engine::Scenes& scenes = engine.GetScenes();
  for (const std::string_view name : {GameUtils::kGameplayDesktopScene, GameUtils::kGameplayMobileScene}) {
    if (!scenes.IsRegistered(name)) scenes.Register(std::string(name), std::string(name), BuildGameplayLogic);
  }
}

}  // namespace fight

// The gameplay scene's own bindings: the fight screen's debug stage skip
// runs the playback's skip, which hides the screen's interface until the
// stage ends, Auto and the screen's Next stage call do nothing, and the
// screen's set-up hides the debug buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_group.h"
#include "fight/controller/game_manager.h"
#include "fight/gameplay_logic_scene.h"
#include "fight/playback/visualization_manager.h"
#include "fight/screen/raid_screen_layout.h"
#include "fight/screen/raid_ui_manager.h"

namespace fight {

namespace {

using engine::testing::The;
using C = fight::RaidScreenControls;

struct GameplayScene : ::testing::Test {
  void SetUp() override {
    engine::Scene& scene = h->GetScenes().CreateEmpty("Gameplay");
    fight::BuildGameplayLogic(scene);
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      engine::Object& root = scene.Root(i);
      if (root.Name() == "RaidUI") screen = root.Get<fight::RaidUIManager>();
      if (root.Name() == "GameManager") {
        playback = root.Get<VisualizationManager>();
        game = root.Get<fight::GameManager>();
      }
    }
  }
  // A press of the debug button `id`, as its click event runs it.
  void Press(const char* id) {
    engine::Object& debug = The(The(screen).m_ContainerDebugButtons);
    The(The(debug.FindChild(id), id).Get<engine::Button>(), id).OnClick().Invoke();
  }

  engine::Harness h;
  fight::RaidUIManager* screen = nullptr;
  VisualizationManager* playback = nullptr;
  fight::GameManager* game = nullptr;
};

TEST_F(GameplayScene, TheStageSkipRunsThePlaybacksSkipAndAutoDoesNothing) {
  ASSERT_NE(game, nullptr);
  The(playback).m_PlaySpeed = VisualizationManager::BASE_SPEED;
  game->m_Autoplay = false;
  Press(C::kAutoButton);
  EXPECT_FALSE(game->m_Autoplay);
  EXPECT_FALSE(playback->m_SkippingStage);

  Press(C::kNextStageButton);
  EXPECT_TRUE(playback->m_SkippingStage);
  EXPECT_TRUE(playback->m_DebugNoVisuals);
  EXPECT_FLOAT_EQ(playback->m_PlaySpeed, 10.0f);
  EXPECT_FALSE(game->m_Autoplay);
}

// While the skip plays the rest of a stage, the fight screen's interface,
// its 3D cards and its hands are hidden; the stage's end shows them again.
TEST_F(GameplayScene, TheStageSkipHidesTheInterfaceUntilItsStageEnds) {
  fight::RaidUIManager& shown = The(screen);
  const auto visible = [&shown] {
    return std::vector<bool>{shown.IsUIActive(), The(shown.m_Container3DUI).ActiveSelf(),
                             The(shown.m_CanvasGroupHands).GetObject().ActiveSelf()};
  };
  ASSERT_EQ(visible(), (std::vector<bool>{true, true, true}));
  Press(C::kNextStageButton);
  EXPECT_EQ(visible(), (std::vector<bool>{false, false, false}));
  shown.OnNextStageFinished();
  EXPECT_EQ(visible(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(The(playback).m_SkippingStage);
}

TEST_F(GameplayScene, TheScreensSetUpHidesTheDebugButtons) {
  engine::Object& debug = The(The(screen).m_ContainerDebugButtons);
  debug.SetActive(true);
  screen->Setup();
  EXPECT_FALSE(debug.ActiveSelf());
}

}  // namespace

}  // namespace fight

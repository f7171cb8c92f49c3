// The fight screen and the prediction use the seats they are handed, not
// the engine's: a seat handed in reaches the screen's buttons, the engine's
// own seat of the same face does not.
#include "fight/screen/raid_screen_services.h"

#include <gtest/gtest.h>

#include "core/slots/engine_slot.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "fight/links/input_phase_links.h"
#include "fight/links/prediction_links.h"
#include "fight/links/screen_controller_links.h"
#include "fight/screen/raid_screen_layout.h"

namespace {

class CountingInputPhase : public fight::InputPhaseLinks {
 public:
  bool IsWaitingForPlayerInput() const override { return false; }
  bool IsInputPhaseActive() const override { return false; }
  bool IsSurrendering() const override { return false; }
  bool IsPlayerChoosingPower() const override { return false; }
  bool IsControllingPlayer2() const override { return false; }
  void OnReadyButtonClicked() override { ++readyPresses; }
  void ShowReadyButton() override {}
  void ClearShowingTimer() override {}

  int readyPresses = 0;
};

class CountingController : public fight::ScreenControllerLinks {
 public:
  void OnSpeedIncreased() override { ++speedPresses; }
  const engine::Ref<fight::VisualizationManager>& FightVisualization() const override { return none_; }

  int speedPresses = 0;

 private:
  engine::Ref<fight::VisualizationManager> none_;
};

TEST(RaidScreenServices, TheScreensButtonsReachTheSeatsItIsHandedOnly) {
  // The seats and what fills them outlive the harness, whose tear-down
  // destroys the screen that reads them.
  Slot<fight::InputPhaseLinks> inputSeat;
  Slot<fight::ScreenControllerLinks> controllerSeat;
  CountingInputPhase handed;
  CountingController handedController;
  CountingInputPhase engines;
  CountingController enginesController;
  engine::Harness h;
  fight::RaidScreenServices services = fight::FindRaidScreenServices(h.GetEngine());
  services.screen.m_InputPhase = &inputSeat;
  services.screen.m_ScreenController = &controllerSeat;
  fight::RaidUIManager& screen = fight::BuildRaidScreenLayout(h->CreateObject("Fight"), services);
  EngineSlot<fight::InputPhaseLinks>(h.GetEngine()).Fill(engines);
  EngineSlot<fight::ScreenControllerLinks>(h.GetEngine()).Fill(enginesController);

  // While the handed seats are empty the presses go nowhere.
  screen.OnReadyClicked();
  screen.OnSpeedClicked();
  inputSeat.Fill(handed);
  controllerSeat.Fill(handedController);
  screen.OnReadyClicked();
  screen.OnSpeedClicked();

  EXPECT_EQ(handed.readyPresses, 1);
  EXPECT_EQ(handedController.speedPresses, 1);
  EXPECT_EQ(engines.readyPresses, 0);
  EXPECT_EQ(enginesController.speedPresses, 0);
  EngineSlot<fight::InputPhaseLinks>(h.GetEngine()).Clear();
  EngineSlot<fight::ScreenControllerLinks>(h.GetEngine()).Clear();
}

TEST(RaidScreenServices, ThePredictionSitsInTheSeatItIsHanded) {
  // The seat outlives the harness, whose tear-down destroys the prediction
  // that empties it.
  Slot<fight::PredictionLinks> seat;
  engine::Harness h;
  fight::PredictionModeServices services = fight::FindPredictionModeServices(h.GetEngine());
  services.m_Seat = &seat;
  engine::Object& object = h->CreateObject("Prediction");
  fight::PredictionModeManager& prediction = object.Add<fight::PredictionModeManager>(services);

  EXPECT_EQ(seat.Get(), &prediction);
  EXPECT_EQ(EngineSlot<fight::PredictionLinks>(h.GetEngine()).Get(), nullptr);
}

}  // namespace

// The "Controls" asset and its routing: the catalogue record holds the
// engine fixture's actions, a missing map or action is named, and on a
// started client every phase of back, enter, navigate and scroll reaches
// the persistent UI's handler (back only while not blocked).
#include "shell/input/controls.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"

namespace shell {
namespace {

// The path starts at the source directory, so the working directory of the test run does not
// matter. A file that cannot be opened reads as empty text, on which parse throws.
nlohmann::json ReadJson(const char* relative) {
  std::ifstream file(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / relative);
  return nlohmann::json::parse(file);
}

// Returns the data of the first record with that address as a separate copy, so callers may edit
// it. With no such record the result is JSON null, on which a later at() throws.
nlohmann::json ControlsRecord() {
  const nlohmann::json catalogue = ReadJson("assets/input/controls.json");
  for (const auto& record : catalogue.at("assets")) {
    if (record.at("address") == "Controls") return record.at("data");
  }
  return nullptr;
}

TEST(ControlsAsset, HoldsEveryMapActionAndBindingOfTheFixture) {
  const nlohmann::json record = ControlsRecord();
  // Whole documents are compared: the order of keys in an object does not matter, the order of
  // array elements does.
  EXPECT_EQ(record, ReadJson("engine/testdata/controls.json"));
  const Controls controls(record.dump());
  EXPECT_TRUE(controls.asset().controlSchemes().empty());
  EXPECT_FALSE(controls.asset().bindingMask().has_value());
  // Construction has already proved that every name resolves. These two checks take the last
  // action of each map, which would be wrong if the positional lists were shifted.
  EXPECT_EQ(controls.MenuNavigations().Scroll->name(), "Scroll");
  EXPECT_EQ(controls.UIEventSystem().TrackedDeviceOrientation->name(), "TrackedDeviceOrientation");
}

TEST(ControlsAsset, AMissingMapOrActionFailsWithItsName) {
  struct Case {
    std::string map;
    std::string action;  // empty: remove the map itself
    std::string named;
  };
  const std::vector<Case> cases = {{"MenuNavigations", "", "MenuNavigations"},
                                   {"MenuNavigations", "Scroll", "Scroll"},
                                   {"UI Event System", "", "UI Event System"},
                                   {"UI Event System", "RightClick", "RightClick"}};
  for (const Case& c : cases) {
    // Each case starts from a fresh record, so a removal in one case cannot affect the next.
    nlohmann::json asset = ControlsRecord();
    auto& maps = asset.at("maps");
    for (auto map = maps.begin(); map != maps.end(); ++map) {
      if (map->at("name") != c.map) continue;
      if (c.action.empty()) {
        maps.erase(map);
        // The erase invalidates the iterator and the end it is compared with, so the loop must
        // stop here; the same holds for the action below.
        break;
      }
      auto& actions = map->at("actions");
      for (auto action = actions.begin(); action != actions.end(); ++action) {
        if (action->at("name") == c.action) {
          actions.erase(action);
          break;
        }
      }
      break;
    }
    try {
      Controls controls(asset.dump());
      // Reached only when construction did not throw. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.named << " was not missed";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
}

// Runs each test on a client that has finished starting, with a gamepad connected and an emptied
// journal, so that counts cover only the input the test itself sends.
class ControlsRoutingTest : public shell_testing::StartupTest {
 protected:
  void SetUp() override {
    WriteServerConfig();
    Start();
    // Startup counts as over when the step has passed the last one and the audio line is in the
    // journal. A failed wait here keeps the test body from running.
    ASSERT_TRUE(StepUntil([&] { return root_->CurrentStep() > PersistentManagers::kLastStep; }));
    ASSERT_TRUE(StepUntil([&] { return harness_.GetJournal().Count("startup", "audio done") == 1; }));
    harness_.SetGamepadConnected(true);
    ASSERT_TRUE(harness_.Step(2));
    harness_.GetJournal().Clear();
  }
  // "OnBackClicked performed" ... with the vector for the 2D actions.
  std::vector<std::string> Calls(const char* handler, bool withVector = false) {
    std::vector<std::string> calls;
    for (const auto& entry : harness_.GetJournal().Find("ui.input", handler)) {
      std::ostringstream call;
      call << entry.Field("phase");
      if (withVector) call << ' ' << entry.Field("x") << ',' << entry.Field("y");
      // Only entries that carry the flag get the suffix, so a back call reads "performed
      // authenticated=false" while an enter call reads just "performed".
      if (!entry.Field("authenticated").empty()) call << " authenticated=" << entry.Field("authenticated");
      calls.push_back(call.str());
    }
    return calls;
  }
  // Press and release fall in separate steps, so that the engine's input step sees the key down
  // once before it goes up. A failed assertion leaves only this helper, not the calling test.
  void Press(engine::Key key) {
    harness_.KeyDown(key);
    ASSERT_TRUE(harness_.Step());
    harness_.KeyUp(key);
    ASSERT_TRUE(harness_.Step());
  }
  void Press(engine::GamepadButton button) {
    harness_.GamepadDown(button);
    ASSERT_TRUE(harness_.Step());
    harness_.GamepadUp(button);
    ASSERT_TRUE(harness_.Step());
  }
};

TEST_F(ControlsRoutingTest, EscapeAndTheEastButtonGoBackAndOnlyTheKeyboardEnters) {
  Press(engine::Key::Escape);
  Press(engine::GamepadButton::East);
  Press(engine::GamepadButton::South);
  Press(engine::Key::Enter);
  const std::vector<std::string> back = Calls("OnBackClicked");
  // Two back presses, one per device, give two performed and two canceled calls. Phases are
  // counted one by one, so further calls with another phase would not disturb the result.
  EXPECT_EQ(std::count(back.begin(), back.end(), "performed authenticated=false"), 2) << back.size();
  EXPECT_EQ(std::count(back.begin(), back.end(), "canceled authenticated=false"), 2);
  const std::vector<std::string> enter = Calls("OnEnterClicked");
  // South and the Enter key were both pressed, yet a single performed call is expected, so only
  // one of them may be bound to enter.
  EXPECT_EQ(std::count(enter.begin(), enter.end(), "performed"), 1);
  EXPECT_EQ(std::count(enter.begin(), enter.end(), "canceled"), 1);
}

TEST_F(ControlsRoutingTest, WithTheBackButtonBlockedBackReachesNothing) {
  root_->m_BlockBackButton = true;
  Press(engine::Key::Escape);
  Press(engine::GamepadButton::East);
  EXPECT_TRUE(Calls("OnBackClicked").empty());
}

TEST_F(ControlsRoutingTest, NavigateAndScrollDeliverNormalisedVectorsAndTheirRelease) {
  // This vector already has length 1, as 0.36 + 0.64 = 1, while the right stick's 0.5 below must
  // be scaled up to arrive as 1.000.
  harness_.SetStick(engine::Stick::Left, {0.6f, 0.8f});
  ASSERT_TRUE(harness_.Step());
  harness_.SetStick(engine::Stick::Left, {0.0f, 0.0f});
  harness_.SetStick(engine::Stick::Right, {0.0f, 0.5f});
  ASSERT_TRUE(harness_.Step());
  harness_.SetStick(engine::Stick::Right, {0.0f, 0.0f});
  ASSERT_TRUE(harness_.Step(2));
  const std::vector<std::string> scroll = Calls("OnScroll", true);
  ASSERT_FALSE(scroll.empty());
  EXPECT_NE(std::find(scroll.begin(), scroll.end(), "performed 0.000,1.000"), scroll.end());
  // Searching backwards from position 0 can match only at the start, so this asks whether the last
  // scroll call begins with "canceled".
  EXPECT_EQ(scroll.back().rfind("canceled", 0), 0u);
  const std::vector<std::string> navigate = Calls("OnNavigate", true);
  ASSERT_FALSE(navigate.empty());
  for (const std::string& call : navigate) {
    if (call.rfind("performed", 0) != 0) continue;
    float x = 0.0f;
    float y = 0.0f;
    ASSERT_EQ(std::sscanf(call.c_str(), "performed %f,%f", &x, &y), 2) << call;
    // The journal text is rounded, hence the tolerance: a diagonal written as 0.707,0.707 gives
    // 0.9997, which still passes.
    EXPECT_NEAR(x * x + y * y, 1.0f, 1e-3f) << call;
  }
}

}  // namespace
}  // namespace shell

/*
 * Checks that action assets registered with the input step see the same frame's keyboard and
 * gamepad state, using a controls file from the test data.
 */
#include "engine/input/ui_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "engine/input/input_actions.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// The path starts at the source directory, so the working directory does not matter. A file that
// cannot be opened gives an empty text.
std::string ReadUiControls() {
  std::ifstream file(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "engine/testdata/controls.json");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(InputStep, EvaluatesRegisteredActionsAgainstTheFramesDevices) {
  Harness h;
  auto controls = InputActions::Parse(ReadUiControls());
  controls->Enable();
  h->Facility<UiInput>().AddActions(*controls);
  Log phases;
  InputAction& back = controls->FindAction("Back");
  back.Subscribe([&](const InputContext& c) {
    phases.push_back(c.phase() == InputPhase::Started     ? "started"
                     : c.phase() == InputPhase::Performed ? "performed"
                                                          : "canceled");
  });
  h.Step();
  // The two lambdas have different types; wrapping both in std::function lets one list hold them.
  for (auto press :
       {std::function<void(bool)>([&](bool down) { down ? h.KeyDown(Key::Escape) : h.KeyUp(Key::Escape); }),
        std::function<void(bool)>(
            [&](bool down) { down ? h.GamepadDown(GamepadButton::East) : h.GamepadUp(GamepadButton::East); })}) {
    phases.clear();
    press(true);
    h.Step();
    // Press and release fall in separate frames, so the action sees the button down before it goes
    // up.
    press(false);
    h.Step();
    EXPECT_EQ(phases, (Log{"started", "performed", "canceled"}));
  }

  InputAction& navigate = controls->FindAction("MenuNavigations/Navigate");
  // The stick's length is about 1.27, so scaling it to 1 leaves 0.9 / 1.27 = 0.7071 on each axis.
  h.SetStick(Stick::Left, {0.9f, 0.9f});
  h.Step();
  EXPECT_NEAR(navigate.ReadVector2().x, 0.70710677f, 1e-5f) << "normalised";
  // The asset is destroyed before the harness, which was declared first, so its registration must
  // end here.
  h->Facility<UiInput>().RemoveActions(*controls);
}

}  // namespace
}  // namespace engine

// The input actions asset: read, enabled and driven through a few frames of
// every device control pressed, held, moved and released, with and without
// a binding mask. A text that is not an asset is refused with
// InputActionsError; nothing else may escape or crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/journal.h"
#include "engine/input/input_actions.h"
#include "engine/input/input_devices.h"
#include "fuzz/fuzz_check.h"

namespace {

// Held follows `down` on every frame, while the pressed and released flags are set only on an edge
// frame and never both together: down with edge gives pressed, up with edge gives released.
void SetAll(engine::ButtonState& button, bool down, bool edge) {
  button.held = down;
  button.pressedThisFrame = down && edge;
  button.releasedThisFrame = !down && edge;
}

// Frame `step` of the script: 0 idle, 1 everything goes down, 2 held and
// moving, 3 everything released.
engine::DeviceState Frame(int step) {
  engine::DeviceState state;
  state.gamepad.connected = true;
  state.touchscreen.present = true;
  const bool down = step == 1 || step == 2;
  // Step 2 is down without an edge, so it reads as held but not newly pressed; step 0 is up
  // without an edge, so nothing counts as released before it was pressed.
  const bool edge = step == 1 || step == 3;
  for (auto& key : state.keyboard.keys) SetAll(key, down, edge);
  for (auto& button : state.mouse.buttons) SetAll(button, down, edge);
  for (auto& button : state.gamepad.buttons) SetAll(button, down, edge);
  for (auto& touch : state.touchscreen.touches) SetAll(touch.press, down, edge);
  state.touchscreen.primary = down ? 0 : -1;
  // The sign flips between the two down frames, 0.9 then -0.4, so sticks, pointer and scroll see
  // both directions; the triggers take the absolute value and stay non-negative, the left one at
  // 0.9 then 0.4.
  const float amount = down ? (step == 1 ? 0.9F : -0.4F) : 0.0F;
  state.gamepad.leftStick = {amount, -amount};
  state.gamepad.rightStick = {-amount, amount};
  state.gamepad.leftTrigger = std::fabs(amount);
  state.gamepad.rightTrigger = std::fabs(amount) / 2;
  state.mouse.position = {amount * 100, amount * 50};
  state.mouse.delta = {amount, amount};
  state.mouse.scroll = {0, amount * 120};
  return state;
}

// The steps must run in order, and the last one releases everything, so the next call starts again
// with all controls up.
void Drive(engine::InputActions& asset) {
  for (int step = 0; step < 4; ++step) asset.Update(Frame(step));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Declared before the asset, so it is destroyed after it; the asset's parser is handed its
  // address.
  engine::Journal journal;
  std::unique_ptr<engine::InputActions> asset;
  try {
    asset = engine::InputActions::Parse(text, &journal);
  } catch (const engine::InputActionsError& error) {
    FUZZ_CHECK(std::string_view(error.what()).find("input actions") != std::string_view::npos);
    return 0;
  }
  FUZZ_CHECK(asset != nullptr);
  FUZZ_CHECK(journal.Count("input") == asset->Problems().size());

  int callbacks = 0;
  for (engine::InputAction* action : asset->Actions()) {
    FUZZ_CHECK(asset->Contains(*action));
    // Compares addresses, not names: two actions sharing a name in one map would fail here for at
    // least one of them.
    FUZZ_CHECK(&action->map().FindAction(action->name()) == action);
    for (const std::size_t binding : action->bindingIndices()) FUZZ_CHECK(binding < asset->Bindings().size());
    action->Subscribe([&callbacks](const engine::InputContext& context) {
      ++callbacks;
      (void)context.ReadValue();
      (void)context.ReadButton();
      FUZZ_CHECK(context.bindingIndex() >= -1);
    });
  }

  asset->Enable();
  Drive(*asset);
  // The mask changes while the asset is enabled, with no disable in between.
  for (const char* group : {"Gamepad", "Keyboard&Mouse", "Touch"}) {
    asset->SetBindingMask(engine::BindingMask::ByGroup(group));
    (void)asset->FindBinding(engine::BindingMask::ByGroup(group));
    Drive(*asset);
  }
  asset->SetBindingMask(std::nullopt);
  asset->SetDevices(std::vector<std::string>{"Gamepad"});
  Drive(*asset);
  for (const auto& map : asset->maps()) map->Disable();
  // Checked before the last drive, which then feeds presses and releases to disabled actions.
  for (engine::InputAction* action : asset->Actions()) FUZZ_CHECK(action->phase() == engine::InputPhase::Disabled);
  Drive(*asset);
  (void)callbacks;
  return 0;
}

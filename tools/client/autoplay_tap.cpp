/*
 * Presses the middle of the screen when a fight waits for a press and releases it a frame later,
 * with `down_` and `tapped_` carrying the state between frames.
 */
#include "tools/client/autoplay_tap.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
#include "engine/ui/ui_screen.h"
#include "fight/controller/game_manager.h"
#include "ui/kit/layout_kit.h"

namespace tools {

void AutoplayTap::BeforeFrame(engine::Engine& engine) {
  if (!autoplay_) return;
  engine::Devices& devices = engine.Facility<engine::UiInput>().GetDevices();
  const bool touch = engine.GetDevice().touch;
  // The release comes before any look at the fight, so a press is let go even if the controller
  // has gone meanwhile.
  if (down_) {
    if (touch) {
      devices.TouchUp(0);
    } else {
      devices.MouseButtonUp(engine::MouseButton::Left);
    }
    down_ = false;
    return;
  }
  const fight::GameManager* game = fight::GameManager::Instance();
  // Set on both paths, so the pace drops back to 1 once no fight controller exists.
  engine.SetTimeScale(game != nullptr ? kFightPace : 1.0f);
  const bool waiting = game != nullptr && game->m_WaitingForAnyPress;
  if (!waiting) {
    // Only a frame without a wait arms the next tap.
    tapped_ = false;
    return;
  }
  if (tapped_) return;
  const engine::Vec2 middle{static_cast<float>(engine.GetScreen().width) * 0.5f,
                            static_cast<float>(engine.GetScreen().height) * 0.5f};
  const std::vector<engine::GraphicHit> hits = engine.Facility<engine::UiScreen>().HitTest(middle);
  const std::string path =
      !hits.empty() && hits.front().object != nullptr ? ui::kit::PathOf(*hits.front().object) : std::string("screen");
  engine.GetJournal().Info("client", "autoplay tap " + path);
  if (touch) {
    devices.TouchDown(0, middle);
  } else {
    // The button press carries no position, so the pointer has to move first.
    devices.MouseMoveTo(middle);
    devices.MouseButtonDown(engine::MouseButton::Left);
  }
  down_ = true;
  tapped_ = true;
}

}  // namespace tools

// What the shell asks of the popups manager beyond core's popups slot: a
// confirmation whose background click can be ignored, the popups of a
// scene loaded after that scene, the popups still shown (the headless
// client names them when a start-up does not reach its goal) and the daily
// rewards popup. The UI
// layer's popups manager implements it and fills core's popups slot, where
// the shell finds it.
#pragma once

#include <string>
#include <vector>

#include "core/slots/popups.h"
#include "engine/core/task.h"

namespace engine {
class Engine;
}

namespace shell {

class PopupsControl {
 public:
  // A shown popup as the user sees it.
  struct ShownPopup {
    std::string kind;
    std::string title;
    std::string text;
  };

  virtual ~PopupsControl() = default;

  // A click on the background gives the popup's default answer (the cancel
  // action when there is one, else the confirm action) unless
  // `ignoreBackgroundClick`.
  virtual void ShowConfirmation(ConfirmationPopup popup, bool ignoreBackgroundClick) = 0;
  // `scene`: a `GameSceneManager::SCENE` number; `clearPopups` releases the
  // previous scene's popups first.
  virtual engine::Task LoadScenePopups(int scene, bool clearPopups) = 0;
  // Bottom to top.
  virtual std::vector<ShownPopup> ShownPopups() const = 0;
  // The daily rewards popup (back from the treasure room with its chests).
  virtual void ShowDailyRewards() = 0;
};

// The popups manager in core's popups slot when the shell can drive it,
// else null.
PopupsControl* CurrentPopups(engine::Engine& engine);

}  // namespace shell

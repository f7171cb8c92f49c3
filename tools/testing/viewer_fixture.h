// TEST SUPPORT: the character viewer as the client loads it: the start-up to
// the log-in scene with the layers' registrations as the program makes
// them, then the scene manager's load of the viewer, waited for until the
// panels are set up and the views of both sides have spawned. A
// `ScreenDriver` presses the overlay's controls.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "shell/testing/startup_fixture.h"
#include "tools/character_viewer/character_viewer_manager.h"
#include "tools/character_viewer/cv_ui_manager.h"
#include "ui/testing/screen_driver.h"

namespace tools_testing {

class ViewerFixture : public shell_testing::StartupTest {
 protected:
  ViewerFixture();
  ~ViewerFixture() override;

  // The viewer after its set-up, both sides' views spawned; fails the test
  // when it does not get there.
  tools::CharacterViewerManager& OpenViewer();
  // Steps until every used slot of both sides holds a view.
  bool UntilSpawned(int frames = 200);
  // Frames until `done`; false after `frames`.
  bool Until(const std::function<bool()>& done, int frames = 400) { return StepUntil(done, frames); }

  tools::CharacterViewerManager& Viewer() const { return engine::testing::The(viewer_); }
  tools::CVUIManager& Overlay() const { return engine::testing::The(engine::testing::The(viewer_).m_CVUIManager); }
  tools::CVUIController& Panel(bool opponent) const {
    return opponent ? engine::testing::The(Overlay().m_CharacterVisorOpponent)
                    : engine::testing::The(Overlay().m_CharacterVisorCharacter);
  }
  // A panel's control path: "CharacterPanel/Heroes".
  static std::string InPanel(bool opponent, const char* control);
  std::size_t Errors(const std::string& text);

  ui_testing::ScreenDriver driver_{harness_};
  shell::PersistentManagers* client_ = nullptr;
  tools::CharacterViewerManager* viewer_ = nullptr;
};

}  // namespace tools_testing

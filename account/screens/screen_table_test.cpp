// The table over every registered popup and screen, registered as the
// client's main() registers them: each layout built from its registration,
// each button's call resolving on its handler, each caption's text id with
// an English text. With SKARNHOLD_UI_SNAPSHOTS set, each popup's picture is
// written too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "account/login_scene.h"
#include "account/profile/popup_profile_handler.h"
#include "account/profile/profile_section_layout.h"
#include "account/profile/register_profile.h"
#include "account/register_managers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "ui/popups/popup_registry.h"
#include "ui/register_managers.h"
#include "ui/testing/layout_check.h"
#include "ui/testing/screen_snapshot.h"

namespace account {
namespace {

using Faults = std::vector<std::string>;

class ScreenTable : public shell_testing::StartupTest {
 protected:
  void StartClient() {
    Start([](shell::PersistentManagers& r) {
      ui::RegisterManagers(r);
      account::RegisterManagers(r);
    });
  }

  // The popup shown alone on a canvas of its own, as a picture.
  void Snapshot(const std::string& name, const ui::PopupLayout& layout) {
    if (std::getenv(ui_testing::kSnapshotFolderVariable) == nullptr) return;
    engine::Engine& e = harness_.GetEngine();
    engine::Object& canvas = e.CreateObject("ScreenTableCanvas");
    canvas.Add<engine::Canvas>().SetSortingOrder(100);
    canvas.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});
    engine::Object& popup = e.CreateObject(name, &canvas);
    layout(popup);
    popup.SetActive(true);
    harness_.Step();
    ui_testing::WriteScreenSnapshot(e, "ScreenTable." + name);
    e.DestroyNow(canvas);
  }

  engine::Localization english_ =
      ui_testing::EnglishTexts(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets/localization");
};

TEST_F(ScreenTable, EveryRegisteredPopupCallsWhatItsHandlerHasAndShowsEnglishCaptions) {
  StartClient();
  engine::Engine& e = harness_.GetEngine();
  const auto& popups = ui::RegisteredPopups(e);
  // This layer's message boxes and the accounts layer's screens at least.
  for (ui::PopupKind kind : {ui::PopupKind::CONFIRMATION, ui::PopupKind::BLOCKER, ui::PopupKind::ACCOUNT,
                             ui::PopupKind::ASK_CODE, ui::PopupKind::ARENA_UNLOCKED, ui::PopupKind::INPUT_ASKER}) {
    EXPECT_EQ(popups.count(kind), 1u) << ui::PopupKindName(kind);
  }
  for (const auto& [kind, registration] : popups) {
    const std::string name = ui::PopupKindName(kind);
    SCOPED_TRACE(name);
    EXPECT_EQ(ui_testing::LayoutFaults(e, ui_testing::RootLayout(name, registration.layout), english_), Faults{});
    Snapshot(name, registration.layout);
  }
}

// The menus place the profile section; its layout is checked the same way.
TEST_F(ScreenTable, TheProfileSectionCallsWhatItsHandlerHasAndShowsEnglishCaptions) {
  StartClient();
  const auto profile = [services = ProfileSectionServices(harness_.GetEngine())](engine::Object& root) {
    BuildProfileSectionLayout(root, services);
  };
  EXPECT_EQ(ui_testing::LayoutFaults(harness_.GetEngine(), ui_testing::RootLayout("ProfileSection", profile), english_),
            Faults{});
  Snapshot("PROFILE", profile);
}

TEST_F(ScreenTable, TheLogInScreensCallWhatTheirHandlersHaveAndShowEnglishCaptions) {
  StartClient();
  const auto logInScene = [](engine::Scene& store) -> engine::Object& {
    BuildLoginScene(store);
    return store.Root(store.RootCount() - 1);
  };
  EXPECT_EQ(ui_testing::LayoutFaults(harness_.GetEngine(), logInScene, english_), Faults{});
}

}  // namespace
}  // namespace account

// The loading screen as the client builds it: its indeterminate bar's stripe
// slides along the bar, clipped to it, and starts over at its left end.
#include "ui/loading/loading_screen_layout.h"

#include <cstddef>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_screen.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/register_managers.h"
#include "ui/testing/screen_snapshot.h"

namespace ui {

namespace {

class LoadingScreenLayout : public shell_testing::StartupTest {
 protected:
  const engine::DrawList& Drawn() { return harness_->Facility<engine::UiScreen>().LastDrawList(); }
};

float CentreX(const engine::Rect& r) { return r.x + 0.5f * r.width; }

TEST_F(LoadingScreenLayout, TheIndeterminateBarsStripeSlidesAlongTheBarAndStartsOver) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  ASSERT_TRUE(StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; }));
  harness_.StepFor(2.5f);  // past the splash
  auto* persistentUi = dynamic_cast<PersistentUIManager*>(root.m_PersistentUIManager.Get());
  ASSERT_NE(persistentUi, nullptr);
  // A scene load puts the screen up with its indeterminate bar.
  persistentUi->SetLoadingScreenActive(true);
  harness_.Step();
  const engine::DrawItem* bar = Drawn().First("FakeProgressBar/Bar");
  ASSERT_NE(bar, nullptr) << "the indeterminate bar shows";
  const engine::Rect track = bar->screen;

  // 600 world units a second, in screen pixels on a screen-space canvas.
  const float step = 600.0f / 60.0f;
  std::optional<float> last;
  std::size_t restarts = 0;
  for (int i = 0; i < 240; ++i) {
    harness_.Step();
    // Wholly outside the bar, at either end of a pass, it is not drawn.
    const engine::DrawItem* stripe = Drawn().First("FakeProgressBar/Stripe");
    if (stripe == nullptr) continue;
    EXPECT_TRUE(stripe->underClip);
    EXPECT_EQ(engine::Intersection(stripe->clip, track), stripe->clip) << "clipped to the bar";
    const float x = CentreX(stripe->screen);
    if (last.has_value() && x < *last) {
      ++restarts;
      // Half its width left of the bar's start, one step on.
      EXPECT_NEAR(x, track.x - 0.5f * stripe->screen.width + step, 0.05f);
    } else if (last.has_value()) {
      EXPECT_NEAR(x - *last, step, 0.05f);
    }
    last = x;
    if (i == 60) ui_testing::WriteScreenSnapshot(harness_.GetEngine(), "loading_screen_indeterminate");
  }
  EXPECT_GT(restarts, 0u) << "a pass over the bar takes about 2.5 seconds";
}

}  // namespace

}  // namespace ui

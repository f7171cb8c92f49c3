#include "fight/controller/combat_results_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"

namespace fight {

namespace {

class StandInPanel : public engine::Component, public CombatResultsPanel {
 public:
  void Open(Raid::MatchResult /*result*/, bool /*betweenPlayers*/) override { open = true; }
  bool IsOpen() const override { return open; }
  std::string ContinuePath() const override { return "Panel/Continue"; }
  void ClickToContinue() override { open = false; }

  bool open = false;
};

// The panel is built hidden, deep under the screen: it is found there, and
// not under another object; its handle reads none once it is destroyed.
TEST(CombatResultsPanelTest, TheControllerFindsTheHiddenPanelUnderItsScreenWhileItLives) {
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  engine::Object& screen = e.CreateObject("Screen");
  engine::Object& canvas = e.CreateObject("Canvas", &screen);
  engine::Object& hidden = e.CreateObject("Results", &canvas);
  hidden.SetActive(false);
  StandInPanel& panel = hidden.Add<StandInPanel>();
  engine::Object& other = e.CreateObject("Other");

  EXPECT_EQ(FindCombatResultsPanel(other).Get(), nullptr);
  const FoundCombatResultsPanel found = FindCombatResultsPanel(screen);
  CombatResultsPanel* live = found.Get();
  ASSERT_EQ(live, &panel);
  if (live != nullptr) live->Open(Raid::MatchResult::VICTORY, true);
  EXPECT_TRUE(panel.open);

  e.Destroy(hidden);
  h.Step();
  EXPECT_EQ(found.Get(), nullptr);
  EXPECT_EQ(FindCombatResultsPanel(screen).Get(), nullptr);
}

}  // namespace

}  // namespace fight

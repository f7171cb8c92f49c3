// A round's input phase and a shop visit as the raid screen's widgets live
// them: the coin toss, two cards dragged and played, a swap, a card taken
// back, Ready, priority passing, then buying, placing and closing in the
// perk shop. The draw list of the widgets' canvas and the "fight.raid"
// lines at each moment are compared with the committed dump; with
// SKARNHOLD_UPDATE_GOLDEN set the dump is written instead, and with
// SKARNHOLD_UI_SNAPSHOTS set each moment is also a picture.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/task.h"
#include "engine/testing/the.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_screen.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/hud/button_ready_layout.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/mana_bar_layout.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/hud/priority_token_layout.h"
#include "fight/hud/raid_shop_handler.h"
#include "fight/hud/raid_shop_layout.h"
#include "fight/hud/raid_widget_links.h"
#include "fight/testing/detail_popups.h"
#include "fight/testing/raid_widgets_fixture.h"
#include "fight/testing/recording_perk_views.h"
#include "ui/testing/golden_file.h"
#include "ui/testing/screen_driver.h"
#include "ui/testing/screen_snapshot.h"

namespace fight {

namespace {

constexpr const char* kGolden = "fight/testdata/hud/raid_widgets.txt";

// The engine's seat of the fight screen, as the registrations hand it in.
template <class Services>
Services Seat(engine::Engine& engine) {
  Services services;
  services.m_Fight = &RaidWidgetSlot(engine);
  return services;
}

class RaidWidgetsScript : public ::testing::Test, public fight_testing::RaidWidgetsFixture {
 protected:
  RaidWidgetsScript()
      : ready(fight::BuildReadyButton(*canvasObject, {700.0f, -300.0f}, Seat<ButtonReadyServices>(e))),
        bar(fight::BuildManaBar(*canvasObject, {0.0f, -420.0f}, Seat<ManaBarServices>(e))),
        token(fight::BuildPriorityToken(*canvasObject, {560.0f, 420.0f})),
        shop(fight::BuildRaidShop(*canvasObject)),
        popups_(h),
        driver_(h) {
    LoadShippedContent();
    fight_testing::RegisterRecordingPerkTemplates(e);
    RaidWidgetSlot(e).Fill(fight);
    token.m_Fight.Fill(fight);
    shop.m_Fight.Fill(fight);
    h.SetFrameTime(0.1f);
    h.Step();
    TakeRaidLines();
  }

  // The widgets' draw items and the lines journalled since the last moment.
  void Record(const std::string& moment) {
    h.Step();
    dump_ << "== " << moment << "\n";
    for (const std::string& line : TakeRaidLines()) dump_ << "fight.raid: " << line << "\n";
    for (const engine::DrawItem& item : e.Facility<engine::UiScreen>().Record().items) {
      if (item.path.starts_with("Canvas/")) dump_ << engine::DumpDrawItem(item) << "\n";
    }
    ui_testing::WriteScreenSnapshot(e, "RaidWidgetsScript." + moment);
  }

  ButtonReadyHandler& ready;
  ManaBarHandler& bar;
  PriorityTokenHandler& token;
  RaidShopHandler& shop;
  fight_testing::DetailPopups popups_;
  ui_testing::ScreenDriver driver_;
  std::ostringstream dump_;
};

TEST_F(RaidWidgetsScript, AnInputPhaseAndAShopVisitDrawAsCommitted) {
  // The opponent acts first; the toss ends by revealing the round's
  // controls.
  fight.simulatorPriority = false;
  fight.screenFirst = false;
  bar.Setup(6);
  ready.SetClickable(true);
  engine::TaskHandle toss = engine::StartTask(token, token.InitializeCoin());
  ASSERT_TRUE(h.StepUntil([&] { return !toss.IsRunning(); }, 60));
  Record("input_open");

  bar.OnSpellStartDrag(3);
  Record("drag_3");
  bar.OnSpellEndDrag(3, nullptr);
  bar.OnSpellPlayed(3, nullptr);
  bar.OnSpellStartDrag(2);
  bar.OnSpellEndDrag(2, nullptr);
  bar.OnSpellPlayed(2, nullptr);
  h.Step(10);
  Record("two_cards_played");

  // The 3 swapped for a 2 on the timeline, then the other 2 taken back.
  bar.OnSpellSwapped(4, 5);
  Record("swap");
  bar.OnSpellCancelled(2, nullptr, nullptr);
  h.Step(10);
  Record("card_taken_back");

  ready.SetDone(true);
  ready.SetClickable(false);
  Record("ready");

  // Next round the priority comes to the player.
  fight.simulatorPriority = true;
  token.Refresh();
  h.Step(20);
  Record("priority_passes");

  // Between stages: an item owned, three offers, 60 gold.
  std::vector<const HeroDef*> heroes;
  for (const HeroDef* hero : GameUtils::GameData().GetAllHeroes()) {
    if (heroes.size() < 3 && hero->m_DefaultVariant) heroes.push_back(hero);
  }
  ASSERT_EQ(heroes.size(), 3u);
  shop.Setup(60, {"perk_0001"}, {"perk_0003", "perk_0004", "perk_0002"}, heroes);
  Record("shop_open");
  ASSERT_TRUE(driver_.Tap("Offer0/Buy"));
  ASSERT_TRUE(driver_.Tap("Entry0/Hero"));
  Record("choosing_a_hero");
  ASSERT_TRUE(driver_.Tap("Target1"));
  ASSERT_TRUE(driver_.Tap("Entry1/Hero"));
  ASSERT_TRUE(driver_.Tap("Target0"));
  Record("perks_placed");
  ASSERT_TRUE(driver_.Tap("CloseShop"));
  ASSERT_TRUE(driver_.Tap("Yes"));
  Record("shop_closed");
  EXPECT_EQ(fight.calls.back(), "gold 30");

  ui_testing::ExpectGoldenFile(kGolden, dump_.str());
}

}  // namespace

}  // namespace fight

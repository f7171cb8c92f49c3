// The running client's reward flights: the UI layer's managers registered as
// at start-up give the flying items manager its layer, and a reward of each
// kind flies from where it was won into its counter without a complaint.
#include "ui/toolkit/flying/flying_items_layout.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/player/player_data.h"
#include "model/player/player_services.h"
#include "model/testing/recording_player_services.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "ui/register_managers.h"
#include "ui/testing/screen_snapshot.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace ui {

namespace {

// Starts the whole client and then gives it a known player and level table. The members back the
// two slots for the length of a test.
class RegisteredFlights : public shell_testing::StartupTest {
 protected:
  AnimatedFlyingItemsManager& StartClient() {
    WriteServerConfig();
    shell::PersistentManagers& root = Start(ui::RegisterManagers);
    // Start-up runs over many frames, and the manager's fields are read once its last step is
    // past.
    const bool reached = StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
    if (!reached) harness_.GetJournal().Print(std::cerr);
    // An EXPECT and not an ASSERT, since ASSERT returns without a value and this function must
    // return a reference.
    EXPECT_TRUE(reached);
    engine::Engine& engine = harness_.GetEngine();
    // Level 2 runs from 100 to 250 and level 3 from 250 to 500, so the player's 180 points below
    // lie in level 2.
    levels_.levels = Model::AccountLevelTable{{100, 250, 500, 1000, 2000, 3000, 4000, 5000, 6000}};
    Model::AccountTablesSlot(engine).Fill(levels_);
    player_.m_SoftCurrency = 1200;
    player_.m_HardCurrency = 75;
    player_.m_HeroFragments = 40;
    player_.m_Level = 2;
    player_.m_Experience = 180;
    SlotsOf(engine).player.Fill(player_);
    auto* flights = dynamic_cast<AnimatedFlyingItemsManager*>(root.m_AnimatedFlyingItemsManager.Get());
    EXPECT_NE(flights, nullptr);
    return *flights;
  }
  // Empties the slots while `player_` and `levels_` still exist; members are destroyed after
  // TearDown.
  void TearDown() override {
    SlotsOf(harness_.GetEngine()).player.Clear();
    Model::AccountTablesSlot(harness_.GetEngine()).Clear();
  }

  model_testing::FixedAccountTables levels_;
  Model::PlayerData player_;
};

// Covers the five spawners and the four counters of the panel. The battle-pass counter is left out
// because it is handed over separately.
TEST_F(RegisteredFlights, EveryFieldOfTheManagerIsSet) {
  AnimatedFlyingItemsManager& flights = StartClient();
  EXPECT_NE(flights.m_BalanceContainer.Get(), nullptr);
  for (const FlyingItemSpawner* spawner :
       {flights.m_SoftCurrencySpawner.Get(), flights.m_HardCurrencySpawner.Get(), flights.m_ExperienceSpawner.Get(),
        flights.m_HeroOrbCurrencySpawner.Get(), flights.m_BattlePassExperienceSpawner.Get()}) {
    // Stops here on null, because the next line dereferences the spawner.
    ASSERT_NE(spawner, nullptr);
    EXPECT_NE(spawner->m_CurrencyToSpawn.Get(), nullptr);
  }
  const FlyingItemType kinds[] = {FlyingItemType::RUNESTONES, FlyingItemType::CRYSTALS, FlyingItemType::EXPERIENCE,
                                  FlyingItemType::HERO_ORBS};
  const FlyingItemTracker* trackers[] = {flights.m_SoftCurrencyTracker.Get(), flights.m_HardCurrencyTracker.Get(),
                                         flights.m_ExperienceTracker.Get(), flights.m_HeroOrbCurrencyTracker.Get()};
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_NE(trackers[i], nullptr) << i;
    // `kinds` and `trackers` run in parallel, so two counters written to each other's fields would
    // show up here.
    EXPECT_EQ(trackers[i]->m_FlyingItemType, kinds[i]);
    EXPECT_NE(trackers[i]->m_CurrencyIconTransform.Get(), nullptr);
    EXPECT_NE(trackers[i]->m_Label.Get(), nullptr);
  }
  const FlyingItemTracker* experience = flights.m_ExperienceTracker.Get();
  ASSERT_NE(experience, nullptr);
  EXPECT_NE(experience->m_ProgressBar.Get(), nullptr);
}

// Runs the kinds one after another in one client, so each case also needs the one before it to
// have ended with the panel closed. The player's data is not raised by the rewards: the 200
// runestones end on the 1200 already held, not on 1400.
TEST_F(RegisteredFlights, ARewardOfEachKindLandsInItsCounter) {
  struct Case {
    FlyingItemType kind;
    int amount;
    std::string shown;  // the counter once every icon has landed
  };
  // Currencies end on the player's balance; experience on the level its
  // icons climbed to (180 + 120 crosses 250); battle-pass points leave
  // their counter's text alone.
  const Case cases[] = {
      {FlyingItemType::RUNESTONES, 200, "1 200"}, {FlyingItemType::CRYSTALS, 49, "75"},
      {FlyingItemType::EXPERIENCE, 120, "3"},     {FlyingItemType::HERO_ORBS, 10, "40"},
      {FlyingItemType::BP_EXPERIENCE, 60, "-"},
  };
  AnimatedFlyingItemsManager& flights = StartClient();
  engine::Engine& engine = harness_.GetEngine();
  // The home screen hands over its battle-pass counter when shown.
  engine::Object& pass = engine.CreateObject("BattlePassButton");
  auto& passTracker = pass.Add<FlyingItemTracker>();
  passTracker.m_FlyingItemType = FlyingItemType::BP_EXPERIENCE;
  passTracker.m_Label = &engine.CreateObject("Label", &pass).Add<engine::Label>();
  // A mark that no amount would produce, so a counter that wrote its text would be noticed.
  passTracker.m_Label.Get()->SetText("-");
  // The button itself is the place the battle-pass icons fly to.
  passTracker.m_CurrencyIconTransform = &pass;
  flights.SetupBattlePassTracker(passTracker);
  // As the home screen's first entry does, long before a reward flies: the
  // experience bar then rises from empty to the player's progress in 1.5 s
  // (below level 2's first 100 points it draws nothing).
  flights.Setup();
  // Slightly longer than the 1.5 s rise, so the fill is read at rest.
  harness_.StepFor(1.6f);
  // Gives -1 when a link of the chain is missing; no real fill is negative, so the comparison
  // fails instead of the test crashing.
  const auto experienceFill = [&flights] {
    const FlyingItemTracker* tracker = flights.m_ExperienceTracker.Get();
    const ImageProgressBarHandler* bar = tracker != nullptr ? tracker->m_ProgressBar.Get() : nullptr;
    const engine::Image* fill = bar != nullptr ? bar->m_MainProgressImage.Get() : nullptr;
    return fill != nullptr ? fill->FillAmount() : -1.0f;
  };
  // 180 in level 2's range, 100 to 250.
  EXPECT_NEAR(experienceFill(), 80.0f / 150.0f, 0.01f);
  for (const Case& c : cases) {
    SCOPED_TRACE(ui::flying::NameOf(c.kind));
    // The request goes in before the panel is asked for, as ShowBalance does nothing while no
    // request waits.
    flights.EnqueueItem(c.kind, c.amount, {960.0f, 200.0f, 0.0f});
    flights.ShowBalance();
    FlyingItemSpawner* spawner = nullptr;
    // Names the fields one by one instead of indexing by kind, so the check does not lean on the
    // order the layout itself uses.
    switch (c.kind) {
      case FlyingItemType::RUNESTONES:
        spawner = flights.m_SoftCurrencySpawner.Get();
        break;
      case FlyingItemType::CRYSTALS:
        spawner = flights.m_HardCurrencySpawner.Get();
        break;
      case FlyingItemType::EXPERIENCE:
        spawner = flights.m_ExperienceSpawner.Get();
        break;
      case FlyingItemType::HERO_ORBS:
        spawner = flights.m_HeroOrbCurrencySpawner.Get();
        break;
      case FlyingItemType::BP_EXPERIENCE:
        spawner = flights.m_BattlePassExperienceSpawner.Get();
        break;
    }
    ASSERT_NE(spawner, nullptr);
    harness_.StepFor(0.8f);
    // The inactive template is one child, so a count above 1 means spawned icons.
    EXPECT_GT(spawner->GetObject().ChildCount(), 1u) << "icons are in flight";
    if (c.kind == FlyingItemType::RUNESTONES) {
      ui_testing::WriteScreenSnapshot(engine, ui_testing::CurrentTestName());
    }
    // Together with the 0.8 s above this gives 4.8 s for the remaining icons to land and the panel
    // to close.
    harness_.StepFor(4.0f);
    EXPECT_EQ(spawner->GetObject().ChildCount(), 1u) << "every icon landed; the template stays";
    // The battle-pass counter is the test's own; the others are looked up among the manager's
    // fields by their kind.
    const FlyingItemTracker* tracker = c.kind == FlyingItemType::BP_EXPERIENCE ? &passTracker : nullptr;
    if (tracker == nullptr) {
      for (const FlyingItemTracker* each :
           {flights.m_SoftCurrencyTracker.Get(), flights.m_HardCurrencyTracker.Get(), flights.m_ExperienceTracker.Get(),
            flights.m_HeroOrbCurrencyTracker.Get()}) {
        if (each->m_FlyingItemType == c.kind) tracker = each;
      }
    }
    ASSERT_NE(tracker, nullptr);
    const engine::Label* shown = tracker->m_Label.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Text(), c.shown);
    // Checks that the bar moved to the new level's range along with the label: 180 + 120 = 300.
    if (c.kind == FlyingItemType::EXPERIENCE) {
      // 300 in level 3's range, 250 to 500.
      EXPECT_NEAR(experienceFill(), 50.0f / 250.0f, 0.01f);
    }
    // A field left unset is reported in the journal with these words, so a zero count shows that
    // the flight found the parts it asked for.
    EXPECT_EQ(harness_.GetJournal().Count("ui.flying", "is not set"), 0u);
    EXPECT_EQ(harness_.GetJournal().Count("ui", "is not set"), 0u);
    EXPECT_FALSE(flights.m_IsBalanceShown);
  }
}

}  // namespace

}  // namespace ui

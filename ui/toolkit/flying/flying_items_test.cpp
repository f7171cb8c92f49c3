/*
 * Tests the flying items manager in a small scene built by `Rewards`, with fixed player data, a
 * level table and audio that records its calls. A test queues rewards with EnqueueItem, starts
 * them with ShowBalance and steps the harness while the panel opens, the icons fly and the panel
 * closes. Results are read from the counters, the list of landing positions and the journal, whose
 * frame numbers give the timings. The manager reads the player through a callback, so a test can
 * change or remove the player midway.
 */
#include "ui/toolkit/flying/animated_flying_items_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "engine/anim/sequencer.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "model/player/player_data.h"
#include "model/player/player_services.h"
#include "model/testing/recording_player_services.h"
#include "ui/testing/journal_audio.h"
#include "ui/toolkit/flying/animated_flying_item.h"

namespace ui {

namespace {

// Remembers where each icon was when it was destroyed (it lands and goes).
struct LandingProbe : engine::Component {
  // Set on the template and shared by the icons made from it, so all landings reach one list. The
  // shared ownership also matters at the end: `Rewards` drops its own pointer before the harness
  // goes, and a probe destroyed with the engine still has a list to write to.
  std::shared_ptr<std::vector<engine::Vec3>> landed;
  void OnDestroyed() override {
    landed->push_back(GetObject().GetTransform().Position());
    // The entry's frame number dates the landing for the timing test.
    GetEngine().GetJournal().Info("test", "landed");
  }
};

// An animation that moves nothing and lasts 0.3 s. The name becomes part of the journal path, such
// as Persistent/Balance/Close, by which the tests count plays.
UIAnimationHandler& MakeAnimation(engine::Engine& e, engine::Object& parent, const char* name) {
  engine::Object& o = e.CreateObject(name, &parent);
  auto& sequencer = o.Add<engine::Sequencer>();
  engine::SequencerStep step;
  step.kind = engine::SequencerStep::Kind::Interval;
  step.duration = 0.3f;
  sequencer.steps.push_back(step);
  auto& handler = o.Add<UIAnimationHandler>();
  handler.m_PlayMode = UIAnimationHandler::PlayMode::NOTHING;
  handler.m_AmimatorSequencerController = &sequencer;
  return handler;
}

// A header with one tracker per kind, the balance panel (centred at y 200,
// 120 high) and one spawner per kind, built in code as the home screen would.
struct Rewards {
  // Fills the slots first, then wires the scene under an inactive root, and activates it at the
  // end.
  Rewards() : audio(e) {
    SlotsOf(e).audio.Fill(audio);
    SlotsOf(e).player.Fill(player);
    levels.levels = Model::AccountLevelTable{{100, 250, 500, 1000, 2000, 3000, 4000, 5000, 6000}};
    Model::AccountTablesSlot(e).Fill(levels);
    landed = std::make_shared<std::vector<engine::Vec3>>();

    engine::Object& root = e.CreateObject("Persistent");
    // Inactive until the fields are set, so the components do not start half wired.
    root.SetActive(false);
    // The test's player (none once `seated` is cleared) and level table.
    FlyingItemTrackerServices counters;
    // Reads `seated` at the time of each call, so clearing it later takes effect. The capture of
    // `this` means a `Rewards` must stay where it was built.
    counters.m_Player = [this] { return seated; };
    counters.m_AccountTables = &Model::AccountTablesSlot(e);
    AnimatedFlyingItemsManagerServices services;
    services.m_Player = counters.m_Player;
    services.m_Counters = counters;
    manager = &root.Add<AnimatedFlyingItemsManager>(services);

    engine::Object& panel = e.CreateObject("Balance", &root);
    panel.Add<engine::RectNode>().SetSizeDelta({400, 120});
    // The panel's lower edge is at 200 - 60 = 140, the height the landing test expects.
    panel.GetTransform().SetPosition({0, 200, 0});
    balance = &panel.Add<CurrencyBalanceHandler>();
    balance->m_ShowAnimation = &MakeAnimation(e, panel, "Show");
    balance->m_CloseAnimation = &MakeAnimation(e, panel, "Close");
    manager->m_BalanceContainer = balance;

    engine::Object& header = e.CreateObject("Header", &root);
    // In the order of the enum's values, which `Tracker` and the numbered assignments below rely
    // on.
    const FlyingItemType kinds[] = {FlyingItemType::RUNESTONES, FlyingItemType::CRYSTALS, FlyingItemType::EXPERIENCE,
                                    FlyingItemType::HERO_ORBS, FlyingItemType::BP_EXPERIENCE};
    for (const FlyingItemType kind : kinds) {
      const std::string name(ui::flying::NameOf(kind));
      engine::Object& t = e.CreateObject(name + "Tracker", &header);
      auto& tracker = t.Add<FlyingItemTracker>(counters);
      tracker.m_FlyingItemType = kind;
      tracker.m_Label = &e.CreateObject("Label", &t).Add<engine::Label>();
      engine::Object& icon = e.CreateObject("Icon", &t);
      // The height of 500 is far from the panel's lower edge at 140, so a landing shows which of
      // the two was aimed at.
      icon.GetTransform().SetPosition({300, 500, 0});
      tracker.m_CurrencyIconTransform = &icon;
      tracker.m_ShakeObject = &icon;
      tracker.m_ShakeAmplitude = 1.2f;
      tracker.m_ShakeDuration = 0.2f;
      if (kind == FlyingItemType::EXPERIENCE) {
        engine::Object& bar = e.CreateObject("Bar", &t);
        auto& barHandler = bar.Add<ImageProgressBarHandler>();
        fill = &e.CreateObject("Fill", &bar).Add<engine::Image>();
        barHandler.m_MainProgressImage = fill;
        barHandler.m_Text = &e.CreateObject("Text", &bar).Add<engine::Label>();
        barHandler.m_TextType = ImageProgressBarHandler::ProgressTextType::NONE;
        tracker.m_ProgressBar = &barHandler;
      }
      trackers.push_back(&tracker);

      engine::Object& s = e.CreateObject(name + "Spawner", &root);
      auto& spawner = s.Add<FlyingItemSpawner>();
      engine::Object& coin = e.CreateObject("Coin", &s);
      // The template stays inactive and does not fly itself, so `landed` counts the icons made
      // from it.
      coin.SetActive(false);
      coin.Add<AnimatedFlyingItem>();
      coin.Add<LandingProbe>().landed = landed;
      spawner.m_CurrencyToSpawn = &coin;
      spawner.m_OriginRadius = 30;
      spawners.push_back(&spawner);
    }
    manager->m_SoftCurrencySpawner = spawners[0];
    manager->m_SoftCurrencyTracker = trackers[0];
    manager->m_HardCurrencySpawner = spawners[1];
    manager->m_HardCurrencyTracker = trackers[1];
    manager->m_ExperienceSpawner = spawners[2];
    manager->m_ExperienceTracker = trackers[2];
    manager->m_HeroOrbCurrencySpawner = spawners[3];
    manager->m_HeroOrbCurrencyTracker = trackers[3];
    // The battle pass gets a spawner but no tracker; a test that needs one calls
    // SetupBattlePassTracker.
    manager->m_BattlePassExperienceSpawner = spawners[4];
    root.SetActive(true);
    h.Step();
  }
  // Runs before the members are destroyed, so the slots are empty by the time the audio, player
  // and level table go.
  ~Rewards() {
    SlotsOf(e).audio.Clear();
    SlotsOf(e).player.Clear();
    Model::AccountTablesSlot(e).Clear();
  }

  // Valid for the five known kinds, whose values 0 to 4 are the positions in `trackers`.
  FlyingItemTracker& Tracker(FlyingItemType kind) { return *trackers[static_cast<std::size_t>(kind)]; }
  std::string Label(FlyingItemType kind) { return Tracker(kind).m_Label.Get()->Text(); }

  // The order of these members matters: `e` is taken from `h`, and `audio` is built from `e`.
  // Destruction runs in reverse, so the harness outlives the objects declared after it.
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  ui_testing::JournalAudio audio;
  model_testing::FixedAccountTables levels;
  Model::PlayerData player;
  // Null stands for a client without player data.
  const Model::PlayerData* seated = &player;
  std::shared_ptr<std::vector<engine::Vec3>> landed;
  AnimatedFlyingItemsManager* manager = nullptr;
  CurrencyBalanceHandler* balance = nullptr;
  engine::Image* fill = nullptr;
  std::vector<FlyingItemTracker*> trackers;
  std::vector<FlyingItemSpawner*> spawners;
};

// Probes both sides of the amounts at which the count changes. Experience goes up just above a
// round number, 50 giving 2 icons and 51 giving 3, while currencies go up on it, 99 runestones
// giving 4 and 100 giving 6. Crystals reach the same counts at smaller amounts, 50 and 5000
// against 100 and 50000.
TEST(FlyingItems, IconCountsFollowTheAmount) {
  struct Case {
    FlyingItemType type;
    int amount;
    int icons;
  };
  const Case cases[] = {
      {FlyingItemType::EXPERIENCE, 50, 2},      {FlyingItemType::EXPERIENCE, 51, 3},
      {FlyingItemType::EXPERIENCE, 200, 4},     {FlyingItemType::EXPERIENCE, 201, 5},
      {FlyingItemType::BP_EXPERIENCE, 51, 3},   {FlyingItemType::RUNESTONES, 99, 4},
      {FlyingItemType::RUNESTONES, 100, 6},     {FlyingItemType::RUNESTONES, 49999, 16},
      {FlyingItemType::RUNESTONES, 50000, 20},  {FlyingItemType::HERO_ORBS, 9999, 12},
      {FlyingItemType::CRYSTALS, 49, 4},        {FlyingItemType::CRYSTALS, 50, 6},
      {FlyingItemType::CRYSTALS, 4999, 16},     {FlyingItemType::CRYSTALS, 5000, 20},
      {static_cast<FlyingItemType>(9), 100, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::flying::IconCount(c.type, c.amount), c.icons) << ui::flying::NameOf(c.type) << " " << c.amount;
  }
}

// The amount is split over four icons in whole numbers and the rest is lost until the final sync.
// 49 gives 12 an icon, so the counter climbs to 1048 and then takes the balance of 1049; 3 gives 0
// an icon, so it stays at 1000 and then jumps to 1003.
TEST(FlyingItems, CounterClimbsByTheIconsThenTakesTheTrueBalance) {
  struct Case {
    FlyingItemType type;
    int amount;
    int climb;
  };
  for (const Case& c : {Case{FlyingItemType::CRYSTALS, 49, 48}, Case{FlyingItemType::RUNESTONES, 3, 0}}) {
    Rewards r;
    r.Tracker(c.type).SetAmount(1000);
    // Sets both currencies, so the same lines serve either case.
    r.player.m_HardCurrency = 1000 + c.amount;
    r.player.m_SoftCurrency = 1000 + c.amount;
    r.manager->EnqueueItem(c.type, c.amount, {0, 0, 0});
    r.manager->ShowBalance();
    EXPECT_EQ(r.h.GetJournal().Count("ui.flying", std::string(ui::flying::NameOf(c.type)) +
                                                      " amount=" + std::to_string(c.amount) + " icons=4"),
              1u);
    int highestBeforeSync = 1000;
    // The value is stored before each step and the loop ends on the true balance, so what remains
    // is the last amount before the sync. The limit of 300 steps ends the loop if the sync does
    // not come.
    for (int i = 0; i < 300 && r.Tracker(c.type).m_Amount != 1000 + c.amount; ++i) {
      highestBeforeSync = r.Tracker(c.type).m_Amount;
      r.h.Step();
    }
    EXPECT_EQ(highestBeforeSync, 1000 + c.climb);
    EXPECT_EQ(r.Label(c.type), c.type == FlyingItemType::CRYSTALS ? "1 049" : "1 003");
    EXPECT_EQ(r.landed->size(), 4u);
    // One sound for each of the four icons.
    EXPECT_EQ(r.audio.calls.size(), 4u);
  }
}

// With 60000 runestones the panel starts to close at about 2.0 s, the last icon appears at about
// 2.375 s and it lands a second later. Closing the panel must therefore not cut off icons that are
// still to come.
TEST(FlyingItems, TwentyIconsAreStillLandingWhenThePanelCloses) {
  Rewards r;
  r.h.SetFrameTime(0.025f);
  r.manager->EnqueueItem(FlyingItemType::RUNESTONES, 60000, {0, 0, 0});
  r.manager->ShowBalance();
  // The first entry of this channel marks the frame in which the request was taken; the icon times
  // are measured from it.
  const std::int64_t taken = r.h.GetJournal().Find("ui.flying").front().frame;
  std::int64_t closed = -1;
  std::int64_t lastLanding = -1;
  for (int i = 0; i < 400 && r.landed->size() < 20; ++i) {
    r.h.Step();
    // Keeps the first step at which the close animation has been played; later steps must not
    // overwrite it.
    if (closed < 0 && r.h.GetJournal().Count("ui.anim", "play Persistent/Balance/Close") > 0) closed = i + 1;
  }
  lastLanding = r.h.GetJournal().Find("test", "landed").back().frame;
  const auto sounds = r.h.GetJournal().Find("audio", "FLYING_RUNESTONES");
  // The sounds date the creation of the icons, and `back()` below needs at least one.
  ASSERT_EQ(sounds.size(), 20u);
  const float lastCreated = static_cast<float>(sounds.back().frame - taken) * 0.025f;
  // 2.375 s is 95 frames of 0.025 s; the tolerance allows about one frame.
  EXPECT_NEAR(lastCreated, 2.375f, 0.03f);
  EXPECT_NEAR(static_cast<float>(closed) * 0.025f, 2.0f, 0.06f);
  EXPECT_NEAR(static_cast<float>(lastLanding - taken) * 0.025f - lastCreated, 1.0f, 0.06f);
}

// Icons take their x from the counter's icon, 300 for both kinds. Their height is the panel's
// lower edge, 140, for hero orbs and the icon's own 500 for the battle pass, whose counter is not
// on the panel.
TEST(FlyingItems, IconsFlyToThePanelsBottomHeightExceptBattlePass) {
  for (const bool battlePass : {false, true}) {
    Rewards r;
    r.manager->SetupBattlePassTracker(r.Tracker(FlyingItemType::BP_EXPERIENCE));
    r.manager->EnqueueItem(battlePass ? FlyingItemType::BP_EXPERIENCE : FlyingItemType::HERO_ORBS, 10, {50, 0, 0});
    r.manager->ShowBalance();
    r.h.StepFor(4.0f);
    ASSERT_FALSE(r.landed->empty());
    for (const engine::Vec3& p : *r.landed) {
      EXPECT_NEAR(p.x, 300.0f, 1e-3f);
      EXPECT_NEAR(p.y, battlePass ? 500.0f : 140.0f, 1e-3f);
    }
  }
}

// An empty queue starts nothing. Two requests, each followed by ShowBalance, share one opening and
// one closing of the panel.
TEST(FlyingItems, ShowBalanceStartsOneTaskAndOnlyWithRequests) {
  Rewards r;
  r.manager->ShowBalance();
  r.h.Step();
  EXPECT_FALSE(r.manager->m_IsBalanceShown);
  EXPECT_EQ(r.h.GetJournal().Count("ui.anim"), 0u);
  r.manager->EnqueueItem(FlyingItemType::RUNESTONES, 10, {});
  r.manager->ShowBalance();
  r.manager->EnqueueItem(FlyingItemType::CRYSTALS, 10, {});
  r.manager->ShowBalance();
  // Past the 0.3 s show animation and before the close, so both requests have been taken and the
  // panel is still open.
  r.h.StepFor(0.8f);
  EXPECT_TRUE(r.manager->m_IsBalanceShown);
  EXPECT_EQ(r.h.GetJournal().Count("ui.anim", "Balance/Show"), 1u);
  EXPECT_EQ(r.h.GetJournal().Count("ui.flying", "icons="), 2u);
  r.h.StepFor(3.0f);
  EXPECT_FALSE(r.manager->m_IsBalanceShown);
  EXPECT_EQ(r.h.GetJournal().Count("ui.anim", "Balance/Close"), 1u);
}

// The runestone counter takes the 70 from the player's data, while the battle-pass counter keeps
// the 5 it was given.
TEST(FlyingItems, TrackerUpdatesReadThePlayerAndSkipBattlePass) {
  Rewards r;
  r.player.m_SoftCurrency = 70;
  r.Tracker(FlyingItemType::BP_EXPERIENCE).SetAmount(5);
  r.manager->UpdateTrackerAmount(FlyingItemType::BP_EXPERIENCE);
  r.manager->UpdateTrackerAmount(FlyingItemType::RUNESTONES);
  EXPECT_EQ(r.Tracker(FlyingItemType::BP_EXPERIENCE).m_Amount, 5);
  EXPECT_EQ(r.Label(FlyingItemType::RUNESTONES), "70");
}

// Setup and the update both leave the counter on its old 5 instead of falling back to zero.
TEST(FlyingItems, WithoutPlayerDataTrackersChangeNothingAndSaySo) {
  Rewards r;
  r.seated = nullptr;
  r.Tracker(FlyingItemType::RUNESTONES).SetAmount(5);
  r.manager->Setup();
  r.manager->UpdateTrackerAmount(FlyingItemType::RUNESTONES);
  EXPECT_EQ(r.Label(FlyingItemType::RUNESTONES), "5");
  EXPECT_EQ(r.h.GetJournal().Count("ui.flying", "no player data"), 5u);  // four trackers and the update
}

// Starts at 200 points in level 2, a fill of 100 / 150, and ends at 300 points in level 3. The
// player's `m_Level` stays 2 throughout, so the 3 on the label comes from the points and the level
// table.
TEST(FlyingItems, ExperienceCrossingALevelShowsTheNextLevel) {
  Rewards r;
  r.player.m_Level = 2;
  r.player.m_Experience = 200;
  r.manager->Setup();
  FlyingItemTracker& exp = r.Tracker(FlyingItemType::EXPERIENCE);
  // Lets the bar finish its first rise before the fill is compared.
  r.h.StepFor(2.0f);
  EXPECT_EQ(r.Label(FlyingItemType::EXPERIENCE), "2");
  EXPECT_NEAR(r.fill->FillAmount(), (200.0f - 100.0f) / 150.0f, 1e-4f);

  r.player.m_Experience = 300;
  r.manager->EnqueueItem(FlyingItemType::EXPERIENCE, 100, {});
  r.manager->ShowBalance();
  while (r.landed->empty()) r.h.Step();
  EXPECT_EQ(r.Label(FlyingItemType::EXPERIENCE), "3");
  const ImageProgressBarHandler& bar = *exp.m_ProgressBar.Get();
  // The range has moved to level 3 by the first landing, without waiting for the other icons.
  EXPECT_FLOAT_EQ(bar.m_MinValue, 250.0f);
  EXPECT_FLOAT_EQ(bar.m_MaxValue, 500.0f);
  while (r.landed->size() < 2) r.h.Step();
  // The second icon restarts the animation towards the same value.
  r.h.StepFor(1.6f);
  // (300 - 250) / 250 = 0.2.
  EXPECT_NEAR(r.fill->FillAmount(), 0.2f, 1e-4f);
  EXPECT_EQ(r.Label(FlyingItemType::EXPERIENCE), "3");
}

// The task still runs to its end: the complaint is logged once, no icon lands and the panel does
// not stay open.
TEST(FlyingItems, AMissingSpawnerIsNamedAndTheRequestSkipped) {
  Rewards r;
  r.manager->m_HardCurrencySpawner = nullptr;
  r.manager->EnqueueItem(FlyingItemType::CRYSTALS, 10, {});
  r.manager->ShowBalance();
  r.h.StepFor(3.0f);
  EXPECT_EQ(r.h.GetJournal().Count("ui.flying", "m_HardCurrencySpawner is not set"), 1u);
  EXPECT_TRUE(r.landed->empty());
  EXPECT_FALSE(r.manager->m_IsBalanceShown);
}

// Level 10 has no next threshold to rise towards, so the bar is full and holds the last one, 6000,
// although the player has 9000 points. No step is taken after Setup, so these values must be set
// at once and not animated.
TEST(FlyingItems, HighestLevelDrawsAFullBarWithLevelNinesThreshold) {
  Rewards r;
  r.player.m_Level = 10;  // nine thresholds: ten levels
  r.player.m_Experience = 9000;
  r.manager->Setup();
  const ImageProgressBarHandler& bar = *r.Tracker(FlyingItemType::EXPERIENCE).m_ProgressBar.Get();
  EXPECT_FLOAT_EQ(r.fill->FillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(bar.GetValue(), 6000.0f);
  EXPECT_EQ(r.Label(FlyingItemType::EXPERIENCE), "10");
}

}  // namespace

}  // namespace ui

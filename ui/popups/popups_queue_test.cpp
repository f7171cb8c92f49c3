/*
 * Checks the popup queue from filling to emptying, the rules by which daily rewards and patch
 * notes enter it, and the arena popup's load on demand. Entries are put in through the manager;
 * the first is opened by OpenQueuedPopup, and closing a queued popup brings up the next. The tests
 * follow this through the queue's size, its open flag, the shown kinds and the journal. Player,
 * device version, preferences and content database are prepared inside the tests that need them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "engine/ui/image.h"
#include "model/player/player_data.h"
#include "model/testing/recording_player_services.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/popups_fixture.h"

namespace ui {

namespace {

using popups_testing::PopupsFixture;
using Kinds = std::vector<PopupKind>;

// Leaves the button text and the image id unset. The journal lines below therefore show the button
// as "Close", and "One" gets the text "One text".
std::shared_ptr<PopupsManager::QueuedPopup> Entry(const std::string& title) {
  auto entry = std::make_shared<PopupsManager::QueuedPopup>(PopupKind::CONFIRMATION);
  entry->m_Title = title;
  entry->m_Text = title + " text";
  return entry;
}

class PopupsQueueTest : public ::testing::Test {
 protected:
  // The fixture member is built before this body runs, so all kinds can be configured here and
  // loaded by the one set-up at the end.
  PopupsQueueTest() {
    f.ConfigureConfirmation();
    f.ConfigureBare({PopupKind::INFO});
    f.ConfigureBare({PopupKind::DAILY_REWARDS});
    f.ConfigureBare({PopupKind::PATCH_NOTES});
    f.SetUp();
  }
  PopupsFixture f;
};

TEST_F(PopupsQueueTest, OpeningRespectsAnOpenEntryUnlessAsked) {
  EXPECT_FALSE(f.manager->OpenQueuedPopup(true)) << "an empty queue";
  EXPECT_FALSE(f.manager->m_IsQueueOpen);
  f.manager->EnqueuePopup(Entry("First"));
  // INFO is a loaded popup, but the queue's switch has no case for it. It stands between two
  // supported entries to show that the queue can move past it.
  f.manager->EnqueuePopup(PopupKind::INFO);
  f.manager->EnqueuePopup(PopupKind::DAILY_REWARDS);
  EXPECT_TRUE(f.manager->OpenQueuedPopup(true));
  EXPECT_EQ(f.Shown(), (Kinds{PopupKind::CONFIRMATION}));
  EXPECT_TRUE(f.manager->OpenQueuedPopup(true));
  // Three entries went in and the first call took one. The second call returned true because of
  // the open flag and took nothing, so two remain.
  EXPECT_EQ(f.manager->m_PopupsQueue.size(), 2u) << "nothing opened over the open entry";
  // Takes INFO off the queue, logs the error and shows nothing, yet returns true. The next call
  // therefore reaches DAILY_REWARDS.
  EXPECT_TRUE(f.manager->OpenQueuedPopup(false));
  EXPECT_EQ(f.Errors("Unsuported popup detected in the queue system: INFO"), 1u);
  EXPECT_TRUE(f.manager->OpenQueuedPopup(false));
  EXPECT_EQ(f.Shown(), (Kinds{PopupKind::CONFIRMATION, PopupKind::DAILY_REWARDS})) << "over a shown popup";
}

TEST_F(PopupsQueueTest, QueuedConfirmationsOpenOneAfterTheOtherWithTheBackKey) {
  for (const char* title : {"One", "Two", "Three"}) f.manager->EnqueuePopup(Entry(title));
  // The only explicit opening in this test; the entries after it are opened by the closes.
  f.manager->OpenQueuedPopup(true);
  f.manager->CloseLastShownPopup();
  EXPECT_EQ(f.Shown(), (Kinds{PopupKind::CONFIRMATION})) << "the second entry stays listed";
  // The kind alone cannot tell the entries apart, since all three use the same confirmation popup.
  // The title can, and it is upper-cased on the way in.
  EXPECT_EQ(popups_testing::TextOf(f.Confirmation().m_Title), "TWO");
  EXPECT_EQ(f.manager->m_PopupsQueue.size(), 1u) << "the third waits for the second's close";
  f.manager->CloseLastShownPopup();
  EXPECT_EQ(popups_testing::TextOf(f.Confirmation().m_Title), "THREE");
  f.manager->CloseLastShownPopup();
  EXPECT_TRUE(f.Shown().empty());
  EXPECT_FALSE(f.manager->m_IsQueueOpen);
  // Each "queue open" line follows the close before it, closing with the back key counts as
  // confirm, and "queue closed" appears once, after the last entry.
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{
                           "queue open CONFIRMATION",
                           "show CONFIRMATION title=ONE text=One text buttons=Close",
                           "close CONFIRMATION answer=confirm",
                           "queue open CONFIRMATION",
                           "show CONFIRMATION title=TWO text=Two text buttons=Close",
                           "close CONFIRMATION answer=confirm",
                           "queue open CONFIRMATION",
                           "show CONFIRMATION title=THREE text=Three text buttons=Close",
                           "close CONFIRMATION answer=confirm",
                           "queue closed",
                       }));
}

TEST_F(PopupsQueueTest, DailyRewardsAreQueuedOnceWhenClaimable) {
  model_testing::RecordingPlayerServices services;
  Model::PlayerServicesSlot(f.e).Fill(services);
  Model::PlayerData player;
  // The reward was last taken on day 12. With the current day also 12 nothing can be claimed; on
  // day 13 it can.
  player.m_DailyRewardTime = 12;
  services.currentDay = 12;
  SlotsOf(f.e).player.Fill(player);
  f.manager->EnqueueDailyRewardsPopup();
  EXPECT_TRUE(f.manager->m_PopupsQueue.empty()) << "claimed today";
  services.currentDay = 13;
  f.manager->EnqueueDailyRewardsPopup();
  // The second call finds the waiting entry and adds no other, so the size stays 1.
  f.manager->EnqueueDailyRewardsPopup();
  EXPECT_EQ(f.manager->m_PopupsQueue.size(), 1u);
}

TEST_F(PopupsQueueTest, PatchNotesAreQueuedAfterAnUpdate) {
  struct Case {
    const char* stored;
    const char* running;
    bool queued;
  };
  // A null stored version leaves the preference unset, which reads as "none" and queues. "1.2.x"
  // counts as {1, 2}: older than {1, 3}, but equal to {1, 2, 5} over the shared parts, so nothing
  // is queued there.
  const Case cases[] = {
      {nullptr, "1.0.0", true}, {"1.0.0", "1.0.0", false}, {"1.2.3", "1.3.0", true},  {"1.3.0", "1.2.9", false},
      {"1.2", "1.2.1", false},  {"1.2.x", "1.3", true},    {"1.2.x", "1.2.5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored != nullptr ? c.stored : "none") + " -> " + c.running);
    // Queue and preferences are emptied for each case, so an entry or a version from the case
    // before cannot decide this one.
    f.manager->m_PopupsQueue.clear();
    engine::Prefs& prefs = f.e.GetPrefs();
    prefs.DeleteAll();
    if (c.stored != nullptr) prefs.SetString("lastVersion", c.stored);
    engine::DeviceProfile device = f.e.GetDevice();
    device.appVersion = c.running;
    f.h.SetDevice(device);
    f.manager->EnqueuePatchNotesPopup();
    EXPECT_EQ(f.manager->m_PopupsQueue.size(), c.queued ? 1u : 0u);
    // The running version is stored in every case, also when no entry is queued, as in 1.3.0 ->
    // 1.2.9.
    EXPECT_EQ(prefs.GetString("lastVersion"), c.running);
  }
}

// A stand-in arena popup that records its set-ups.
class RecordingArenaPopup : public PopupHandler, public ArenaUnlockedSetup {
 public:
  // Points to the test's own list and must be set before Setup runs, since Setup writes through it
  // unchecked.
  std::vector<std::string>* setups = nullptr;
  void Setup(int arenaIndex, bool quillmarRoad) override {
    setups->push_back(std::to_string(arenaIndex) + (quillmarRoad ? " road" : " arena"));
  }
};

TEST_F(PopupsQueueTest, AnArenaIndexOfMinusOneLoadsNothing) {
  // A second fixture, because the class's own one has already been set up without the arena popup.
  PopupsFixture g;
  std::vector<std::string> setups;
  g.Configure({PopupKind::ARENA_UNLOCKED, PopupScene::PERSISTENT_SCENE, false, false, false, true},
              [&setups](engine::Object& root) {
                root.SetActive(false);
                auto& popup = root.Add<RecordingArenaPopup>();
                popup.m_PopupType = PopupKind::ARENA_UNLOCKED;
                popup.setups = &setups;
              });
  g.SetUp();
  // The task returns before it asks for the load, so the on-demand popup must still be absent
  // after three steps.
  int index = -1;
  engine::StartTask(*g.manager, g.manager->AttemptShowNewArenaPopup(index));
  g.h.Step(3);
  EXPECT_EQ(g.manager->GetPopupByType(PopupKind::ARENA_UNLOCKED), nullptr);
  index = 4;
  engine::StartTask(*g.manager, g.manager->AttemptShowNewArenaPopup(index));
  // The reset to -1 is the task's last step, so waiting for it also guarantees that the set-up has
  // been recorded.
  ASSERT_TRUE(g.h.StepUntil([&index] { return index == -1; }, 10));
  // No progression table here: every arena counts as the road's last.
  EXPECT_EQ(setups, (std::vector<std::string>{"4 road"}));
}

TEST(PopupsQueueImageTest, AnImageIdShowsThePictureAndNoneShowsNoImage) {
  PopupsFixture f;
  engine::Assets& assets = f.e.Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/database/clean");
  RegisterContentReaders(assets);
  AddressableManager& database = f.managerObject->Add<AddressableManager>();
  engine::StartTask(database, database.Setup());
  ASSERT_TRUE(f.h.StepUntil([&database] { return database.m_IsLoaded; }, 400));
  // The database is loaded and handed over before the set-up, so image ids can be resolved when an
  // entry opens.
  f.manager->m_AddressableManager = &database;
  f.ConfigureConfirmation();
  f.SetUp();
  // The order matters: the entry without an image comes second and reuses the same popup, so the
  // picture of the first must be hidden again.
  for (const char* image : {"image_0001", ""}) {
    SCOPED_TRACE(image);
    auto entry = Entry("Reward");
    entry->m_ImageId = image;
    f.manager->EnqueuePopup(entry);
    f.manager->OpenQueuedPopup(true);
    const engine::Image* picture = f.Confirmation().m_MainImage.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetObject().ActiveSelf(), std::string(image) != "");
    // Ends the queue's run. Otherwise the open flag would make OpenQueuedPopup(true) skip the
    // second entry.
    f.manager->CloseLastShownPopup();
  }
}

}  // namespace

}  // namespace ui

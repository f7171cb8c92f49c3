// The marketplace banner fed by the notification service over the local
// backend: processed collectible notifications queue their message
// and start the show, which runs the queue out one message at a time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/journal.h"
#include "engine/ui/label.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/wallet/marketplace_banner_layout.h"
#include "menus/wallet/popup_marketplace_notifications.h"
#include "net/notifications/notification_manager.h"
#include "net/session/session_managers.h"
#include "ui/popups/popups_manager.h"

namespace menus {
namespace {

using nlohmann::json;

constexpr std::int64_t kStamp = 1767225600000;
// 3.5 s shown and 1.1 s closing at the harness's 60 frames a second.
constexpr std::int64_t kFramesPerMessage = 276;

// Writes notifications into the guest's document, waits for the service to take them, and gives
// access to the banner and its journal entries.
class MarketplaceBanner : public menus_testing::MenusShellFixture {
 protected:
  // The payload is JSON text held as a string inside the JSON note, which is why callers dump it
  // first. Of the types used below, 11 is SKILL_ADD, 12 is SKILL_REMOVE and 15 is HERO_MINT.
  static json Note(std::int64_t timestamp, int type, const std::string& payload) {
    return {{"m_Timestamp", timestamp}, {"m_Type", type}, {"m_Process", true}, {"m_Payload", payload}};
  }
  static std::string Collectible(const std::string& defId, int number) {
    return json({{"m_DefId", defId}, {"m_Collectible", {{"m_Id", "nft-" + defId}, {"m_Number", number}}}}).dump();
  }
  net::NotificationManager& Service() {
    return engine::testing::The(net::SessionManagersOf(harness_.GetEngine()).notifications.Get());
  }
  // Replaces the whole list. The wait compares lengths only, so it can tell the new list from the
  // old one when their lengths differ.
  bool Write(const std::vector<json>& notes) {
    EXPECT_TRUE(routes_.SetNotificationField(kGuest, "m_Notifications", json(notes)));
    return Until([&] { return Service().m_Notifications.size() == notes.size(); });
  }
  engine::Object& Banner() {
    return engine::testing::The(Popups().GetPopupByType(ui::PopupKind::MARKET_NOTIFICATION), "the banner");
  }
  // Keeps the entries whose text starts with "banner". The channel also carries the "notification
  // skipped" warnings, which are left out here.
  std::vector<engine::JournalEntry> BannerEntries() {
    std::vector<engine::JournalEntry> entries;
    for (const engine::JournalEntry& entry : harness_.GetJournal().Entries()) {
      if (entry.channel == "menus.treasure" && entry.text.rfind("banner", 0) == 0) entries.push_back(entry);
    }
    return entries;
  }
};

// Writes three notifications in one go and watches the banner on each frame until it hides. The
// texts, the journal, the sounds and the emptied queue must then agree on one uninterrupted show.
TEST_F(MarketplaceBanner, MessagesQueuedTogetherShowInArrivalOrderInOneActivation) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  // The document's first list after the log-in is taken as it is.
  ASSERT_TRUE(Write({}));
  RecordSounds();
  driver_.Mark();
  ASSERT_TRUE(Write({Note(kStamp, 11, Collectible("skill_0005", 4)),
                     Note(kStamp + 1, 15,
                          json({{"m_OldAsset", {{"m_DefId", "hero_0001_variant_02"}, {"m_Id", "b-plain"}}},
                                {"m_Collectible", json::parse(Collectible("hero_0001_variant_02", 3))}})
                              .dump()),
                     Note(kStamp + 2, 12, Collectible("skill_0005", 4))}));
  engine::Object& banner = Banner();
  const auto& text = engine::testing::The(engine::testing::The(banner.Get<PopupMarketplaceNotifications>()).m_Text);
  std::vector<std::string> shown;
  // The banner may already be active when Write returns, since the wait lets frames pass. That
  // state counts as the first activation, because the loop below sees only changes.
  int activations = banner.ActiveSelf() ? 1 : 0;
  int deactivations = 0;
  bool wasActive = banner.ActiveSelf();
  int framesOnMessage = 0;
  // Frame by frame: the texts the banner shows and its activations.
  ASSERT_TRUE(harness_.StepUntil(
      [&] {
        if (banner.ActiveSelf() != wasActive) (banner.ActiveSelf() ? activations : deactivations) += 1;
        wasActive = banner.ActiveSelf();
        // A message is recorded when the text differs from the last one recorded, so neighbouring
        // messages in this test need different wording. The third repeats the first one's skill
        // but reads "sold".
        if (banner.ActiveSelf() && (shown.empty() || shown.back() != text.Text())) {
          shown.push_back(text.Text());
          framesOnMessage = 0;
        }
        // The hero's message, once it has faded in.
        if (shown.size() == 2 && ++framesOnMessage == 60) driver_.Snapshot("marketplace_banner_hero");
        // The show is over once the newest entry is the hide. Three messages need about 3 x 276 =
        // 828 frames, and the limit of 4 x 276 = 1104 leaves one message's time to spare.
        return !BannerEntries().empty() && BannerEntries().back().text == "banner hide";
      },
      4 * static_cast<int>(kFramesPerMessage)));
  EXPECT_EQ(shown, (std::vector<std::string>{"New collectible: Tidal Mend #4", "Collectible minted: Gilded #3",
                                             "Collectible sold: Tidal Mend #4"}));
  // One activation and one deactivation show that the strip stays active between messages instead
  // of being hidden and opened again.
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(deactivations, 1);
  EXPECT_FALSE(banner.ActiveSelf());

  const std::vector<engine::JournalEntry> entries = BannerEntries();
  // Three shows and the final hide.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].text, "banner show SKILL_ADD");
  EXPECT_EQ(entries[1].text, "banner show HERO_MINT");
  EXPECT_EQ(entries[1].Field("id"), "hero_0001_variant_02");
  EXPECT_EQ(entries[2].text, "banner show SKILL_REMOVE");
  // Compares each entry with the one before it, so the last gap, from the third show to the hide,
  // is checked too. Two frames of difference either way are allowed.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const std::int64_t frames = entries[i].frame - entries[i - 1].frame;
    EXPECT_LE(std::abs(frames - kFramesPerMessage), 2) << entries[i].text << " after " << frames << " frames";
  }
  std::vector<std::string> sounds;
  for (const std::string& line : driver_.Lines("audio")) {
    if (line.find("MKT_NOTIFICATION") != std::string::npos) sounds.push_back(line);
  }
  // One opening and one closing sound for each of the three messages.
  EXPECT_EQ(sounds.size(), 6u);
  EXPECT_TRUE(harness_.GetEngine().Facility<MarketplaceQueue>().notifications.empty());
}

// Covers two ways to a show without a message: a queue that is empty from the start, and a queued
// notification whose definition is unknown.
TEST_F(MarketplaceBanner, ARecordItCannotShowIsSkippedAndAnEmptyQueueHidesAtOnce) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  ASSERT_TRUE(Write({}));
  driver_.Mark();
  // A skill record without collectible data is refused by the service's
  // reaction too, so the banner is started with nothing queued.
  ASSERT_TRUE(Write({Note(kStamp, 11, json({{"m_DefId", "skill_0005"}}).dump())}));
  harness_.Step(2);
  // With nothing queued the show's loop is passed over, so the hide is the only entry and no wait
  // comes before it.
  ASSERT_EQ(BannerEntries().size(), 1u);
  EXPECT_EQ(BannerEntries()[0].text, "banner hide");
  EXPECT_FALSE(Banner().ActiveSelf());

  // Queued straight away, an unknown skill gets no message.
  driver_.Mark();
  // Queuing by hand goes round the service's reaction, so the notification gets as far as the
  // definition lookup. Its payload is well formed, and only the id is unknown.
  Model::PlayerNotificationInstanceData::Notification unknown;
  unknown.m_Type = Model::NotificationType::SKILL_ADD;
  unknown.m_Payload = Collectible("skill_9999", 1);
  PopupMarketplaceNotifications::EnqueueNotification(harness_.GetEngine().Facility<MarketplaceQueue>(), unknown);
  auto& banner = engine::testing::The(Banner().Get<PopupMarketplaceNotifications>());
  // The task runs on the service's component because the banner's object is inactive at this
  // point.
  engine::StartTask(Service(), banner.ShowNotification());
  harness_.Step(2);
  const std::vector<std::string> lines = driver_.Lines("menus.treasure");
  // The warning comes first and the hide second, with no show entry between them. Two frames are
  // enough because a skipped notification is not waited for.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("notification skipped: unknown definition skill_9999"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("menus.treasure: banner hide"), std::string::npos) << lines[1];
}

// The notification arrives before the menus are open and is dropped rather than kept for later, so
// opening the menus afterwards brings up no message. Even the hide entry is absent, as no show
// gets past its first check.
TEST_F(MarketplaceBanner, NothingIsQueuedOutsideTheMenus) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  ASSERT_TRUE(Write({}));
  driver_.Mark();
  ASSERT_TRUE(Write({Note(kStamp, 11, Collectible("skill_0005", 4))}));
  harness_.Step(2);
  EXPECT_TRUE(harness_.GetEngine().Facility<MarketplaceQueue>().notifications.empty());
  ASSERT_TRUE(OpenMenus());
  harness_.Step(2);
  EXPECT_TRUE(harness_.GetEngine().Facility<MarketplaceQueue>().notifications.empty());
  EXPECT_TRUE(driver_.Lines("menus.treasure").empty());
}

}  // namespace
}  // namespace menus

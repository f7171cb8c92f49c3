// The wallet popup over the local backend: the player's notifications
// arrive as the backend writes them into the notification document, and
// each line, deletion and clear-all goes through the backend's routes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/defs/custom_image_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/assets/assets.h"
#include "engine/ui/ui_screen.h"
#include "menus/testing/popup_fixture.h"
#include "menus/wallet/popup_wallet_handler.h"
#include "menus/wallet/slot_wallet_asset_handler.h"
#include "menus/wallet/wallet_layout.h"
#include "net/notifications/notification_manager.h"
#include "net/session/session_managers.h"
#include "ui/popups/popups_manager.h"

namespace menus {
namespace {

using nlohmann::json;
using C = WalletControls;

// 5 March 2024 08:07:30 UTC.
constexpr std::int64_t kMarchFifth = 1709626050000;
constexpr std::int64_t kHourMs = 3600000;

// For example, `Line(0, C::kDate)` gives "WalletSlot0/Date", the path of a part inside the newest
// line.
std::string Line(int index, const char* part) { return WalletSlotName(index) + "/" + part; }

// The texts of journal lines, without their frame numbers.
std::vector<std::string> Texts(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (const std::string& line : lines) {
    // The search runs backwards from the first colon, so a "] " later in the message is not taken
    // for the end of the frame number. A line without the mark is kept whole.
    const std::size_t start = line.rfind("] ", line.find(':'));
    texts.push_back(start == std::string::npos ? line : line.substr(start + 2));
  }
  return texts;
}

// The popup on its own: the popup fixture with the player's notifications
// and the message box of the failed requests.
class WalletPopup : public menus_testing::PopupFixture {
 protected:
  static constexpr const char* kDeleteRoute = "players/self/notification/delete";
  static constexpr const char* kDeleteAllRoute = "players/self/notification/delete/all";

  void SetUp() override {
    // No memory manager: an emote's line is written without its picture.
    AddPopup(ui::PopupKind::WALLET,
             [](engine::Object& root) { BuildWalletPopupLayout(root, SlotWalletAssetServices{}); }, {.stacking = 290});
    AddConfirmationPopup();
    ASSERT_TRUE(UseNotifications());
    // The base set-up runs last, after the popups have been added and the notifications requested.
    // The macro stops here if it fails fatally.
    ASSERT_NO_FATAL_FAILURE(PopupFixture::SetUp());
  }

  // A notification as the backend writes it; not processed, so that only
  // the wallet reacts to it.
  static json Note(std::int64_t timestamp, int type, const std::string& payload = "") {
    json note = {{"m_Timestamp", timestamp}, {"m_Type", type}, {"m_Process", false}};
    // An empty payload is left out of the document altogether, so the type is read with no payload
    // field at all.
    if (!payload.empty()) note["m_Payload"] = payload;
    return note;
  }
  static std::string Collectible(const std::string& defId, int number) {
    // The payload is JSON text inside the JSON document, hence the `dump`.
    // `Collectible("skill_0005", 12)` carries the number 12 that the line later shows as "#12".
    return json({{"m_DefId", defId}, {"m_Collectible", {{"m_Id", "nft-" + defId}, {"m_Number", number}}}}).dump();
  }

  net::NotificationManager& Service() {
    return engine::testing::The(net::SessionManagersOf(harness_.GetEngine()).notifications.Get());
  }
  // The document's list becomes `notes`; true once the service holds it.
  bool Write(const std::vector<json>& notes) {
    EXPECT_TRUE(Routes().SetNotificationField(kGuest, "m_Notifications", json(notes)));
    // The wait compares counts only, so it notices an update when the new list differs in length
    // from the one held, as in going from one note to two.
    const bool ok = Until([&] { return Service().m_Notifications.size() == notes.size(); });
    if (!ok) {
      std::cerr << "held " << Service().m_Notifications.size() << "\n";
      harness_.GetJournal().Print(std::cerr);
    }
    return ok;
  }
  // As the options menu's wallet button opens it.
  void Open() {
    Popups().ShowPopup(ui::PopupKind::WALLET);
    Wallet().SetAssetSlots();
    harness_.Step(2);
  }
  PopupWalletHandler& Wallet() {
    engine::Object& popup = engine::testing::The(Popups().GetPopupByType(ui::PopupKind::WALLET));
    return engine::testing::The(popup.Get<PopupWalletHandler>());
  }
  std::size_t Requests(const std::string& route) { return backend_.RequestsTo(route).size(); }
  std::size_t SeenRequests() {
    std::size_t seen = 0;
    for (const local_backend::LoggedRequest& request : backend_.Requests()) {
      // `rfind` with position 0 can only match at the start, which makes this a prefix test. It is
      // needed because the route goes on after "seen/".
      if (request.Route().rfind("players/self/notification/seen/", 0) == 0) ++seen;
    }
    return seen;
  }
};

TEST_F(WalletPopup, WithoutALineShowsTheEmptyTextAndNoTrash) {
  struct Case {
    const char* name;
    std::vector<json> notes;
  };
  const Case cases[] = {
      {"an empty list", {}},
      {"only a cancelled mint and an undefined notification", {Note(kMarchFifth, 17), Note(kMarchFifth + 1, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Write(c.notes));
    // Both cases run on one fixture and the requests add up, so the check below compares with the
    // count taken here.
    const std::size_t seenBefore = SeenRequests();
    driver_.Mark();
    Open();
    EXPECT_TRUE(driver_.Shown(C::kEmpty));
    EXPECT_FALSE(driver_.Shown(C::kTrash));
    EXPECT_FALSE(driver_.Shown(WalletSlotName(0)));
    // The whole list is compared, so this also shows that notification types without a line are
    // passed over without a warning.
    EXPECT_EQ(Texts(driver_.Lines("menus.treasure")), std::vector<std::string>{"menus.treasure: wallet slots=0"});
    if (c.notes.empty()) {
      EXPECT_EQ(SeenRequests(), seenBefore) << "an empty list marks nothing seen";
    }
    Popups().ClosePopup(ui::PopupKind::WALLET);
    harness_.Step();
  }
}

TEST_F(WalletPopup, EachKindOfNotificationReadsAsItsLine) {
  // Local time is an hour ahead of UTC.
  harness_.SetLocalOffset(kHourMs);
  // The extra braces round the item make `nlohmann::json` build an array holding one object, the
  // form in which the purchase's items are read.
  const std::string purchase =
      json({{"m_Tid", "WEB3/TID_SPELLS_COPIES"}, {"m_Items", {{{"m_ItemId", "skill_0005"}, {"m_ItemType", 7}}}}})
          .dump();
  // Newest first in the service's list, so the table is in that order.
  ASSERT_TRUE(Write({
      Note(kMarchFifth, 16, Collectible("skill_0005", 12)),
      Note(kMarchFifth - 1000, 14, Collectible("hero_0001_variant_02", 7)),
      Note(kMarchFifth - 2000, 8),
      Note(kMarchFifth - 3000, 7),
      Note(kMarchFifth - 4000, 1, purchase),
      Note(kMarchFifth - 5000, 9, Collectible("emote_0001", 3)),
      Note(kMarchFifth - 6000, 11, "{not json"),
      Note(kMarchFifth - 7000, 13, Collectible("hero_9999_variant_01", 1)),
      Note(kMarchFifth - 8000, 11, json({{"m_DefId", "skill_0005"}}).dump()),
  }));
  driver_.Mark();
  Open();
  struct Expected {
    const char* name;
    const char* label;
  };
  // The row number is also the line number: the three notes that get no line are the oldest, so
  // they leave no gap among these six.
  const Expected lines[] = {
      {"Collectible minted: Tidal Mend #12", "ADDED"},
      {"Collectible sold: Brannoc, Gilded #7", "SOLD"},
      {"%%You were kicked from the guild.", "ADDED"},
      {"%%You joined a guild!", "ADDED"},
      {"Skill copies", "ADDED"},
      {"New collectible: Wave #3", "ADDED"},
  };
  for (int i = 0; i < static_cast<int>(std::size(lines)); ++i) {
    SCOPED_TRACE(lines[i].name);
    EXPECT_EQ(driver_.Text(Line(i, C::kAssetName)), lines[i].name);
    EXPECT_EQ(driver_.Text(Line(i, C::kAddedSold)), lines[i].label);
    // 08:07:30 UTC plus one hour is 09:07:30, and the oldest of the six notes is only 5 seconds
    // earlier, so one text fits them all.
    EXPECT_EQ(driver_.Text(Line(i, C::kDate)), "05/03/2024 09:07");
  }
  // The unreadable payload, the unknown hero and the record without a
  // collectible get no line, each with a warning.
  EXPECT_FALSE(driver_.Shown(WalletSlotName(6)));
  // The count is logged after the warnings, so it is the last entry.
  EXPECT_EQ(Texts(driver_.Lines("menus.treasure")).back(), "menus.treasure: wallet slots=6");
  std::size_t skipped = 0;
  for (const std::string& line : driver_.Lines("menus.treasure")) {
    if (line.find("notification skipped") != std::string::npos) ++skipped;
  }
  // Nine notes were written and six became lines, which leaves three warnings.
  EXPECT_EQ(skipped, 3u);
  EXPECT_FALSE(driver_.Shown(C::kEmpty));
  EXPECT_TRUE(driver_.Shown(C::kTrash));
  // Heroes show their own picture, the others the square one.
  EXPECT_TRUE(driver_.Shown(Line(1, C::kHeroImage)));
  EXPECT_FALSE(driver_.Shown(Line(1, C::kSkillImage)));
  EXPECT_TRUE(driver_.Shown(Line(0, C::kSkillImage)));
  EXPECT_FALSE(driver_.Shown(Line(0, C::kHeroImage)));
  // The newest counts as seen.
  EXPECT_TRUE(Until([&] { return Routes().LastSeen(kGuest) == kMarchFifth; }));

  const std::string dump = harness_->Facility<engine::UiScreen>().Dump();
  for (const char* shown : {"Collectible minted: Tidal Mend #12", "05/03/2024 09:07", "SOLD", "No notifications"}) {
    // The last text belongs to the hidden empty label, so it is the one that must be missing from
    // the dump.
    const bool expected = std::string(shown) != "No notifications";
    EXPECT_EQ(dump.find(shown) != std::string::npos, expected) << shown;
  }
  driver_.Snapshot("wallet_popup");
}

TEST_F(WalletPopup, AnAddedNotificationRebuildsTheWholeListBehindItsFixedHeader) {
  ASSERT_TRUE(Write({Note(kMarchFifth, 7)}));
  Open();
  engine::Object& content = engine::testing::The(Wallet().m_Content.Get());
  // The address is kept to show later that the rebuild left this very object in place, not a new
  // one like it.
  engine::Object* header = &content.Child(0);
  ASSERT_EQ(driver_.Text(Line(0, C::kAssetName)), "%%You joined a guild!");

  driver_.Mark();
  ASSERT_TRUE(Write({Note(kMarchFifth, 7), Note(kMarchFifth + 1000, 8)}));
  harness_.Step(2);
  // A single entry means one rebuild for the added note, and the test itself did not call
  // `SetAssetSlots` for it.
  EXPECT_EQ(Texts(driver_.Lines("menus.treasure")), std::vector<std::string>{"menus.treasure: wallet slots=2"});
  EXPECT_EQ(driver_.Text(Line(0, C::kAssetName)), "%%You were kicked from the guild.");
  EXPECT_EQ(driver_.Text(Line(1, C::kAssetName)), "%%You joined a guild!");
  // The header and two lines make three; a line left over from the first build would make four.
  ASSERT_EQ(content.ChildCount(), 3u);
  EXPECT_EQ(&content.Child(0), header);

  // Closed, the popup no longer follows the list.
  Popups().ClosePopup(ui::PopupKind::WALLET);
  harness_.Step();
  driver_.Mark();
  ASSERT_TRUE(Write({Note(kMarchFifth, 7), Note(kMarchFifth + 1000, 8), Note(kMarchFifth + 2000, 7)}));
  harness_.Step(2);
  // A rebuild would have logged its count, so an empty journal shows that none took place.
  EXPECT_TRUE(Texts(driver_.Lines("menus.treasure")).empty());
}

TEST_F(WalletPopup, AClickDeletesItsNotificationOnlyWhenTheBackendSucceeds) {
  ASSERT_TRUE(Write({Note(kMarchFifth, 8), Note(kMarchFifth - 1000, 7)}));
  Open();

  struct Failure {
    const char* name;
    local_backend::ScriptedReply reply;
    // The service shows its error popup for a request that failed, not for
    // a backend code.
    std::size_t popups;
  };
  const Failure failures[] = {
      {"a backend code", local_backend::ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR), 0},
      {"a failed request", local_backend::ScriptedReply::HttpStatus(503), 1},
  };
  std::size_t sent = 0;
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.name);
    // Scripts a reply for one request only, so the tap after the loop gets the backend's normal
    // answer.
    backend_.Once("POST", kDeleteRoute, failure.reply);
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(Line(0, C::kSlotButton)));
    ++sent;
    // The button comes back once the answer is in.
    ASSERT_TRUE(Until([&] { return Requests(kDeleteRoute) == sent && driver_.Interactable(Line(0, C::kSlotButton)); }));
    harness_.Step(2);
    EXPECT_TRUE(driver_.Shown(WalletSlotName(0)));
    // After either failure the service must still hold both notes, not just the popup its line.
    EXPECT_EQ(Service().m_Notifications.size(), 2u);
    EXPECT_EQ(driver_.PopupsShown().size(), failure.popups);
    Popups().CloseAllPopups();
    // The step before closed the wallet along with any error popup, so it is opened afresh for the
    // next round.
    Open();
  }

  ASSERT_TRUE(driver_.Tap(Line(0, C::kSlotButton)));
  // Checked without a step in between: the handler switches the button off before it first waits.
  EXPECT_FALSE(driver_.Interactable(Line(0, C::kSlotButton))) << "no second click while the backend answers";
  ASSERT_TRUE(Until([&] { return !driver_.Shown(WalletSlotName(0)); }));
  EXPECT_EQ(Requests(kDeleteRoute), sent + 1);
  ASSERT_EQ(Service().m_Notifications.size(), 1u);
  EXPECT_EQ(Service().m_Notifications[0].m_Type, Model::NotificationType::GUILD_JOIN);
  // The surviving line keeps its name "WalletSlot1", because a delete removes one line and does
  // not renumber the others.
  EXPECT_TRUE(driver_.Shown(WalletSlotName(1)));
}

TEST_F(WalletPopup, DeletingAPurchaseBeforeItsPictureArrivesWithdrawsThePicture) {
  const CustomImageDef& custom = engine::testing::The(GameUtils::GameData().GetCustomImageById("custom_image_0001"));
  // Scripts the asset so that its picture is still outstanding when the line is deleted.
  harness_->Facility<engine::Assets>().Script(custom.m_Primary.m_AssetRef, {1, false, true});
  // The definition belongs to the game data and may have other images waiting, so the checks
  // compare with this count instead of zero.
  const std::size_t waitingBefore = custom.m_Primary.WaitingImageCount();
  ASSERT_TRUE(Write({Note(
      kMarchFifth, 1, json({{"m_Tid", "WEB3/TID_SPELLS_COPIES"}, {"m_CustomImageId", "custom_image_0001"}}).dump())}));
  Open();
  ASSERT_EQ(custom.m_Primary.WaitingImageCount(), waitingBefore + 1);
  ASSERT_TRUE(driver_.Tap(Line(0, C::kSlotButton)));
  ASSERT_TRUE(Until([&] { return !driver_.Shown(WalletSlotName(0)); }));
  // Back at the starting count: the deleted line took its image off the handler before the picture
  // came.
  EXPECT_EQ(custom.m_Primary.WaitingImageCount(), waitingBefore);
}

TEST_F(WalletPopup, ClearAllSendsOneRequestAndComesBackEvenWithNothingLeftToDelete) {
  ASSERT_TRUE(Write({Note(kMarchFifth, 8), Note(kMarchFifth - 1000, 7)}));
  Open();
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kClear));
  // The three checks follow the tap directly, while the request is still open: clear, back and the
  // line's own button are all blocked.
  EXPECT_FALSE(driver_.Interactable(C::kClear));
  EXPECT_FALSE(driver_.Interactable(C::kBack));
  EXPECT_FALSE(driver_.Interactable(Line(0, C::kSlotButton)));
  ASSERT_TRUE(Until([&] { return driver_.Shown(C::kEmpty); }));
  EXPECT_EQ(Requests(kDeleteAllRoute), 1u);
  EXPECT_TRUE(Service().m_Notifications.empty());
  EXPECT_TRUE(driver_.Interactable(C::kClear));
  EXPECT_TRUE(driver_.Interactable(C::kBack));
  EXPECT_FALSE(driver_.Shown(C::kTrash));

  // Both lines deleted one by one leave the trash shown over an empty list:
  // the clear-all then sends nothing and still gives the buttons back.
  ASSERT_TRUE(Write({Note(kMarchFifth, 8), Note(kMarchFifth - 1000, 7)}));
  // Rebuilds the list directly, so the two lines are numbered 0 and 1 whatever was shown before.
  Wallet().SetAssetSlots();
  harness_.Step(2);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(driver_.Tap(Line(i, C::kSlotButton)));
    ASSERT_TRUE(Until([&] { return !driver_.Shown(WalletSlotName(i)); }));
  }
  ASSERT_TRUE(Service().m_Notifications.empty());
  ASSERT_TRUE(driver_.Shown(C::kTrash));
  ASSERT_TRUE(driver_.Tap(C::kClear));
  harness_.Step(2);
  // Still the one request from the first half, so the second tap sent nothing.
  EXPECT_EQ(Requests(kDeleteAllRoute), 1u);
  EXPECT_TRUE(driver_.Shown(C::kEmpty));
  EXPECT_TRUE(driver_.Interactable(C::kClear));
  EXPECT_TRUE(driver_.Interactable(C::kBack));
}

TEST_F(WalletPopup, AClearAllCutShortByClosingThePopupLeavesItsButtonsUsableAtTheNextOpening) {
  ASSERT_TRUE(Write({Note(kMarchFifth, 8)}));
  Open();
  // The delayed answer keeps the clear-all waiting while the popup is closed below.
  backend_.Once("POST", kDeleteAllRoute, local_backend::ScriptedReply::Success().After(600));
  ASSERT_TRUE(driver_.Tap(C::kClear));
  // Makes sure the clear-all really is under way; otherwise the checks at the end would pass
  // without proving anything.
  ASSERT_FALSE(driver_.Interactable(C::kBack));
  Popups().ClosePopup(ui::PopupKind::WALLET);
  harness_.Step();
  Open();
  // The popup was closed before the answer came, so the buttons cannot rely on the interrupted
  // task to switch them back on.
  EXPECT_TRUE(driver_.Interactable(C::kClear));
  EXPECT_TRUE(driver_.Interactable(C::kBack));
}

}  // namespace
}  // namespace menus

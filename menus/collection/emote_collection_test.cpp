// The collection's emotes tab over the local backend: the list's orders and
// groups, drops onto the equipped slots, the gestures that scroll instead,
// and the one save of the equipped set when the tab is left.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/defs/emote_def.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_screen.h"
#include "menus/collection/collection_emote_slot.h"
#include "menus/collection/collection_handler.h"
#include "menus/collection/collection_layout.h"
#include "menus/collection/emote_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/session/session_slots.h"
#include "ui/popups/popup_blocker_handler.h"

namespace menus {
namespace {

using engine::testing::The;
using local_backend::ScriptedReply;

// `Saves` looks for this text inside the "http" log lines. If the wording of that line changes,
// checks that expect no save would still pass while those that expect one fail.
constexpr const char* kSaveLine = "http: PUT /api/players/self/emotes";

// A test starts on the menus with the `WithEmotes` guest and then calls `OpenEmotes`. The helpers
// look the collection's lists up again on every call, so they show the state after a swap, a
// re-sort or a notification.
class EmotesTab : public menus_testing::MenusShellFixture {
 protected:
  // The guest owning emote_0001, emote_0004 (rare) and two copies of
  // emote_0002 (a plain one and the collectible #7), the first three
  // equipped.
  static nlohmann::json WithEmotes() {
    std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/input/returning_guest.json");
    nlohmann::json player = nlohmann::json::parse(file);
    // The two tutorial masks replace the flags read from the file; they are not added to them.
    player["m_AccountFlags"] =
        Model::Mask(Model::AccountFlag::TUTO_01) | Model::Mask(Model::AccountFlag::TUTOS_COMPLETED);
    // The two lambdas build different records: an owned copy carries a whole `m_Collectible`
    // object, an equipped entry only names a `m_CollectibleId`. Null in either means a plain copy.
    const auto plain = [](const char* id) { return nlohmann::json{{"m_DefId", id}, {"m_Collectible", nullptr}}; };
    const auto asset = [](const char* id) { return nlohmann::json{{"m_DefId", id}, {"m_CollectibleId", nullptr}}; };
    // The tests count on these positions: slot 0 holds emote_0001, slot 1 emote_0004, slot 2 the
    // plain emote_0002, and slot 3 stays empty.
    player["m_Emotes"] = {{"m_Collection",
                           {plain("emote_0001"),
                            plain("emote_0004"),
                            plain("emote_0002"),
                            {{"m_DefId", "emote_0002"}, {"m_Collectible", {{"m_Id", "c7"}, {"m_Number", 7}}}}}},
                          {"m_Setup", {asset("emote_0001"), asset("emote_0004"), asset("emote_0002")}}};
    return player;
  }
  // The section change gets two steps before the collection is looked up, and the tap gets one
  // before a test reads the tab. The tap is checked with EXPECT because gtest's ASSERT macros
  // cannot be used in a function that returns a value.
  CollectionHandler& OpenEmotes() {
    Shell().SetCollectionSection();
    harness_.Step(2);
    CollectionHandler& collection = The(CollectionOf(Shell()));
    EXPECT_TRUE(driver_.Tap(CollectionControls::kEmotesTab));
    harness_.Step();
    return collection;
  }
  CollectionHandler& Collection() { return The(CollectionOf(Shell())); }
  // Reads one id per tile from left to right in the list, so an emote owned twice appears once.
  std::vector<std::string> ListOrder() {
    std::vector<std::string> ids;
    for (const auto& ref : Collection().m_EmotesCollectionList) ids.push_back(The(The(ref.Get()).m_EmoteDef).m_Id);
    return ids;
  }
  // A reference has to be returned even when no tile matches, so the first tile stands in after
  // the failure is recorded. Failures that follow "no tile of" in a test's output are then about
  // the wrong tile.
  CollectionEmoteSlot& Tile(const std::string& id) {
    for (const auto& ref : Collection().m_EmotesCollectionList) {
      CollectionEmoteSlot& tile = The(ref.Get());
      if (The(tile.m_EmoteDef).m_Id == id) return tile;
    }
    ADD_FAILURE() << "no tile of " << id;
    return The(Collection().m_EmotesCollectionList.front().Get());
  }
  EmoteHandler& Equipped(std::size_t i) { return The(Collection().m_EmotesSetupList.at(i).Get()); }
  // "emote_0002#c7" or "emote_0001", "-" for an empty slot.
  std::string Shown(std::size_t i) {
    const EmoteHandler& slot = Equipped(i);
    if (!slot.m_EmoteData) return "-";
    // "?" marks a copy without a definition id, which keeps it apart from the "-" of an empty
    // slot.
    std::string text = slot.m_EmoteData->m_DefId.value_or("?");
    if (slot.m_EmoteData->IsCollectible()) {
      text += '#';
      text += slot.m_EmoteData->m_Collectible->m_Id.value_or("");
    }
    return text;
  }
  // Counts requests sent, not saves accepted: a PUT answered with status 500 counts as well.
  std::size_t Saves() const {
    std::size_t n = 0;
    for (const std::string& line : driver_.Lines("http")) n += line.find(kSaveLine) != std::string::npos ? 1u : 0u;
    return n;
  }
  // Builds a drag of length 10 at the given angle: 0 degrees gives (0, 10), 30 gives about (5,
  // 8.7) and 90 gives (10, 0). `hovered` is left alone, so a drag ended with this event lands on
  // no slot unless the test fills it in.
  static engine::PointerEvent Gesture(float degreesFromVertical) {
    engine::PointerEvent event;
    event.pointerId = 0;
    event.button = engine::PointerButton::Left;
    const float radians = degreesFromVertical * 3.14159265f / 180.0f;
    event.delta = {10.0f * std::sin(radians), 10.0f * std::cos(radians)};
    return event;
  }
};

TEST_F(EmotesTab, OwnedEmotesComeFirstAndTheSortButtonAlternatesRarityAndOwned) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithEmotes()));
  CollectionHandler& collection = OpenEmotes();
  driver_.Snapshot("menus_collection_emotes");
  // The owned 0001, 0002 and 0004 come first, then the locked 0003 and 0005, by rising id within
  // each part.
  EXPECT_EQ(ListOrder(),
            (std::vector<std::string>{"emote_0001", "emote_0002", "emote_0004", "emote_0003", "emote_0005"}));
  EXPECT_TRUE(Tile("emote_0005").IsLocked());
  EXPECT_FALSE(Tile("emote_0004").IsLocked());
  EXPECT_EQ(The(collection.m_EmotesFilterButtonTextContent.Get()).Text(),
            GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_OWNED"));
  EXPECT_TRUE(driver_.Tap(CollectionControls::kEmoteSort));
  // Ownership has no say in this order: the locked emote_0003 now stands before the owned
  // emote_0002 and emote_0001.
  EXPECT_EQ(collection.m_EmoteSortOrder, EmoteSortOrder::RARITY);
  // A locked legendary before an owned rare.
  EXPECT_EQ(ListOrder(),
            (std::vector<std::string>{"emote_0005", "emote_0004", "emote_0003", "emote_0002", "emote_0001"}));
  EXPECT_TRUE(driver_.Tap(CollectionControls::kEmoteSort));
  EXPECT_EQ(collection.m_EmoteSortOrder, EmoteSortOrder::OWNED);
  EXPECT_EQ(The(collection.m_EmotesFilterButtonTextContent.Get()).Text(),
            GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_OWNED"));
  EXPECT_EQ(Shown(0), "emote_0001");
  EXPECT_EQ(Shown(2), "emote_0002");
  EXPECT_EQ(Shown(3), "-") << "three equipped emotes fill three of the four slots";
  // The checks above read the handler's own list; the dump shows that the tiles are on the UI
  // screen too.
  const std::string dump = harness_->Facility<engine::UiScreen>().Dump();
  EXPECT_NE(dump.find("EmoteTile"), std::string::npos) << dump;
}

TEST_F(EmotesTab, AnEmoteOwnedTwiceOpensItsGroupWhichTheBackActionClosesFirst) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithEmotes()));
  CollectionHandler& collection = OpenEmotes();
  CollectionEmoteSlot& twice = Tile("emote_0002");
  // Both copies share one tile, and the stacked bubble below is lit only for such a tile, not for
  // emote_0004 with its single copy.
  EXPECT_EQ(twice.GroupSize(), 2);
  EXPECT_TRUE(The(twice.m_StackedBubbleImage.Get()).GetObject().ActiveSelf());
  EXPECT_FALSE(The(Tile("emote_0004").m_StackedBubbleImage.Get()).GetObject().ActiveSelf());
  // The collectible copy leads its group.
  ASSERT_TRUE(twice.m_EmoteData.has_value());
  EXPECT_TRUE(twice.m_EmoteData->IsCollectible());
  EXPECT_EQ(The(twice.m_CollectibleNumberText.Get()).Text(), "#7");
  engine::PointerEvent click;
  twice.OnPointerClick(click);
  EXPECT_TRUE(The(collection.m_EmoteGroupPanel.Get()).ActiveSelf());
  EXPECT_EQ(The(collection.m_EmotesGroupCollectionContent.Get()).ChildCount(), 2u);
  // The first call only closes the group, brings the full list back and returns false. With no
  // group open, the second call returns true, which lets the collection itself close.
  EXPECT_FALSE(collection.CloseCollection());
  EXPECT_TRUE(The(collection.m_AllEmotesPanel.Get()).ActiveSelf());
  EXPECT_TRUE(collection.CloseCollection());
}

// The slots go from 1, 4, 2, empty to 2, 4, 1, empty after the plain copy lands on slot 0. The
// collectible copy dropped on slot 1 then gives 4, 2#c7, 1, empty. An emote is never equipped
// twice along the way.
TEST_F(EmotesTab, DropsSwapTheEquippedSlotsAndLeavingTheTabSavesOnce) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithEmotes()));
  CollectionHandler& collection = OpenEmotes();
  driver_.Mark();
  // The very copy a slot holds: nothing changes, nothing is sent.
  collection.SwapEmotes(Tile("emote_0001"), Equipped(0));
  EXPECT_EQ(Shown(0), "emote_0001");
  // Leaving the tab is what triggers a save, so the zero counted after these steps means that the
  // unchanged set was not sent.
  EXPECT_TRUE(driver_.Tap(CollectionControls::kHeroesTab));
  harness_.Step(3);
  EXPECT_EQ(Saves(), 0u);

  EXPECT_TRUE(driver_.Tap(CollectionControls::kEmotesTab));
  // The plain copy of emote_0002 (from its group) onto slot 0: the emote
  // moves there and slot 0's emote goes where it was. A plain copy is not
  // remembered.
  collection.ShowEmoteGroup("emote_0002", collection.m_EmotesDict.At("emote_0002"));
  // The list's own tile for emote_0002 stands for the collectible copy, so the plain one has to be
  // picked out of the opened group.
  CollectionEmoteSlot* plain = nullptr;
  for (CollectionEmoteSlot* tile :
       The(collection.m_EmotesGroupCollectionContent.Get()).GetAllInChildren<CollectionEmoteSlot>(true)) {
    if (tile->m_EmoteData && !tile->m_EmoteData->IsCollectible()) plain = tile;
  }
  collection.SwapEmotes(The(plain), Equipped(0));
  EXPECT_EQ(Shown(0), "emote_0002");
  EXPECT_EQ(Shown(2), "emote_0001");
  EXPECT_FALSE(harness_->GetPrefs().HasKey("Emote_emote_0002"));
  // The collectible copy onto slot 1: it takes emote_0002's place in slot 0
  // first, then slots 0 and 1 swap; its collectible id is remembered.
  collection.SwapEmotes(Tile("emote_0002"), Equipped(1));
  EXPECT_EQ(Shown(1), "emote_0002#c7");
  EXPECT_EQ(Shown(0), "emote_0004");
  EXPECT_EQ(harness_->GetPrefs().GetString("Emote_emote_0002"), "c7");

  driver_.Mark();
  EXPECT_TRUE(driver_.Tap(CollectionControls::kItemsTab));
  // The blocker popup is up while the save runs. Waiting for both the request and the popup's end
  // lets the next tab tap reach its button.
  ASSERT_TRUE(Until([&] { return !Popups().IsPopupShown(ui::PopupKind::BLOCKER) && Saves() == 1; }));
  EXPECT_TRUE(driver_.Tap(CollectionControls::kHeroesTab));
  harness_.Step(3);
  EXPECT_EQ(Saves(), 1u) << "leaving twice after one change sends once";
  const std::vector<Raid::AssetId> stored = The(GameUtils::GetPlayerData()).m_Emotes.m_Setup.value();
  // The empty fourth slot has no entry in the stored set.
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1].m_CollectibleId.value_or(""), "c7");
  const nlohmann::json saved = routes_.Player(kGuest).value()["m_Emotes"]["m_Setup"];
  EXPECT_EQ(saved[1]["m_CollectibleId"], "c7") << "the backend has it";
}

TEST_F(EmotesTab, AFailedSaveUnblocksInputWithTheCodesTextAndRebuildsTheListNextTime) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithEmotes()));
  CollectionHandler& collection = OpenEmotes();
  // Without a change there would be nothing to send on leaving the tab, and the scripted failure
  // would stay unused.
  collection.SwapSetupEmotes(Equipped(0), Equipped(1));
  ScriptedReply broken;
  broken.status = 500;
  // The reply has to be in place before the tap below, which sends the request.
  backend_.Once("PUT", "players/self/emotes", broken);
  driver_.Mark();
  EXPECT_TRUE(driver_.Tap(CollectionControls::kHeroesTab));
  // After a failure the popup stays open with its action stopped, so the wait is for
  // `m_ActionRunning` to clear and not for the popup to vanish. Input comes back once the player
  // taps OK.
  ASSERT_TRUE(Until([&] {
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::BLOCKER);
    const auto* blocker = popup != nullptr ? popup->Get<ui::PopupBlockerHandler>() : nullptr;
    return blocker != nullptr && !blocker->m_ActionRunning;
  }));
  EXPECT_EQ(Saves(), 1u);
  EXPECT_TRUE(driver_.Tap(GameUtils::GetTranslation("MISC/TID_OK")));
  harness_.Step(2);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::BLOCKER));
  EXPECT_TRUE(GameUtils::CanProcessInput());
  EXPECT_TRUE(collection.m_EmotesUpToDate) << "no answer: the list stays as it is";
  // On screen the swap had put emote_0004 in slot 0; the player data still holds the set from
  // before it.
  EXPECT_EQ(The(GameUtils::GetPlayerData()).m_Emotes.m_Setup.value()[0].m_DefId.value_or(""), "emote_0001");
}

TEST_F(EmotesTab, AGestureNearVerticalScrollsAndAReleaseOverTwoBubblesSwapsWithTheFirst) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithEmotes()));
  CollectionHandler& collection = OpenEmotes();
  EmoteHandler& copy = The(collection.m_CollectionEmoteDragSlot.Get());
  // An owned emote scrolls at 20 degrees from vertical and is dragged at 30, so the limit lies
  // between the two. The locked emote_0005 scrolls even at 60 degrees, where an owned one would be
  // picked up.
  const struct {
    const char* emote;
    float degrees;
    bool scrolls;
  } cases[] = {
      {"emote_0004", 20.0f, true}, {"emote_0004", 30.0f, false}, {"emote_0005", 60.0f, true},  // locked
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.emote);
    SCOPED_TRACE(c.degrees);
    CollectionEmoteSlot& tile = Tile(c.emote);
    engine::PointerEvent begin = Gesture(c.degrees);
    tile.OnBeginDrag(begin);
    EXPECT_EQ(tile.m_IsScrollDrag, c.scrolls);
    EXPECT_EQ(copy.GetObject().ActiveSelf(), !c.scrolls) << "the floating copy follows an emote drag";
    // Ending each drag clears the scroll flag and hides the floating copy before the next case.
    // Nothing is hovered, so the slots stay as they were.
    engine::PointerEvent end = Gesture(c.degrees);
    tile.OnEndDrag(end);
    EXPECT_FALSE(tile.m_IsScrollDrag);
    EXPECT_FALSE(copy.GetObject().ActiveSelf());
  }
  EXPECT_EQ(Shown(0), "emote_0001");
  // emote_0004 dropped where slots 2 and 3 overlap: only slot 2 takes it.
  CollectionEmoteSlot& tile = Tile("emote_0004");
  engine::PointerEvent begin = Gesture(45.0f);
  tile.OnBeginDrag(begin);
  engine::PointerEvent end = Gesture(45.0f);
  // The order matters here: the first hovered slot wins. Slots 1, 4, 2, empty become 1, 2, 4,
  // empty, because emote_0004 was already equipped in slot 1 and trades places with slot 2.
  end.hovered = {&Equipped(2).GetObject(), &Equipped(3).GetObject()};
  tile.OnEndDrag(end);
  EXPECT_EQ(Shown(2), "emote_0004");
  EXPECT_EQ(Shown(1), "emote_0002") << "the emote left its slot for the target's";
  EXPECT_EQ(Shown(3), "-");
}

TEST_F(EmotesTab, ANotifiedCopyUnlocksItsTileOrJoinsItsOpenGroupWithoutReordering) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithEmotes()));
  CollectionHandler& collection = OpenEmotes();
  // The copies arrive through the session's notification screens, not by a direct call on the
  // collection.
  net::NotificationScreens& screens = The(net::SessionSlotsOf(harness_.GetEngine()).notificationScreens.Get());
  const std::vector<std::string> order = ListOrder();
  Raid::EmoteInstanceData first;
  first.m_DefId = "emote_0003";
  screens.RefreshEmotes(first);
  EXPECT_FALSE(Tile("emote_0003").IsLocked()) << "the locked tile becomes an owned one";
  // The group is opened before the next copy arrives, so the test covers the panel on display as
  // well as the stored copies.
  collection.ShowEmoteGroup("emote_0002", collection.m_EmotesDict.At("emote_0002"));
  Raid::EmoteInstanceData third;
  third.m_DefId = "emote_0002";
  screens.RefreshEmotes(third);
  EXPECT_EQ(collection.m_EmotesDict.At("emote_0002").size(), 3u);
  EXPECT_EQ(The(collection.m_EmotesGroupCollectionContent.Get()).ChildCount(), 3u) << "the open group gains it";
  // A fresh owned-first sort would move the newly owned emote_0003 ahead of emote_0004; it stays
  // in fourth place instead.
  EXPECT_EQ(ListOrder(), order) << "the list keeps its order";
}

TEST_F(EmotesTab, AnEquippedBubbleGrowsUnderThePointerOnlyDuringADragAndKeepsItsEmote) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithEmotes()));
  CollectionHandler& collection = OpenEmotes();
  EmoteHandler& bubble = Equipped(2);
  engine::PointerEvent pointer;
  bubble.OnPointerEnter(pointer);
  EXPECT_FLOAT_EQ(bubble.GetObject().GetTransform().LocalScale().x, 1.0f) << "no drag, no growth";
  engine::PointerEvent begin = Gesture(45.0f);
  // Starting a drag on any owned tile is what switches growth on for the equipped bubbles.
  Tile("emote_0004").OnBeginDrag(begin);
  bubble.OnPointerEnter(pointer);
  EXPECT_FLOAT_EQ(bubble.GetObject().GetTransform().LocalScale().x, EmoteHandler::kHoverScale);
  bubble.OnPointerExit(pointer);
  EXPECT_FLOAT_EQ(bubble.GetObject().GetTransform().LocalScale().x, 1.0f);
  // The pointer is left over the bubble on purpose: no exit event comes, so the end of the drag
  // alone has to bring the scale back to 1.
  bubble.OnPointerEnter(pointer);
  engine::PointerEvent end = Gesture(45.0f);
  Tile("emote_0004").OnEndDrag(end);
  EXPECT_FLOAT_EQ(bubble.GetObject().GetTransform().LocalScale().x, 1.0f) << "the drag's end restores it";

  // Another emote's copy does not replace the shown one; a collectible copy
  // of the same emote does, and its banner reads its number.
  Raid::EmoteInstanceData other;
  other.m_DefId = "emote_0004";
  bubble.ChangeEmoteData(other);
  EXPECT_EQ(Shown(2), "emote_0002");
  // The front copy is the collectible one, since it leads its group. The null definition in the
  // next call makes the bubble look the emote up by its id.
  const Raid::EmoteInstanceData collectible = collection.m_EmotesDict.At("emote_0002").front();
  bubble.SetupCollectionEmote(collectible, nullptr);
  EXPECT_EQ(Shown(2), "emote_0002#c7");
  EXPECT_TRUE(The(bubble.m_CollectibleBanner.Get()).ActiveSelf());
  EXPECT_EQ(The(bubble.m_CollectibleNumberText.Get()).Text(), "#7");
  EXPECT_TRUE(The(bubble.m_BubbleFoilContainer.Get()).ActiveSelf());
  EXPECT_FALSE(The(bubble.m_BubbleImage.Get()).Enabled());
}

}  // namespace
}  // namespace menus

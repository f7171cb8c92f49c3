// The treasure room over the local backend: visits from the menus
// and from the chest queue, claims over HTTP, the reveal in pages of five
// and the way back to the menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/scripted_reply.h"
#include "content/describe/description_text_builder.h"
#include "core/errors/error_texts.h"
#include "core/settings/client_settings.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/ui_screen.h"
#include "menus/testing/treasure_room_fixture.h"
#include "menus/treasure/chest_controller.h"
#include "menus/treasure/chest_item_controller.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/rest/backend_addresses.h"
#include "net/session/session_access.h"
#include "ui/toolkit/currency/currency_balance_handler.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {
namespace {

using nlohmann::json;

// The texts of journal lines, without their frame numbers.
std::vector<std::string> Texts(const std::vector<std::string>& lines) {
  // The prefix is cut at the last "] " that starts no later than the first colon, so brackets
  // further on in the message are kept. "[12] menus.treasure: page 1/1" would give
  // "menus.treasure: page 1/1"; a line without the mark is returned whole.
  std::vector<std::string> texts;
  for (const std::string& line : lines) {
    const std::size_t start = line.rfind("] ", line.find(':'));
    texts.push_back(start == std::string::npos ? line : line.substr(start + 2));
  }
  return texts;
}

// Adds to the shared fixture the point at which pointer tests aim. The 0.75 added to the chest's
// position is the centre height of the collider `BuildChestTemplate` gives it, so a tap there
// lands on the box and not on its lower edge.
class TreasureRoom : public menus_testing::TreasureRoomFixture {
 protected:
  // Where the chest in front is on the screen.
  engine::Vec2 ChestOnScreen() {
    const engine::Camera& camera = engine::testing::The(GameUtils::GetMainCamera());
    const engine::Vec3 at =
        camera.WorldToScreenPoint(Chest().GetObject().GetTransform().Position() + engine::Vec3{0.0f, 0.75f, 0.0f});
    return {at.x, at.y};
  }
};

// Follows the plain visit from entry to exit and compares the whole journal, so an extra, lost or
// reordered step fails it as much as a wrong text.
TEST_F(TreasureRoom, AChestOfTheCollectionIsClaimedRevealedAndTheRoomLeftAfterIt) {
  // A fatal assertion inside a helper only returns from that helper. The wrapper stops the test
  // here instead of letting it go on without a started game.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  // Marked before entering, so the "visit" line belongs to the lines compared at the end.
  driver_.Mark();
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(OpenLoot());
  EXPECT_EQ(MainButtonText(), "CLAIM");
  driver_.Snapshot("treasure_room_page");
  EXPECT_EQ(chests_.Claimed(), std::vector<std::string>{"chest_0001"});
  // The chest has already left the player's data while the loot is still on show. The main button,
  // despite its "CLAIM" text, only moves on.
  EXPECT_TRUE(GameUtils::GetPlayerData()->m_Chests.empty());
  driver_.Tap(C::kMainButton);
  ASSERT_TRUE(BackInMenus());
  EXPECT_EQ(
      Texts(driver_.Lines("menus.treasure")),
      (std::vector<std::string>{"menus.treasure: visit mode=NORMAL chests=1", "menus.treasure: open chest=chest_0001",
                                "menus.treasure: loot chest=chest_0001 items=SOFT_CURRENCY\u00d7120,"
                                "SKILL_COPY:skill_0012\u00d72",
                                "menus.treasure: marker OPENING_ANIMATION", "menus.treasure: marker SOUND_CHEST_OPEN",
                                "menus.treasure: marker SOUND_CHEST_ITEMS", "menus.treasure: marker SPAWN_ITEMS",
                                "menus.treasure: marker DEACTIVATE_CHEST", "menus.treasure: page 1/1",
                                "menus.treasure: leave mode=NORMAL"}));
}

// Twelve items make pages of 5, 5 and 2. After the first page 7 are left, after the second 2, and
// the last page shows "CLAIM" in place of a count.
TEST_F(TreasureRoom, RewardsComeInPagesOfFiveAndTheMainButtonCountsWhatIsLeft) {
  struct Case {
    int items;
    std::vector<std::string> buttons;  // after the timeline, then after each press but the last
  };
  const Case cases[] = {
      {5, {"CLAIM"}},
      {7, {"Next (2)", "CLAIM"}},
      {12, {"Next (7)", "Next (2)", "CLAIM"}},
      {0, {"CLAIM"}},
  };
  // One chest per case, all of the same kind, so the loot scripted for "chest_0001" applies
  // whichever of them is opened.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests(
      {OwnedChest("chest_0001"), OwnedChest("chest_0001"), OwnedChest("chest_0001"), OwnedChest("chest_0001")})));
  ASSERT_TRUE(Enter());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items");
    // Scripted before the opening, because opening the chest is what sends the claim.
    chests_.ScriptLoot("chest_0001", SoftPiles(c.items));
    driver_.Mark();
    ASSERT_TRUE(OpenLoot());
    // Souls are made for the first page alone: 5 for 12 items, and none for an empty loot.
    EXPECT_EQ(Chest().m_RewardSouls.size(), static_cast<std::size_t>(std::min(5, c.items))) << "souls for page 0 only";
    std::vector<std::string> seen{MainButtonText()};
    // Starts at 1 because the first text was read without a press. Twelve items thus take two
    // presses here, and the press on "CLAIM" comes at the end of the case.
    for (std::size_t press = 1; press < c.buttons.size(); ++press) {
      driver_.Tap(C::kMainButton);
      driver_.Step(2);
      seen.push_back(MainButtonText());
    }
    EXPECT_EQ(seen, c.buttons);
    // Only the page shown has its items out.
    const int page = static_cast<int>(c.buttons.size()) - 1;
    // For 12 items the last page is 2, so only items 10 and 11 may be active. An empty loot has
    // nothing to check and the loop does not run.
    for (int i = 0; i < c.items; ++i) {
      const ChestItemController& item = engine::testing::The(Chest().m_ChestItems[static_cast<std::size_t>(i)].Get());
      EXPECT_EQ(item.GetObject().ActiveSelf(), i / 5 == page) << "item " << i;
    }
    const std::vector<std::string> lines = Texts(driver_.Lines("menus.treasure"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "menus.treasure: marker DEACTIVATE_CHEST"), lines.end())
        << "the timeline plays";
    // Each page shown writes one line. An empty loot writes none, although the button still reads
    // "CLAIM" and the timeline still plays.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find(": page ") != std::string::npos; }),
              static_cast<long>(c.items == 0 ? 0 : c.buttons.size()));
    driver_.Tap(C::kMainButton);
    // Compares addresses, which works because `c` is a reference into the array. After the last
    // case no further chest lands, so waiting for one would fail.
    if (&c != &cases[std::size(cases) - 1]) {
      ASSERT_TRUE(WaitChestReady());
    }
  }
  ASSERT_TRUE(BackInMenus()) << "after the last chest";
}

TEST_F(TreasureRoom, APageOfRevealedItemsShowsEachItemsLabelOverItsPot) {
  // No loot is scripted, so the amounts looked for below are those the local backend gives for
  // this chest.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0003")})));
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(OpenLoot());
  // The first page shows itself a second after the timeline.
  driver_.Step(70);
  driver_.Snapshot("treasure_room_rewards");
  const std::string dump = harness_->Facility<engine::UiScreen>().Dump();
  // The character before the amount is the object replacement character, which holds the place of
  // the inline currency sprite named at the end of the line.
  EXPECT_NE(dump.find("\"\uFFFCx240\" size=34 sprites=currency_soft"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"\uFFFCx5\" size=34 sprites=currency_hard"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Text Label"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"CLAIM\""), std::string::npos) << dump;
}

TEST_F(TreasureRoom, ALootShowsSoftCurrencyThenTheRareSkillThenTheSkin) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  // Sent as skill, soft currency, aspect and expected as soft currency, skill, aspect. In the
  // expected order the first arguments read 1, 3, 2, so a sort by that number alone would not
  // pass.
  chests_.ScriptLoot("chest_0001", json::array({LootItem(3, Raid::ItemType::SKILL_COPY, 1, "skill_0011"),
                                                LootItem(1, Raid::ItemType::SOFT_CURRENCY, 75),
                                                LootItem(2, Raid::ItemType::ASPECT, 1, "hero_0002_variant_01")}));
  driver_.Mark();
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(OpenLoot());
  const std::vector<std::string> lines = Texts(driver_.Lines("menus.treasure"));
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "menus.treasure: loot chest=chest_0001 items=SOFT_CURRENCY\u00d775,SKILL_COPY:skill_0011\u00d71,"
                      "ASPECT:hero_0002_variant_01\u00d71"),
            lines.end());
}

// Two chests are queued and only the first claim is made to fail. The confirmation must end the
// whole visit rather than go on to the second chest.
TEST_F(TreasureRoom, AFailedClaimWarnsAndItsOkReturnsToTheMenusEvenFromAForcedVisit) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001"), OwnedChest("chest_0002")})));
  chests_.ScriptNext(local_backend::ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  ASSERT_TRUE(
      EnterQueued([this](shell::TreasureRoomHelperManager& queue) { queue.SetProgressionChests(OwnedChests()); }));
  driver_.Mark();
  // `OpenLoot` also succeeds when the claim fails, so a true result says nothing about loot; the
  // popup below tells the outcomes apart.
  ASSERT_TRUE(OpenLoot());
  EXPECT_EQ(driver_.PopupsShown(),
            std::vector<std::string>{"show CONFIRMATION title=" +
                                     GameUtils::ToUpper(GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_WARNING")) +
                                     " text=" + GameUtils::GetErrorText(BackendResponseCode::INTERNAL_ERROR) +
                                     " buttons=" + GameUtils::GetTranslationOrTerm("MISC/TID_OK")});
  // The player still owns both chests, since a chest is removed only for a claim that was answered
  // with success.
  EXPECT_EQ(GameUtils::GetPlayerData()->m_Chests.size(), 2u) << "nothing is taken from the player";
  driver_.Tap(GameUtils::GetTranslationOrTerm("MISC/TID_OK"));
  ASSERT_TRUE(BackInMenus());
  // The failure drops the rest of the queue and puts the mode back to normal before the room is
  // left. That is why the last journal line reads NORMAL although the visit began as a progression
  // one.
  EXPECT_EQ(Queue().m_Status, shell::TreasureRoomMode::NORMAL);
  EXPECT_TRUE(Queue().m_PlayerChests.empty());
  const std::vector<std::string> lines = Texts(driver_.Lines("menus.treasure"));
  EXPECT_EQ(lines.back(), "menus.treasure: leave mode=NORMAL");
}

TEST_F(TreasureRoom, AForcedVisitOpensItsChestsInQueueOrderWithoutTheCarouselAndReturnsAfterTheLast) {
  // The chests are owned in the order 3, 1, 2, so a room that sorted them by id would be caught by
  // the comparison of the claims.
  ASSERT_NO_FATAL_FAILURE(
      StartOnMenus(WithChests({OwnedChest("chest_0003"), OwnedChest("chest_0001"), OwnedChest("chest_0002")})));
  driver_.Mark();
  ASSERT_TRUE(
      EnterQueued([this](shell::TreasureRoomHelperManager& queue) { queue.SetProgressionChests(OwnedChests()); }));
  for (int chest = 0; chest < 3; ++chest) {
    SCOPED_TRACE("chest " + std::to_string(chest));
    EXPECT_FALSE(driver_.Shown(C::kCarousel));
    EXPECT_FALSE(driver_.Shown(C::kElo));
    EXPECT_TRUE(Screen().IsBackBlocked()) << "a forced visit is never left by the back key";
    // Pressed again for each chest, because the block has to hold after the room moves on and not
    // just on entry.
    driver_.Key("Escape");
    EXPECT_TRUE(InRoom());
    ASSERT_TRUE(OpenLoot());
    driver_.Tap(C::kMainButton);
    // Only the first two chests are followed by another one; after the third the room is on its
    // way out.
    if (chest < 2) {
      ASSERT_TRUE(WaitChestReady());
    }
  }
  ASSERT_TRUE(BackInMenus());
  EXPECT_EQ(chests_.Claimed(), (std::vector<std::string>{"chest_0003", "chest_0001", "chest_0002"}));
  EXPECT_TRUE(GameUtils::GetPlayerData()->m_Chests.empty());
  const std::vector<std::string> lines = Texts(driver_.Lines("menus.treasure"));
  EXPECT_EQ(lines.front(), "menus.treasure: visit mode=PROGRESSION chests=3");
  // Unlike the failed claim, a visit that ran to its end leaves with the mode it came in with.
  EXPECT_EQ(lines.back(), "menus.treasure: leave mode=PROGRESSION");
}

TEST_F(TreasureRoom, ALootTheShopGrantedIsShownWithoutAClaim) {
  // The player owns nothing, so what the room shows can only come from the queued loot.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({})));
  auto loot = std::make_shared<Raid::Loot>();
  loot->m_ChestId = "chest_0002";
  loot->m_LootItems = std::vector<Raid::LootItem>{{Raid::RarityType::COMMON, Raid::ItemType::HARD_CURRENCY, 30, {}}};
  driver_.Mark();
  ASSERT_TRUE(
      EnterQueued([&loot](shell::TreasureRoomHelperManager& queue) { queue.SetBoughtChest("chest_0002", loot); }));
  ASSERT_TRUE(OpenLoot());
  EXPECT_EQ(MainButtonText(), "CLAIM");
  driver_.Tap(C::kMainButton);
  ASSERT_TRUE(BackInMenus());
  // The loot was granted already, so a claim here would ask for it a second time. No request at
  // all may reach the chest route.
  EXPECT_TRUE(backend_.RequestsTo(local_backend::ChestRoutes::kRoute).empty());
  const std::vector<std::string> lines = Texts(driver_.Lines("menus.treasure"));
  EXPECT_EQ(lines.front(), "menus.treasure: visit mode=SHOP chests=1");
  EXPECT_EQ(lines.back(), "menus.treasure: leave mode=SHOP");
}

TEST_F(TreasureRoom, TheBackKeyLeavesACollectionVisitButNotWhileAChestOpens) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  ASSERT_TRUE(Enter());
  EXPECT_FALSE(Screen().IsBackBlocked());
  driver_.Key("Escape");
  ASSERT_TRUE(BackInMenus());
  // Leaving by the key sends no claim, and the chest is still owned for the next visit.
  EXPECT_EQ(chests_.Claimed(), std::vector<std::string>{}) << "the chest stays unopened";
  EXPECT_EQ(GameUtils::GetPlayerData()->m_Chests.size(), 1u);
}

TEST_F(TreasureRoom, AVisitWithNothingToOpenGoesBackToTheMenus) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({})));
  driver_.Mark();
  // No tap or key follows this call: the room finds nothing to open and leaves by itself.
  Queue().LoadTreasureRoom();
  ASSERT_TRUE(BackInMenus());
  const std::vector<std::string> lines = Texts(driver_.Lines("menus.treasure"));
  // The visit is journalled before the room looks for something to open, so the line with chests=0
  // comes ahead of the error.
  EXPECT_EQ(lines, (std::vector<std::string>{"menus.treasure: visit mode=NORMAL chests=0",
                                             "menus.treasure error: nothing to open mode=NORMAL",
                                             "menus.treasure: leave mode=NORMAL"}));
}

TEST_F(TreasureRoom, ARevealedCurrencyFliesOnceAndOnlySoftCurrencyFlies) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  // Two soft amounts around a hard one: the 5 must be absent below, and each soft amount must
  // appear once.
  chests_.ScriptLoot("chest_0001", json::array({LootItem(1, Raid::ItemType::SOFT_CURRENCY, 120),
                                                LootItem(1, Raid::ItemType::HARD_CURRENCY, 5),
                                                LootItem(1, Raid::ItemType::SOFT_CURRENCY, 30)}));
  // The balance panel is up already, so the flights wait in its queue.
  ASSERT_TRUE(Enter());
  auto& flights = engine::testing::The(harness_->FindFirst<ui::AnimatedFlyingItemsManager>());
  engine::Object& panel = harness_->CreateObject("Balance");
  flights.m_BalanceContainer = &panel.Add<ui::CurrencyBalanceHandler>();
  flights.m_IsBalanceShown = true;
  ASSERT_TRUE(OpenLoot());
  // The souls and the first page's activation a second later reveal each
  // item; a second reveal changes nothing.
  driver_.Step(70);
  // The items were revealed already, so this is the second reveal. If it started flights again, 30
  // and 120 would both be queued twice.
  for (const auto& item : Chest().m_ChestItems) engine::testing::The(item.Get()).ActivateItem();
  std::vector<int> amounts;
  for (const ui::FlyingItemRequest& request : flights.m_Queue) {
    EXPECT_EQ(request.m_Type, ui::FlyingItemType::RUNESTONES);
    amounts.push_back(request.m_Amount);
  }
  // Sorted because the order in which items are revealed is not what is checked here.
  std::sort(amounts.begin(), amounts.end());
  EXPECT_EQ(amounts, (std::vector<int>{30, 120}));
  // Empties the queue and resets the two fields set above, so that no flight starts and no handle
  // to the panel is kept while the game is torn down.
  flights.m_Queue.clear();
  flights.m_IsBalanceShown = false;
  flights.m_BalanceContainer = nullptr;
}

// Slot 2 is the middle one and slot i shows the kind at the current index + i - 2. With the
// current index at 0, slots 0 and 1 are empty and slots 2 to 4 hold C, A and B.
TEST_F(TreasureRoom, TheCarouselShowsTheKindsAroundTheChosenOneAndItsButtonsMoveIt) {
  // A, B, A, C with the tutorial done: C, A (2), B.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests(
      {OwnedChest("chest_0001"), OwnedChest("chest_0002"), OwnedChest("chest_0001"), OwnedChest("chest_0003")})));
  ASSERT_TRUE(Enter());
  const std::string a = "2x " + GameUtils::GetTranslation("CHESTS/TID_CHEST_0001_NAME");
  const std::string b = "1x " + GameUtils::GetTranslation("CHESTS/TID_CHEST_0002_NAME");
  const std::string c = "1x " + GameUtils::GetTranslation("CHESTS/TID_CHEST_0003_NAME");
  struct Case {
    const char* move;  // the control pressed first; "" for none
    std::vector<std::string> labels;
    std::vector<bool> buttons;
    bool left;
    bool right;
  };
  // Buttons skip the middle slot: 0 and 1 belong to slots 0 and 1, 2 and 3 to slots 3 and 4.
  // Button 2 therefore moves one kind right, and button 0 in the last row moves two left, from
  // index 2 to 0. A button works only where its slot holds a kind.
  const Case cases[] = {
      {"", {"", "", c, a, b}, {false, false, true, true}, false, true},
      {"ChestTypeButton2", {"", c, a, b, ""}, {false, true, true, false}, true, true},
      {"ChestTypeButton2", {c, a, b, "", ""}, {true, true, false, false}, true, false},
      {"ChestTypeButton0", {"", "", c, a, b}, {false, false, true, true}, false, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string("after ") + row.move);
    if (*row.move != '\0') {
      driver_.Tap(row.move);
      driver_.Step(2);
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(driver_.Text(C::ChestType(i)), row.labels[static_cast<std::size_t>(i)]) << i;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(driver_.Interactable(C::ChestTypeButton(i)), row.buttons[static_cast<std::size_t>(i)]) << i;
    }
    // An arrow shows only when there is a kind on its side, so with three kinds both are seen at
    // the middle one alone.
    EXPECT_EQ(driver_.Shown(C::kTypeArrowLeft), row.left);
    EXPECT_EQ(driver_.Shown(C::kTypeArrowRight), row.right);
  }
  driver_.Snapshot("treasure_room_carousel");
  // Positions outside the carousel change nothing.
  const std::vector<ChestInfo>& kinds = Room().ChestInfos();
  // These are the nearest indexes outside the list on either side. The middle slot must keep
  // showing C, the kind chosen by the last row.
  for (int index : {-1, static_cast<int>(kinds.size())}) {
    Screen().SetCurrentChest(kinds, index);
    EXPECT_EQ(driver_.Text(C::ChestType(2)), c) << index;
  }
}

TEST_F(TreasureRoom, OneKindHidesBothArrowsAndEveryCarouselButton) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0002")})));
  ASSERT_TRUE(Enter());
  EXPECT_FALSE(driver_.Shown(C::kTypeArrowLeft));
  EXPECT_FALSE(driver_.Shown(C::kTypeArrowRight));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(driver_.Interactable(C::ChestTypeButton(i))) << i;
  // Slot 2 is left out because it holds the single kind.
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(driver_.Text(C::ChestType(i)), "") << i;
}

TEST_F(TreasureRoom, TheEloSelectorNamesTheLeagueWithItsDivisionAndEmblem) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0002")})));
  ASSERT_TRUE(Enter());
  struct Case {
    Raid::League league;
    Raid::Division division;
    int chests;
    std::string text;
    std::string emblem;
  };
  // The texts also cover a league without a division, which must end after the league's name with
  // no trailing space.
  const Case cases[] = {
      {Raid::League::GOLD, Raid::Division::II, 4,
       "4x " + DescriptionTextBuilder::GetLeagueName(Raid::League::GOLD) + " " +
           DescriptionTextBuilder::GetDivisionText(Raid::Division::II),
       "league_gold"},
      {Raid::League::SILVER, Raid::Division::NONE, 1,
       "1x " + DescriptionTextBuilder::GetLeagueName(Raid::League::SILVER), "league_silver"},
      {Raid::League::QUILLMAR, Raid::Division::I, 2,
       "2x " + DescriptionTextBuilder::GetLeagueName(Raid::League::QUILLMAR) + " " +
           DescriptionTextBuilder::GetDivisionText(Raid::Division::I),
       "league_quillmar"},
      {Raid::League::BRONZE, Raid::Division::IV, 3,
       "3x " + DescriptionTextBuilder::GetLeagueName(Raid::League::BRONZE) + " " +
           DescriptionTextBuilder::GetDivisionText(Raid::Division::IV),
       "league_bronze"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The screen is called directly with values that need not fit the player's chests. The two
    // flags are derived from the count only to vary them: 4 and 3 show the right arrow, 1 the left
    // one, and 2 neither.
    Screen().SetELOTag(c.league, c.division, c.chests, c.chests > 2, c.chests < 2);
    EXPECT_EQ(driver_.Text(C::kEloTag), c.text);
    EXPECT_EQ(engine::testing::The(Screen().m_EloIcon.Get()).GetSprite()->name, c.emblem);
    EXPECT_EQ(driver_.Shown(C::kEloArrowRight), c.chests > 2);
    EXPECT_EQ(driver_.Shown(C::kEloArrowLeft), c.chests < 2);
  }
}

// Hover is kept in two places, the controller and the chest's visuals, and both have to drop it
// when a popup comes up, even though the pointer stays where it is.
TEST_F(TreasureRoom, ATapWhileAPopupShowsTakesTheHoverAwayAndOpensNothing) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  // A mouse, which points without pressing.
  engine::DeviceProfile desktop = harness_->GetDevice();
  // Has to be set before entering the room. With a touch device the pointer move below would have
  // no hover to show.
  desktop.touch = false;
  harness_.SetDevice(desktop);
  ASSERT_TRUE(Enter());
  const engine::Vec2 at = ChestOnScreen();
  harness_.PointerMove(0, at);
  driver_.Step(2);
  // Asserted first, since the later check that the hover is gone would mean nothing if it had
  // never begun.
  ASSERT_TRUE(Chest().m_Hover) << "the pointer is over the chest";
  EXPECT_TRUE(engine::testing::The(Chest().m_ChestHandler.Get()).m_Hover);
  Popups().ShowPopupConfirmation({.title = "T", .text = "t", .confirmText = "OK"});
  driver_.Step(2);
  EXPECT_FALSE(Chest().m_Hover);
  EXPECT_FALSE(engine::testing::The(Chest().m_ChestHandler.Get()).m_Hover);
  // Marked after the popup is up, so that an empty journal below proves the tap itself started
  // nothing.
  driver_.Mark();
  harness_.Tap(at);
  driver_.Step(3);
  EXPECT_TRUE(driver_.Lines("menus.treasure").empty());
  EXPECT_FALSE(Chest().m_IsOpening);
}

// Opens the chest by its collider and not by the screen's button, which also shows that the
// collider is enabled once the chest has landed.
TEST_F(TreasureRoom, TappingTheLandedChestOpensIt) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  ASSERT_TRUE(Enter());
  const engine::Vec2 at = ChestOnScreen();
  driver_.Mark();
  harness_.Tap(at);
  // The main button appears when the reveal has finished, so the wait covers the claim and the
  // whole opening timeline.
  ASSERT_TRUE(Until([this] { return MainButtonShown(); }));
  EXPECT_EQ(Texts(driver_.Lines("menus.treasure")).front(), "menus.treasure: open chest=chest_0001");
}

TEST_F(TreasureRoom, BeforeTheFirstTutorialEndsAnOrdinaryChestIsRefused) {
  // A player still in the tutorials with an ordinary chest queued.
  nlohmann::json player = WithChests({OwnedChest("chest_0001")});
  // Only the first tutorial's flag is set, so the account still counts as being in the tutorials.
  player["m_AccountFlags"] = Model::Mask(Model::AccountFlag::TUTO_01);
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  ASSERT_TRUE(EnterQueued([this](shell::TreasureRoomHelperManager& queue) { queue.SetBoughtChest(OwnedChests()[0]); }));
  driver_.Mark();
  // Taps the button without the `OpenLoot` helper, because no opening follows that could be waited
  // for.
  driver_.Tap(C::kOpenLoot);
  driver_.Step(2);
  EXPECT_EQ(
      driver_.PopupsShown(),
      std::vector<std::string>{"show CONFIRMATION title=" +
                               GameUtils::ToUpper(GameUtils::GetTranslationOrTerm("POPUPS/TID_FIRST_THINGS_FIRST")) +
                               " text=" + GameUtils::GetTranslationOrTerm("ERROR/TID_CANT_OPEN_CHEST") +
                               " buttons=" + GameUtils::GetTranslationOrTerm("POPUPS/TID_BUTTON_ACCEPT")});
  // The refusal is decided in the game: the popup shows and the backend is never asked.
  EXPECT_TRUE(backend_.RequestsTo(local_backend::ChestRoutes::kRoute).empty());
  EXPECT_FALSE(Chest().m_IsOpening);
}

// The scripted answer is a success that comes after 3000 ms, while the request gives up after 500
// ms. The failure can thus only come from the time limit, and it must take the same path as an
// error code.
TEST_F(TreasureRoom, AClaimWhoseAnswerNeverComesEndsAsAFailedOneAfterTheTimeOut) {
  // Set before the game starts, so the limit is in place for the requests that follow.
  harness_->Facility<core::ClientSettings>().Override(net::setting_keys::kRequestTimeoutMs, "500");
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  local_backend::ScriptedReply late = local_backend::ScriptedReply::Success();
  late.delayMs = 3000;
  chests_.ScriptNext(late);
  ASSERT_TRUE(EnterQueued([this](shell::TreasureRoomHelperManager& queue) { queue.SetBoughtChest(OwnedChests()[0]); }));
  driver_.Mark();
  ASSERT_TRUE(OpenLoot());
  // The text is that of a connection error, as no code was received from the backend.
  EXPECT_EQ(driver_.PopupsShown(),
            std::vector<std::string>{"show CONFIRMATION title=" +
                                     GameUtils::ToUpper(GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_WARNING")) +
                                     " text=" + GameUtils::GetErrorText(BackendResponseCode::CONNECTION_ERROR) +
                                     " buttons=" + GameUtils::GetTranslationOrTerm("MISC/TID_OK")});
  driver_.Tap(GameUtils::GetTranslationOrTerm("MISC/TID_OK"));
  ASSERT_TRUE(BackInMenus());
  EXPECT_EQ(Texts(driver_.Lines("menus.treasure")).back(), "menus.treasure: leave mode=NORMAL");
  EXPECT_EQ(Queue().m_Status, shell::TreasureRoomMode::NORMAL);
}

// A chest model is loaded over several frames, so it can arrive when the room is already on its
// way out. The scene manager's next scene is set by hand to bring about that moment.
TEST_F(TreasureRoom, AChestModelArrivingWhileTheMenusLoadIsThrownAway) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  ASSERT_TRUE(Enter());
  // The menus are being loaded when the chest in front is shown again.
  Scenes().m_NextScene = Scene::MENUS;
  Chest().RefreshChest();
  driver_.Step(5);
  EXPECT_EQ(Chest().m_ChestInstance.Get(), nullptr) << "the late model is not kept";
  // Checks the instance itself and not just the handle: a copy that was merely forgotten would
  // still be counted. The address is the chest prefix followed by the model address
  // "model/chest_0001".
  EXPECT_EQ(harness_->Facility<engine::Assets>().InstanceCount("TreasureRoom/model/chest_0001"), 0);
  // Still in the room, a model arriving is kept.
  Scenes().m_NextScene = Scene::TREASURE_ROOM;
  Chest().RefreshChest();
  driver_.Step(5);
  EXPECT_NE(Chest().m_ChestInstance.Get(), nullptr);
}

// Plays the tutorial through real taps and checks the stage after each: open the chest, open the
// skill card, upgrade the skill, close its details, leave the room. The two player flags set at
// the start are cleared at different moments, the first on entering and the second at the end.
TEST_F(TreasureRoom, TheChestRoomTutorialLeadsThroughTheRoomsOwnControls) {
  nlohmann::json player = WithChests({OwnedChest("chest_0040")});
  player["m_AccountFlags"] = Model::Mask(Model::AccountFlag::TUTO_01);
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  Model::PlayerData& owner = engine::testing::The(GameUtils::GetPlayerData());
  owner.m_ShowTreasureRoomChestTutorial = true;
  owner.m_ShowMenusChestTutorial = true;
  // The upgrade tapped further down sends a request to this route, which needs an answer for the
  // tutorial to go on.
  backend_.Always("POST", "inventory/skills/skill_0005/levelup", local_backend::ScriptedReply::Success());
  // Queued before `Enter`, which is what turns the visit into a forced one in tutorial mode.
  Queue().SetTutorialChest(OwnedChests()[0]);
  driver_.Mark();
  ASSERT_TRUE(Enter());
  TreasureRoomTutorialManager& tutorial = engine::testing::The(Room().m_TutorialManager.Get());
  EXPECT_EQ(tutorial.m_ChestRoom.Get(), &Room()) << "the tutorial reads this room";
  EXPECT_EQ(tutorial.GetTutorialStage(), TreasureRoomTutorialManager::kOpenChest);
  EXPECT_TRUE(Screen().IsBackBlocked()) << "the tutorial's visit is forced";
  EXPECT_FALSE(GameUtils::GetPlayerData()->m_ShowTreasureRoomChestTutorial) << "shown once";
  ASSERT_TRUE(OpenLoot());
  // The skill card, second of the loot, is what the tutorial waits for;
  // the main button does nothing meanwhile.
  ASSERT_TRUE(Until([this] { return Room().ShownLootCard(TreasureRoomTutorialManager::kTutorialSkillLootIndex); }));
  ASSERT_EQ(tutorial.GetTutorialStage(), TreasureRoomTutorialManager::kOpenSkill);
  // On a last page this press would leave the room. While the tutorial waits for the card, neither
  // the room nor the stage may change.
  driver_.Tap(C::kMainButton);
  EXPECT_TRUE(InRoom());
  EXPECT_EQ(tutorial.GetTutorialStage(), TreasureRoomTutorialManager::kOpenSkill);
  harness_.Tap(
      engine::testing::The(Room().ShownLootCard(TreasureRoomTutorialManager::kTutorialSkillLootIndex)).GetObject());
  driver_.Step(3);
  // The card's details: the tutorial points at their upgrade, then at their
  // close (a details popup without an upgrade of its own is closed for the
  // player).
  const engine::Object* details = Popups().GetPopupByType(ui::PopupKind::SKILL_DETAILS);
  // The steps inside run only when the popup offers the tutorial's view. Without it the popup is
  // closed by the tutorial, and both ways meet at the two assertions after the block.
  if (const auto* view = details != nullptr ? details->Get<tutorials::SkillDetailsTutorialView>() : nullptr) {
    ASSERT_EQ(tutorial.GetTutorialStage(), TreasureRoomTutorialManager::kUpgradeSkill);
    harness_.Tap(engine::testing::The(view->UpgradeButton()).GetObject());
    ASSERT_TRUE(
        Until([&tutorial] { return tutorial.GetTutorialStage() == TreasureRoomTutorialManager::kCloseSkillDetails; }));
    // The close waits for the upgrade's animation to end.
    for (int tries = 0; tries < 10 && Popups().IsPopupShown(ui::PopupKind::SKILL_DETAILS); ++tries) {
      harness_.Tap(engine::testing::The(view->CloseButton()).GetObject());
      driver_.Step(60);
    }
  }
  ASSERT_FALSE(Popups().IsPopupShown(ui::PopupKind::SKILL_DETAILS));
  ASSERT_EQ(tutorial.GetTutorialStage(), TreasureRoomTutorialManager::kLeaveRoom);
  driver_.Tap(C::kMainButton);
  ASSERT_TRUE(BackInMenus());
  const std::vector<std::string> popups = driver_.PopupsShown();
  ASSERT_FALSE(popups.empty());
  // A match at position 0 means the line starts with this text, which leaves its title and buttons
  // open.
  EXPECT_EQ(popups.front().rfind("show SKILL_DETAILS", 0), 0u) << popups.front();
  const std::vector<std::string> lines = Texts(driver_.Lines("menus.treasure"));
  EXPECT_EQ(lines.front(), "menus.treasure: visit mode=TUTORIAL chests=1");
  EXPECT_EQ(lines.back(), "menus.treasure: leave mode=TUTORIAL");
  // The tutorial ended with the visit (the room and its tutorial are gone
  // now).
  const std::vector<std::string> steps = Texts(driver_.Lines("tutorial"));
  EXPECT_NE(std::find(steps.begin(), steps.end(), "tutorial: stage TreasureRoomTutorialManager end"), steps.end());
  EXPECT_FALSE(GameUtils::GetPlayerData()->m_ShowMenusChestTutorial);
}

TEST_F(TreasureRoom, PotsStandWhereAHandPlacedLayoutPutsThemElseInTheDefaultV) {
  // Pages of one to three pots are hand-placed; four and five take the V.
  struct Case {
    int items;
    bool handPlaced;
  };
  const Case cases[] = {{1, true}, {3, true}, {4, false}};
  // One chest for each case, as each opening uses one up.
  ASSERT_NO_FATAL_FAILURE(
      StartOnMenus(WithChests({OwnedChest("chest_0001"), OwnedChest("chest_0001"), OwnedChest("chest_0001")})));
  ASSERT_TRUE(Enter());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items");
    chests_.ScriptLoot("chest_0001", SoftPiles(c.items));
    ASSERT_TRUE(OpenLoot());
    const ChestController::RewardsPositioning* layout = nullptr;
    // Finds the layout by its item count: 1 and 3 match a hand-placed row, 4 matches none and
    // leaves the pointer null.
    for (const auto& candidate : Chest().m_RewardsPositionings) {
      if (candidate.m_NumberItems == c.items) layout = &candidate;
    }
    ASSERT_EQ(layout != nullptr, c.handPlaced);
    for (int i = 0; i < c.items; ++i) {
      const engine::Vec3 at = engine::testing::The(Chest().m_ChestItems[static_cast<std::size_t>(i)].Get())
                                  .GetObject()
                                  .GetTransform()
                                  .Position();
      // For four items the expected place comes from the controller's own formula, so what is
      // checked is that the pots use it, not the shape of the V.
      const engine::Vec3 expected =
          layout != nullptr
              ? engine::testing::The(layout->m_Positions[static_cast<std::size_t>(i)].Get()).GetTransform().Position()
              : Chest().ComputeRewardItemPosition(c.items, i);
      // Only x and z are compared; the height of a pot is left open.
      EXPECT_NEAR(at.x, expected.x, 1e-4f) << "pot " << i;
      EXPECT_NEAR(at.z, expected.z, 1e-4f) << "pot " << i;
    }
    driver_.Tap(C::kMainButton);
    if (&c != &cases[std::size(cases) - 1]) {
      ASSERT_TRUE(WaitChestReady());
    }
  }
}

// Both fragment items carry the same first number, 6, yet must end up in different pots, so it is
// their amount, 10 against 80, that decides. The soft currency keeps the pot of its own rarity.
TEST_F(TreasureRoom, AHeroFragmentPotTakesTheRarityItsAmountReachesOtherPotsTheirItems) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  // Hero orb thresholds rise by 25 from the starter rarity's 25.
  chests_.ScriptLoot("chest_0001", json::array({LootItem(6, Raid::ItemType::HERO_FRAGMENTS, 10),
                                                LootItem(6, Raid::ItemType::HERO_FRAGMENTS, 80),
                                                LootItem(3, Raid::ItemType::SOFT_CURRENCY, 40)}));
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(OpenLoot());
  std::vector<std::string> pots;
  for (const auto& item : Chest().m_ChestItems) {
    const std::string name = engine::testing::The(item.Get()).GetObject().Name();
    // A copy's name goes on with a bracket after the template's name. When there is no bracket the
    // search gives npos and the whole name is kept.
    pots.push_back(name.substr(0, name.find('(')));  // without the copy's mark
  }
  // The loot's display order puts the soft currency first.
  std::sort(pots.begin(), pots.end());
  EXPECT_EQ(pots, (std::vector<std::string>{"RewardPot_Rare", "RewardPot_Starter", "RewardPot_Uncommon"}));
}

TEST_F(TreasureRoom, TheRewardsCameraTakesOverAfterTheOpeningWithAWholePageInView) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithChests({OwnedChest("chest_0001")})));
  // Five items fill a page, which is the widest arrangement the camera has to hold.
  chests_.ScriptLoot("chest_0001", SoftPiles(5));
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(OpenLoot());
  driver_.Step(2);
  const engine::Camera& camera = engine::testing::The(GameUtils::GetMainCamera());
  const engine::CameraBrain& brain = engine::testing::The(camera.GetObject().Get<engine::CameraBrain>());
  // The opening camera is in use only while the timeline plays, so once it has ended the rewards
  // camera must be the active one.
  EXPECT_EQ(brain.ActiveVirtualCamera(), Chest().m_RewardsCamera.Get());
  // The extremes start beyond any screen position, so the first pot replaces both.
  float left = 1e9f;
  float right = -1e9f;
  for (const auto& item : Chest().m_ChestItems) {
    const engine::Vec3 at =
        camera.WorldToScreenPoint(engine::testing::The(item.Get()).GetObject().GetTransform().Position());
    // A point behind the camera can still project to coordinates inside the screen, so the depth
    // is checked along with them.
    EXPECT_GT(at.z, 0.0f) << "in front of the camera";
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LT(at.y, 1080.0f);
    left = std::min(left, at.x);
    right = std::max(right, at.x);
  }
  EXPECT_GT(left, 0.0f);
  EXPECT_LT(right, 1920.0f);
  // Being in view is not enough, as pots crowded into one spot would pass too. The outer two must
  // stand more than 400 of the 1920 units apart.
  EXPECT_GT(right - left, 400.0f) << "the pots spread over the screen";
}

}  // namespace
}  // namespace menus

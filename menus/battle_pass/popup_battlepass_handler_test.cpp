// The battle pass screen over the local backend: opening it, the
// track it lays out, its bars, the reward it opens on, the first opening
// of a pass and leaving it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/defs/battlepass_def.h"
#include "core/text/translation.h"
#include "engine/assets/assets.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_screen.h"
#include "fight/cards/card_handler.h"
#include "menus/battle_pass/battlepass_cyclic_reward_slot.h"
#include "menus/battle_pass/battlepass_info_handler.h"
#include "menus/battle_pass/battlepass_layout.h"
#include "menus/battle_pass/battlepass_reward_slot.h"
#include "menus/battle_pass/battlepass_track_math.h"
#include "menus/testing/battlepass_fixture.h"
#include "model/player/player_data.h"
#include "sim/json/json.h"

namespace menus {
namespace {

using C = BattlepassControls;
using nlohmann::json;

// The lines of `dump` whose path holds `part`, from `part` on and without
// their rectangles (an attention animation moves them), in order.
std::string LinesWith(const std::string& dump, const std::string& part) {
  // Turns a screen dump into text that can be compared with a stored file: lines without `part`
  // are dropped, the others are shortened, and the order of the dump is kept.
  std::istringstream in(dump);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find(part);
    if (at == std::string::npos) continue;
    // The cut runs through the end of `part`, so whatever path stood before it has no influence on
    // the comparison.
    line.erase(0, at + part.size());
    const std::size_t open = line.find(" [");
    const std::size_t close = line.find("] ", open == std::string::npos ? 0 : open);
    // Removes from the blank before the bracket up to the closing bracket and keeps the blank
    // after it: "Slot [0,0 10x10] on" becomes "Slot on". A line without a complete rectangle stays
    // as it is.
    if (open != std::string::npos && close != std::string::npos) line.erase(open, close - open + 1);
    out += line + "\n";
  }
  return out;
}

// The tests describe a player as `State(tier, experience, claims)`, with one list of claimed slot
// indices per rail: rail 0 is free, rail 1 premium, rail 2 VIP. `State(1, 250, {{0}, {0}, {}})` is
// a tier 1 player at 250 experience who claimed slot 0 of the free and the premium rail.
class BattlepassScreen : public menus_testing::BattlepassFixture {
 protected:
  // Replaces the player's state as a claim's answer does, and refreshes.
  void Use(const json& state) {
    // The state goes through text and the game's own parser, so a test writes it in the same JSON
    // form for the start and for a later change.
    engine::testing::The(GameUtils::GetPlayerData())
        .SetCurrentBattlePassState(Raid::Json::Parse<Model::QXBattlePassState>(state.dump()));
    // Only the bar and the slots' status are refreshed, without a new `Setup()`. One opened screen
    // can therefore run through many states, as the table tests below do.
    Screen().SetPlayerExperience();
    Screen().UpdateSlotsStatus();
  }
  std::string Path(const std::string& slot, const std::string& part) { return slot + "/" + part; }
};

TEST_F(BattlepassScreen, OpeningHoldsInputAndTheLoadingScreenUntilTheScreenIsShown) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 250, {{0}, {}, {}})));
  // Taken before the section is requested, so the journal lines checked later belong to this
  // opening and not to the start of the game.
  const std::size_t mark = harness_.GetJournal().Entries().size();
  // A stored 0 means the upgrade was already offered for this pass. Without it the purchase popup
  // of a first opening would come into the sequence checked here.
  harness_->GetPrefs().SetInt(std::string("first_time_battlepass_") + kPassId, 0);
  Shell().SetBattlepassSection();
  harness_.Step();
  EXPECT_TRUE(InputBlocked()) << "input is blocked while the pass loads";
  // Both conditions are needed: the screen has to be there and the input released. The extra step
  // after it lets the last journal lines arrive.
  ASSERT_TRUE(Until([&] { return Shell().m_BattlepassManager.Get() != nullptr && !InputBlocked(); }));
  harness_.Step();
  // In order: the screen event, the loading screen, the pass's pictures,
  // the set-up, the show line, the loading screen off.
  const std::vector<std::string> expected = {
      "tracking: SendTrackingEvent SCREEN_BATTLEPASS", "loading: TurnOnScreen",      "memory: OnBattlepassLoad",
      "menus.battlepass: setup battlepass_0001",       "ui.popups: show BATTLEPASS", "loading: TurnOffScreen",
  };
  const std::vector<std::string> lines =
      JournalFrom(mark, {"tracking", "loading", "memory", "menus.battlepass", "ui.popups"});
  // `at` only moves forward, which is what checks the order; unrelated lines in between are
  // skipped. A text that is not found leaves `at` at the end, so every expected text after it
  // fails as well, and the first failure is the one to read.
  std::size_t at = 0;
  for (const std::string& text : expected) {
    while (at < lines.size() && lines[at].find(text) == std::string::npos) ++at;
    EXPECT_LT(at, lines.size()) << text << " missing or out of order";
  }
  EXPECT_FALSE(InputBlocked());
  EXPECT_EQ(driver_.Text(C::kTitle), "Season One: The Thaw");
  EXPECT_EQ(driver_.Text(C::kSeason), "Season 1");
  // The pass's end counts down beside it.
  const std::string endsIn = driver_.Text(C::kEndsIn);
  // `rfind` from position 0 tests for a prefix. Only the translated label is compared, because the
  // remaining time after it changes.
  EXPECT_EQ(endsIn.rfind(GameUtils::GetTranslation("MISC/TID_ENDS_IN") + ": ", 0), 0u) << endsIn;
  driver_.Snapshot("battlepass_screen");
}

TEST_F(BattlepassScreen, TheTracksHoldOneColumnPerLevelWithPlaceholdersAndBigSlotsForSkins) {
  // Premium slot 0 has no reward while VIP slot 0 has one; VIP slot 3 lies
  // beyond the premium rail.
  json pass = local_backend::SampleBattlePass();
  // The rails are written in the order free, premium, VIP, and a reward's place in its list is its
  // column. The lengths 3, 3 and 4 differ on purpose: the fourth VIP entry has no premium column
  // to stack on.
  pass["m_Rails"] = {{{"m_RailItems",
                       {{{"m_Reward", Reward(3, nullptr, 100)}, {"m_Value", 100}},
                        {{"m_Reward", nullptr}, {"m_Value", 200}},
                        {{"m_Reward", Reward(1, "hero_0007_variant_02", 1)}, {"m_Value", 300}}}}},
                     {{"m_RailItems",
                       {{{"m_Reward", nullptr}, {"m_Value", 100}},
                        {{"m_Reward", Reward(3, nullptr, 300)}, {"m_Value", 200}},
                        {{"m_Reward", Reward(1, "hero_0008_variant_02", 1)}, {"m_Value", 300}}}}},
                     {{"m_RailItems",
                       {{{"m_Reward", Reward(5, "chest_0029", 1)}, {"m_Value", 100}},
                        {{"m_Reward", Reward(9, "emote_0005", 1)}, {"m_Value", 200}},
                        {{"m_Reward", nullptr}, {"m_Value", 300}},
                        {{"m_Reward", Reward(3, nullptr, 50)}, {"m_Value", 400}}}}}};
  ASSERT_NO_FATAL_FAILURE(StartWith(State(2, 0), pass));
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::vector<BattlepassRewardSlot*> paying = Screen().TrackSlots(Screen().m_PayingTrack);
  const std::vector<BattlepassRewardSlot*> free = Screen().TrackSlots(Screen().m_FreeTrack);
  // Three columns although the VIP rail has four entries. These size checks must stop the test on
  // failure, since the lines below index both vectors.
  ASSERT_EQ(paying.size(), 3u);
  ASSERT_EQ(free.size(), 3u);
  EXPECT_EQ(paying[0], nullptr) << "a placeholder, the VIP reward there is not shown";
  ASSERT_NE(paying[1], nullptr);
  EXPECT_TRUE(paying[1]->m_HasSecondary) << "premium and VIP share the column";
  ASSERT_NE(paying[2], nullptr);
  // The VIP rail has an entry for this column but no reward in it, so the premium skin stands
  // alone.
  EXPECT_FALSE(paying[2]->m_HasSecondary);
  EXPECT_NE(free[0], nullptr);
  EXPECT_EQ(free[1], nullptr) << "a placeholder keeps the column";
  ASSERT_NE(free[2], nullptr);
  // The skins take the big templates.
  const auto height = [](BattlepassRewardSlot* slot) {
    return slot->GetObject().Get<engine::RectNode>()->SizeDelta().y;
  };
  // Heights are compared with each other and not with fixed numbers, so the templates may be
  // resized as long as the big ones stay taller. Column 2 holds a skin on both tracks.
  EXPECT_GT(height(paying[2]), height(paying[1]));
  EXPECT_GT(height(free[2]), height(free[0]));
  EXPECT_FALSE(driver_.Shown("Emote")) << "no VIP reward beyond the premium rail";
  // A screen set up again starts from empty tracks.
  Screen().Setup();
  harness_.Step();
  EXPECT_EQ(Screen().TrackSlots(Screen().m_PayingTrack).size(), 3u);
  EXPECT_EQ(Screen().TrackSlots(Screen().m_FreeTrack).size(), 3u);
}

TEST_F(BattlepassScreen, TheExperienceBarReadsTheLevelOrTheWayToTheNextCyclicReward) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 0)));
  ASSERT_NO_FATAL_FAILURE(Open());
  // The sample's levels lie at 100 … 500; a cyclic reward every 100 beyond.
  struct Case {
    int experience;
    const char* text;
  };
  // The text counts from the last level reached: 250 lies 50 into the step from 200 to 300, hence
  // "50/100". Before the first level both numbers are one higher, so 0 reads "1/101". From 500 on
  // the cyclic step repeats: 730 is 230 beyond the last level, two full rounds and 30 left.
  for (const Case& c : {Case{0, "1/101"}, Case{50, "51/101"}, Case{250, "50/100"}, Case{499, "99/100"},
                        Case{500, "0/100"}, Case{730, "30/100"}}) {
    SCOPED_TRACE(c.experience);
    Use(State(0, c.experience));
    EXPECT_EQ(driver_.Text(C::kExperienceText), c.text);
  }
}

TEST_F(BattlepassScreen, TheTrackOpensOnTheFirstRewardLeftToClaim) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 250)));
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Case {
    const char* name;
    json state;
    int current;
  };
  // Levels lie 100 apart, so 350 experience reaches slots 0 to 2 and 450 reaches 0 to 3. The first
  // two cases both give 2 by different ways: once as the first unclaimed free slot, once as the
  // fallback to the last reached slot. In the last case only VIP slot 1 is unclaimed, and it wins
  // over the higher reached slot 3.
  const Case cases[] = {
      {"free rewards 0 and 1 claimed, the paid rails above the tier", State(0, 350, {{0, 1}, {}, {}}), 2},
      {"every free reward claimed: the reached slot", State(0, 350, {{0, 1, 2, 3, 4}, {}, {}}), 2},
      {"every rail claimed for a VIP", State(2, 450, {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}), 3},
      {"a VIP reward left behind", State(2, 450, {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 2, 3, 4}}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.state);
    EXPECT_EQ(Screen().CurrentReward(), c.current);
  }
}

TEST_F(BattlepassScreen, CurrencyRewardsTakeThePictureOfTheirAmount) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 0)));
  ASSERT_NO_FATAL_FAILURE(Open());
  // The layout's tiers: hard 100 and 500, soft 250 and 1000.
  struct Case {
    int amount;
    bool hard;
    const char* picture;
  };
  // A tier is the highest amount that still takes its picture: 100 hard currency is small and 101
  // medium, while 1000 soft currency is medium and 1001 large.
  for (const Case& c : {Case{50, true, "sprite_bp_hard_small"}, Case{100, true, "sprite_bp_hard_small"},
                        Case{101, true, "sprite_bp_hard_medium"}, Case{501, true, "sprite_bp_hard_large"},
                        Case{1000, false, "sprite_bp_soft_medium"}, Case{1001, false, "sprite_bp_soft_large"}}) {
    SCOPED_TRACE(c.amount);
    const engine::SpritePtr sprite =
        c.hard ? Screen().GetRewardSlotImageHardCurrency(c.amount) : Screen().GetRewardSlotImageSoftCurrency(c.amount);
    // Stops the case here when no picture was found, as the next line reads through the pointer.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, c.picture);
  }
}

TEST_F(BattlepassScreen, TheFreeTrackShowsEachSlotsStatusLook) {
  // Free 0 claimed, 1 and 2 reached: 1 is the next to claim, 2 behind it.
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 300, {{0}, {}, {}})));
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string dump = harness_->Facility<engine::UiScreen>().Dump();
  const std::string track = LinesWith(dump, "/FreeTrack/");
  // A file that can't be opened gives an empty expectation, so the comparison below fails as soon
  // as the track has any line.
  std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/menus/battle_pass/testdata/free_track.txt");
  std::stringstream expected;
  expected << file.rdbuf();
  // The whole free track is compared line by line, so an intended change to its slots' look or
  // order needs the stored text updated too.
  EXPECT_EQ(track, expected.str());
  // The paying track is locked for a free player.
  EXPECT_TRUE(driver_.Shown(Path(BattlepassSlotName(true, 0), "Rewards/Premium/Locked")));
}

TEST_F(BattlepassScreen, TheFirstOpeningOfAPassOffersTheUpgradeThenShowsTheTracksEnd) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 150), LongPass(14)));
  driver_.Mark();
  ASSERT_NO_FATAL_FAILURE(Open(true));
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::PURCHASE_BATTLEPASS));
  // The default of 1 is what a preference never written would give, so reading 0 proves that the
  // offer was recorded, and already while the popup is still open.
  EXPECT_EQ(harness_->GetPrefs().GetInt(std::string("first_time_battlepass_") + kPassId, 1), 0);
  // Closing the offer is what lets the sequence go on to the track's end.
  Popups().ClosePopup(ui::PopupKind::PURCHASE_BATTLEPASS);
  harness_.Step();
  EXPECT_TRUE(InputBlocked()) << "input waits for the sequence";
  // 1 is the right end of the track and 0 the left. Slot 13 is the last of the 14 levels, so its
  // effect shows at that end.
  EXPECT_FLOAT_EQ(Screen().ScrollPosition(), 1.0f);
  EXPECT_TRUE(driver_.Shown(Path(BattlepassSlotName(false, 13), "Rewards/Free/ClaimEffect")));
  // 0.75 s later the track scrolls back to slot 0 with input free.
  harness_.StepFor(0.7f);
  EXPECT_FLOAT_EQ(Screen().ScrollPosition(), 1.0f);
  harness_.StepFor(0.1f);
  EXPECT_FALSE(InputBlocked());
  EXPECT_TRUE(Screen().m_GoToSlotAnimationInProgress);
  // Longer than the scroll animation, so the track has come to rest whatever step it started on.
  harness_.StepFor(1.0f);
  EXPECT_FALSE(Screen().m_GoToSlotAnimationInProgress);
  EXPECT_FLOAT_EQ(Screen().ScrollPosition(), 0.0f);

  // Once per pass: the next opening goes straight to the track.
  Screen().Close();
  harness_.Step(2);
  // Without this check the wait below could be satisfied at once by the old screen, and the second
  // opening would never be tested.
  ASSERT_EQ(Shell().m_BattlepassManager.Get(), nullptr);
  Shell().SetBattlepassSection();
  ASSERT_TRUE(Until([&] { return Shell().m_BattlepassManager.Get() != nullptr && !InputBlocked(); }));
  // Gives an offer time to appear before its absence is checked.
  harness_.Step(2);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::PURCHASE_BATTLEPASS));
}

TEST_F(BattlepassScreen, BackClosesTheOpenPanelFirstThenLeavesTheSection) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 150)));
  ASSERT_NO_FATAL_FAILURE(Open());
  // Both panels are open at the same time, so three presses of Escape are needed: the first closes
  // the battle-to-master panel, the second the information panel, the third leaves the section.
  ASSERT_TRUE(driver_.Tap(C::kInfo));
  Screen().ShowBattleToMasterInfo(true);
  harness_.Step();
  driver_.Mark();
  ASSERT_TRUE(driver_.Key("Escape"));
  EXPECT_FALSE(driver_.Shown(C::kMasterPanel));
  EXPECT_TRUE(driver_.Shown(C::kInfoPanel));
  ASSERT_TRUE(driver_.Key("Escape"));
  EXPECT_FALSE(driver_.Shown(C::kInfoPanel));
  // The press that closed the last panel must not leave the section as well.
  ASSERT_NE(Shell().m_BattlepassManager.Get(), nullptr);
  ASSERT_TRUE(driver_.Key("Escape"));
  harness_.Step(2);
  EXPECT_EQ(Shell().m_BattlepassManager.Get(), nullptr);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::BATTLEPASS));
  EXPECT_TRUE(Journalled("memory", "OnBattlepassUnload"));
  EXPECT_TRUE(Journalled("ui.popups", "close BATTLEPASS"));
}

TEST_F(BattlepassScreen, TheGoToSlotButtonsLeadBackToTheCurrentReward) {
  // Free rewards 0 to 2 claimed: the current reward is level 3.
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 650, {{0, 1, 2}, {}, {}}), LongPass(14)));
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(Screen().CurrentReward(), 3);
  engine::ScrollView& scroll = engine::testing::The(Screen().m_ScrollRect.Get());
  const std::string left = std::string(C::kLeftGoTo) + "/" + C::kGoToPress;
  // At the track's end the current reward lies left of the view.
  scroll.SetHorizontalNormalizedPosition(1.0f);
  harness_.Step(2);
  EXPECT_TRUE(driver_.Shown(C::kLeftGoTo));
  // The label is the slot index as `CurrentReward()` gives it, with nothing added.
  EXPECT_EQ(driver_.Text(std::string(C::kLeftGoTo) + "/" + C::kGoToLevel + "/Text"), "3");
  EXPECT_FALSE(driver_.Shown(C::kRightGoTo)) << "no skin on this pass and the reward is not to the right";
  ASSERT_TRUE(driver_.Tap(left));
  harness_.Step();
  ASSERT_TRUE(Screen().m_GoToSlotAnimationInProgress);
  // Taps and scrolling during the animated scroll change nothing.
  const float during = Screen().ScrollPosition();
  // The button is still there to be tapped in mid-scroll, but this tap must not start a second
  // scroll.
  ASSERT_TRUE(driver_.Tap(left));
  EXPECT_TRUE(driver_.Shown(C::kLeftGoTo)) << "the buttons keep their state while the track moves";
  harness_.StepFor(1.0f);
  EXPECT_FALSE(Screen().m_GoToSlotAnimationInProgress);
  EXPECT_LT(Screen().ScrollPosition(), during);
  const battle_pass::ScrollGeometry geometry = Screen().Scroll();
  // The expected position is computed from the screen's present geometry, so the test holds when
  // column width or spacing change.
  EXPECT_FLOAT_EQ(Screen().ScrollPosition(), battle_pass::CentredPosition(geometry, 3));
  EXPECT_FALSE(driver_.Shown(C::kLeftGoTo)) << "level 3 is in view";
}

TEST_F(BattlepassScreen, TheInformationPanelOpensOnItsQuestsPageAndPreviewsTheSkillTwice) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 150)));
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(driver_.Tap(C::kInfo));
  harness_.Step();
  EXPECT_TRUE(driver_.Shown(C::kQuestsPage));
  ASSERT_TRUE(driver_.Tap(C::kVanityTab));
  harness_.Step();
  EXPECT_TRUE(driver_.Shown(C::kVanityPage));
  EXPECT_FALSE(driver_.Shown(C::kQuestsPage));
  BattlepassInfoHandler& info = engine::testing::The(Screen().m_InfoHandler.Get());
  // The two preview cards are not there as soon as the page is, so the test waits for both before
  // the snapshot.
  const bool made =
      Until([&] { return info.m_NonUpgradedCard.Get() != nullptr && info.m_UpgradedCard.Get() != nullptr; });
  // Prints the journal before the assertion ends the test, so a failed wait shows what happened on
  // the way.
  if (!made) harness_.GetJournal().Print(std::cerr);
  ASSERT_TRUE(made);
  driver_.Snapshot("battlepass_info_vanity");
  ASSERT_TRUE(driver_.Tap(C::kInfoClose));
  harness_.Step();
  EXPECT_FALSE(driver_.Shown(C::kInfoPanel));
  // Opened again, it shows its quests page whatever page it was left on.
  ASSERT_TRUE(driver_.Tap(C::kInfo));
  harness_.Step();
  EXPECT_TRUE(driver_.Shown(C::kQuestsPage));
  EXPECT_FALSE(driver_.Shown(C::kVanityPage));
}

TEST_F(BattlepassScreen, TheDefaultBackendServesTheContentsSamplePassAndKeepsThePlayersState) {
  // The backend's standing answers, as the client's embedded backend gives them.
  json player = Completed();
  // States are keyed by pass id; using the id of the served pass is what makes this state count as
  // the current one.
  player["m_BattlepassStates"] = {{kPassId, State(1, 250, {{0}, {0}, {}})}};
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  const Model::QXBattlePassData& served = engine::testing::The(GameUtils::GetBattlePassData(), "the served pass");
  EXPECT_EQ(served.m_Id, kPassId);
  auto load = harness_->Facility<engine::Assets>().Load<BattlepassDef>("Season One Pass");
  ASSERT_TRUE(Until([&] { return load.IsDone(); }));
  ASSERT_TRUE(load.Succeeded()) << load.Error();
  const BattlepassDef& authored = *load.Shared();
  // The counts are checked first and end the test on a mismatch, because the loops use the served
  // counts to index the authored lists.
  ASSERT_EQ(served.RailCount(), static_cast<int32_t>(authored.m_Rails.size()));
  for (int32_t rail = 0; rail < served.RailCount(); ++rail) {
    const auto& slots = authored.m_Rails[static_cast<std::size_t>(rail)].m_RailItems;
    ASSERT_EQ(served.SlotCount(rail), static_cast<int32_t>(slots.size()));
    for (int32_t i = 0; i < served.SlotCount(rail); ++i) {
      SCOPED_TRACE(std::to_string(rail) + "/" + std::to_string(i));
      const auto& slot = (*served.m_Rails)[static_cast<std::size_t>(rail)].m_RailItems[static_cast<std::size_t>(i)];
      const BattlepassDef::Slot& expected = slots[static_cast<std::size_t>(i)];
      EXPECT_EQ(slot.m_Value, expected.m_Value);
      // A slot may be empty, but then it must be empty on both sides; the next line skips such a
      // pair before the rewards are read.
      ASSERT_EQ(slot.m_Reward.has_value(), expected.m_Reward.has_value());
      if (!slot.m_Reward) continue;
      EXPECT_EQ(slot.m_Reward->m_Type, expected.m_Reward->m_ItemType);
      EXPECT_EQ(slot.m_Reward->m_Amount, expected.m_Reward->m_Amount);
      EXPECT_EQ(slot.m_Reward->m_Id.value_or(""), expected.m_Reward->GetRewardId());
    }
  }
  // One pass id: the state is neither ended nor started again.
  EXPECT_TRUE(backend_.RequestsTo(std::string("battlepass/") + kPassId + "/end").empty());
  EXPECT_TRUE(backend_.RequestsTo(std::string("battlepass/") + kPassId + "/start").empty());
  EXPECT_EQ(PlayerState().m_Tier, 1);
  EXPECT_EQ(PlayerState().ExperienceOf(0), 250);
  EXPECT_TRUE(PlayerState().IsClaimed(1, 0));
}

}  // namespace
}  // namespace menus

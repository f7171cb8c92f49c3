/*
 * Drives the arena popup through the popups manager and checks its two modes, its sounds and what
 * closing restores. The fixture seats a stand-alone canvas and progression button in the menus
 * slot and gives the road's arenas pictures, so a test can see the popup hide the canvas and put
 * out the highlight. Show is the way into each test: it asks the manager for the popup, waits
 * until the request is used up and only then hands out the handler. Tests that open the popup more
 * than once close it between passes, because Show insists that it is the sole popup on screen.
 */
#include "account/arena/popup_arena_unlocked_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/testing/profile_screens_fixture.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"
#include "engine/testing/the.h"
#include "model/season/season_models.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace {

using engine::testing::The;

// Holds the objects the popup reaches through the menus slot, so the tests can read their active
// state directly after a showing or a close.
class ArenaPopup : public account_testing::ProfileScreensTest {
 protected:
  void SetUp() override {
    ProfileScreensTest::SetUp();
    canvas = &pf.e.CreateObject("MenusCanvas");
    engine::Object& button = pf.e.CreateObject("ProgressionButton");
    highlight = &pf.e.CreateObject("TutorialHighlight", &button);
    // The highlight is found through the button's ButtonVisuals, so it has to be bound here for
    // the closing popup to have something to hide.
    button.Add<ui::ButtonVisuals>().m_TutorialHighlight = highlight;
    pf.slots.menus.canvas = canvas;
    pf.slots.menus.progressionButton = &button;
    // The road's pictures as their loads would leave them.
    for (const Arena& arena : Road()) {
      // Each sprite is made from the arena's own reference, so arenas with different references
      // get different sprites and the arena test can tell one record's picture from another's.
      arena.m_Background = engine::Sprite::Make(arena.m_BackgroundRef, 1920, 1080);
      arena.m_Diorama = engine::Sprite::Make(arena.m_DioramaRef, 900, 600);
    }
  }

  static const std::vector<Arena>& Road() { return GameUtils::GameData().GetProgressionRewardsData()->m_Arenas; }
  static int Arenas() { return static_cast<int>(Road().size()); }

  // Shows the popup for `index` as the progression section does.
  PopupArenaUnlockedHandler& Show(int index) {
    // The manager's task works on this variable and sets it to -1 once the request has been taken
    // up, which is the signal the wait below looks for.
    int unlocked = index;
    engine::StartTask(*pf.manager, pf.manager->AttemptShowNewArenaPopup(unlocked));
    EXPECT_TRUE(pf.h.StepUntil([&] { return unlocked == -1; }, 30));
    engine::Object* popup = pf.manager->GetPopupByType(ui::PopupKind::ARENA_UNLOCKED);
    // Three conditions must hold: the popup object exists, it is active, and it is the only popup
    // shown. A popup left open by an earlier pass therefore fails here and not in some later
    // expectation.
    if (popup == nullptr || !popup->ActiveSelf() ||
        pf.Shown() != std::vector<ui::PopupKind>{ui::PopupKind::ARENA_UNLOCKED}) {
      std::string lines;
      for (const std::string& line : pf.Lines()) lines += "\n" + line;
      for (const auto& entry : pf.h.GetJournal().Find("game")) lines += "\n" + entry.text;
      // A reference has to be returned, so a missing popup ends the test with an exception that
      // carries the manager's lines and the game journal, instead of going on to a null object.
      throw std::logic_error("arena popup not shown:" + lines);
    }
    auto& handler = *popup->Get<PopupArenaUnlockedHandler>();
    // These two sprites arrive after the popup has already been set up, so the first set-up cannot
    // have used them. A test that wants to see them on an image must call SetupQuillmarRoad again.
    handler.m_SeasonalArenaSprite = engine::Sprite::Make("seasonal", 10, 10);
    handler.m_QuillmarCup = engine::Sprite::Make("cup", 10, 10);
    return handler;
  }

  bool Shown(const engine::Ref<engine::Object>& object) { return The(object).ActiveSelf(); }
  bool Shown(const engine::Ref<engine::Image>& image) { return The(image).GetObject().ActiveSelf(); }
  std::vector<std::string> Sounds() { return pf.slots.audio.calls; }

  engine::Object* canvas = nullptr;
  engine::Object* highlight = nullptr;
};

TEST_F(ArenaPopup, ArenaModeShowsTheArenaOverTheHiddenMenus) {
  ASSERT_EQ(Arenas(), 4);
  // With four arenas this runs index 2 and then index 0, both below the last arena at index 3, so
  // both take arena mode. Going from the later to the earlier one also shows that a second showing
  // replaces the title and pictures of the first.
  for (int index : {Arenas() - 2, 0}) {
    SCOPED_TRACE(index);
    PopupArenaUnlockedHandler& popup = Show(index);
    const Arena& arena = Road()[static_cast<std::size_t>(index)];
    EXPECT_EQ(popup.m_ArenaIndex, index);
    EXPECT_TRUE(Shown(popup.m_ArenaSection));
    EXPECT_FALSE(Shown(popup.m_QuillmarRoadSection));
    EXPECT_EQ(popups_testing::TextOf(popup.m_TitleText), index == 0 ? "FIRST ARENA" : "THIRD ARENA");
    EXPECT_EQ(The(popup.m_BackgroundImage).GetSprite(), arena.m_Background);
    EXPECT_EQ(The(popup.m_DioramaImage).GetSprite(), arena.m_Diorama);
    EXPECT_FALSE(canvas->ActiveSelf());
    popup.Close();
    // The canvas must be back before the next pass; otherwise the check that it is hidden could
    // pass on the state left by this one.
    EXPECT_TRUE(canvas->ActiveSelf());
  }
}

// Index 3 of four arenas is the last one and selects road mode. Unlike arena mode it leaves the
// menus' canvas visible and the arena title empty.
TEST_F(ArenaPopup, TheSeasonArenaShowsTheRoadWithItsTagline) {
  PopupArenaUnlockedHandler& popup = Show(Arenas() - 1);
  EXPECT_EQ(popup.m_ArenaIndex, Arenas() - 1);
  EXPECT_EQ(popup.m_Arena.m_Name, Road().back().m_Name);
  EXPECT_TRUE(Shown(popup.m_QuillmarRoadSection));
  EXPECT_FALSE(Shown(popup.m_ArenaSection));
  EXPECT_EQ(popups_testing::TextOf(popup.m_EndlessRoadDescriptionText), "Only the strongest");
  EXPECT_TRUE(canvas->ActiveSelf());
  EXPECT_EQ(popups_testing::TextOf(popup.m_TitleText), "");
}

// Index 4 is one past the last of the four arenas. The handler is expected to keep index 3 and
// that arena's record, so the index never points outside the road; the text is what tells this
// case from the season arena.
TEST_F(ArenaPopup, TheTopLeagueShowsTheLastArenaWithTheChestText) {
  PopupArenaUnlockedHandler& popup = Show(Arenas());
  EXPECT_EQ(popup.m_ArenaIndex, Arenas() - 1);
  EXPECT_EQ(popup.m_Arena.m_Name, Road().back().m_Name);
  EXPECT_TRUE(Shown(popup.m_QuillmarRoadSection));
  EXPECT_EQ(popups_testing::TextOf(popup.m_EndlessRoadDescriptionText), "Quillmar chest");
}

// The seasonal picture gives way to the Quillmar one when the season's best trophies reach the
// threshold: 1199 stays seasonal even with a chest, 1200 does not. The chest then decides only
// whether the cup sprite is put on the image.
TEST_F(ArenaPopup, TheSeasonsTrophiesPickTheRoadsPicture) {
  const int quillmarElo = 1200;  // the sample ladder's first top-league row
  struct Case {
    int trophies;
    bool chestHeld;
    bool seasonal;
    const char* quillmarSprite;  // "" keeps the layout's picture
  };
  const Case cases[] = {
      {quillmarElo - 1, true, true, ""},
      {quillmarElo, false, false, ""},
      {quillmarElo, true, false, "cup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.trophies) + (c.chestHeld ? " chest" : ""));
    player->m_StatsSeason.m_PVPMaxTrophies = c.trophies;
    serverData->m_QuillmarChest = c.chestHeld ? std::make_shared<Model::QuillmarChestResponse>() : nullptr;
    PopupArenaUnlockedHandler& popup = Show(Arenas() - 1);
    // Clearing the image first makes the result readable: if it is still null after the set-up,
    // the handler left the picture alone, and if it holds the cup, this set-up put it there.
    The(popup.m_QuillmarImage).SetSprite(nullptr);
    // Runs the set-up a second time because Show supplied the seasonal and cup sprites only after
    // the first one.
    popup.SetupQuillmarRoad(Arenas() - 1);
    EXPECT_EQ(Shown(popup.m_SeasonalImage), c.seasonal);
    EXPECT_EQ(Shown(popup.m_QuillmarImage), !c.seasonal);
    if (c.seasonal) {
      EXPECT_EQ(The(popup.m_SeasonalImage).GetSprite(), popup.m_SeasonalArenaSprite);
    }
    const engine::SpritePtr& quillmar = The(popup.m_QuillmarImage).GetSprite();
    EXPECT_EQ(quillmar != nullptr ? quillmar->name : "", c.quillmarSprite);
    popup.Close();
  }
}

// With the threshold at -1, even a player with 0 trophies counts as having reached it, so the
// Quillmar picture is shown and the seasonal one is not.
TEST_F(ArenaPopup, WithoutATopLeagueRowTheRoadAlwaysShowsTheQuillmarPicture) {
  // A ranking table without the top league answers -1 for its ELO.
  auto& ranking = const_cast<RankingDataSDef&>(*GameUtils::GameData().GetRankingData());
  // The rows are copied before the erase because the test edits the game's own table in place; the
  // copy is written back at the end so that later users of the table find it whole.
  const auto rows = ranking.m_RankingData;
  ranking.m_RankingData.erase(std::remove_if(ranking.m_RankingData.begin(), ranking.m_RankingData.end(),
                                             [](const auto& row) { return row.m_League == Raid::League::QUILLMAR; }),
                              ranking.m_RankingData.end());
  player->m_StatsSeason.m_PVPMaxTrophies = 0;
  PopupArenaUnlockedHandler& popup = Show(Arenas() - 1);
  EXPECT_TRUE(Shown(popup.m_QuillmarImage));
  EXPECT_FALSE(Shown(popup.m_SeasonalImage));
  ranking.m_RankingData = rows;
}

// Index 0 covers arena mode and index 4 road mode, since both must start the same sounds and both
// must undo them on closing.
TEST_F(ArenaPopup, SetUpStartsTheSoundsAndEveryCloseStopsTheLoop) {
  for (int index : {0, Arenas()}) {
    SCOPED_TRACE(index);
    pf.slots.audio.calls.clear();
    // Switched on before each pass so that finding it off afterwards proves that the close did it.
    highlight->SetActive(true);
    PopupArenaUnlockedHandler& popup = Show(index);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"PlaySound 58", "PlaySoundLoop 59"}));
    // The false answer does not mean that the popup stayed open; the lines below check that it is
    // gone from the manager and inactive.
    EXPECT_FALSE(popup.ClosePopup(false, true));
    EXPECT_TRUE(pf.Shown().empty());
    EXPECT_FALSE(popup.GetObject().ActiveSelf());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"PlaySound 58", "PlaySoundLoop 59", "StopSoundLoop 59"}));
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_FALSE(highlight->ActiveSelf());
  }
}

}  // namespace

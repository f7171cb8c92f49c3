// The battle-to-master section over the local backend: opened from
// the battle pass screen and back, its top ten, when it asks for the board
// again, what a failure leaves, and the first-place skin it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/errors/error_texts.h"
#include "core/scene/character_rotator.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/battle_pass/battlepass_layout.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/rankings/battle_to_master_section_handler.h"
#include "menus/rankings/leaderboard_request.h"
#include "menus/rankings/ranking_layouts.h"
#include "menus/rankings/ranking_slot.h"
#include "menus/testing/battlepass_fixture.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "net/session/session_managers.h"

namespace menus {
namespace {

using local_backend::ScriptedReply;
using nlohmann::json;

// Replies are scripted and requests counted under this one route, so it has to carry the id of the
// pass the tests sign in with.
constexpr const char* kRoute = "battlepass/battlepass_0001/leaderboard";
constexpr std::int64_t kBoardTime = 1767218400000;  // 2025-12-31 22:00 UTC
// A skin of the hero that has its own scale; `kSkin` belongs to a hero shown at 1.0.
constexpr const char* kTallSkin = "hero_0008_variant_02";
constexpr const char* kSkin = "hero_0007_variant_02";

// One visible row as the player reads it. `striped` and `own` are both taken from the single
// background colour, so a row marked as the player's does not count as striped.
struct Row {
  std::string position;
  std::string name;
  std::string points;
  bool striped;
  bool own;
};

// Lets the expectations below print a row when they fail, for example `1 | Rival 0 | 3000
// striped`.
std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.position << " | " << row.name << " | " << row.points << (row.striped ? " striped" : "")
             << (row.own ? " own" : "");
}

json Entry(const std::string& id, const std::string& name, int elo) {
  return {{"m_Id", id}, {"m_Username", name}, {"m_ELO", elo}};
}

// `count` players with falling ELO; the entry at `ownIndex` is the
// player's, the one at `nullIndex` null.
json Board(std::int64_t updated, int count, const std::string& ownId, int ownIndex = -1, int nullIndex = -1) {
  json entries = json::array();
  for (int i = 0; i < count; ++i) {
    // The null test comes first, so an index given as both null and own yields a null entry. The
    // ELO follows the index: the fourth entry, index 3, has 2997.
    if (i == nullIndex) {
      entries.push_back(nullptr);
    } else if (i == ownIndex) {
      entries.push_back(Entry(ownId, "Brannoc", 3000 - i));
    } else {
      entries.push_back(Entry("rival-" + std::to_string(i), "Rival " + std::to_string(i), 3000 - i));
    }
  }
  return {{"m_UpdatedTime", updated}, {"m_Ranking", entries}};
}

class BattleToMasterSection : public menus_testing::BattlepassFixture {
 protected:
  // Signed in on the menus, holding a state of the sample pass, with the
  // server announcing `announced` as its last board.
  void Start(std::int64_t announced = kBoardTime) {
    ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 250)));
    ASSERT_TRUE(routes_.SetServerConfigField("m_LastPVPRanking", announced));
    // The configuration reaches the client some time after the route is changed. Opening the
    // section earlier would compare the shown board with the previous announced time and make the
    // request counts unreliable.
    ASSERT_TRUE(Until([&] { return AnnouncedPvpRanking(net::CurrentServerDataManager()) == announced; }));
  }
  std::string OwnId() { return engine::testing::The(GameUtils::GetPlayerData()).m_Id.value_or(""); }

  BattleToMasterSectionHandler& Section() {
    return engine::testing::The(LeaderboardOf(Shell()), "the battle-to-master section");
  }
  // Counts what really reached the backend, which tells a kept board from one fetched again with
  // the same rows.
  std::size_t Requests() { return backend_.RequestsTo(kRoute).size(); }
  // Opens the section (from wherever the menus are) and waits for the board.
  void OpenSection(const std::string& skin = "") {
    Shell().SetBattleToMasterSection(skin);
    ASSERT_EQ(Shell().m_CurrentSection, SECTIONS::BATTLE_TO_MASTER);
    // Also passes at once when no request was due, so this helper serves the openings that keep
    // the shown board too.
    ASSERT_TRUE(Until([&] { return !Section().m_IsRequesting; }));
    harness_.Step();
  }
  void Reopen() {
    // The board is asked for when the section is enabled, so it has to be left for home before it
    // can be opened afresh.
    Shell().SetHomeSection(false);
    harness_.Step();
    OpenSection();
  }
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    const engine::Object& parent = engine::testing::The(Section().m_RankingContainer);
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
      const engine::Object& row = parent.Child(i);
      // Inactive children are not on screen and do not count as rows.
      if (!row.ActiveSelf()) continue;
      const auto& slot = engine::testing::The(row.Get<RankingSlot>());
      const engine::Color colour = engine::testing::The(slot.m_ImageBackground).GetColor();
      rows.push_back({engine::testing::The(slot.m_TextPosition).Text(),
                      engine::testing::The(slot.m_TextPlayerName).Text(),
                      engine::testing::The(slot.m_TextPoints).Text(), colour == RankingSlot::kStripeColour,
                      colour == RankingSlot::kOwnColour});
    }
    return rows;
  }
  std::string LastUpdate() { return engine::testing::The(Section().m_LastUpdate).Text(); }
  bool WarningShown() { return engine::testing::The(Section().m_ContainerWarning).ActiveSelf(); }
  std::string Warning() { return engine::testing::The(Section().m_WarningMessage).Text(); }
  // The skins standing in the 3D hero container.
  std::vector<engine::Object*> Models() {
    std::vector<engine::Object*> models;
    engine::Object& container = engine::testing::The(Shell().m_3DHeroDetailsContainer);
    // The children before this index are the container's own and stay there when a skin is
    // unloaded.
    for (std::size_t i = MenusManager::kDetailsModelIndex; i < container.ChildCount(); ++i) {
      models.push_back(&container.Child(i));
    }
    return models;
  }
};

TEST_F(BattleToMasterSection, TheBattlePassButtonOpensTheRankingWithTheSkinAndBackReturnsToThePass) {
  json pass = local_backend::SampleBattlePass();
  // The last skin of every band is the one shown.
  pass["m_LeaderboardRewards"] = {{{"m_Start", 1}, {"m_End", 1}, {"m_Items", {Reward(1, kSkin, 1)}}},
                                  {{"m_Start", 2}, {"m_End", 10}, {"m_Items", {Reward(1, kTallSkin, 1)}}}};
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 250), pass));
  ASSERT_TRUE(routes_.SetServerConfigField("m_LastPVPRanking", kBoardTime));
  backend_.Always("GET", kRoute, ScriptedReply::Success(Board(kBoardTime, 3, OwnId(), 1)));
  ASSERT_NO_FATAL_FAILURE(Open());
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(BattlepassControls::kBattleToMaster));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::BATTLE_TO_MASTER);
  // The popup may be either gone or merely inactive; both leave the ranking uncovered.
  const engine::Object* shownPass = Popups().GetPopupByType(ui::PopupKind::BATTLEPASS);
  EXPECT_TRUE(shownPass == nullptr || !shownPass->ActiveSelf()) << "the pass would cover the ranking";
  EXPECT_FALSE(Popups().IsAnyPopupShown()) << "the back key reaches the ranking";
  // The section's camera stands at priority 20 while it is open and is back at 0 after the back
  // button.
  EXPECT_EQ(engine::testing::The(Shell().m_CameraBattleToMaster).priority, 20);
  // The board and the model arrive independently, so both are awaited before anything is checked.
  ASSERT_TRUE(Until([&] { return Rows().size() == 3 && Models().size() == 1; }));
  EXPECT_EQ(Requests(), 1u);
  EXPECT_EQ(Shell().m_3DHeroDisplayed, Model::FindHeroVariantDef(kTallSkin)->m_ParentHero.Get());
  EXPECT_EQ(LastUpdate(), LastUpdateText(kBoardTime));
  EXPECT_FALSE(WarningShown());
  harness_.Step(2);
  driver_.Snapshot("battle_to_master_section");

  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(RankingControls::kBack));
  EXPECT_EQ(engine::testing::The(Shell().m_CameraBattleToMaster).priority, 0);
  EXPECT_EQ(Shell().m_3DHeroDisplayed, nullptr);
  // The pass screen comes back over several frames: its background has to load and input has to be
  // released before its state can be checked.
  ASSERT_TRUE(Until([&] {
    const PopupBattlepassHandler* screen = menus_testing::BattlePassScreenOf(Shell());
    return screen != nullptr && screen->IsBackgroundLoaded() && !InputBlocked();
  }));
  EXPECT_TRUE(engine::testing::The(Popups().GetPopupByType(ui::PopupKind::BATTLEPASS)).ActiveSelf());
  EXPECT_NE(Shell().m_CurrentSection, SECTIONS::BATTLE_TO_MASTER);
  EXPECT_TRUE(Models().empty());
  // A surface still holding the rotator would point at the skin that was released on the way out.
  EXPECT_EQ(engine::testing::The(Section().m_CharacterRotator).m_CharacterRotator.Get(), nullptr);
}

TEST_F(BattleToMasterSection, TheTopTenShowWithTheOwnRowMarkedAndANullEntryKeepsItsPlace) {
  ASSERT_NO_FATAL_FAILURE(Start());
  struct Case {
    const char* name;
    int count;
    int ownIndex;
    int nullIndex;
    std::vector<std::string> positions;
  };
  // The list stops at place ten, counted in entries and not in rows drawn. With the null at index
  // 3, twelve entries give nine rows: places 1 to 3, then 5 to 10, and the eleventh entry does not
  // move up to fill the gap. A player at index 10 is eleventh and is left out.
  const Case cases[] = {
      {"25 entries, the player fourth", 25, 3, -1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"a null fourth entry", 12, 0, 3, {"1", "2", "3", "5", "6", "7", "8", "9", "10"}},
      {"the player eleventh is not shown", 11, 10, -1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"an empty board", 0, -1, -1, {}},
  };
  std::int64_t updated = kBoardTime;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each board is a newer one than the last shown.
    ++updated;
    backend_.Once("GET", kRoute, ScriptedReply::Success(Board(updated, c.count, OwnId(), c.ownIndex, c.nullIndex)));
    // The times start at `kBoardTime` + 1 and so never equal the announced one, which makes each
    // reopening send a request and use up the reply scripted for its case.
    ASSERT_NO_FATAL_FAILURE(Reopen());
    const std::vector<Row> rows = Rows();
    std::vector<std::string> positions;
    for (const Row& row : rows) {
      positions.push_back(row.position);
      // The position shown leads back to the index in the scripted board: place 5 is index 4, so
      // the row is striped, names Rival 4 and has 2996 points.
      const int index = std::stoi(row.position) - 1;
      const bool own = index == c.ownIndex;
      EXPECT_EQ(row.own, own) << row;
      // The odd places are striped, unless they are the player's.
      EXPECT_EQ(row.striped, !own && index % 2 == 0) << row;
      EXPECT_EQ(row.points, std::to_string(3000 - index)) << "the ELO alone, no sprite";
      EXPECT_EQ(row.name, own ? "Brannoc" : "Rival " + std::to_string(index));
    }
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(LastUpdate(), LastUpdateText(updated));
    EXPECT_EQ(Section().m_LastRankingUpdate, updated);
  }
}

TEST_F(BattleToMasterSection, TheAnnouncedBoardIsNotAskedAgainAnyOtherIsAskedAtEachOpening) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // An older board than the announced one: every opening asks again.
  backend_.Always("GET", kRoute, ScriptedReply::Success(Board(kBoardTime - 1, 2, OwnId())));
  ASSERT_NO_FATAL_FAILURE(OpenSection());
  ASSERT_NO_FATAL_FAILURE(Reopen());
  // The shown time is one millisecond short of the announced one, so the second opening had to ask
  // again.
  EXPECT_EQ(Requests(), 2u);
  // The announced board, once shown, is kept.
  backend_.Always("GET", kRoute, ScriptedReply::Success(Board(kBoardTime, 4, OwnId())));
  // The board shown before this is still the older one, so this opening sends the third request.
  // It brings the announced time, and the two openings after it send nothing.
  ASSERT_NO_FATAL_FAILURE(Reopen());
  EXPECT_EQ(Rows().size(), 4u);
  ASSERT_NO_FATAL_FAILURE(Reopen());
  ASSERT_NO_FATAL_FAILURE(Reopen());
  EXPECT_EQ(Requests(), 3u);
  EXPECT_EQ(Rows().size(), 4u) << "the rows stay";
  EXPECT_FALSE(WarningShown());
}

TEST_F(BattleToMasterSection, AFailureShowsTheCodesTextEmptiesTheListAndTheNextOpeningAsksAgain) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    BackendResponseCode shown;
  };
  // An HTTP 503 is shown as an internal error, while an empty answer becomes a connection error in
  // ShowLeaderboard.
  const Case cases[] = {
      {"a backend code", ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR), BackendResponseCode::INTERNAL_ERROR},
      {"an HTTP error", ScriptedReply::HttpStatus(503), BackendResponseCode::INTERNAL_ERROR},
      {"no answer at all", ScriptedReply::Empty(), BackendResponseCode::CONNECTION_ERROR},
  };
  ASSERT_NO_FATAL_FAILURE(Start());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A board is shown first, of an older time than the announced one.
    backend_.Once("GET", kRoute, ScriptedReply::Success(Board(kBoardTime - 1, 3, OwnId())));
    // The older time matters twice: the reopening that meets the failure still has a reason to
    // ask, and so does the first reopening of the next case, because a failure leaves that time
    // unchanged.
    ASSERT_NO_FATAL_FAILURE(Reopen());
    ASSERT_EQ(Rows().size(), 3u);
    backend_.Once("GET", kRoute, c.reply);
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(Warning(), GameUtils::GetErrorText(c.shown));
    EXPECT_EQ(LastUpdate(), GameUtils::GetTranslation("INFO/TID_CANT_RETRIEVE_UPDATE"));
    // The rows of the earlier board must be gone, so that the warning does not stand over an old
    // ranking.
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Section().m_LastRankingUpdate, kBoardTime - 1) << "a failure keeps the time shown";
  }
  driver_.Snapshot("battle_to_master_failure");
}

TEST_F(BattleToMasterSection, WithoutAnActiveBattlePassNothingIsAsked) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(routes_.SetServerConfigField("m_BattlepassId", ""));
  // Waits until the client itself sees no active pass; before that, opening the section could
  // still send a request.
  ASSERT_TRUE(Until([&] { return !GameUtils::HasActiveBattlepass(); }));
  Shell().SetBattleToMasterSection("");
  // Nothing is expected to arrive, so there is no condition to wait for; a few frames give an
  // unwanted request time to show up.
  harness_.Step(3);
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::BATTLE_TO_MASTER);
  EXPECT_EQ(Requests(), 0u);
  EXPECT_FALSE(Section().m_IsRequesting);
  // The section still opens, with neither rows nor a warning, because RequestLeaderboard returns
  // before it shows the loading state.
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(WarningShown());
}

TEST_F(BattleToMasterSection, TheFirstPlaceSkinStandsTurnableAtItsHerosScale) {
  struct Case {
    const char* skin;
    float scale;
  };
  const Case cases[] = {{kTallSkin, 0.7f}, {kSkin, 1.0f}};
  ASSERT_NO_FATAL_FAILURE(Start());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    // Going home first ends the previous round, so the second skin is set up on a newly opened
    // section.
    Shell().SetHomeSection(false);
    harness_.Step();
    ASSERT_NO_FATAL_FAILURE(OpenSection(c.skin));
    // The model is instantiated with a delay, after the board may already have been answered.
    ASSERT_TRUE(Until([&] { return Models().size() == 1 && Models()[0]->ActiveSelf(); }));
    engine::Object& model = *Models()[0];
    EXPECT_FLOAT_EQ(model.GetTransform().LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(model.GetTransform().LocalScale().y, c.scale);
    const ContainerCharacterRotator& surface = engine::testing::The(Section().m_CharacterRotator);
    EXPECT_TRUE(surface.GetObject().ActiveSelf());
    // The surface must turn this very model, not one left over from the previous round.
    EXPECT_EQ(surface.m_CharacterRotator.Get(), model.Get<CharacterRotator>());
    Section().Close();
    // Close only hides the section, so the model has to be unloaded separately.
    Section().UnloadSkin();
    harness_.Step();
    EXPECT_TRUE(Models().empty());
  }
}

TEST_F(BattleToMasterSection, ASkinArrivingAfterTheSectionWasLeftIsReleased) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // Called directly because OpenSection waits and steps a frame, which could let the model load
  // before the section is left.
  Shell().SetBattleToMasterSection(kTallSkin);
  // Left before the model has loaded.
  Shell().SetHomeSection(false);
  // Six frames leave room for the late model to arrive; OnSkinLoaded then finds the section
  // inactive and unloads it, which also clears the displayed hero.
  harness_.Step(6);
  EXPECT_TRUE(Models().empty());
  EXPECT_EQ(Shell().m_3DHeroDisplayed, nullptr);
  EXPECT_EQ(engine::testing::The(Section().m_CharacterRotator).m_CharacterRotator.Get(), nullptr);
}

TEST_F(BattleToMasterSection, AnUnknownOrEmptySkinShowsNoHero) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The empty id returns before any lookup, and the unknown one stops at the missing definition.
  // Both happen before a displayed hero is set, so the view keeps none.
  for (const char* skin : {"", "hero_9999_variant_01"}) {
    SCOPED_TRACE(skin);
    ASSERT_NO_FATAL_FAILURE(OpenSection(skin));
    harness_.Step(3);
    EXPECT_TRUE(Models().empty());
    EXPECT_EQ(Shell().m_3DHeroDisplayed, nullptr);
    Shell().SetHomeSection(false);
  }
}

}  // namespace
}  // namespace menus

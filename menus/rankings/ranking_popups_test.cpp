// The rankings popup over the local backend: how it opens, the PvP
// board with its rows, its shared request and what a failure leaves, the
// player's league; the raid batch with its zones, tickets and errors; the
// tournament board; the information popup's pages.
#include <gtest/gtest.h>

#include "account/session/persistent_auth_manager.h"

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/game_utils/league_utils.h"
#include "core/errors/error_texts.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/modes/popup_raid_entry_handler.h"
#include "menus/header/header_layout.h"
#include "menus/header/menus_options_layout.h"
#include "menus/header/popup_header.h"
#include "menus/home/home_layout.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/tile_colours.h"
#include "menus/playmodes/play_mode_handler.h"
#include "menus/rankings/leaderboard_request.h"
#include "menus/rankings/popup_ranking_handler.h"
#include "menus/rankings/popup_ranking_info.h"
#include "menus/rankings/popup_ranking_pve_handler.h"
#include "menus/rankings/popup_ranking_pvp_handler.h"
#include "menus/rankings/popup_ranking_tournament_handler.h"
#include "menus/rankings/ranking_layouts.h"
#include "menus/rankings/ranking_player_slot_pve.h"
#include "menus/rankings/ranking_slot.h"
#include "menus/rankings/ranking_slots.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/testing/popup_fixture.h"
#include "model/json/backend_json.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {
namespace {

using local_backend::ScriptedReply;
using nlohmann::json;

// Its first ten characters are "player-000", the name MixedBoard gives the player's entry.
// "other-0000" is made from its id in the same way.
constexpr const char* kPlayerId = "player-000123";
constexpr const char* kPvpRoute = "rankings/PVP";
constexpr const char* kPveRoute = "rankings/RAID_PVE";
constexpr const char* kTournamentRoute = "rankings/TOURNAMENT";
constexpr std::int64_t kPopupBoardTime = 1767218400000;  // 2025-12-31 22:00 UTC

json PopupEntry(const std::string& id, const std::string& name, int elo) {
  return {{"m_Id", id}, {"m_Username", name}, {"m_ELO", elo}};
}

// The entries come as a list: a braced single entry given as one json
// reads as a copy of that entry, not as a list of it, with some compilers.
json Board(std::int64_t updated, std::vector<json> entries) {
  // The vector turns into a JSON array even when it is empty, so a board without entries is sent
  // as [] and not as null.
  return {{"m_UpdatedTime", updated}, {"m_Ranking", json(std::move(entries))}};
}

// The first place, the player (a name made from the id) second, a null
// entry third and another generated name fourth.
json MixedBoard(std::int64_t updated = kPopupBoardTime) {
  // Four entries go out but three rows come back: the null entry uses up place 3 without getting a
  // row, so the places shown are 1, 2 and 4. This is why the tests wait for three rows on this
  // board.
  return Board(updated, {PopupEntry("p-aldric", "Aldric", 2100), PopupEntry(kPlayerId, "player-000", 1500), nullptr,
                         PopupEntry("other-000000001", "other-0000", 0)});
}

// What a board row shows, read back from its controls. The defaulted comparison covers all four
// fields, so a whole list can be checked with one EXPECT_EQ, background included.
struct ShownRow {
  std::string position;
  std::string name;
  std::string points;
  engine::Color background;
  friend bool operator==(const ShownRow&, const ShownRow&) = default;
};

// GoogleTest finds this operator through the row's namespace and prints rows with it when a
// comparison fails. Of the background it prints the alpha alone, though the comparison uses the
// whole colour.
std::ostream& operator<<(std::ostream& out, const ShownRow& row) {
  return out << row.position << " | " << row.name << " | " << row.points << " | " << row.background.a;
}

// The shown rows under a container (rows being removed are hidden).
std::vector<ShownRow> RowsUnder(const engine::Ref<engine::Object>& container) {
  std::vector<ShownRow> rows;
  const engine::Object& parent = engine::testing::The(container);
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    const engine::Object& row = parent.Child(i);
    if (!row.ActiveSelf()) continue;
    const auto& slot = engine::testing::The(row.Get<RankingSlot>());
    rows.push_back({engine::testing::The(slot.m_TextPosition).Text(),
                    engine::testing::The(slot.m_TextPlayerName).Text(), engine::testing::The(slot.m_TextPoints).Text(),
                    engine::testing::The(slot.m_ImageBackground).GetColor()});
  }
  return rows;
}

// The same walk for the raid batch, whose rows carry another component. Each entry is the position
// and the name, as in "1 Raider 29", so the tests can check the size, the order and the places
// with one list.
std::vector<std::string> BatchPositions(const engine::Ref<engine::Object>& container) {
  std::vector<std::string> positions;
  const engine::Object& parent = engine::testing::The(container);
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    const engine::Object& row = parent.Child(i);
    if (!row.ActiveSelf()) continue;
    const auto& slot = engine::testing::The(row.Get<RankingPlayerSlotPVE>());
    positions.push_back(engine::testing::The(slot.m_Position).Text() + " " +
                        engine::testing::The(slot.m_Username).Text());
  }
  return positions;
}

bool Active(const engine::Ref<engine::Object>& object) { return engine::testing::The(object).ActiveSelf(); }

std::string TextOf(const engine::Ref<engine::Label>& label) { return engine::testing::The(label).Text(); }

std::string Tr(const char* textId) { return GameUtils::GetTranslation(textId); }

// The popups on their own (the popup fixture, with the server clock and
// configuration, the player as the board knows him), and on the loaded
// menus for the options menu, the raid entry and the home screen that
// open them.
template <class Fixture>
class RankingPopupsOn : public Fixture {
 protected:
  // Decides at compile time which branch of SetUp and Announce exists. The two fixtures have
  // different members, so the branch not taken must be discarded by `if constexpr` in this
  // template; a plain `if` would have to compile both. The base depends on the template parameter,
  // hence the `this->` before its members.
  static constexpr bool kAlone = std::is_base_of_v<menus_testing::PopupFixture, Fixture>;

  void SetUp() override {
    // A standing reply, set before either branch runs, so the first showing of the popup already
    // has an answer. Tests put their own Always or Once reply in its place.
    this->backend_.Always("GET", kPvpRoute, ScriptedReply::Success(MixedBoard()));
    if constexpr (kAlone) {
      // The fixture's popups and server data, and the engine's boards.
      engine::Engine& engine = this->harness_.GetEngine();
      // Both ranking popups are built from this one value. The builders below capture it by copy,
      // because it is a local that ends with SetUp.
      PopupRankingServices ranking;
      ranking.m_Popups = &this->Popups();
      ranking.m_Pvp.m_Popups = ranking.m_Popups;
      ranking.m_Pvp.m_ServerData = this->serverData_;
      ranking.m_Pvp.m_Board = &engine.Facility<PvpLeaderboard>();
      ranking.m_Pve.m_Popups = ranking.m_Popups;
      PopupRankingTournamentServices tournament;
      tournament.m_ServerData = this->serverData_;
      // The tournament has a board facility of its own type, apart from the PvP one above, so what
      // one popup loads does not count as loaded for the other.
      tournament.m_Board = &engine.Facility<TournamentLeaderboard>();
      this->AddPopup(ui::PopupKind::RANKING,
                     [ranking](engine::Object& root) { BuildRankingPopupLayout(root, ranking); },
                     {.stacking = 80, .form = ui::PopupShowForm::InPlace});
      this->AddPopup(ui::PopupKind::RANKING_PVE,
                     [ranking](engine::Object& root) { BuildRaidRankingPopupLayout(root, ranking); }, {.stacking = 90});
      // Both popups with a header, the information and the tournament one, are given this slot and
      // connected through WithPopupHeader.
      Slot<MenusShellLinks>* shell = &MenusShellSlot(engine);
      this->AddPopup(ui::PopupKind::RANKING_INFO,
                     [shell](engine::Object& root) { BuildRankingInfoPopupLayout(root, shell); },
                     {.stacking = 120, .connect = WithPopupHeader()});
      this->AddPopup(
          ui::PopupKind::RANKING_TOURNAMENT,
          [tournament, shell](engine::Object& root) { BuildRankingTournamentPopupLayout(root, tournament, shell); },
          {.stacking = 110, .connect = WithPopupHeader()});
      this->UseServerClock();
      this->player_->m_Id = kPlayerId;
      this->player_->m_ELO = 120;
      this->player_->m_MaxELO = 150;
      // The popups, the clock and the player are prepared before the fixture's own SetUp, and the
      // server configuration is merged after it. The macro is needed because a fatal failure
      // inside a called function returns from that function alone, and this SetUp would otherwise
      // run on.
      ASSERT_NO_FATAL_FAILURE(Fixture::SetUp());
      ASSERT_TRUE(this->MergeServerConfig());
    } else {
      // Stored before the client starts, so the start finds the last version equal to the running
      // one.
      this->harness_->GetPrefs().SetString("lastVersion", this->harness_->GetDevice().appVersion);
      ASSERT_NO_FATAL_FAILURE(this->StartClient());
      ASSERT_NO_FATAL_FAILURE(this->LoadPlayer(this->Completed(), kPlayerId));
      ASSERT_TRUE(this->OpenMenus());
      // Each test on the menus begins without an open popup, whatever the menus opened by
      // themselves.
      this->Popups().CloseAllPopups();
      this->harness_.Step(2);
    }
  }

  // Looks the popup up anew at each call, and under the kind RANKING. The raid ranking opened from
  // the home screen has the kind RANKING_PVE and has to be fetched separately.
  PopupRankingHandler& Ranking() {
    return engine::testing::The(engine::testing::The(this->Popups().GetPopupByType(ui::PopupKind::RANKING))
                                    .template Get<PopupRankingHandler>());
  }
  PopupRankingPvPHandler& Pvp() { return engine::testing::The(Ranking().m_RankingPVPHandler); }
  PopupRankingPveHandler& Pve() { return engine::testing::The(Ranking().m_RankingPVEHandler); }

  void OpenRanking(bool tabs = true) {
    // ASSERT macros return from the function they stand in, which must therefore be void. A
    // failure here ends this helper but not the test that called it.
    ASSERT_NE(this->Popups().template Show<ui::RankingSetup>(ui::PopupKind::RANKING, tabs), nullptr);
    this->harness_.Step();
  }
  void CloseRanking() {
    this->Popups().ClosePopup(ui::PopupKind::RANKING);
    // The step lets the closing take effect before the next showing. Close followed by open is how
    // the tests make the popup decide again whether to send a request.
    this->harness_.Step();
  }
  // Polls, because the rows come with a reply that arrives some steps later, and gives false if
  // the count is not reached. It holds at once when the count is already right, so it proves a
  // change only if the number of rows differed before.
  bool PvpRowsBecome(std::size_t count) {
    return this->Until([&] { return RowsUnder(Pvp().m_RankingContainer).size() == count; });
  }
  // Counts add up over the whole test: a second request makes this 2, and closing the popup does
  // not reset it.
  std::size_t Requests(const char* route) { return this->backend_.RequestsTo(route).size(); }

  // The server configuration announces a board of `updated`.
  void Announce(const char* field, std::int64_t updated, std::int64_t (*announced)(const net::ServerDataManager*)) {
    // `field` and `announced` must belong together, as m_LastPVPRanking does with
    // AnnouncedPvpRanking: the first is written and the second is read back below, until the new
    // time has arrived. Without that wait the next showing could still compare its board with the
    // old time.
    if constexpr (kAlone) {
      ASSERT_TRUE(this->MergeServerConfig({{field, updated}}));
    } else {
      ASSERT_TRUE(this->routes_.SetServerConfigField(field, updated));
    }
    ASSERT_TRUE(this->Until([&] { return announced(net::CurrentServerDataManager()) == updated; }));
  }

  // The raid batch: `scores` in the order sent, the player's entry at
  // `ownIndex` (none when negative).
  static json Batch(const std::vector<int>& scores, float promote, float demote, int ownIndex = -1) {
    // Made as an array from the start, so a batch without scores is sent as [] and not as null.
    json players = json::array();
    for (std::size_t i = 0; i < scores.size(); ++i) {
      // Compared as signed numbers, so an ownIndex of -1 matches no entry and the batch is one
      // without the player.
      const bool own = static_cast<int>(i) == ownIndex;
      // Names follow the order sent and not the rank: "Raider 29" is the entry at index 29,
      // wherever its score puts it. Each entry starts with 7 raid tickets, and tests overwrite
      // that field where they need another number.
      players.push_back({{"m_Id", own ? kPlayerId : "raider-" + std::to_string(i)},
                         {"m_Username", own ? "Brannoc" : "Raider " + std::to_string(i)},
                         {"m_Score", scores[i]},
                         {"m_RaidTickets", 7}});
    }
    return {{"m_PromotePercentage", promote}, {"m_DemotePercentage", demote}, {"m_Players", players}};
  }
  // Reads the JSON with the model's own reader, so a test can hand a batch to Setup directly and
  // needs no request. Unreadable JSON fails the test and yields an empty batch, which avoids using
  // an optional without a value.
  static Model::BatchInstanceData BatchOf(const json& batch) {
    Model::Json::ReadResult<Model::BatchInstanceData> read = Model::Json::Read<Model::BatchInstanceData>(batch.dump());
    EXPECT_TRUE(read.Ok()) << read.error;
    return read.value.value_or(Model::BatchInstanceData{});
  }
};

using RankingPopups = RankingPopupsOn<menus_testing::PopupFixture>;
using RankingPopupsOnTheMenus = RankingPopupsOn<menus_testing::MenusShellFixture>;

TEST_F(RankingPopupsOnTheMenus, TheOptionsMenuOpensThePvpTabWithItsTabsAndTheRaidEntryThePveTabAlone) {
  // Set before any tap, because opening the raid tab sends the request.
  backend_.Always("GET", kPveRoute, ScriptedReply::Success(Batch({10, 5}, 0.2f, 0.2f)));
  ASSERT_TRUE(driver_.Tap(HeaderControls::kOptions));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(MenusOptionsControls::kLeaderboard));
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::RANKING));
  EXPECT_TRUE(Active(Ranking().m_HeaderButtons));
  EXPECT_TRUE(Ranking().m_IsPvPTab);
  EXPECT_TRUE(Active(Ranking().m_RankingPVP));
  EXPECT_FALSE(Active(Ranking().m_RankingPVE));
  // The time of the last update goes with the PvP board: it is shown here and hidden once the raid
  // tab is open.
  EXPECT_TRUE(Active(Ranking().m_LastUpdate));
  EXPECT_EQ(driver_.PopupsShown().size(), 1u);
  ASSERT_TRUE(PvpRowsBecome(3));
  driver_.Snapshot("ranking_pvp");
  // The tab buttons switch.
  ASSERT_TRUE(driver_.Tap(RankingControls::kPveTab));
  EXPECT_FALSE(Ranking().m_IsPvPTab);
  EXPECT_TRUE(Active(Ranking().m_RankingPVE));
  EXPECT_FALSE(Active(Ranking().m_LastUpdate));
  CloseRanking();

  // The raid entry screen, as the menus place it.
  engine::Object& canvas = harness_->CreateObject("Canvas");
  canvas.Add<engine::Canvas>();
  fight::BuildRaidEntryScreen(harness_->CreateObject("RaidEntry", &canvas),
                              fight::RaidEntryServices(harness_.GetEngine()));
  harness_.Step(2);
  ASSERT_TRUE(driver_.Tap(fight::RaidEntryControls::kRanking));
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::RANKING));
  // This is the same popup kind as the one closed above, now shown for raids alone. The tab
  // buttons were visible at the first showing, so the second has to hide them and must not rely on
  // how the popup was built.
  EXPECT_FALSE(Active(Ranking().m_HeaderButtons));
  EXPECT_FALSE(Ranking().m_IsPvPTab);
  EXPECT_FALSE(Active(Ranking().m_RankingPVP));
  EXPECT_TRUE(Active(Ranking().m_RankingPVE));
  EXPECT_TRUE(Active(Ranking().m_BannerPVE));
  EXPECT_FALSE(Active(Ranking().m_BannerPVP));
  // The popup's info button opens the raid page from there.
  ASSERT_TRUE(driver_.Tap(RankingControls::kInfo));
  auto& info = engine::testing::The(
      engine::testing::The(Popups().GetPopupByType(ui::PopupKind::RANKING_INFO)).Get<PopupRankingInfo>());
  // The page follows the tab that is open when the info button is tapped.
  EXPECT_TRUE(Active(info.m_ContainerRaid));
  EXPECT_FALSE(Active(info.m_ContainerArena));
}

TEST_F(RankingPopups, ThePvpBoardShowsEveryEntryInOrderWithTheOwnRowMarked) {
  OpenRanking();
  ASSERT_TRUE(PvpRowsBecome(3));
  // Place 1 is odd and plain, place 4 is even and striped. The player's entry shows the translated
  // "you" in place of its name, and the name made from an id shows the general player text. Points
  // have no thousands separator.
  const std::vector<ShownRow> expected = {
      {"1", "Aldric", "2100 <sprite name=trophy_icon>", RankingSlot::kPlainColour},
      // The own row at an even place takes the own colour, not the stripe.
      {"2", Tr("MISC/TID_YOU"), "1500 <sprite name=trophy_icon>", RankingSlot::kOwnColour},
      // The null entry took place 3.
      {"4", Tr("POPUPS/TID_PLAYER"), "0 <sprite name=trophy_icon>", RankingSlot::kStripeColour},
  };
  EXPECT_EQ(RowsUnder(Pvp().m_RankingContainer), expected);
  EXPECT_EQ(Pvp().m_ShownUpdateTime, kPopupBoardTime);
  EXPECT_FALSE(Active(Pvp().m_ContainerWarning));
  // `rfind(text, 0) == 0` means "starts with". The label goes on with the board's time, which is
  // left out of the comparison.
  EXPECT_EQ(TextOf(Pvp().m_LastUpdate).rfind(Tr("INFO/TID_LAST_UPDATE") + " ", 0), 0u) << TextOf(Pvp().m_LastUpdate);

  // An empty list removes the rows and shows the board's time.
  backend_.Always("GET", kPvpRoute, ScriptedReply::Success(Board(kPopupBoardTime + 1, {})));
  CloseRanking();
  OpenRanking();
  // The empty board is one millisecond newer than the one shown. With the same time the rows would
  // have been left as they were.
  ASSERT_TRUE(PvpRowsBecome(0));
  EXPECT_EQ(Pvp().m_ShownUpdateTime, kPopupBoardTime + 1);
  EXPECT_NE(TextOf(Pvp().m_LastUpdate), Tr("INFO/TID_CANT_RETRIEVE_UPDATE"));
}

TEST_F(RankingPopups, OneRequestServesEveryShowingUntilANewerBoardIsAnnounced) {
  // The announced time equals the time in MixedBoard, which lets the later showings do without a
  // request. Tests that announce nothing see a request at each showing.
  Announce("m_LastPVPRanking", kPopupBoardTime, AnnouncedPvpRanking);
  // The delay keeps the request running while the popup is closed and opened again below. Without
  // it the reply could arrive first, and the loading text and the sharing of the request would go
  // unchecked.
  backend_.Once("GET", kPvpRoute, ScriptedReply::Success(MixedBoard()).After(500));
  OpenRanking();
  EXPECT_TRUE(Active(Pvp().m_ContainerWarning));
  EXPECT_EQ(TextOf(Pvp().m_WarningMessage), Tr("LOGIN/TID_TEXT_LOADING"));
  // Shown again while the request runs: it is awaited, not doubled.
  CloseRanking();
  OpenRanking();
  ASSERT_TRUE(PvpRowsBecome(3));
  EXPECT_EQ(Requests(kPvpRoute), 1u);
  // The board held is the announced one: nothing is sent and the rows stay.
  CloseRanking();
  OpenRanking();
  // Gives an unwanted request the time to be sent before the count is checked.
  harness_.Step(3);
  EXPECT_EQ(Requests(kPvpRoute), 1u);
  EXPECT_EQ(RowsUnder(Pvp().m_RankingContainer).size(), 3u);
  // A newer board announced: asked for and shown.
  backend_.Always("GET", kPvpRoute,
                  ScriptedReply::Success(Board(kPopupBoardTime + 60000, {PopupEntry("p-new", "Newcomer", 9)})));
  // One minute later than the board held (60000 ms), so that board is now out of date and the next
  // showing has to ask.
  Announce("m_LastPVPRanking", kPopupBoardTime + 60000, AnnouncedPvpRanking);
  CloseRanking();
  OpenRanking();
  // The count goes from three to one, so reaching it shows that the new board has replaced the old
  // rows.
  ASSERT_TRUE(PvpRowsBecome(1));
  EXPECT_EQ(Requests(kPvpRoute), 2u);
}

// Follows one popup through failures and recoveries. The steps build on each other: the time shown
// and the number of requests carry over from one block to the next, so a showing added in between
// changes the later counts.
TEST_F(RankingPopups, AFailedBoardRemovesTheRowsButKeepsTheTimeShown) {
  OpenRanking();
  ASSERT_TRUE(PvpRowsBecome(3));
  struct Case {
    const char* name;
    ScriptedReply reply;
    BackendResponseCode code;
  };
  // A failure comes either as a code in the backend's answer, shown with that code's text, or as
  // an HTTP error status such as 500, shown as INTERNAL_ERROR.
  const Case cases[] = {
      {"a backend code", ScriptedReply::Code(BackendResponseCode::MAINTENANCE), BackendResponseCode::MAINTENANCE},
      {"an error status", ScriptedReply::HttpStatus(500), BackendResponseCode::INTERNAL_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Used for one request, after which the standing MixedBoard reply answers again.
    backend_.Once("GET", kPvpRoute, c.reply);
    CloseRanking();
    OpenRanking();
    // Waits for the text of the code and not just for the warning, because the warning box is also
    // used for the loading message.
    ASSERT_TRUE(Until([&] { return TextOf(Pvp().m_WarningMessage) == GameUtils::GetErrorText(c.code); }));
    EXPECT_TRUE(Active(Pvp().m_ContainerWarning));
    EXPECT_EQ(TextOf(Pvp().m_LastUpdate), Tr("INFO/TID_CANT_RETRIEVE_UPDATE"));
    EXPECT_TRUE(RowsUnder(Pvp().m_RankingContainer).empty());
    // The time of the last good board outlives the failure. For this reason the same board, when
    // it arrives again below, counts as already shown and does not bring the rows back.
    EXPECT_EQ(Pvp().m_ShownUpdateTime, kPopupBoardTime);
  }
  // Asked again; the same board as before the failure leaves the list empty.
  CloseRanking();
  OpenRanking();
  ASSERT_TRUE(Until([&] { return !Active(Pvp().m_ContainerWarning); }));
  harness_.Step(2);
  // The first showing, the two failures and this showing make four requests.
  EXPECT_EQ(Requests(kPvpRoute), 4u);
  EXPECT_TRUE(RowsUnder(Pvp().m_RankingContainer).empty());

  // A success without a board: the rows stay, and it is asked again next time.
  backend_.Always("GET", kPvpRoute, ScriptedReply::Success(MixedBoard(kPopupBoardTime + 5)));
  CloseRanking();
  OpenRanking();
  // The reply is five milliseconds newer than the board last shown, which is enough to fill the
  // list again.
  ASSERT_TRUE(PvpRowsBecome(3));
  backend_.Once("GET", kPvpRoute, ScriptedReply::Success());
  CloseRanking();
  OpenRanking();
  // The row count stays at three throughout, so it cannot tell when the reply has been handled;
  // the text of the update time can.
  ASSERT_TRUE(Until([&] { return TextOf(Pvp().m_LastUpdate) == Tr("INFO/TID_CANT_RETRIEVE_UPDATE"); }));
  EXPECT_FALSE(Active(Pvp().m_ContainerWarning));
  EXPECT_EQ(RowsUnder(Pvp().m_RankingContainer).size(), 3u);
  CloseRanking();
  OpenRanking();
  // Asked again; the same board as the one shown keeps the rows as they are.
  // The loading warning stands until the answer is handled, whenever it
  // comes.
  ASSERT_TRUE(Until([&] { return Requests(kPvpRoute) == 7u && !Active(Pvp().m_ContainerWarning); }));
  EXPECT_EQ(RowsUnder(Pvp().m_RankingContainer).size(), 3u);
}

TEST_F(RankingPopups, ThePlayersLeagueShowsItsDivisionBelowTheTopLeagueOnly) {
  struct Case {
    int elo;
    bool division;
  };
  // 120 trophies give a league with a division, and 1'000'000 are enough for the top league, which
  // has none.
  for (const Case& c : {Case{120, true}, Case{1'000'000, false}}) {
    SCOPED_TRACE(c.elo);
    // Set before the popup opens, because the league and the trophies are filled in at the
    // showing.
    engine::testing::The(GameUtils::GetPlayerData()).m_ELO = c.elo;
    OpenRanking();
    Raid::League league = Raid::League::BRONZE;
    Raid::Division division = Raid::Division::NONE;
    GameUtils::GetLeagueAndDivision(c.elo, league, division);
    // Checks the case table itself: should the league limits move so that a number of trophies
    // lands elsewhere, the test fails here and not at the labels.
    EXPECT_EQ(league == Raid::League::QUILLMAR, !c.division);
    EXPECT_EQ(TextOf(Pvp().m_PlayerTrophies), std::to_string(c.elo) + " <sprite name=trophy_icon>");
    EXPECT_EQ(engine::testing::The(Pvp().m_Division).GetObject().ActiveSelf(), c.division);
    if (!c.division) {
      // In the top league the label is the league's name in its colour, with no division beside
      // it.
      EXPECT_EQ(TextOf(Pvp().m_PlayerLeague),
                GameUtils::ColorByLeague(Tr("GAMEPLAY/TID_QUILLMAR"), Raid::League::QUILLMAR));
    }
    CloseRanking();
  }
}

TEST_F(RankingPopups, TheRaidBatchIsAskedForOnceAndSplitIntoItsZones) {
  std::vector<int> scores;
  // The scores are all different, since the last two digits are the index: index 29 gives 100 * 9
  // + 29 = 929 and index 0 gives 0. The order by score is therefore fixed, and the first and last
  // rows can be named.
  for (int i = 0; i < 30; ++i) scores.push_back(100 * (i % 10) + i);
  // A share of 0.2 of 30 players is 6, so 6 are promoted, 6 demoted and 18 stay.
  backend_.Always("GET", kPveRoute, ScriptedReply::Success(Batch(scores, 0.2f, 0.2f, 3)));
  OpenRanking();
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(RankingControls::kPveTab));
  ASSERT_TRUE(Until([&] { return BatchPositions(Pve().m_DemoteContainer).size() == 6; }));
  EXPECT_EQ(BatchPositions(Pve().m_PromoContainer).size(), 6u);
  EXPECT_EQ(BatchPositions(Pve().m_NormalContainer).size(), 18u);
  EXPECT_TRUE(Active(Pve().m_PromoParent));
  EXPECT_TRUE(Active(Pve().m_StayParent));
  EXPECT_TRUE(Active(Pve().m_DemoteParent));
  EXPECT_FALSE(Active(Pve().m_WarningBox));
  // Highest score first: 929, 928, 927 ...
  EXPECT_EQ(BatchPositions(Pve().m_PromoContainer).front(), "1 Raider 29");
  // Places run on through the zones and do not start again in each: the last demoted player has
  // place 30.
  EXPECT_EQ(BatchPositions(Pve().m_DemoteContainer).back(), "30 Raider 0");
  std::vector<std::string> batchLines;
  for (const std::string& line : driver_.Lines("http"))
    if (line.find("/api/rankings/RAID_PVE") != std::string::npos) batchLines.push_back(line);
  // The request is also looked for in the client's own log, where it must appear once, with its
  // status and code.
  ASSERT_EQ(batchLines.size(), 1u);
  EXPECT_NE(batchLines[0].find("GET /api/rankings/RAID_PVE status=200 code=0"), std::string::npos) << batchLines[0];
  driver_.Snapshot("ranking_raid_batch");
  // Switching tabs only refreshes the summary.
  ASSERT_TRUE(driver_.Tap(RankingControls::kPvpTab));
  ASSERT_TRUE(driver_.Tap(RankingControls::kPveTab));
  harness_.Step(3);
  // The batch is kept after the first answer. The steps before this line leave time for a second
  // request to show up.
  EXPECT_EQ(Requests(kPveRoute), 1u);
}

TEST_F(RankingPopupsOnTheMenus, TheHomeRankingButtonsOpenTheArenaOrTheRaidRanking) {
  backend_.Always("GET", kPveRoute, ScriptedReply::Success(Batch({10, 5}, 0.2f, 0.2f)));
  const PlayModeHandler& picker = engine::testing::The(harness_->FindFirst<PlayModeHandler>(), "the mode picker");
  // Picks the button by comparing the ids as strings, because comparing two `const char*` would
  // compare addresses. The colour is read from the button's image at each call.
  const auto background = [&](const char* id) {
    const engine::Ref<engine::Object>& button =
        std::string(id) == HomeControls::kRankingArena ? picker.m_RankingArena : picker.m_RankingRaid;
    return engine::testing::The(engine::testing::The(button).Get<engine::Image>()).GetColor();
  };
  // As the log-in's end marks it; the picker shows the rankings to a
  // signed-in player when the home screen shows again.
  engine::testing::The(account::PersistentAuthManager::Current()).m_UserAuthenticated = true;
  // Leaving for the guild section and coming back makes the home screen show again, now with the
  // player signed in. The flag has to be set before this.
  Shell().SetGuildSection();
  Shell().SetHomeSection(false);
  harness_.Step();
  ASSERT_TRUE(driver_.Shown(HomeControls::kRankingArena));
  ASSERT_TRUE(driver_.Shown(HomeControls::kRankingRaid));
  // Idle until a pointer hovers them (phones have none).
  EXPECT_EQ(background(HomeControls::kRankingArena), kTileIdleColour);
  EXPECT_EQ(background(HomeControls::kRankingRaid), kTileIdleColour);

  // The arena button opens the popup with both tabs, on PvP.
  ASSERT_TRUE(driver_.Tap(HomeControls::kRankingArena));
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::RANKING));
  EXPECT_TRUE(Ranking().m_IsPvPTab);
  EXPECT_TRUE(Active(Ranking().m_HeaderButtons));
  CloseRanking();

  ASSERT_TRUE(driver_.Tap(HomeControls::kRankingRaid));
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::RANKING_PVE));
  // A popup of another kind than RANKING, so the Ranking() helper would return the wrong one here.
  auto& raids = engine::testing::The(
      engine::testing::The(Popups().GetPopupByType(ui::PopupKind::RANKING_PVE)).Get<PopupRankingHandler>());
  EXPECT_FALSE(raids.m_IsPvPTab);
  EXPECT_FALSE(Active(raids.m_HeaderButtons));
  EXPECT_TRUE(Active(raids.m_RankingPVE));
  driver_.Snapshot("ranking_raid_from_home");
}

// Checks first the headers, which need no players, and then the pinned row, with batches handed
// straight to Setup.
TEST_F(RankingPopups, TheZonesHaveTheirColouredHeadersAndThePlayersOwnRowIsPinnedAboveThem) {
  backend_.Always("GET", kPveRoute, ScriptedReply::Success(Batch({}, 0.0f, 0.0f)));
  OpenRanking();
  ASSERT_TRUE(driver_.Tap(RankingControls::kPveTab));
  // Hiding the warning box marks the end of the loading. The request count is checked with it, so
  // a box that was not yet shown does not pass for a handled answer.
  ASSERT_TRUE(Until([&] { return Requests(kPveRoute) == 1 && !Active(Pve().m_WarningBox); }));
  const PopupRankingPveHandler& pve = Pve();
  // Holds references to the popup's handles, which is enough because the popup stays open for the
  // whole test.
  struct Zone {
    const engine::Ref<engine::Object>& parent;
    const char* textId;
  };
  const Zone zones[] = {{pve.m_PromoParent, "RANKING/TID_PROMOTION_ZONE"},
                        {pve.m_StayParent, "RANKING/TID_STAY_ZONE"},
                        {pve.m_DemoteParent, "RANKING/TID_DEMOTION_ZONE"}};
  std::vector<engine::Color> colours;
  for (const Zone& zone : zones) {
    SCOPED_TRACE(zone.textId);
    const engine::Object& header = engine::testing::The(engine::testing::The(zone.parent).FindChild("Header"));
    const RankingSeparatorSlot& separator = engine::testing::The(header.Get<RankingSeparatorSlot>());
    EXPECT_EQ(TextOf(separator.m_Text), GameUtils::GetTranslation(zone.textId));
    colours.push_back(engine::testing::The(separator.m_BackgroundImage).GetColor());
  }
  // Neighbouring zones must differ in colour, so that a reader scrolling through the batch sees
  // where one ends.
  EXPECT_FALSE(colours[0] == colours[1]);
  EXPECT_FALSE(colours[1] == colours[2]);

  struct Case {
    const char* name;
    int ownIndex;  // none when negative
    int ticketsLeft;
    const char* position;
  };
  // At index 1 the player has a score of 70 out of 90, 70 and 50, which is place 2. Four tickets
  // left of seven means three used. The second case comes after the first on purpose: the pinned
  // row is visible by then and has to be hidden again.
  const Case cases[] = {{"in the batch", 1, 4, "2"}, {"not in it", -1, 7, ""}};
  const RankingPlayerSlot& own = engine::testing::The(pve.m_OwnRow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json batch = Batch({90, 70, 50}, 0.0f, 0.0f, c.ownIndex);
    if (c.ownIndex >= 0) batch["m_Players"][static_cast<std::size_t>(c.ownIndex)]["m_RaidTickets"] = c.ticketsLeft;
    Pve().Setup(BatchOf(batch));
    harness_.Step();
    ASSERT_EQ(own.GetObject().ActiveSelf(), c.ownIndex >= 0);
    // With the pinned row hidden its texts are not compared, so the remaining values of that case
    // have no effect.
    if (c.ownIndex < 0) continue;
    EXPECT_EQ(TextOf(own.m_TextPosition), c.position);
    EXPECT_EQ(TextOf(own.m_TextPlayerName), "Brannoc");
    EXPECT_EQ(TextOf(own.m_TextMatches), RankingPlayerSlot::GetRaidProgress(true, 3, 7)) << "three of seven used";
    // The pinned row shows the bare number, while the rows of the batch add the ring sprite to it.
    EXPECT_EQ(TextOf(own.m_TextPoints), "70");
    EXPECT_TRUE(engine::testing::The(own.m_ImageSelected).Enabled());
    driver_.Snapshot("ranking_raid_own_row");
  }
}

TEST_F(RankingPopups, ZonesFollowTheFloorsOfTheShares) {
  OpenRanking();
  struct Case {
    const char* name;
    std::vector<int> scores;
    std::size_t promoted, stayed, demoted;
    bool promoShown, demoteShown;
  };
  // With shares of 0.2, three players give 0.6, rounded down to 0, and ten players give exactly 2.
  // The order of the cases matters: the last expects both sections shown because the ten players
  // before it left them so.
  const Case cases[] = {
      {"three players: nothing promoted or demoted", {30, 20, 10}, 0, 3, 0, false, false},
      {"ten players", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 6, 2, true, true},
      // Nothing to show: the containers are emptied, the sections keep
      // what the last batch showed.
      {"no players", {}, 0, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pve().Setup(BatchOf(Batch(c.scores, 0.2f, 0.2f)));
    // Counted without a step in between: new rows exist as soon as Setup returns, and replaced
    // ones are hidden and so not counted.
    EXPECT_EQ(BatchPositions(Pve().m_PromoContainer).size(), c.promoted);
    EXPECT_EQ(BatchPositions(Pve().m_NormalContainer).size(), c.stayed);
    EXPECT_EQ(BatchPositions(Pve().m_DemoteContainer).size(), c.demoted);
    EXPECT_EQ(Active(Pve().m_PromoParent), c.promoShown);
    EXPECT_EQ(Active(Pve().m_DemoteParent), c.demoteShown);
    // Lets the rows taken out go before the next case.
    harness_.Step();
  }
}

TEST_F(RankingPopups, BatchRowsNumberEqualScoresInTurnAndMarkTheUsedTickets) {
  OpenRanking();
  // With both shares at zero everyone stays, so all three rows are in the middle container.
  json batch = Batch({50, 80, 50}, 0.0f, 0.0f, 2);
  batch["m_Players"][0]["m_RaidTickets"] = 0;
  batch["m_Players"][1]["m_RaidTickets"] = 7;
  // A negative number of tickets left shows all seven images as used, just as 0 does for the first
  // entry.
  batch["m_Players"][2]["m_RaidTickets"] = -3;
  Pve().Setup(BatchOf(batch));
  const std::vector<std::string> positions = BatchPositions(Pve().m_NormalContainer);
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_EQ(positions[0], "1 Raider 1");
  // The two equal scores take places 2 and 3.
  EXPECT_EQ(positions[1].substr(0, 2) + positions[2].substr(0, 2), "2 3 ");
  const engine::Object& rows = engine::testing::The(Pve().m_NormalContainer);
  struct Expected {
    const char* name;
    int used;
    engine::Color background;
  };
  const Expected expected[] = {{"Raider 1", 0, RankingPlayerSlotPVE::kPlainColour},
                               {"Raider 0", 7, RankingPlayerSlotPVE::kPlainColour},
                               {"Brannoc", 7, RankingPlayerSlotPVE::kOwnColour}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    // The row is looked up by name, because the two players with 50 points may stand in either
    // order.
    const RankingPlayerSlotPVE* found = nullptr;
    for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
      const auto* slot = rows.Child(i).Get<RankingPlayerSlotPVE>();
      if (slot != nullptr && TextOf(slot->m_Username) == e.name) found = slot;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(engine::testing::The(found->m_ImageBackground).GetColor(), e.background);
    ASSERT_EQ(found->m_Tickets.size(), 7u);
    for (std::size_t i = 0; i < found->m_Tickets.size(); ++i) {
      const engine::SpritePtr& sprite = engine::testing::The(found->m_Tickets[i]).GetSprite();
      ASSERT_NE(sprite, nullptr);
      // Images before the used count must show the used picture and the rest the unused one. The
      // name of the loaded sprite is the address it was asked for with.
      EXPECT_EQ(sprite->name, static_cast<int>(i) < e.used ? found->m_TicketUsedAsset : found->m_TicketNotUsedAsset)
          << i;
    }
    // Of the three, the player with no used ticket is the one with 80 points; the others have 50.
    EXPECT_EQ(TextOf(found->m_Score), (e.used == 0 ? "80" : "50") + std::string(" <sprite name=ring_icon>"));
  }
}

TEST_F(RankingPopups, ABatchErrorIsShownAgainAtEveryShowingWithoutAskingAgain) {
  backend_.Always("GET", kPveRoute, ScriptedReply::Code(BackendResponseCode::PVE_BATCH_NOT_FOUND));
  OpenRanking();
  ASSERT_TRUE(driver_.Tap(RankingControls::kPveTab));
  const std::string error = GameUtils::GetErrorText(BackendResponseCode::PVE_BATCH_NOT_FOUND);
  ASSERT_TRUE(Until([&] { return TextOf(Pve().m_WarningText) == error; }));
  // The code is remembered by the tab's handler, which lets the error be shown again without a new
  // request.
  EXPECT_EQ(Pve().m_LastErrorCode, BackendResponseCode::PVE_BATCH_NOT_FOUND);
  // Without a batch the summary still shows a score, here "0" with the ring sprite.
  EXPECT_EQ(TextOf(Pve().m_Trophies), RaidScoreText(0));
  for (int showing = 0; showing < 2; ++showing) {
    ASSERT_TRUE(driver_.Tap(RankingControls::kPvpTab));
    // Hidden by hand, so that finding the box shown again proves that opening the tab showed it,
    // and not that it was left over from before.
    ui::kit::SetShown(Pve().m_WarningBox, false);
    ASSERT_TRUE(driver_.Tap(RankingControls::kPveTab));
    EXPECT_TRUE(Active(Pve().m_WarningBox));
    EXPECT_EQ(TextOf(Pve().m_WarningText), error);
  }
  EXPECT_EQ(Requests(kPveRoute), 1u);
}

TEST_F(RankingPopups, TheInformationPopupOpensOnThePageOfTheTab) {
  OpenRanking();
  // A lambda, because the popup is looked up when needed, after the tap has opened it. The return
  // type is spelled out, as a deduced one would be a copy and not a reference.
  auto info = [&]() -> PopupRankingInfo& {
    return engine::testing::The(
        engine::testing::The(Popups().GetPopupByType(ui::PopupKind::RANKING_INFO)).Get<PopupRankingInfo>());
  };
  ASSERT_TRUE(driver_.Tap(RankingControls::kInfo));
  EXPECT_TRUE(Active(info().m_ContainerArena));
  EXPECT_FALSE(Active(info().m_ContainerRaid));
  EXPECT_EQ(engine::testing::The(info().m_ArenaButton).m_CurrentState, ui::ButtonVisualState::CLICKED);
  EXPECT_EQ(engine::testing::The(info().m_RaidButton).m_CurrentState, ui::ButtonVisualState::DEFAULT);
  // The path starts at this popup, so the title of another popup's header cannot be read by
  // mistake.
  const std::string title = ui::kit::PathOf(info().GetObject()) + "/" + PopupHeaderControls::kTitle;
  EXPECT_EQ(driver_.Text(title), GameUtils::ToUpper(Tr("MAIN_MENU/TID_TEXT_ARENA")));
  driver_.Snapshot("ranking_info_arena");
  // The page buttons change the page and the header, not the buttons.
  ASSERT_TRUE(driver_.Tap(RankingControls::kRaidPageButton));
  EXPECT_TRUE(Active(info().m_ContainerRaid));
  EXPECT_FALSE(Active(info().m_ContainerArena));
  EXPECT_EQ(driver_.Text(title), GameUtils::ToUpper(Tr("MISC/TID_TEXT_RAIDS")));
  EXPECT_EQ(engine::testing::The(info().m_ArenaButton).m_CurrentState, ui::ButtonVisualState::CLICKED);
}

// The tournament's board on its own.
class TournamentRanking : public RankingPopups {
 protected:
  void SetUp() override {
    // Set before the base SetUp, while the tournament below is placed after it, into the server
    // data manager that SetUp puts in place.
    backend_.Always("GET", kTournamentRoute, ScriptedReply::Success(MixedBoard()));
    ASSERT_NO_FATAL_FAILURE(RankingPopups::SetUp());
    auto tournament = std::make_shared<Model::Tournament>();
    tournament->m_Id = "tournament_01";
    // One hour (3'600'000 ms) back for the start and one hour ahead for the end, so the tournament
    // is halfway through and its countdown runs to the end.
    tournament->m_StartDate = kNowMs - 3'600'000;
    tournament->m_EndDate = kNowMs + 3'600'000;
    tournament->m_Information = Model::Tournament::TournamentInformation{"Frost Cup", "Fixed level 10", "Win."};
    engine::testing::The(net::CurrentServerDataManager()).m_CurrentTournament = tournament;
  }
  // Without a value the player has not joined, which the session expresses by having no tournament
  // player at all. Call it before Open, which fills the summary.
  void Enter(std::optional<int> elo) {
    auto& backend = engine::testing::The(net::CurrentBackendManager());
    if (!elo) {
      backend.m_TournamentPlayer.reset();
      return;
    }
    backend.m_TournamentPlayer = std::make_shared<Model::TournamentPlayer>();
    backend.m_TournamentPlayer->m_ELO = *elo;
  }
  PopupRankingTournamentHandler& Open() {
    PopupRankingTournamentHandler* popup =
        ShowPopupRankingTournament(engine::testing::The(ui::PopupsManager::Find(harness_.GetEngine())));
    // EXPECT and not ASSERT, since an ASSERT would need a plain return in a function that must
    // return a reference.
    EXPECT_NE(popup, nullptr);
    harness_.Step();
    return engine::testing::The(popup);
  }
  void Close() {
    Popups().ClosePopup(ui::PopupKind::RANKING_TOURNAMENT);
    harness_.Step();
  }
  // Built from the popup's own path and the control names, so it can also ask whether the
  // countdown is shown at all.
  std::string TimePath(const PopupRankingTournamentHandler& popup) const {
    return ui::kit::PathOf(popup.GetObject()) + "/" + RankingControls::kTitle + "/" + RankingControls::kTournamentTime;
  }
  std::string TournamentTime(const PopupRankingTournamentHandler& popup) { return driver_.Text(TimePath(popup)); }
};

TEST_F(TournamentRanking, ThePlayersTrophiesOrThatHeHasNotJoinedAboveTheBoard) {
  struct Case {
    std::optional<int> elo;
    std::string trophies;
  };
  // The player's own trophies have a thousands separator, "12,345", while the points in the
  // board's rows do not, as "1500" below shows.
  const Case cases[] = {{std::nullopt, Tr("MISC/TID_NOT_JOINED")}, {12345, "12,345 <sprite name=trophy_event_icon>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trophies);
    Enter(c.elo);
    PopupRankingTournamentHandler& popup = Open();
    EXPECT_EQ(TextOf(popup.m_PlayerTrophies), c.trophies);
    EXPECT_EQ(TextOf(popup.m_TournamentName), "Frost Cup");
    ASSERT_TRUE(Until([&] { return RowsUnder(popup.m_RankingContainer).size() == 3; }));
    const std::vector<ShownRow> rows = RowsUnder(popup.m_RankingContainer);
    // Index 1 is the second place, the player's. The tournament board marks the own row like the
    // PvP board but uses another trophy sprite.
    EXPECT_EQ(rows[1],
              (ShownRow{"2", Tr("MISC/TID_YOU"), "1500 <sprite name=trophy_event_icon>", RankingSlot::kOwnColour}));
    Close();
  }
  // The header upper-cases what it is given.
  const PopupRankingTournamentHandler& popup = Open();
  // The tournament has started: its countdown counts to its end.
  const std::string time = TournamentTime(popup);
  // The remaining time moves with the clock, so just the words before it and the presence of a
  // minutes part are checked.
  EXPECT_EQ(time.rfind(Tr("MISC/TID_ENDS_IN") + ": ", 0), 0u) << time;
  EXPECT_NE(time.find('m'), std::string::npos) << time;
  driver_.Snapshot("ranking_tournament");
  EXPECT_EQ(driver_.Text(ui::kit::PathOf(popup.GetObject()) + "/" + PopupHeaderControls::kSubTitle), "FROST CUP");
}

TEST_F(TournamentRanking, TheAnnouncedBoardIsNotAskedAgainAndAFailureRemovesTheRows) {
  Announce("m_LastTournamentRanking", kPopupBoardTime, AnnouncedTournamentRanking);
  // The reference stays good for the whole test: closing hides the popup and the next showing uses
  // the same one, so the later calls ignore what Open returns.
  PopupRankingTournamentHandler& popup = Open();
  ASSERT_TRUE(Until([&] { return RowsUnder(popup.m_RankingContainer).size() == 3; }));
  Close();
  Open();
  harness_.Step(3);
  EXPECT_EQ(Requests(kTournamentRoute), 1u);
  EXPECT_EQ(RowsUnder(popup.m_RankingContainer).size(), 3u);
  // The PvP board is a request of its own.
  EXPECT_EQ(Requests(kPvpRoute), 0u);

  // One millisecond newer than the board held, which makes the next showing ask; the reply queued
  // below lets that request fail.
  Announce("m_LastTournamentRanking", kPopupBoardTime + 1, AnnouncedTournamentRanking);
  backend_.Once("GET", kTournamentRoute, ScriptedReply::Code(BackendResponseCode::MAINTENANCE));
  Close();
  Open();
  ASSERT_TRUE(Until(
      [&] { return TextOf(popup.m_WarningMessage) == GameUtils::GetErrorText(BackendResponseCode::MAINTENANCE); }));
  EXPECT_EQ(TextOf(popup.m_LastUpdate), Tr("INFO/TID_CANT_RETRIEVE_UPDATE"));
  EXPECT_TRUE(RowsUnder(popup.m_RankingContainer).empty());
  // A success without a board removes the rows too.
  backend_.Once("GET", kTournamentRoute, ScriptedReply::Success(MixedBoard(kPopupBoardTime + 1)));
  Close();
  Open();
  // The failure left no rows, so three rows here come from the new reply. Its time equals the one
  // announced, and another announcement is needed before the next request.
  ASSERT_TRUE(Until([&] { return RowsUnder(popup.m_RankingContainer).size() == 3; }));
  backend_.Once("GET", kTournamentRoute, ScriptedReply::Success());
  Announce("m_LastTournamentRanking", kPopupBoardTime + 2, AnnouncedTournamentRanking);
  Close();
  Open();
  // Here a success without a board empties the list, whereas the PvP tab keeps its rows in that
  // case.
  ASSERT_TRUE(Until([&] { return RowsUnder(popup.m_RankingContainer).empty(); }));
  EXPECT_FALSE(Active(popup.m_ContainerWarning));
}

TEST_F(TournamentRanking, WithoutACurrentTournamentTheBoardShowsWithoutItsName) {
  // Taken away after SetUp has placed it and before the popup opens, because name and countdown
  // are read at the showing.
  engine::testing::The(net::CurrentServerDataManager()).m_CurrentTournament.reset();
  Enter(std::nullopt);
  PopupRankingTournamentHandler& popup = Open();
  EXPECT_EQ(TextOf(popup.m_PlayerTrophies), Tr("MISC/TID_NOT_JOINED"));
  EXPECT_EQ(TextOf(popup.m_TournamentName), "");
  ASSERT_TRUE(Until([&] { return RowsUnder(popup.m_RankingContainer).size() == 3; }));
  EXPECT_FALSE(driver_.Shown(TimePath(popup))) << "no tournament to count to";
  // A tournament announced later counts down at the next showing.
  auto tournament = std::make_shared<Model::Tournament>();
  // The start is a minute and a half ahead (90'000 ms), so the countdown runs to the start and
  // uses the other text.
  tournament->m_StartDate = kNowMs + 90'000;
  tournament->m_EndDate = kNowMs + 3'600'000;
  engine::testing::The(net::CurrentServerDataManager()).m_CurrentTournament = tournament;
  Close();
  Open();
  EXPECT_TRUE(driver_.Shown(TimePath(popup)));
  EXPECT_EQ(TournamentTime(popup).rfind(Tr("MISC/TID_STARTS_IN") + ": ", 0), 0u) << TournamentTime(popup);
}

}  // namespace
}  // namespace menus

// The GUILD section's panel over the local backend: the welcome popup,
// the choice between search and home, and the guild card's one action
// (join, ask to join, leave) with its answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/scripted_reply.h"
#include "core/errors/error_texts.h"
#include "menus/guilds/guild_display_handler.h"
#include "menus/guilds/guild_panel_layout.h"
#include "menus/testing/guild_fixture.h"

namespace menus {
namespace {

using nlohmann::json;
using C = GuildControls;
using local_backend::ScriptedReply;

// Rows and cards are reached by path, the parent's name, a slash and the part, so the same part
// name can be asked of different rows.
std::string Row(int index, const char* part) { return GuildRowName(index) + "/" + part; }
std::string SearchCard(const char* part) { return std::string(C::kSearchCard) + "/" + part; }
std::string HomeCard(const char* part) { return std::string(C::kHomeCard) + "/" + part; }

class GuildPanel : public menus_testing::GuildFixture {
 protected:
  // Opens the section on the search and the first row's card: of the
  // listing (open guilds only), or of a search for `name`.
  bool OpenFirstCard(const std::string& name = {}) {
    Open();
    // The listing has to be answered before anything is typed or tapped, since no row is shown
    // while the first page loads.
    if (!Answered("/api/guild/list", 1)) return false;
    if (!name.empty() &&
        (!driver_.Type(C::kSearchField, name) || !driver_.Tap(C::kSearchButton) || !Answered("/api/guild/search", 1))) {
      return false;
    }
    if (!driver_.Tap(Row(0, C::kRowOpen))) return false;
    // Opening a card fetches the guild's members. Answered() takes the total number of answers so
    // far, not the new ones, so the counter goes up before the call.
    return Answered("/members", ++cardsOpened_);
  }
  // Goes back from the card and taps the same row without opening the section again, which sets
  // the card up afresh. It needs a card opened by OpenFirstCard() before it.
  bool ReopenFirstCard() {
    Shell().OnGoBack();
    harness_.Step();
    if (!driver_.Tap(Row(0, C::kRowOpen))) return false;
    return Answered("/members", ++cardsOpened_);
  }
  std::size_t cardsOpened_ = 0;
};

TEST_F(GuildPanel, TheWelcomePopupShowsUntilAcknowledgedAndAgainWhenAskedFor) {
  ASSERT_NO_FATAL_FAILURE(StartWith({}, false));
  Open();
  EXPECT_TRUE(driver_.Shown(C::kWelcome)) << "first opening on the device";
  ASSERT_TRUE(driver_.Tap(C::kWelcomeOk));
  EXPECT_FALSE(driver_.Shown(C::kWelcome));
  // The acknowledgement is kept in the preferences, which is why the next opening stays quiet.
  EXPECT_EQ(harness_->GetPrefs().GetInt(GuildPanelHandler::WELCOME_KEY), 1);
  Shell().OnGoBack();
  Open();
  EXPECT_FALSE(driver_.Shown(C::kWelcome)) << "acknowledged";
  // Asking for the popup while the section is open shows nothing at once. Only the Open() after
  // going back brings it up, although it was acknowledged before.
  Panel().ShowWelcomePopup();
  EXPECT_FALSE(driver_.Shown(C::kWelcome)) << "it waits for the next opening";
  Shell().OnGoBack();
  Open();
  EXPECT_TRUE(driver_.Shown(C::kWelcome));
}

TEST_F(GuildPanel, APlayerWithoutAGuildIdOrWithAnEmptyOneGetsTheSearch) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  // A missing id and an empty string both count as having no guild. The trace label tests whether
  // the optional holds a value, so the empty string is reported as "empty id".
  for (const std::optional<std::string>& id : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    SCOPED_TRACE(id ? "empty id" : "no id");
    // The id is set before Open() because the panel picks its view while opening.
    Player().m_GuildId = id;
    Open();
    EXPECT_TRUE(driver_.Shown(C::kSearchView));
    EXPECT_FALSE(driver_.Shown(C::kHomeView));
    EXPECT_EQ(Panel().m_CurrentSection, GuildPanelHandler::Section::SEARCH);
    Shell().OnGoBack();
  }
  EXPECT_TRUE(backend_.RequestsTo("guild").empty()) << "the panel asks nothing before choosing";
}

TEST_F(GuildPanel, TheHighestTrophiesDecideWhetherThePlayerMayJoin) {
  guilds_.AddGuild(Guild("g1", "Anvil", 0, 300), {Member("u1", "Ada", 3, 400)});
  // The current rating of 5000 is far above the 300 the guild asks for and the highest of 299 is
  // one short, so a check against the wrong field would let the player in.
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_MaxELO", 299}, {"m_ELO", 5000}}));
  ASSERT_TRUE(OpenFirstCard());
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SearchCard(C::kCardAction)));
  // A refusal on the client sends no request, so there is no answer to wait for.
  Settle();
  EXPECT_TRUE(BannerShows(GameUtils::GetTranslation("GUILDS/TID_NOT_ENOUGH_TROPHIES")));
  EXPECT_TRUE(backend_.RequestsTo("guild/g1/join").empty()) << "refused on the client";
  EXPECT_FALSE(driver_.Interactable(SearchCard(C::kCardAction))) << "until the card is set up again";

  // This is the exact limit: 299 was refused and 300 is enough. The card must be opened again
  // because the refused tap left its button locked.
  Player().m_MaxELO = 300;
  ASSERT_TRUE(ReopenFirstCard());
  EXPECT_TRUE(driver_.Interactable(SearchCard(C::kCardAction)));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SearchCard(C::kCardAction)));
  ASSERT_TRUE(Answered("/api/guild/g1/join", 1));
  EXPECT_EQ(Player().m_GuildId, std::optional<std::string>("g1"));
  EXPECT_GT(Player().m_GuildJoinTime, 0);
  EXPECT_TRUE(BannerShows("Welcome! You joined Anvil."));
  EXPECT_TRUE(driver_.Shown(C::kHomeView));
  EXPECT_FALSE(driver_.Shown(C::kSearchView));
  EXPECT_EQ(driver_.Text(HomeCard(C::kCardAction)), "Leave") << "the own guild's card offers leaving";
  EXPECT_FALSE(driver_.Shown(HomeCard(C::kCardMethod)));
  // The name stands for that one route and not for those beneath it: guild/list and guild/g1/join
  // have been requested by now and are not counted here.
  EXPECT_TRUE(backend_.RequestsTo("guild").empty()) << "the joined guild is displayed without a fetch";
}

TEST_F(GuildPanel, AFiledJoinRequestKeepsTheSearchAndTheButtonLockedUntilTheCardOpensAgain) {
  guilds_.AddGuild(Guild("g1", "Anvil", 2));
  ASSERT_NO_FATAL_FAILURE(StartWith());
  // The listing holds open guilds only, so this guild, made with join method 2, has to be found by
  // name.
  ASSERT_TRUE(OpenFirstCard("Anvil"));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SearchCard(C::kCardAction)));
  ASSERT_TRUE(Answered("/api/guild/g1/join", 1));
  EXPECT_TRUE(BannerShows("Request sent"));
  // The backend answers the join with success here too. What tells a filed request from a real
  // join is that the player still has no guild id.
  EXPECT_FALSE(Player().m_GuildId.has_value());
  EXPECT_TRUE(driver_.Shown(C::kSearchView));
  EXPECT_FALSE(driver_.Interactable(SearchCard(C::kCardAction)));
  ASSERT_TRUE(ReopenFirstCard());
  EXPECT_TRUE(driver_.Interactable(SearchCard(C::kCardAction)));
}

TEST_F(GuildPanel, AFailedJoinShowsItsErrorTextAndChangesNothing) {
  guilds_.AddGuild(Guild("g1", "Anvil"));
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ASSERT_TRUE(OpenFirstCard());
  struct Case {
    const char* name;
    ScriptedReply reply;
    BackendResponseCode shown;
    const char* logged;
  };
  // Each case pairs a scripted answer with the code whose text the banner must show, which may
  // differ from the code sent: GUILD_JOIN_COOLDOWN reads as INTERNAL_ERROR and leaves a journal
  // line. A null `logged` means the journal is not checked.
  const Case cases[] = {
      {"a guild code without a text of its own", ScriptedReply::Code(BackendResponseCode::GUILD_JOIN_COOLDOWN),
       BackendResponseCode::INTERNAL_ERROR, "Error code has no tid: GUILD_JOIN_COOLDOWN"},
      {"an HTTP error", ScriptedReply::HttpStatus(500), BackendResponseCode::INTERNAL_ERROR, nullptr},
      {"an answer that is not JSON", ScriptedReply::NotJson(), BackendResponseCode::CONNECTION_ERROR, nullptr},
  };
  // The card stays open through all cases, so the join answers add up: 1, 2, 3.
  std::size_t answers = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The script covers one request only, so it is set anew for each case.
    guilds_.ScriptNext("POST", "guild/g1/join", c.reply);
    driver_.Mark();
    // Counted before the tap, so that exactly one new journal line is required whatever was logged
    // earlier.
    const std::size_t logged = c.logged != nullptr ? harness_.GetJournal().Count("game", c.logged) : 0;
    ASSERT_TRUE(driver_.Tap(SearchCard(C::kCardAction)));
    ASSERT_TRUE(Answered("/api/guild/g1/join", ++answers));
    EXPECT_TRUE(BannerShows(GameUtils::GetErrorText(c.shown))) << testing::PrintToString(Banner());
    if (c.logged != nullptr) {
      EXPECT_EQ(harness_.GetJournal().Count("game", c.logged), logged + 1);
    }
    EXPECT_FALSE(Player().m_GuildId.has_value());
    EXPECT_TRUE(driver_.Shown(C::kSearchView));
    // Unlike the refusal for trophies, a failed answer unlocks the button without opening the card
    // again. The next case taps it and depends on this.
    EXPECT_TRUE(driver_.Interactable(SearchCard(C::kCardAction))) << "the button works again";
  }
}

TEST_F(GuildPanel, LeavingReturnsToTheHeldSearchPageWithoutReloadingIt) {
  guilds_.AddGuild(Guild("g1", "Anvil"), {Member("u1", "Ada", 3, 400)});
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ASSERT_TRUE(OpenFirstCard());
  ASSERT_TRUE(driver_.Tap(SearchCard(C::kCardAction)));
  ASSERT_TRUE(Answered("/api/guild/g1/join", 1));
  ASSERT_TRUE(driver_.Shown(C::kHomeView));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(HomeCard(C::kCardAction)));
  ASSERT_TRUE(Answered("/api/guild/g1/leave", 1));
  EXPECT_TRUE(BannerShows("You left the guild."));
  EXPECT_FALSE(Player().m_GuildId.has_value());
  EXPECT_TRUE(driver_.Shown(C::kSearchView));
  EXPECT_TRUE(driver_.Shown(GuildRowName(0)));
  // One listing request in the whole test: the search still holds its page from before the join
  // and draws it from memory.
  EXPECT_EQ(Targets("guild/list").size(), 1u) << "the held page shows again";
  // The home card is hidden by now, but its button must not stay locked from the leave, or the
  // next guild joined could not be left.
  EXPECT_TRUE(driver_.Interactable(HomeCard(C::kCardAction)));
  EXPECT_EQ(guilds_.GuildOf(kGuest), "");
}

}  // namespace
}  // namespace menus

// The guild search over the local backend: the listing and the name
// search with their pages, the refresh and search gates, the rows and the
// guild card, and what other players' texts may carry.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/text/translation.h"
#include "engine/text/rich_text.h"
#include "menus/guilds/guild_panel_layout.h"
#include "menus/links/load_failure_box.h"
#include "menus/testing/guild_fixture.h"
#include "platform/http/http_pacing.h"

namespace menus {
namespace {

using nlohmann::json;
using C = GuildControls;

std::string Row(int index, const char* part) { return GuildRowName(index) + "/" + part; }
std::string SearchCard(const char* part) { return std::string(C::kSearchCard) + "/" + part; }

// The tests share one order: guilds are put into the local backend first, then `StartWith` starts
// the game, then the section is opened. `Answered` takes the running total of answers for a path
// since the start, not the number since the last tap, so a test that sends several requests keeps
// its own counter and raises it before each wait.
class GuildSearch : public menus_testing::GuildFixture {
 protected:
  // `count` open guilds named "Guild 00", "Guild 01" …
  void AddGuilds(int count) {
    for (int i = 0; i < count; ++i) {
      std::string n = std::to_string(i);
      // Padding keeps the names two digits wide, so 7 becomes "07" and text order equals number
      // order up to 99; from 100 on the number stands as it is.
      if (n.size() < 2) n.insert(n.begin(), '0');
      guilds_.AddGuild(Guild("g" + n, "Guild " + n));
    }
  }
  // Opens the section and waits for the first listing.
  bool OpenListing() {
    Open();
    return Answered("/api/guild/list", 1);
  }
};

// Covers the defaults of the first request and how a row turns guild data into text. "Anvil" gets
// its count of 1 from its one member, while "Brine" has its numbers set directly in the JSON to
// reach the full 15/15.
TEST_F(GuildSearch, TheFirstOpeningListsPageZeroForTheCurrentTrophiesAndDrawsTheRows) {
  guilds_.AddGuild(Guild("g1", "Anvil"), {Member("u1", "Ada", 3, 400)});
  json full = Guild("g2", "Brine");
  full["m_MemberAmount"] = 15;
  full["m_RequiredTrophies"] = 0;
  // 172,800,000 ms is two days before the fixture's clock, long enough for the row to read
  // "Inactive".
  full["m_LastActionTime"] = kNowMs - 172'800'000;
  full["m_Location"] = "FR";
  guilds_.AddGuild(full);
  // The current and the highest trophies differ on purpose: with 900 and 1200, the query below
  // shows which of the two is sent.
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_ELO", 900}, {"m_MaxELO", 1200}}));
  ASSERT_TRUE(OpenListing());
  // The whole list of targets is compared, so a second listing request at the opening would fail
  // here as well as a wrong query.
  EXPECT_EQ(Targets("guild/list"),
            (std::vector<std::string>{"/api/guild/list?page=0&trophies=900&joinMethod=OPEN&location=International"}));
  EXPECT_TRUE(driver_.Shown(C::kSearchView));
  EXPECT_FALSE(driver_.Shown(C::kHomeView));
  EXPECT_FALSE(driver_.Shown(C::kSearchLoading));
  struct Expected {
    const char* name;
    const char* members;
    const char* active;
    const char* location;
    const char* trophies;
  };
  // A guild that requires 0 trophies shows "-" in its row, whereas the guild card prints the
  // number 0.
  const Expected rows[] = {{"Anvil", "1/15", "Active", "International", "-"},
                           {"Brine", "15/15", "Inactive", "FR", "-"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_TRUE(driver_.Shown(GuildRowName(i)));
    EXPECT_EQ(driver_.Text(Row(i, C::kRowName)), rows[i].name);
    EXPECT_EQ(driver_.Text(Row(i, C::kRowMembers)), rows[i].members);
    EXPECT_EQ(driver_.Text(Row(i, C::kRowActive)), rows[i].active);
    EXPECT_EQ(driver_.Text(Row(i, C::kRowLocation)), rows[i].location);
    EXPECT_EQ(driver_.Text(Row(i, C::kRowTrophies)), rows[i].trophies);
    EXPECT_EQ(driver_.Text(Row(i, C::kRowAccess)), "Open");
  }
  EXPECT_FALSE(driver_.Shown(GuildRowName(2)));
  EXPECT_EQ(driver_.Text(C::kPageText), "1/1");
  EXPECT_FALSE(driver_.Shown(C::kPreviousPage));
  EXPECT_FALSE(driver_.Shown(C::kNextPage));
  driver_.Snapshot("guild_search");
}

TEST_F(GuildSearch, ThePageCounterAndArrowsFollowThePageAndItsTotal) {
  // Two full pages and one guild more make three pages, the fewest that give a first, a middle and
  // a last page for the arrows.
  AddGuilds(2 * local_backend::GuildRoutes::kPageSize + 1);
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ASSERT_TRUE(OpenListing());
  struct Step {
    const char* tap;
    const char* counter;
    bool previous;
    bool next;
  };
  // The counter starts at 1 while the request's page starts at 0, so "2/3" belongs to `page=1`.
  // The first step has no tap and checks the state left by the opening.
  const Step steps[] = {{nullptr, "1/3", false, true},
                        {C::kNextPage, "2/3", true, true},
                        {C::kNextPage, "3/3", true, false},
                        {C::kPreviousPage, "2/3", true, true}};
  // Starts at 1 because `OpenListing` has already waited for the first answer.
  std::size_t answers = 1;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.counter);
    if (step.tap != nullptr) {
      ASSERT_TRUE(driver_.Tap(step.tap));
      ASSERT_TRUE(Answered("/api/guild/list", ++answers));
    }
    EXPECT_EQ(driver_.Text(C::kPageText), step.counter);
    EXPECT_EQ(driver_.Shown(C::kPreviousPage), step.previous);
    EXPECT_EQ(driver_.Shown(C::kNextPage), step.next);
  }
  // The last tap went back from the third page, so the request names page 1. The 120 trophies are
  // what the fixture's player has when `StartWith` gets no values.
  EXPECT_EQ(Targets("guild/list").back(), "/api/guild/list?page=1&trophies=120&joinMethod=OPEN&location=International");
}

TEST_F(GuildSearch, NoGuildAtAllShowsTheEmptyBoxWithoutCounterOrArrows) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ASSERT_TRUE(OpenListing());
  // The empty box takes the place of the results, and the counter is hidden rather than showing a
  // count of zero pages.
  EXPECT_TRUE(driver_.Shown(C::kNoGuilds));
  EXPECT_FALSE(driver_.Shown(C::kResults));
  EXPECT_FALSE(driver_.Shown(C::kPageText));
  EXPECT_FALSE(driver_.Shown(C::kPreviousPage));
  EXPECT_FALSE(driver_.Shown(C::kNextPage));
}

TEST_F(GuildSearch, ASearchIsSentOncePerTextAndItsPagesFollowUntilTheTextIsCleared) {
  // Two guilds more than one page holds, so the search, whose text matches each name, has a second
  // page to turn to.
  AddGuilds(local_backend::GuildRoutes::kPageSize + 2);
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ASSERT_TRUE(OpenListing());
  ASSERT_TRUE(driver_.Type(C::kSearchField, "guild"));
  ASSERT_TRUE(driver_.Tap(C::kSearchButton));
  ASSERT_TRUE(Answered("/api/guild/search", 1));
  // The second tap comes with the text unchanged. `Settle` then gives a request time to appear
  // before the list is compared, since a check made at once could pass merely because nothing had
  // been sent yet.
  ASSERT_TRUE(driver_.Tap(C::kSearchButton));
  Settle();
  EXPECT_EQ(Targets("guild/search"), std::vector<std::string>{"/api/guild/search?name=guild&page=0"})
      << "the same text is searched once";
  EXPECT_EQ(driver_.Text(C::kPageText), "1/2");

  // The arrow has to continue what is on screen: after a search it asks the search route for page
  // 1, with the same name.
  ASSERT_TRUE(driver_.Tap(C::kNextPage));
  ASSERT_TRUE(Answered("/api/guild/search", 2));
  EXPECT_EQ(Targets("guild/search").back(), "/api/guild/search?name=guild&page=1");
  EXPECT_EQ(driver_.Text(C::kPageText), "2/2");

  // Five is the length of "guild", so the field ends up empty. From then on the arrow goes to the
  // listing, although the page held is still one of the search.
  ClearField(C::kSearchField, 5);
  ASSERT_TRUE(driver_.Tap(C::kPreviousPage));
  ASSERT_TRUE(Answered("/api/guild/list", 2));
  EXPECT_EQ(Targets("guild/list").back(), "/api/guild/list?page=0&trophies=120&joinMethod=OPEN&location=International")
      << "the listing starts again at its first page";

  // An unescaped "&" would end the `name` parameter and begin another one, so it must travel as
  // `%26`.
  ASSERT_TRUE(driver_.Type(C::kSearchField, "a&b"));
  ASSERT_TRUE(driver_.Tap(C::kSearchButton));
  ASSERT_TRUE(Answered("/api/guild/search", 3));
  EXPECT_EQ(Targets("guild/search").back(), "/api/guild/search?name=a%26b&page=0");
}

TEST_F(GuildSearch, RefreshRestsFiveSecondsUnlessTheSearchTextChanges) {
  AddGuilds(1);
  ASSERT_NO_FATAL_FAILURE(StartWith());
  // In lock step each answer comes in the frame after its request, so a
  // wait for one takes the same game time however busy the machine: the
  // rest below is timed on the fake clock alone.
  harness_->Facility<platform::HttpPacing>().lockStep = true;
  ASSERT_TRUE(OpenListing());
  // The opening does not start the rest: this first refresh is sent right after it and must be
  // answered. The rest counts from here.
  ASSERT_TRUE(driver_.Tap(C::kRefreshButton));
  ASSERT_TRUE(Answered("/api/guild/list", 2));
  // Three of the five seconds pass, so the next tap falls inside the rest with two seconds left.
  harness_.StepFor(3.0f);
  ASSERT_TRUE(driver_.Tap(C::kRefreshButton));
  // Frames enough for a request to be answered had one been sent, and far
  // fewer than the two seconds left of the rest.
  harness_.Step(10);
  // The two requests are the opening and the first refresh.
  EXPECT_EQ(Targets("guild/list").size(), 2u) << "a refresh 3 s after another sends nothing";

  // One letter is typed and removed again. The text is empty as before, so the refresh still asks
  // for the listing, but the change itself has ended the rest.
  ASSERT_TRUE(driver_.Type(C::kSearchField, "x"));
  ClearField(C::kSearchField, 1);
  ASSERT_TRUE(driver_.Tap(C::kRefreshButton));
  EXPECT_TRUE(Answered("/api/guild/list", 3)) << "typing ends the rest";
  // Half a second more than `kRefreshCooldown`, which is one `kCooldownStep`, so the wait does not
  // end right on the last step.
  harness_.StepFor(5.5f);
  ASSERT_TRUE(driver_.Tap(C::kRefreshButton));
  EXPECT_TRUE(Answered("/api/guild/list", 4)) << "the rest is over after five seconds";
}

// Names, tags and descriptions are written by other players and must not style the text. The
// card's name line also holds markup of the game's own, so there the test tells the two apart by
// the kind of style.
TEST_F(GuildSearch, OtherPlayersMarkupShowsLiterallyWhileTheTagMarkupStillApplies) {
  json guild = Guild("g1", "<b>X");
  guild["m_Tag"] = "<i>T";
  guild["m_Description"] = "<color=#FF0000>red";
  guilds_.AddGuild(guild);
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ASSERT_TRUE(OpenListing());
  ASSERT_TRUE(driver_.Tap(Row(0, C::kRowOpen)));
  ASSERT_TRUE(Answered("/api/guild/g1/members", 1));
  const engine::RichText name = engine::ParseRichText(driver_.Text(SearchCard(C::kCardName)));
  for (const engine::StyleSpan& span : name.styles) {
    EXPECT_NE(span.kind, engine::StyleKind::Bold);
    EXPECT_NE(span.kind, engine::StyleKind::Italic);
  }
  // The colour around the tag is the game's own markup, so a colour span has to survive while bold
  // and italic must not appear.
  bool grey = false;
  for (const engine::StyleSpan& span : name.styles) grey = grey || span.kind == engine::StyleKind::Color;
  EXPECT_TRUE(grey) << "the tag is still grey";
  // The "<" and the "b>X" are looked for separately, so the check holds even if something
  // invisible stands between them to keep the tag from being parsed.
  EXPECT_EQ(name.visible.find("<"), 0u);
  EXPECT_NE(name.visible.find("b>X"), std::string::npos);
  EXPECT_NE(name.visible.find("i>T"), std::string::npos);
  // The description and the row's name carry no markup of the game's own, so here no style at all
  // may be found.
  EXPECT_TRUE(engine::ParseRichText(driver_.Text(SearchCard(C::kCardDescription))).styles.empty());
  EXPECT_TRUE(engine::ParseRichText(driver_.Text(Row(0, C::kRowName))).styles.empty());
}

TEST_F(GuildSearch, TheCardShowsTheGuildAndItsActionByJoinMethod) {
  // The last two values of a member are role and trophies. They are chosen so that neither the
  // order of adding nor trophies alone gives the expected list: Cy has the most trophies, 900, but
  // the lowest role.
  guilds_.AddGuild(Guild("g1", "Anvil Hold", 0, 0), {Member("u1", "Ada", 1, 100), Member("u2", "Bo", 3, 50),
                                                     Member("u3", "Cy", 0, 900), Member("u4", "Di", 1, 300)});
  guilds_.AddGuild(Guild("g2", "Brine Hold", 1, 600));
  guilds_.AddGuild(Guild("g3", "Crest Hold", 2, 300));
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ASSERT_TRUE(OpenListing());
  // The listing holds open guilds only; the search finds every kind.
  ASSERT_TRUE(driver_.Type(C::kSearchField, "hold"));
  ASSERT_TRUE(driver_.Tap(C::kSearchButton));
  ASSERT_TRUE(Answered("/api/guild/search", 1));
  struct Case {
    int row;
    const char* method;
    const char* label;
    bool interactable;
    const char* trophies;
  };
  // The join method given to `Guild` decides the text, the label and whether the button can be
  // pressed: 0 is open, 1 closed, 2 by request. The trophies are the guild's last value, shown as
  // a plain number.
  const Case cases[] = {{0, "You can join this guild.", "JOIN", true, "0"},
                        {1, "This guild is full.", "CLOSED", false, "600"},
                        {2, "Request an invite", "REQUEST", true, "300"}};
  // Counts the answers of the members route over the three guilds together, since the path waited
  // for leaves out the guild's id. It starts at 0 because the listing and the search load no
  // members.
  std::size_t answers = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(driver_.Tap(Row(c.row, C::kRowOpen)));
    ASSERT_TRUE(Answered("/members", ++answers));
    EXPECT_TRUE(driver_.Shown(C::kGuildInfo));
    EXPECT_EQ(driver_.Text(SearchCard(C::kCardMethod)), c.method);
    EXPECT_EQ(driver_.Text(SearchCard(C::kCardAction)), c.label);
    EXPECT_EQ(driver_.Interactable(SearchCard(C::kCardAction)), c.interactable);
    EXPECT_EQ(driver_.Text(SearchCard(C::kCardTrophies)), c.trophies);
    EXPECT_EQ(driver_.Text(SearchCard(C::kCardFounded)), "Founded: 5/3/2024");
    if (c.row == 0) driver_.Snapshot("guild_card");
    // Going back first closes an open card and stays in the section. The next row can be tapped
    // only after that.
    Shell().OnGoBack();
    harness_.Step();
    EXPECT_FALSE(driver_.Shown(C::kGuildInfo)) << "back closes the card";
    EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::GUILD) << "and only the card";
  }
  ASSERT_TRUE(driver_.Tap(Row(0, C::kRowOpen)));
  // Three cards were opened in the loop, so this is the fourth answer; the counter itself was
  // raised there.
  ASSERT_TRUE(Answered("/members", answers + 1));
  // Leader first, then by trophies within a role; the trainee last.
  const char* order[] = {"BO", "DI", "ADA", "CY"};
  // Bo has role 3, Di and Ada share role 1 with 300 and 100 trophies, and Cy has role 0. The list
  // prints the names in capitals.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(driver_.Text(CardMemberRowName(i) + "/" + C::kMemberName), order[i]);
  }
  // The first call closes the card and the second leaves the section, with no frame needed between
  // them.
  Shell().OnGoBack();
  Shell().OnGoBack();
  harness_.Step();
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
}

TEST_F(GuildSearch, AnAnswerTheViewCannotUseLeavesTheHeldPageAndAFullerPageShowsTheRowsThereAre) {
  AddGuilds(2);
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ASSERT_TRUE(OpenListing());
  ASSERT_TRUE(driver_.Shown(GuildRowName(1)));
  struct Case {
    const char* name;
    local_backend::ScriptedReply reply;
  };
  // One answer cannot be parsed at all; the other is well-formed and reports success, but its
  // `total` is a text where a number belongs. Both must be refused as a whole.
  const Case cases[] = {
      {"not JSON", local_backend::ScriptedReply::NotJson()},
      {"a member of the wrong type",
       local_backend::ScriptedReply::Success({{"records", json::array()}, {"page", 0}, {"total", "many"}})},
  };
  std::size_t answers = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    guilds_.ScriptNext("GET", "guild/list", c.reply);
    harness_.StepFor(5.5f);  // the refresh rests no more
    // Sets the point from which `Banner` is read, so that each case can expect exactly one entry
    // without counting those of the case before.
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(C::kRefreshButton));
    ASSERT_TRUE(Answered("/api/guild/list", ++answers));
    EXPECT_EQ(Banner().size(), 1u);
    ASSERT_TRUE(Search().m_CurrentPage.has_value());
    // The two guilds make one page, so a total of 1 shows that the page from the opening is still
    // held.
    EXPECT_EQ(Search().m_CurrentPage->total, 1) << "nothing of the answer is kept";
  }

  // A page of more guilds than rows: the rows there are.
  json records = json::array();
  // Two guilds more than there are rows; drawing must stop at the last row instead of reaching
  // past it.
  for (int i = 0; i < kGuildResultRows + 2; ++i)
    records.push_back(Guild(std::string("x").append(std::to_string(i)), "Extra"));
  guilds_.ScriptNext("GET", "guild/list",
                     local_backend::ScriptedReply::Success({{"records", records}, {"page", 0}, {"total", 1}}));
  harness_.StepFor(5.5f);
  ASSERT_TRUE(driver_.Tap(C::kRefreshButton));
  ASSERT_TRUE(Answered("/api/guild/list", ++answers));
  EXPECT_TRUE(driver_.Shown(GuildRowName(kGuildResultRows - 1)));
  EXPECT_EQ(driver_.Text(Row(kGuildResultRows - 1, C::kRowName)), "Extra");
}

// A page the backend could not send: the banner tells the code, and the
// view says the guilds could not be loaded instead of loading for good; its
// retry sends the same request again, and shows the page once the backend
// answers.
TEST_F(GuildSearch, APageThatCouldNotBeLoadedSaysSoAndItsRetryShowsItOnceTheBackendAnswers) {
  AddGuilds(local_backend::GuildRoutes::kPageSize + 1);
  ASSERT_NO_FATAL_FAILURE(StartWith());
  const std::string failedText = std::string(C::kSearchFailed) + "/" + LoadFailureControls::kText;
  const std::string retry = std::string(C::kSearchFailed) + "/" + LoadFailureControls::kRetry;
  struct Step {
    const char* name;
    // The press that sends the request; none: the section's opening.
    std::string tap;
    // The backend's answer, scripted; none: the guild routes answer.
    std::optional<local_backend::ScriptedReply> reply;
    // The target the request asked for.
    const char* target;
    // The page counter once it is answered; none: it failed.
    const char* counter;
  };
  // The steps build on each other. Failing twice in a row shows that a retry can itself be
  // retried. When the next page fails, page 0 is still the held one, so the retry must ask for 0 +
  // 1 = 1 again, neither for page 0 nor for page 2.
  const Step steps[] = {
      {"the first listing answered 500", "", local_backend::ScriptedReply::HttpStatus(500),
       "/api/guild/list?page=0&trophies=120&joinMethod=OPEN&location=International", nullptr},
      {"its retry answered garbage", retry, local_backend::ScriptedReply::NotJson("{]"),
       "/api/guild/list?page=0&trophies=120&joinMethod=OPEN&location=International", nullptr},
      {"its retry answered", retry, std::nullopt,
       "/api/guild/list?page=0&trophies=120&joinMethod=OPEN&location=International", "1/2"},
      {"the next page answered 500", C::kNextPage, local_backend::ScriptedReply::HttpStatus(500),
       "/api/guild/list?page=1&trophies=120&joinMethod=OPEN&location=International", nullptr},
      {"its retry asks for the next page again", retry, std::nullopt,
       "/api/guild/list?page=1&trophies=120&joinMethod=OPEN&location=International", "2/2"},
  };
  // Starts at 0, unlike in the tests that use `OpenListing`, because the opening is the first step
  // of the loop.
  std::size_t answers = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The answer has to be scripted before the press that sends the request. A step without one
    // falls through to the guild routes.
    if (step.reply) guilds_.ScriptNext("GET", "guild/list", *step.reply);
    driver_.Mark();
    if (step.tap.empty()) {
      Open();
    } else {
      ASSERT_TRUE(driver_.Tap(step.tap));
    }
    ASSERT_TRUE(Answered("/api/guild/list", ++answers));
    EXPECT_EQ(Targets("guild/list").back(), step.target);
    const bool failed = step.counter == nullptr;
    EXPECT_FALSE(driver_.Shown(C::kSearchLoading)) << "no loading line left behind";
    EXPECT_EQ(driver_.Shown(C::kSearchFailed), failed);
    // The rows stay hidden after a failure even when an earlier page is still held, so old guilds
    // are not taken for the page asked for.
    EXPECT_EQ(driver_.Shown(GuildRowName(0)), !failed);
    std::size_t shown = 0;
    // Only entries containing "show " are counted, by adding each comparison as 0 or 1, so other
    // banner entries do not matter.
    for (const std::string& line : Banner()) shown += line.find("show ") != std::string::npos;
    EXPECT_EQ(shown, failed ? 1u : 0u) << "the banner tells the code as before";
    if (failed) {
      EXPECT_EQ(driver_.Text(failedText), GameUtils::GetTranslation("GUILDS/TID_GUILDS_ERROR_LOADING"));
      if (answers == 1) driver_.Snapshot("guild_search_not_loaded");
    } else {
      EXPECT_EQ(driver_.Text(C::kPageText), step.counter);
    }
  }
}

}  // namespace
}  // namespace menus

/*
 * Drives the small popups through a real popups manager on a fixture engine, then checks panels,
 * stored preferences, opened addresses and journal lines. The fakes stand in for the account popup
 * and the menus header and record what reaches them. In each test the kinds are configured before
 * `SetUp`, because the manager reads its configuration and loads the popups there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "engine/ui/toggle.h"
#include "model/player/player_data.h"
#include "model/testing/recording_player_services.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_rate_us_handler.h"
#include "ui/testing/popups_fixture.h"

namespace ui {

namespace {

using popups_testing::PopupsFixture;

// An account popup as the reward popup reaches it: its handler answers as
// the account slot.
class FakeAccount : public PopupHandler, public AccountPopupSlot {
 public:
  // Owned by the test, which has to set it before a method of the slot is called, as the methods
  // use it unchecked.
  std::vector<std::string>* calls = nullptr;
  void OnEnter() override { calls->emplace_back("enter"); }
  void OnEscape() override { calls->emplace_back("escape"); }
  void SetPanelRegister() override { calls->emplace_back("register"); }
};

// Keeps the contract of `PopupHeader::Setup`: an empty label leaves the old one, an empty
// sub-label clears it. The starting values are not empty, so that both outcomes can be told apart.
class FakeHeader : public PopupHeader {
 public:
  std::string label = "OLD";
  std::string subLabel = "OLD SUB";
  int refreshes = 0;
  void Setup(const std::string& l, const std::string& s) override {
    if (!l.empty()) label = l;
    subLabel = s;
    ++refreshes;
  }
  void Refresh() override { ++refreshes; }
};

// Null when the kind is not loaded or its popup carries no `T`, so the callers assert on the
// result before using it.
template <class T>
T* PopupOf(PopupsFixture& f, PopupKind kind) {
  engine::Object* popup = f.manager->GetPopupByType(kind);
  return popup != nullptr ? popup->Get<T>() : nullptr;
}

// The flags come in the order mastery, stats, skills, arena tickets; a panel that is not wired
// counts as hidden. Skills alone reads {false, false, true, false}.
std::vector<bool> Panels(const PopupInfoHandler& h) {
  std::vector<bool> shown;
  for (const auto* panel : {&h.m_Mastery, &h.m_Stats, &h.m_Skills, &h.m_ArenaTickets}) {
    const engine::Object* o = panel->Get();
    shown.push_back(o != nullptr && o->ActiveSelf());
  }
  return shown;
}

TEST(PopupSmallPopupsTest, TheInfoPopupShowsOnePanel) {
  PopupsFixture f;
  f.ConfigureShipped({PopupKind::INFO});
  f.SetUp();
  auto* info = PopupOf<PopupInfoHandler>(f, PopupKind::INFO);
  ASSERT_NE(info, nullptr);
  f.manager->Show<PopupInfoHandler>(PopupKind::INFO, PopupInfoHandler::INFO_KIND::STATS);
  // Shown a second time without a close between, so the stats panel has to be hidden by the new
  // set-up itself.
  f.manager->Show<PopupInfoHandler>(PopupKind::INFO, PopupInfoHandler::INFO_KIND::SKILLS);
  EXPECT_EQ(Panels(*info), (std::vector<bool>{false, false, true, false}));
  // A number that selects no panel hides the one shown before and leaves all four off.
  info->Setup(7);
  EXPECT_EQ(Panels(*info), (std::vector<bool>{false, false, false, false}));
}

TEST(PopupSmallPopupsTest, TheTolkIdJoinButtonLeadsToTheAccountRegisterPanel) {
  PopupsFixture f;
  std::vector<std::string> calls;
  f.ConfigureShipped({PopupKind::TOLKID_REWARD});
  f.Configure({PopupKind::ACCOUNT}, [&calls](engine::Object& root) {
    root.SetActive(false);
    auto& account = root.Add<FakeAccount>();
    // The manager compares this kind with the configured one when the popup loads and logs an
    // error if they differ.
    account.m_PopupType = PopupKind::ACCOUNT;
    account.calls = &calls;
  });
  f.SetUp();
  engine::Object* reward = f.manager->ShowTolkIdRewardPopup();
  ASSERT_NE(reward, nullptr);
  auto* handler = reward->Get<PopupTolkIDRewardHandler>();
  ASSERT_NE(handler, nullptr);
  handler->OnJoinTolkButtonClicked();
  EXPECT_FALSE(f.manager->IsPopupShown(PopupKind::TOLKID_REWARD));
  EXPECT_TRUE(f.manager->IsPopupShown(PopupKind::ACCOUNT));
  // The account popup was told to go to its register panel and got neither an enter nor an escape.
  EXPECT_EQ(calls, (std::vector<std::string>{"register"}));

  f.manager->CloseAllPopups();
  // Closing all popups runs as a task that can wait for frames, so one frame passes before the
  // next step.
  f.h.Step();
  // With an account already there, the reward is not offered and nothing is shown.
  f.slots.player.tolkAccount = true;
  EXPECT_EQ(f.manager->ShowTolkIdRewardPopup(), nullptr);
  EXPECT_FALSE(f.manager->IsAnyPopupShown());
}

TEST(PopupSmallPopupsTest, RateUsStoresTheBoxOnEveryClose) {
  struct Case {
    const char* name;
    bool ticked;
    bool rate;
    int stored;
  };
  const Case cases[] = {
      {"ticked", true, false, 0},
      {"unticked", false, false, 1},
      {"unticked after rating", false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture for each case, so that neither the stored preference nor the list of opened
    // addresses carries over.
    PopupsFixture f;
    f.ConfigureShipped({PopupKind::RATE_US});
    f.SetUp();
    f.slots.serverData.urls = {{"GOOGLE_PLAY", "https://store.test/game"}};
    f.manager->Show<PopupRateUsHandler>(PopupKind::RATE_US, "Rate us!");
    auto* rate = PopupOf<PopupRateUsHandler>(f, PopupKind::RATE_US);
    ASSERT_NE(rate, nullptr);
    engine::Toggle* box = rate->m_CheckBox.Get();
    ASSERT_NE(box, nullptr);
    if (c.ticked) box->SetIsOn(true);
    if (c.rate) {
      rate->OnRateButtonClicked();
      // The default of 1 differs from the expected 0, so a key that was not written fails the
      // check. The -1 after the close does the same for both possible answers.
      EXPECT_EQ(f.e.GetPrefs().GetInt("Show_RateUs_Popup", 1), 0);
    }
    rate->OnClose();
    EXPECT_EQ(f.e.GetPrefs().GetInt("Show_RateUs_Popup", -1), c.stored);
    EXPECT_EQ(f.slots.browser.opened.size(), c.rate ? 1u : 0u);
  }
}

TEST(PopupSmallPopupsTest, ThePlayersArmedRatePromptShowsItsTextOncePerRun) {
  PopupsFixture f;
  f.ConfigureShipped({PopupKind::RATE_US});
  f.SetUp();
  model_testing::RecordingPlayerServices services;
  model_testing::FixedAccountTables tables;
  // The entries are the experience needed to leave levels 1 to 5: 100 at level 3 leads to level 4,
  // and 450 at level 5 leads to level 6.
  tables.levels = Model::AccountLevelTable{{10, 50, 100, 250, 450}};
  Model::PlayerServicesSlot(f.e).Fill(services);
  Model::AccountTablesSlot(f.e).Fill(tables);
  f.slots.orientation.mobile = true;
  f.e.GetPrefs().SetInt("Show_RateUs_Popup", 1);

  struct Case {
    const char* name;
    int32_t level;
    int32_t experience;
    int32_t eloFrom;
    int32_t eloTo;
    bool armed;
  };
  const Case cases[] = {
      {"a level-up to 4", 3, 100, 0, 0, true},
      {"a level-up to 5", 4, 250, 0, 0, false},
      {"a level-up to 6", 5, 450, 0, 0, true},
      {"the ELO crossing 900", 1, 0, 880, 905, true},
      {"the ELO staying below 900", 1, 0, 880, 899, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new player for each case, as a prompt armed by one player would hide whether the next case
    // arms its own.
    Model::PlayerData player;
    player.m_Level = c.level;
    if (c.experience > 0) player.AddExperience(c.experience);
    // The first call sets the starting ELO and the second makes the move under test: 880 to 905
    // passes 900, while 880 to 899 stays below it.
    if (c.eloFrom > 0) {
      player.SetELO(c.eloFrom);
      player.SetELO(c.eloTo);
    }
    ASSERT_EQ(player.m_RateUsPopupDescription.has_value(), c.armed);
    if (!c.armed) continue;
    f.manager->Show<PopupRateUsHandler>(PopupKind::RATE_US, *player.m_RateUsPopupDescription);
    auto* rate = PopupOf<PopupRateUsHandler>(f, PopupKind::RATE_US);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(popups_testing::TextOf(rate->m_Description), *player.m_RateUsPopupDescription);
    // The manager writes the handler's `ShownTexts` to the journal, so this also proves that the
    // description was set before the show was recorded.
    EXPECT_EQ(f.h.GetJournal().Find("ui.popups", "show RATE_US").back().Field("text"),
              *player.m_RateUsPopupDescription);
    // Closed here because the manager is shared by the cases: a popup still listed as shown would
    // not be listed again by the next show.
    f.manager->ClosePopup(PopupKind::RATE_US);
    // Armed once: a second trigger in the same run changes nothing.
    player.m_RateUsPopupDescription.reset();
    player.SetELO(1750);
    player.SetELO(1850);
    EXPECT_FALSE(player.m_RateUsPopupDescription.has_value());
  }
}

TEST(PopupSmallPopupsTest, RatingWithoutAStoreAddressOpensNothing) {
  PopupsFixture f;
  f.ConfigureShipped({PopupKind::RATE_US});
  f.SetUp();
  // No store address was put into the server data, so the click stores 0 and the browser is not
  // asked to open anything.
  f.manager->Show<PopupRateUsHandler>(PopupKind::RATE_US, "Rate us!");
  auto* rate = PopupOf<PopupRateUsHandler>(f, PopupKind::RATE_US);
  ASSERT_NE(rate, nullptr);
  rate->OnRateButtonClicked();
  EXPECT_TRUE(f.slots.browser.opened.empty());
  EXPECT_EQ(f.e.GetPrefs().GetInt("Show_RateUs_Popup", 1), 0);
  EXPECT_TRUE(f.manager->IsPopupShown(PopupKind::RATE_US)) << "the popup stays open";
}

TEST(PopupBaseTest, CloseListenersRunOncePerCloseAndAClosedPopupClosesAgain) {
  PopupsFixture f;
  f.ConfigureBare({PopupKind::NEWS});
  f.SetUp();
  engine::Object* news = f.manager->ShowPopup(PopupKind::NEWS);
  ASSERT_NE(news, nullptr);
  auto* handler = news->Get<PopupHandler>();
  ASSERT_NE(handler, nullptr);
  std::vector<std::string> heard;
  handler->OnPopUpClose.Add(&heard, [&heard] { heard.emplace_back("a"); });
  handler->OnPopUpClose.Add(&f, [&heard] { heard.emplace_back("b"); });
  f.manager->CloseLastShownPopup();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
  // The popup is off the manager's list by now, yet a direct close succeeds and runs both
  // listeners again: they stay registered after the first close.
  EXPECT_TRUE(handler->ClosePopup(false, true));
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST(PopupBaseTest, SetupHeaderKeepsAnEmptyLabelAndClearsAnEmptySubLabel) {
  PopupsFixture f;
  f.ConfigureBare({PopupKind::NEWS});
  f.SetUp();
  FakeHeader header;
  auto* handler = PopupOf<PopupHandler>(f, PopupKind::NEWS);
  ASSERT_NE(handler, nullptr);
  // The header slot is still empty at this point, and the call has to cope with that.
  handler->SetupHeader("Title", "Sub");
  EXPECT_EQ(header.refreshes, 0) << "no header, nothing happens";
  handler->m_HeaderManager.Fill(header);
  handler->SetupHeader("", "");
  EXPECT_EQ(header.label, "OLD");
  EXPECT_EQ(header.subLabel, "");
  handler->RefreshHeader();
  // One refresh comes from the fake's `Setup` and one from `RefreshHeader`.
  EXPECT_EQ(header.refreshes, 2);
}

}  // namespace

}  // namespace ui

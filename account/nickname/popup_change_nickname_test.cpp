/*
 * Drives the nickname popup through its real layout, against a loopback backend over real HTTP,
 * and checks what reaches the player, the menus, the input block and the wire. Each test signs a
 * player in, opens the popup, types a name and presses the button, then calls `Settle` before it
 * looks at an outcome that depends on an answer. The fixture's recorders keep the order of calls,
 * so input blocking is compared as a whole list: true when the wait begins, false when it ends.
 * Refusals made on the device must leave both that list and the backend's request log empty.
 */
#include "account/nickname/popup_change_nickname.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/login/login_manager.h"
#include "account/screens/account_popups.h"
#include "backend/username_routes.h"
#include "core/errors/error_texts.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "core/text/text_table.h"
#include "core/text/translation.h"
#include "engine/assets/assets.h"
#include "engine/core/prefs.h"
#include "engine/testing/the.h"
#include "engine/text/localization.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/rest_fixture.h"
#include "platform/http/curl_http.h"
#include "platform/testing/real_time_wait.h"
#include "ui/kit/session_sources.h"
#include "ui/testing/popups_fixture.h"

namespace account {
namespace {

using engine::testing::The;

using popups_testing::TextOf;

// Expected texts are looked up in the loaded catalogue, so a reworded term does not break a test
// that compares through here.
std::string T(const char* term) { return GameUtils::GetTranslation(term); }

// Stand-in for the loaded profile section as the nickname popup reaches
// it: only its overview panel (the real screen needs its whole layout).
class OverviewOnlyProfile : public ProfileSection {
 public:
  // Counts its `setups`, which the paid change reads to see that the panel was refreshed once.
  core_testing::RecordingProfileOverview overview;
  void Setup() override {}
  bool CloseProfile() override { return true; }
  ProfileOverview* GetProfileOverview() const override {
    // The accessor is const but has to give out a mutable panel, hence the cast on a member that
    // is itself not const.
    return const_cast<core_testing::RecordingProfileOverview*>(&overview);
  }
};

class ChangeNicknameTest : public ::testing::Test {
 public:
  // Four digits, so that the price text has to show its thousands separator: 1234 becomes "1,234".
  static constexpr int kPrice = 1234;

  ChangeNicknameTest() {
    // The shipped texts, from the catalogue of the assets.
    f.e.Facility<engine::Assets>().SetRoot(std::string(SKARNHOLD_SOURCE_DIR) + "/assets");
    // Several tests compare with English literals such as "Confirm" and "NAME CHANGED", so the
    // language is fixed here.
    f.e.Facility<core::TextTable>().Table().SetCurrentLanguage("English");
    net_testing::ConfigureHosts(f.e.Facility<core::ClientSettings>(), backend);
    f.ConfigureConfirmation();
    // The fixture's popups and menus, the session's player and the test's
    // server configuration.
    PopupChangeNicknameServices services;
    services.m_Popups = f.manager;
    services.m_Menus = &SlotsOf(f.e).menus;
    services.m_Player = ui::kit::SessionPlayer();
    // Reads the field at each call: `serverData` is still null here and is set only further down,
    // so capturing its present value would leave the popup without a price.
    services.m_ServerData = [this] { return serverData; };
    f.Configure({ui::PopupKind::CHANGE_NICKNAME},
                [services](engine::Object& root) { BuildChangeNicknameLayout(root, services); });
    // Runs after both popups are configured, but before the session and the server data exist.
    // That works because the popup gets those two as sources to ask, not as finished values.
    f.SetUp();

    session = &f.e.CreateObject("Session").Add<net::BackendManager>();
    f.slots.backendTarget.target = BackendTarget::PROD;
    f.slots.backendTarget.localValidator = true;
    f.slots.backendTarget.localMatchMaker = true;
    f.slots.backendTarget.localTolkId = true;
    net_testing::UseHttp(f.e, http, f.slots.backendTarget);
    serverData = &f.e.CreateObject("ServerData").Add<net::ServerDataManager>();
    auto config = std::make_shared<Model::ServerConfigData>();
    config->m_Costs.m_UsernameSoft = kPrice;
    serverData->m_ServerConfigData = config;
  }

  // Seats a fresh player in the session. The local shared pointer ends with this method, so the
  // returned reference relies on the session keeping the player; after another `SignIn`, use the
  // new reference, as the loop over failures does.
  Model::PlayerData& SignIn(bool changedBefore, int soft) {
    auto player = std::make_shared<Model::PlayerData>();
    player->m_Id = "player-0042";
    player->m_Name = "OldName";
    player->m_NameLower = "oldname";
    player->m_SoftCurrency = soft;
    player->SetAccountFlag(Model::AccountFlag::USERNAME_CHANGED, changedBefore);
    session->SetPlayerData(player, false);
    return *player;
  }

  // Looks the popup up anew at each call and throws when it is absent, so a broken layout ends the
  // test with a message instead of a null dereference.
  PopupChangeNickname& Popup() {
    engine::Object* popup = f.manager->GetPopupByType(ui::PopupKind::CHANGE_NICKNAME);
    auto* handler = popup != nullptr ? popup->Get<PopupChangeNickname>() : nullptr;
    if (handler == nullptr) throw std::logic_error("no nickname popup");
    return *handler;
  }
  engine::TextInput& Input() { return The(Popup().m_InputField); }
  void Open() { f.manager->Show<ui::PlainPopupSetup>(ui::PopupKind::CHANGE_NICKNAME); }
  void TypeName(const std::string& name) {
    // Emptied first, so that text left by an earlier case cannot mix with the new name; for an
    // empty name this line alone sets the state under test.
    Input().SetText("");
    f.h.Type(Input(), name);
  }
  // Presses the layout's own button, which covers its wiring to the handler too. The press also
  // gets through while `m_ForceNonInteractable` is set, and the test with too little currency
  // relies on that.
  void PressChange() {
    engine::Object* button = Popup().GetObject().FindChild("ChangeName");
    if (button == nullptr || button->Get<engine::Button>() == nullptr) throw std::logic_error("no change button");
    button->Get<engine::Button>()->Press();
  }
  // Steps frames until no request is in flight and no reply is held back, for at most 30 real
  // seconds; false means the time ran out. The backend's delayed replies are asked about
  // separately, since a reply may still be held when the client no longer waits for it. One more
  // frame then lets the popup act on the answer, and the requests are checked again in case that
  // frame began one.
  [[nodiscard]] bool Settle() {
    const bool settled = platform::test_support::StepUntilReal(
        f.h, [&] { return http.InFlight() == 0 && backend.Delayed() == 0; }, std::chrono::seconds(30));
    f.h.Step();
    return settled && http.InFlight() == 0;
  }
  std::string CaptionOf(const std::string& button) {
    const engine::Object* caption = Popup().GetObject().FindChild(button + "/Caption");
    const engine::Label* label = caption != nullptr ? caption->Get<engine::Label>() : nullptr;
    if (label == nullptr) throw std::logic_error("no caption on " + button);
    return label->Text();
  }
  bool NicknameShown() { return f.manager->IsPopupShown(ui::PopupKind::CHANGE_NICKNAME); }
  bool ConfirmationShown() { return f.manager->IsPopupShown(ui::PopupKind::CONFIRMATION); }
  std::vector<local_backend::LoggedRequest> Sent() { return backend.RequestsTo(PopupChangeNickname::kUsernamePath); }

  // The order matters: `routes` is built on `backend` and `http` on the engine in `f`. Destruction
  // runs backwards, so the HTTP client goes before the engine it uses, and the backend goes last.
  local_backend::LoopbackBackend backend;
  local_backend::UsernameRoutes routes{backend};
  popups_testing::PopupsFixture f;
  platform::CurlHttp http{f.e};
  net::BackendManager* session = nullptr;
  net::ServerDataManager* serverData = nullptr;
};

TEST_F(ChangeNicknameTest, TheFirstChangeIsFreeAndKeepsTheBalance) {
  // With a balance of 0 and a price of 1234, this change can succeed only if nothing is charged.
  Model::PlayerData& player = SignIn(false, 0);
  Open();
  EXPECT_EQ(TextOf(Popup().m_TextCost), "FREE");
  // The catalogue holds "Free", so the capitals of the label above are added on the way to the
  // screen.
  EXPECT_EQ(T("MISC/TID_FREE"), "Free");
  EXPECT_TRUE(The(Popup().m_ContainerFreeInfo).ActiveSelf());
  EXPECT_FALSE(The(Popup().m_ChangeNameButton).m_ForceNonInteractable);
  EXPECT_EQ(f.e.GetPrefs().GetInt(PopupChangeNickname::kHighlightSeenKey), 1);
  EXPECT_EQ(CaptionOf("ChangeName"), "Confirm");

  TypeName("Brand.New");
  PressChange();
  // Checked before any frame is stepped: the block must be in place as soon as the press returns,
  // or a second press could slip in.
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true}));
  ASSERT_TRUE(Settle());

  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "PUT");
  EXPECT_EQ(nlohmann::json::parse(sent[0].body), (nlohmann::json{{"username", "Brand.New"}}));
  EXPECT_EQ(routes.Taken(), (std::vector<std::string>{"Brand.New"}));
  EXPECT_EQ(player.m_Name, "Brand.New");
  EXPECT_EQ(player.m_NameLower, "brand.new");
  EXPECT_TRUE(player.GetAccountFlag(Model::AccountFlag::USERNAME_CHANGED));
  EXPECT_EQ(player.m_SoftCurrency, 0);
  EXPECT_EQ(f.slots.menus.header.calls, (std::vector<std::string>{"UpdateUsername"}));
  // Nothing was paid, so no "UpdateCurrencies" may be recorded; the paid change expects exactly
  // that call.
  EXPECT_TRUE(f.slots.menus.calls.empty());
  EXPECT_FALSE(NicknameShown());
  EXPECT_EQ(Input().Text(), "");
  ASSERT_TRUE(ConfirmationShown());
  EXPECT_EQ(TextOf(f.Confirmation().m_Title), "NAME CHANGED");
  EXPECT_EQ(TextOf(f.Confirmation().m_Text), T("POPUPS/TID_USERNAME_CHANGE_SUCCESS") + "\nBrand.New");
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false}));
}

TEST_F(ChangeNicknameTest, ALaterChangeCostsThePriceAndRefreshesTheCurrencies) {
  // The balance equals the price, the lowest one that still pays: 1234 - 1234 leaves 0.
  Model::PlayerData& player = SignIn(true, kPrice);
  OverviewOnlyProfile profile;
  f.slots.menus.profile = &profile;
  Open();
  EXPECT_EQ(TextOf(Popup().m_TextCost), "1,234<sprite name=currency_soft>");
  EXPECT_FALSE(The(Popup().m_ContainerFreeInfo).ActiveSelf());
  EXPECT_FALSE(The(Popup().m_ChangeNameButton).m_ForceNonInteractable);
  TypeName("Paid4It");
  PressChange();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(player.m_SoftCurrency, 0);
  EXPECT_EQ(player.m_Name, "Paid4It");
  EXPECT_EQ(f.slots.menus.calls, (std::vector<std::string>{"UpdateCurrencies"}));
  EXPECT_EQ(profile.overview.setups, 1);
}

TEST_F(ChangeNicknameTest, TooLittleCurrencyOffersTheShopAndSendsNothing) {
  // One short of the price, 1233 against 1234, the nearest balance that must be refused.
  Model::PlayerData& player = SignIn(true, kPrice - 1);
  Open();
  EXPECT_TRUE(The(Popup().m_ChangeNameButton).m_ForceNonInteractable);
  TypeName("Cheapskate");
  PressChange();
  ASSERT_TRUE(ConfirmationShown());
  EXPECT_EQ(TextOf(f.Confirmation().m_Title), "YOU DO NOT HAVE ENOUGH CURRENCY.");
  EXPECT_TRUE(f.slots.input.blocks.empty());
  // Accepting the offer leads to the rune store, while the nickname popup stays open beneath it.
  f.Confirmation().ClickConfirm();
  EXPECT_EQ(f.slots.menus.calls, (std::vector<std::string>{"SetRuneStore"}));
  // Gives a request sent by mistake a few frames to show up before the log is checked.
  f.h.Step(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(player.m_Name, "OldName");
  EXPECT_EQ(player.m_SoftCurrency, kPrice - 1);
  EXPECT_TRUE(NicknameShown());
}

TEST_F(ChangeNicknameTest, NamesTheSignUpRulesRefuseAreNotSent) {
  struct Case {
    std::string name;
    const char* reason;
  };
  // One name for each rule: nothing typed, 16 characters where 15 is the most, and a symbol in a
  // name of acceptable length.
  const std::vector<Case> cases = {
      {"", "POPUPS/TID_USERNAME_EMPTY"},
      {"Sixteen16Letters", "POPUPS/TID_USERNAME_LENGTH"},
      {"under_score", "POPUPS/TID_USERNAME_HAS_SYMBOLS"},
  };
  // A free change, so the price cannot be what stops these names.
  SignIn(false, 0);
  Open();
  for (const Case& c : cases) {
    TypeName(c.name);
    PressChange();
    ASSERT_TRUE(ConfirmationShown()) << c.name;
    EXPECT_EQ(TextOf(f.Confirmation().m_Text), T(c.reason)) << c.name;
    // Without this, a term missing from the catalogue could match an equally empty message and
    // pass.
    EXPECT_FALSE(T(c.reason).empty()) << c.reason;
    f.Confirmation().ClickConfirm();
    f.h.Step();
  }
  f.h.Step(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(f.slots.input.blocks.empty());
  EXPECT_TRUE(NicknameShown());
}

TEST_F(ChangeNicknameTest, AFailedChangeShowsTheCodesTextAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(ChangeNicknameTest&)> script;
    BackendResponseCode code;
  };
  // The order counts: the last case closes the Validator service and nothing opens it again, so a
  // case added after it would get no answer either. In the middle case the first 500 is the HTTP
  // status and the second the delay of the reply.
  const std::vector<Case> cases = {
      {"backend code",
       [](ChangeNicknameTest& t) {
         t.routes.ScriptNext(local_backend::ScriptedReply::Code(BackendResponseCode::USERNAME_USED));
       },
       BackendResponseCode::USERNAME_USED},
      {"error status",
       [](ChangeNicknameTest& t) { t.routes.ScriptNext(local_backend::ScriptedReply::HttpStatus(500).After(500)); },
       BackendResponseCode::INTERNAL_ERROR},
      {"no answer", [](ChangeNicknameTest& t) { t.backend.Close(local_backend::BackendService::Validator); },
       BackendResponseCode::CONNECTION_ERROR},
  };
  for (const Case& c : cases) {
    // 5000 covers the price, so the request is really sent; a wrongly charged failure would show
    // as 5000 - 1234 = 3766.
    Model::PlayerData& player = SignIn(true, 5000);
    // The recorders add up over the whole test, so each case starts them empty.
    f.slots.input.blocks.clear();
    f.slots.menus.header.calls.clear();
    Open();
    c.script(*this);
    TypeName("Taken");
    PressChange();
    // Only this case delays its reply, so only here can the waiting state be observed reliably.
    if (c.code == BackendResponseCode::INTERNAL_ERROR) {
      // The answer is held back: until it comes input stays blocked.
      f.h.Step(2);
      EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true})) << c.what;
      EXPECT_FALSE(ConfirmationShown()) << c.what;
    }
    ASSERT_TRUE(Settle()) << c.what;
    ASSERT_TRUE(ConfirmationShown()) << c.what;
    EXPECT_EQ(TextOf(f.Confirmation().m_Text), GameUtils::GetErrorText(c.code)) << c.what;
    EXPECT_TRUE(NicknameShown()) << c.what;
    // The refused name stays in the field, so the player can correct it instead of typing it
    // again.
    EXPECT_EQ(Input().Text(), "Taken") << c.what;
    EXPECT_EQ(player.m_Name, "OldName") << c.what;
    EXPECT_EQ(player.m_SoftCurrency, 5000) << c.what;
    EXPECT_TRUE(f.slots.menus.header.calls.empty()) << c.what;
    EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false})) << c.what;
    // Both popups are closed before the next round; a message left open would satisfy that round's
    // `ConfirmationShown` check by itself.
    f.Confirmation().ClickConfirm();
    Popup().ClosePopup(true, false);
    f.h.Step();
  }
  EXPECT_TRUE(routes.Taken().empty());
}

TEST_F(ChangeNicknameTest, APopupClosedWhileTheChangeWaitsGivesTheInputBack) {
  SignIn(true, 5000);
  Open();
  routes.ScriptNext(local_backend::ScriptedReply::Code(BackendResponseCode::USERNAME_USED).After(500));
  TypeName("Taken");
  PressChange();
  f.h.Step(2);
  ASSERT_EQ(f.slots.input.blocks, (std::vector<bool>{true}));
  Popup().ClosePopup(true, false);
  f.h.Step();
  // Closing must release the input by itself, as the reply is still held back at this point.
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false}));
  // The late refusal reaches no popup: no error shows, the input stays free.
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(ConfirmationShown());
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false}));
}

TEST_F(ChangeNicknameTest, TheDrawButtonReplacesWhatWasTyped) {
  SignIn(false, 0);
  Open();
  TypeName("typed");
  engine::Object* reroll = Popup().GetObject().FindChild("Reroll");
  ASSERT_NE(reroll, nullptr);
  ASSERT_NE(reroll->Get<engine::Button>(), nullptr);
  reroll->Get<engine::Button>()->Press();
  const std::string drawn = Input().Text();
  EXPECT_NE(drawn, "typed");
  EXPECT_FALSE(drawn.empty());
  // 15 is the longest name the sign-up rules accept; the 16-letter name above is refused for its
  // length.
  EXPECT_LE(drawn.size(), 15u);
  // Only letters and digits: the sign-up rules refuse it at most for a
  // reserved word it happens to hold.
  if (const auto refusal = LoginManager::CheckUsername(drawn)) {
    EXPECT_EQ(*refusal, T("ERROR/TID_USERNAME_HAS_INVALID_WORDS")) << drawn;
  }
}

TEST_F(ChangeNicknameTest, TheRunesButtonOpensTheRuneStoreOnceTheTutorialIsDone) {
  Model::PlayerData& player = SignIn(false, 0);
  Open();
  auto pressRunes = [this] {
    engine::Object* runes = Popup().GetObject().FindChild("Runes");
    // Throws because a gtest ASSERT in here would only leave the lambda, and the test would run
    // on.
    if (runes == nullptr || runes->Get<engine::Button>() == nullptr) throw std::logic_error("no runes button");
    runes->Get<engine::Button>()->Press();
  };
  pressRunes();
  EXPECT_TRUE(f.slots.menus.calls.empty());
  // The flag changes while the popup is open, so the handler has to read it at the press and not
  // when the popup is set up.
  player.SetAccountFlag(Model::AccountFlag::TUTOS_COMPLETED, true);
  pressRunes();
  EXPECT_EQ(f.slots.menus.calls, (std::vector<std::string>{"SetRuneStore"}));
  EXPECT_TRUE(NicknameShown());
}

TEST_F(ChangeNicknameTest, ThePlayersTextIsNeverMarkup) {
  SignIn(false, 0);
  Open();
  ASSERT_NE(Input().TextComponent(), nullptr);
  // With rich text on, a typed tag such as "<b>" would format the text instead of showing as
  // typed.
  EXPECT_FALSE(Input().TextComponent()->RichTextEnabled());
  // Setup empties the field each time it is shown.
  TypeName("half");
  Popup().ClosePopup(true, false);
  // The popup is not shown again in between, so closing it is already enough to empty the field.
  EXPECT_EQ(Input().Text(), "");
}

}  // namespace
}  // namespace account

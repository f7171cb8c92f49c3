// The account popup over real HTTP against the local backend (game
// backend and identity platform, its hook completing the browser attempt as
// a given Tolk user), the cloud stand-in in the same process: the whole
// start-up with the UI's and the accounts layer's managers runs to the
// log-in scene, a player is loaded, and the popup is driven frame by frame.
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/account_popup/account_popup_layout.h"
#include "account/account_popup/popup_account_handler.h"
#include "account/login/login_manager.h"
#include "account/oauth/oauth_config.h"
#include "account/register_managers.h"
#include "account/session/persistent_auth_manager.h"
#include "account/testing/menus_fixture.h"
#include "backend/auth_routes.h"
#include "backend/identity_routes.h"
#include "backend/loopback_backend.h"
#include "backend/session_defaults.h"
#include "backend/session_routes.h"
#include "content/memory/memory_manager.h"
#include "core/errors/error_texts.h"
#include "core/settings/client_settings.h"
#include "core/slots/input_control.h"
#include "core/slots/slot.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/journal.h"
#include "engine/testing/the.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/cloud/cloud_services.h"
#include "net/rest/rest_transport.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "net/testing/rest_fixture.h"
#include "platform/http/curl_http.h"
#include "platform/testing/journal_checks.h"
#include "shell/input/input_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popups_manager.h"
#include "ui/register_managers.h"
#include "ui/testing/home_stand_ins.h"
#include "ui/testing/loading_screen_probe.h"
#include "ui/toolkit/animation/ui_animation_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace account {
namespace {

using engine::testing::The;

using local_backend::BackendService;
using nlohmann::json;
using Code = BackendResponseCode;
using Panel = PopupAccountHandler::AccountPanel;
using C = AccountPopupControls;

std::string Tr(const char* term) { return GameUtils::GetTranslationOrTerm(term); }

bool SameColor(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

class AccountPopupTest : public account_testing::MenusFixture {
 protected:
  PopupAccountHandler& Show() {
    The(Popups().ShowPopup(ui::PopupKind::ACCOUNT));
    harness_.Step();
    return Account();
  }
  PopupAccountHandler& Account() {
    return The(The(Popups().GetPopupByType(ui::PopupKind::ACCOUNT)).Get<PopupAccountHandler>());
  }
  bool AccountShown() { return Popups().IsPopupShown(ui::PopupKind::ACCOUNT); }
  ui::PopupConfirmationHandler& Confirmation() {
    return The(The(Popups().GetPopupByType(ui::PopupKind::CONFIRMATION)).Get<ui::PopupConfirmationHandler>());
  }
  bool ConfirmationShown() { return Popups().IsPopupShown(ui::PopupKind::CONFIRMATION); }
  // The confirmation popup is shown with that text (not the waiting one of
  // the browser log-in).
  bool ConfirmationSays(const std::string& text) {
    return ConfirmationShown() && Confirmation().ShownTexts().text == text;
  }
  ui::PersistentUIManager& PersistentUi() { return The(root_->GetObject().Get<ui::PersistentUIManager>()); }
  // The keys as the persistent UI layer routes them to the popup.
  void Enter() { The(PersistentUi().m_AccountPopup.Get()).OnEnter(); }
  void Back() { The(PersistentUi().m_AccountPopup.Get()).OnEscape(); }
  bool InputBlocked() { return The(root_->GetObject().Get<shell::InputManager>()).IsInputBlocked(); }

  static bool Active(const engine::Ref<engine::Object>& object) { return The(object.Get()).ActiveSelf(); }
  // A press of the control through the input devices, then the frame after.
  void Tap(const std::string& control) {
    driver_.Tap(control);
    harness_.Step();
  }
  static std::string Message(const PopupAccountHandler& popup) { return The(popup.m_TextErrorLink.Get()).Text(); }
  // Both message labels hold the same text in the same colour.
  static void ExpectMessage(const PopupAccountHandler& popup, const std::string& text, const engine::Color& color) {
    for (const engine::Ref<engine::Label>* label : {&popup.m_TextErrorLink, &popup.m_TextErrorRegister}) {
      EXPECT_EQ(The(label->Get()).Text(), text);
      EXPECT_TRUE(SameColor(The(label->Get()).GetColor(), color));
    }
  }
  // Neither blocked nor closable-refusing: the player may act again.
  void ExpectUnblocked(const PopupAccountHandler& popup) {
    EXPECT_FALSE(InputBlocked());
    EXPECT_TRUE(The(popup.m_CloseButton.Get()).IsInteractable());
    EXPECT_TRUE(The(popup.m_CloseButton.Get()).Enabled());
  }
  std::size_t PopupLines(const std::string& part) { return harness_.GetJournal().Count("ui.popups", part); }
  // How often the tracking event was counted.
  std::size_t Counted(const std::string& event) {
    return harness_.GetJournal().Count("tracking", "IncrementEvent " + event);
  }
  // The detail of the last user-action error reported under the event.
  std::string ActionError(const std::string& event) {
    std::string detail;
    for (const engine::JournalEntry& entry : harness_.GetJournal().Entries())
      if (entry.channel == "tracking" && entry.text == "UserActionError " + event)
        detail = std::string(entry.Field("detail"));
    return detail;
  }
};

TEST_F(AccountPopupTest, OpensOnThePanelOfTheAccountKind) {
  struct Case {
    const char* name;
    std::string tolkId;
    bool swapBefore;
    Panel panel;
    bool swapAfter;
  };
  const std::vector<Case> cases = {
      {"Tolk account", "tolk-7", false, Panel::LOGGED_TOLK, true},
      {"guest, swap section hidden", "", false, Panel::LOGGED_GUEST, false},
      {"guest, swap section shown", "", true, Panel::LOGGED_GUEST, true},
  };
  ASSERT_TRUE(installed_);
  StartToLogin();
  LoadPlayer(Returning());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model::PlayerData& player = The(GameUtils::GetPlayerData());
    player.m_Name = "Brannoc";
    if (c.tolkId.empty())
      player.m_TolkId.reset();
    else
      player.m_TolkId = c.tolkId;
    PopupAccountHandler& popup = Show();
    // A panel left open earlier is reset.
    Tap(c.tolkId.empty() ? C::kRegister : C::kSwapAccount);
    The(popup.m_SwapAccountSection.Get()).SetActive(c.swapBefore);
    Tap(C::kClose);
    ASSERT_FALSE(AccountShown());

    Show();

    EXPECT_EQ(popup.m_CurrentPanel, c.panel);
    EXPECT_EQ(popup.m_IsTolkAccount, !c.tolkId.empty());
    EXPECT_EQ(Active(popup.m_PanelLoggedTolk), c.panel == Panel::LOGGED_TOLK);
    EXPECT_EQ(Active(popup.m_PanelLoggedGuest), c.panel == Panel::LOGGED_GUEST);
    EXPECT_FALSE(Active(popup.m_PanelLogLink));
    EXPECT_FALSE(Active(popup.m_PanelRegister));
    EXPECT_EQ(Active(popup.m_SwapAccountSection), c.swapAfter);
    EXPECT_EQ(driver_.Text(C::kPlayerName), "Brannoc");
    EXPECT_EQ(driver_.Text(C::kPlayerLevel), "Level 7");
    driver_.Snapshot(std::string("AccountPopup.") + c.name);
    Tap(C::kClose);
    EXPECT_FALSE(AccountShown());
  }
}

TEST_F(AccountPopupTest, KeysActOnlyOnTheLoggedPanels) {
  ASSERT_TRUE(installed_);
  StartToLogin();
  LoadPlayer(Returning());
  identity_->KeepPending();
  PopupAccountHandler& popup = Show();
  const std::size_t pages = services_->customTabs.Opened().size();
  // On the log/link and register panels neither key does anything.
  for (const char* open : {C::kLogin, C::kRegister}) {
    SCOPED_TRACE(open);
    Tap(open);
    ASSERT_FALSE(Active(popup.m_PanelLoggedGuest));
    Enter();
    Back();
    harness_.Step(3);
    EXPECT_TRUE(AccountShown());
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(services_->customTabs.Opened().size(), pages);
    Tap(C::kBack);
    ASSERT_TRUE(Active(popup.m_PanelLoggedGuest));
  }
  // Back on the guest panel closes.
  Back();
  EXPECT_FALSE(AccountShown());
}

TEST_F(AccountPopupTest, BackWhileALogInRunsDoesNothingAndACancelShowsTheErrorInRed) {
  ASSERT_TRUE(installed_);
  StartToLogin();
  LoadPlayer(Returning());
  identity_->KeepPending();
  PopupAccountHandler& popup = Show();
  const std::size_t pages = services_->customTabs.Opened().size();

  // Enter on the guest panel starts the log-in/link.
  Enter();
  ASSERT_TRUE(Until([&] { return services_->customTabs.Opened().size() > pages; }));
  harness_.Step(3);
  EXPECT_FALSE(The(popup.m_CloseButton.Get()).IsInteractable());
  EXPECT_FALSE(The(popup.m_CloseButton.Get()).Enabled());
  EXPECT_FALSE(The(popup.m_LoginButton.Get()).IsInteractable());
  Back();
  harness_.Step(2);
  EXPECT_TRUE(AccountShown());

  // The player gives up on the waiting popup.
  ASSERT_TRUE(ConfirmationShown());
  Tap("Cancel");
  ASSERT_TRUE(Until([&] { return !Message(popup).empty(); }));
  ExpectMessage(popup, Tr("ERROR/TID_LOGIN_ERROR"), PopupAccountHandler::kErrorColor);
  ExpectUnblocked(popup);
  EXPECT_TRUE(AccountShown());
}

TEST_F(AccountPopupTest, LogInToAnAccountWithProgressForgetsTheMenusAndCloses) {
  ASSERT_TRUE(installed_);
  StartToLogin();
  accounts_.SetTolkPlayer("tolk-known", Returning("tolk-known"));
  LoadPlayer(Returning());
  identity_->CompleteAttemptAs("tolk-known");
  MemoryManager& memory = The(root_->m_MemoryManager.Get());
  memory.m_MenusIsLoaded = true;
  ui::UIAnimationManager::AddCommand(ui::UIAnimationManager::CommandType::SKULLS, 3, nullptr, nullptr);
  ASSERT_TRUE(ui::UIAnimationManager::HasCommand(ui::UIAnimationManager::CommandType::SKULLS));
  Show();

  Tap(C::kLogin);
  Tap(C::kLogInOrLink);
  ASSERT_TRUE(Until([&] { return !AccountShown(); }));

  EXPECT_FALSE(memory.m_MenusIsLoaded);
  EXPECT_FALSE(ui::UIAnimationManager::HasCommand(ui::UIAnimationManager::CommandType::SKULLS));
  EXPECT_EQ(home_.skullBar.playerSkulls, -1);
  EXPECT_FALSE(home_.hasPlayerELO);
  // The log-in goes on behind the loading screen, which holds the input.
  EXPECT_TRUE(ui_testing::LoadingScreenShown(harness_.GetEngine()));
  EXPECT_TRUE(InputBlocked());
  EXPECT_EQ(backend_.RequestsTo("auth/tolk/login").size(), 1u);
  EXPECT_TRUE(backend_.RequestsTo("auth/tolk/link").empty());
  EXPECT_EQ(Counted("03a_LoginAccountTryTolk"), 1u);
  EXPECT_EQ(Counted("03b_LoginAccountSuccessTolk"), 1u);
  // The session now plays the Tolk account's game account.
  ASSERT_TRUE(Until([&] {
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    return player != nullptr && player->IsTolk();
  }));
}

TEST_F(AccountPopupTest, ALinkClosesThePopupBeforeItsConfirmation) {
  ASSERT_TRUE(installed_);
  StartToLogin();
  LoadPlayer(Returning());
  identity_->CompleteAttemptAs("tolk-new");
  Show();
  const std::size_t closes = PopupLines("close ACCOUNT");

  Tap(C::kLogin);
  Tap(C::kLogInOrLink);
  // The licence is accepted for the link first.
  const auto asking = [&] {
    return ConfirmationShown() &&
           Confirmation().ShownTexts().buttons == std::vector<std::string>{Tr("POPUPS/TID_BUTTON_ACCEPT")};
  };
  ASSERT_TRUE(Until(asking));
  EXPECT_TRUE(AccountShown());
  Tap("Confirm");
  const bool linked = Until([&] { return ConfirmationSays(Tr("POPUPS/TID_TOLK_ID_SUCCESSFUL_LINK")); });
  if (!linked) harness_.GetJournal().Print(std::cerr);
  ASSERT_TRUE(linked);

  EXPECT_EQ(PopupLines("close ACCOUNT"), closes + 1);
  const ui::PopupTexts texts = Confirmation().ShownTexts();
  EXPECT_EQ(texts.text, Tr("POPUPS/TID_TOLK_ID_SUCCESSFUL_LINK"));
  EXPECT_EQ(texts.buttons, (std::vector<std::string>{Tr("MISC/TID_BUTTON_CONFIRM")}));
  // The close came first: the account popup's close line precedes the
  // confirmation's show line.
  const auto& entries = harness_.GetJournal().Entries();
  std::size_t closeAt = entries.size(), showAt = entries.size();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].channel != "ui.popups") continue;
    if (entries[i].text == "close ACCOUNT") closeAt = i;
    if (entries[i].text.rfind("show CONFIRMATION", 0) == 0) showAt = i;
  }
  EXPECT_LT(closeAt, showAt);
  EXPECT_EQ(accounts_.Links(kGuest).count("tolk"), 1u);
  EXPECT_EQ(Counted("03b_LoginAccountSuccessLinkTolk"), 1u);
  EXPECT_FALSE(InputBlocked());
}

TEST_F(AccountPopupTest, FailedLogInsShowTheirErrorInRedAndUnblock) {
  ASSERT_TRUE(installed_);
  StartToLogin();
  LoadPlayer(Returning());
  identity_->CompleteAttemptAs("tolk-known");

  // No text: the code's own error text.
  PopupAccountHandler& popup = Show();
  Tap(C::kLogin);
  backend_.Once("POST", "auth/tolk/login", local_backend::ScriptedReply::Code(Code::INTERNAL_ERROR));
  Tap(C::kLogInOrLink);
  ASSERT_TRUE(Until([&] { return !Message(popup).empty(); }));
  ExpectMessage(popup, GameUtils::GetErrorText(Code::INTERNAL_ERROR), PopupAccountHandler::kErrorColor);
  ExpectUnblocked(popup);
  EXPECT_TRUE(AccountShown());
  EXPECT_EQ(Counted("03b_LoginAccountErrorTolk"), 1u);
  EXPECT_EQ(ActionError("03b_LoginAccountErrorTolk"),
            GameUtils::GetErrorText(Code::INTERNAL_ERROR) + ":INTERNAL_ERROR");

  // An unverified e-mail hands over to the verification prompt; its first
  // report shows that code's text in red, a refusal its own text.
  backend_.Once("POST", "auth/tolk/login", local_backend::ScriptedReply::Code(Code::UNVERIFIED_EMAIL));
  Tap(C::kLogInOrLink);
  ASSERT_TRUE(Until([&] { return ConfirmationSays(Tr("LOGIN/TID_EMAIL_NOT_VERIFIED")); }));
  harness_.Step(2);
  ExpectMessage(popup, GameUtils::GetErrorText(Code::UNVERIFIED_EMAIL), PopupAccountHandler::kErrorColor);
  ExpectUnblocked(popup);
  EXPECT_EQ(Counted("03b_LoginAccountErrorTolk"), 2u);
  EXPECT_EQ(ActionError("03b_LoginAccountErrorTolk"),
            GameUtils::GetErrorText(Code::UNVERIFIED_EMAIL) + ":UNVERIFIED_EMAIL");
  Tap("Cancel");
  ASSERT_TRUE(Until([&] { return Message(popup) == Tr("LOGIN/TID_VERIFY_FOR_TOLK_ID"); }));
  ExpectMessage(popup, Tr("LOGIN/TID_VERIFY_FOR_TOLK_ID"), PopupAccountHandler::kErrorColor);
}

TEST_F(AccountPopupTest, ASignUpConfirmedOpensTheLogInPanelWithEmptyMessages) {
  ASSERT_TRUE(installed_);
  StartToLogin();
  LoadPlayer(Returning());
  PopupAccountHandler& popup = Show();
  // Reached from the Tolk-id reward popup's join button.
  ASSERT_NE(Popups().ShowTolkIdRewardPopup(), nullptr);
  harness_.Step();
  Tap("Join");
  ASSERT_EQ(popup.m_CurrentPanel, Panel::REGISTER);
  EXPECT_TRUE(AccountShown());

  // A failed attempt first leaves its error on the labels.
  identity_->ExpireAttempts();
  Tap(C::kCreateTolkAccount);
  ASSERT_TRUE(Until([&] { return !Message(popup).empty(); }));
  ExpectMessage(popup, Tr("ERROR/TID_INTERNAL_ERROR"), PopupAccountHandler::kErrorColor);
  ExpectUnblocked(popup);
  EXPECT_EQ(ActionError("02b_CreateAccountTolkErrorEmPass"), Tr("ERROR/TID_INTERNAL_ERROR"));

  identity_->CompleteAttemptAs("tolk-fresh");
  Tap(C::kCreateTolkAccount);
  ASSERT_TRUE(Until([&] { return ConfirmationSays(Tr("LOGIN/TID_TOLK_ID_CREATED")); }));
  harness_.Step(2);
  EXPECT_FALSE(InputBlocked());
  Tap("Confirm");
  harness_.Step(2);

  EXPECT_EQ(Counted("02a_CreateAccountTolkTryEmPass"), 2u);
  EXPECT_EQ(Counted("02b_CreateAccountTolkSuccessEmPass"), 1u);
  EXPECT_EQ(popup.m_CurrentPanel, Panel::LOG_LINK);
  EXPECT_TRUE(Active(popup.m_PanelLogLink));
  EXPECT_FALSE(Active(popup.m_PanelRegister));
  ExpectMessage(popup, "", PopupAccountHandler::kMessageColor);
}

TEST_F(AccountPopupTest, NothingIsWrittenOnTheTolkPanel) {
  ASSERT_TRUE(installed_);
  StartToLogin();
  LoadPlayer(Returning("tolk-7"));
  PopupAccountHandler& popup = Show();
  // A Tolk account swapping accounts goes to the log/link panel, and its
  // back button returns to the Tolk panel.
  Tap(C::kSwapAccount);
  popup.ShowResult(Code::DISPLAY_MESSAGE, "kept");
  Tap(C::kBack);
  ASSERT_EQ(popup.m_CurrentPanel, Panel::LOGGED_TOLK);
  EXPECT_TRUE(Active(popup.m_PanelLoggedTolk));
  EXPECT_FALSE(Active(popup.m_PanelLoggedGuest));
  for (const Code code : {Code::SUCCESS, Code::DISPLAY_MESSAGE, Code::INTERNAL_ERROR})
    popup.ShowResult(code, "written");
  ExpectMessage(popup, "kept", PopupAccountHandler::kMessageColor);
}

TEST_F(AccountPopupTest, LogOutResetsTheHomeProgressAndEndsInTheLogInScene) {
  ASSERT_TRUE(installed_);
  PersistentAuthManager& session = StartToLogin();
  LoadPlayer(Returning("tolk-7"));
  ui::UIAnimationManager::AddCommand(ui::UIAnimationManager::CommandType::TROPHIES, 10, nullptr, nullptr);
  Show();
  const std::size_t sceneLoads = harness_.GetJournal().Count("scene", "loaded LOGIN_SCENE");

  // Enter on the Tolk panel of a Tolk account logs out.
  Enter();

  EXPECT_EQ(home_.skullBar.playerSkulls, -1);
  EXPECT_FALSE(home_.hasPlayerELO);
  EXPECT_FALSE(ui::UIAnimationManager::HasCommand(ui::UIAnimationManager::CommandType::TROPHIES));
  EXPECT_TRUE(session.m_HasLoggedOut);
  EXPECT_FALSE(Popups().IsAnyPopupShown());
  ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "loaded LOGIN_SCENE") > sceneLoads; }));
}

}  // namespace
}  // namespace account

namespace account {
namespace {

// In the menus no log-in scene is loaded: the popup brings the sequences'
// controller itself, for its tasks only, and it never takes the keys or the
// next log-in scene's place.
TEST_F(AccountPopupTest, InTheMenusTheLinkRunsAndTheNextLogInSceneKeepsItsController) {
  ASSERT_TRUE(installed_);
  PersistentAuthManager& session = StartToLogin();
  LoadPlayer(Returning());
  auto loaded = std::make_shared<Code>(Code::UNDEFINED);
  engine::StartTask(session,
                    session.LoadPlayerDataAndLogin([loaded](Code code, const std::string&) { *loaded = code; }));
  ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "loaded MENUS") == 1; }));
  harness_.Step(5);
  ASSERT_EQ(LoginManager::Instance(), nullptr);
  identity_->CompleteAttemptAs("tolk-new");
  Show();

  Enter();
  const auto asking = [&] {
    return ConfirmationShown() &&
           Confirmation().ShownTexts().buttons == std::vector<std::string>{Tr("POPUPS/TID_BUTTON_ACCEPT")};
  };
  const auto linked = [&] { return ConfirmationSays(Tr("POPUPS/TID_TOLK_ID_SUCCESSFUL_LINK")); };
  // The licence was accepted by the load; asked again, it is accepted.
  ASSERT_TRUE(Until([&] { return asking() || linked(); }));
  if (asking()) Tap("Confirm");
  ASSERT_TRUE(Until(linked));
  EXPECT_FALSE(AccountShown());
  EXPECT_EQ(accounts_.Links(kGuest).count("tolk"), 1u);
  harness_.Step(3);
  EXPECT_EQ(LoginManager::Instance(), nullptr);
  EXPECT_EQ(PersistentUi().m_LoginController.Get(), nullptr);
  Tap("Confirm");

  // The player data now has the Tolk id: the popup opens on the Tolk panel
  // and enter logs out into a log-in scene with its own controller.
  The(GameUtils::GetPlayerData()).m_TolkId = "tolk-new";
  Show();
  const std::size_t sceneLoads = harness_.GetJournal().Count("scene", "loaded LOGIN_SCENE");
  Enter();
  ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "loaded LOGIN_SCENE") > sceneLoads; }));
  harness_.Step(3);
  LoginManager* controller = LoginManager::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->GetObject().Name(), "LoginManager");
  EXPECT_EQ(harness_.GetJournal().Count("game", "[Singleton] >> Destroying"), 0u);
}

}  // namespace
}  // namespace account

namespace account {
namespace {

// The input block as the popup asks it.
class RecordingInput : public InputControl {
 public:
  bool CanProcessInput() const override { return blocks.empty() || !blocks.back(); }
  void BlockInput(bool block) override { blocks.push_back(block); }
  void HardBlockInput(bool /*block*/) override {}
  bool IsDraggingAnything() const override { return false; }
  void SetDraggingAnything(bool /*dragging*/) override {}
  std::vector<bool> blocks;
};

// The popup on its own, handed fakes: it shows the player it is handed, and
// a link without a session reports the failure and gives the input back.
TEST(AccountPopupServices, ShowsThePlayerHandedInAndALinkWithoutASessionFails) {
  engine::Harness h;
  Model::PlayerData player;
  player.m_Name = "Brannoc";
  player.m_Level = 3;
  RecordingInput input;
  Slot<InputControl> inputSeat;
  inputSeat.Fill(input);
  PopupAccountServices services;
  services.m_Player = [&player] { return &player; };
  services.m_Input = &inputSeat;
  engine::Object& root = h->CreateObject("Account");
  BuildAccountPopupLayout(root, services);
  root.SetActive(true);
  PopupAccountHandler& popup = The(root.Get<PopupAccountHandler>());
  EXPECT_EQ(The(popup.m_TextPlayerName.Get()).Text(), "Brannoc");
  EXPECT_EQ(popup.m_CurrentPanel, Panel::LOGGED_GUEST);

  popup.OnEnter();
  h.Step(2);

  EXPECT_EQ(input.blocks, (std::vector<bool>{true, false}));
  EXPECT_EQ(The(popup.m_TextErrorLink.Get()).Text(), GameUtils::GetErrorText(Code::INTERNAL_ERROR));
  EXPECT_TRUE(The(popup.m_CloseButton.Get()).IsInteractable());
}

}  // namespace
}  // namespace account

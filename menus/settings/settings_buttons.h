// The settings popup's single-button components. Each asks for a
// confirmation where its action cannot be undone, then calls the service
// that owns the action: the sign-in session (log-out), the application
// (quit), the fight (surrender), the settings popup (options) or the
// persistent UI (back).
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/services.h"

namespace fight {
class GameManager;
class MatchManager;
}  // namespace fight

namespace ui {
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class SettingsBaseHandler;

// What the log-out button uses of the rest of the game.
struct LogoutButtonServices : ui::kit::Services<LogoutButtonServices> {
  // The confirmation.
  ui::PopupsManager* m_Popups = nullptr;
  // Ends the signed-in session.
  std::function<void()> m_Logout;
};

class LogoutButtonHandler : public engine::Component, public LogoutButtonServices {
 public:
  explicit LogoutButtonHandler(const LogoutButtonServices& services = {});
  LogoutButtonHandler(const LogoutButtonHandler&) = default;

  // The popup that holds the button; may stay empty.
  engine::Ref<SettingsBaseHandler> m_SettingsBaseHandler;

  void Click();
  void Logout();
};

// What the quit button uses of the rest of the game.
struct QuitButtonServices : ui::kit::Services<QuitButtonServices> {
  // The confirmation.
  ui::PopupsManager* m_Popups = nullptr;
  // Quits the application.
  std::function<void()> m_Quit;
};

class QuitButtonHandler : public engine::Component, public QuitButtonServices {
 public:
  explicit QuitButtonHandler(const QuitButtonServices& services = {});
  QuitButtonHandler(const QuitButtonHandler&) = default;

  engine::Ref<engine::Object> m_ConfirmationPopup;
  bool m_PopupShowing = false;

  void ShowConfirmationPopup();
  void CloseApp();
  void CloseConfirmationPopup();
};

// What the surrender button uses of the rest of the game.
struct SurrenderButtonServices : ui::kit::Services<SurrenderButtonServices> {
  // The confirmation.
  ui::PopupsManager* m_Popups = nullptr;
  // The fight surrendered and the match it plays, while they run.
  ui::kit::Source<fight::GameManager> m_Fight;
  ui::kit::Source<fight::MatchManager> m_Match;
  // Leaves a tutorial fight for the menus.
  std::function<void()> m_LeaveTutorial;
};

class SurrenderButtonHandler : public engine::Component, public SurrenderButtonServices {
 public:
  static constexpr int kLateRound = 5;

  explicit SurrenderButtonHandler(const SurrenderButtonServices& services = {});
  SurrenderButtonHandler(const SurrenderButtonHandler&) = default;

  // The button leaves a tutorial fight instead of surrendering a match.
  bool m_IsTutorialSkip = false;
  engine::Ref<SettingsBaseHandler> m_SettingsBaseHandler;

  void Click();
  void ConfirmSurrender();
  // The current match is PvP or a tournament's.
  bool IsCompetitiveMatch() const;
  // The fight's round is below 5.
  bool IsEarlyRound() const;

 private:
  bool SimulationComplete() const;
};

class OptionsButtonHandler : public engine::Component {
 public:
  OptionsButtonHandler();
  OptionsButtonHandler(const OptionsButtonHandler&) = default;

  // The popup whose options tab the button opens.
  engine::Ref<SettingsBaseHandler> m_SettingsBaseHandler;

  void Click();
};

// What the back button uses of the rest of the game.
struct BackButtonServices : ui::kit::Services<BackButtonServices> {
  // The persistent UI's back.
  ui::PersistentUIManager* m_PersistentUi = nullptr;
};

class BackButtonHandler : public engine::Component, public BackButtonServices {
 public:
  explicit BackButtonHandler(const BackButtonServices& services = {});
  BackButtonHandler(const BackButtonHandler&) = default;

  // The persistent UI's back, while input may be processed.
  void GoBackOnPopupOrMenu();
};

}  // namespace menus

// The settings popup's single-button components. Each asks for a
// confirmation where its action cannot be undone, then calls the service
// that owns the action: the sign-in session (log-out), the application
// (quit), the fight (surrender), the settings popup (options) or the
// persistent UI (back).
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace menus {

class SettingsBaseHandler;

class LogoutButtonHandler : public engine::Component {
 public:
  LogoutButtonHandler();
  LogoutButtonHandler(const LogoutButtonHandler&) = default;

  // The popup that holds the button; may stay empty.
  engine::Ref<SettingsBaseHandler> m_SettingsBaseHandler;

  void Click();
  void Logout();
};

class QuitButtonHandler : public engine::Component {
 public:
  QuitButtonHandler();
  QuitButtonHandler(const QuitButtonHandler&) = default;

  engine::Ref<engine::Object> m_ConfirmationPopup;
  bool m_PopupShowing = false;

  void ShowConfirmationPopup();
  void CloseApp();
  void CloseConfirmationPopup();
};

class SurrenderButtonHandler : public engine::Component {
 public:
  static constexpr int kLateRound = 5;

  SurrenderButtonHandler();
  SurrenderButtonHandler(const SurrenderButtonHandler&) = default;

  // The button leaves a tutorial fight instead of surrendering a match.
  bool m_IsTutorialSkip = false;
  engine::Ref<SettingsBaseHandler> m_SettingsBaseHandler;

  void Click();
  void ConfirmSurrender();
  // The current match is PvP or a tournament's.
  static bool IsCompetitiveMatch();
  // The fight's round is below 5.
  static bool IsEarlyRound();
};

class OptionsButtonHandler : public engine::Component {
 public:
  OptionsButtonHandler();
  OptionsButtonHandler(const OptionsButtonHandler&) = default;

  engine::Ref<engine::Object> m_SettingsPopup;

  void Click();
};

class BackButtonHandler : public engine::Component {
 public:
  BackButtonHandler();
  BackButtonHandler(const BackButtonHandler&) = default;

  // The persistent UI's back, while input may be processed.
  void GoBackOnPopupOrMenu();
};

}  // namespace menus

// `Popups`: the popups manager as core reaches it: the match's server-error
// and reconnecting popups, and plain confirmation and information popups.
// Titles, texts and button labels are text ids unless a member says the text
// is already translated.
#pragma once

#include <functional>
#include <string>

struct ConfirmationPopup {
  std::string titleId;
  std::string textId;
  std::string acceptId;
  std::string cancelId;
  std::function<void()> onAccept;
  std::function<void()> onCancel;
};

class Popups {
 public:
  virtual ~Popups() = default;

  // The gameplay server-error popup with an already translated text; with
  // an empty `retry` it offers no retry button.
  virtual void ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) = 0;
  // Closes the gameplay server-error popup at once when it is shown.
  virtual void ForceCloseGameplayServerError() = 0;
  virtual void ShowPopupReconnecting(const std::string& titleId, const std::string& textId) = 0;
  virtual void CloseReconnecting() = 0;

  virtual void ShowPopupConfirmation(ConfirmationPopup popup) = 0;
  // Closes the confirmation popup when it is shown.
  virtual void ClosePopupConfirmation() = 0;
  // One button that only closes the popup.
  virtual void ShowPopupInformation(const std::string& titleId, const std::string& textId,
                                    const std::string& buttonId) = 0;
  virtual void OpenAccountPopup() = 0;
  virtual void CloseLastPopup() = 0;
};

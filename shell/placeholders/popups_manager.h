// PLACEHOLDER until the popups layer brings the real `PopupsManager`: one
// confirmation popup at a time (a newer one waits in a queue), recorded on
// channel "ui.popups" as "show KIND title=… text=… buttons=…" and
// "close KIND", with its buttons and background pressed by tests and by the
// headless client. It fills core's popups slot while it lives.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/base/manager.h"
#include "core/slots/popups.h"

namespace shell {

class PopupsManager : public Manager, public Popups {
 public:
  static constexpr const char* kTrackingName = "09_PopupsManager";

  struct Shown {
    std::string kind;
    ConfirmationPopup popup;
    // A click on the background closes it like its cancel button, or like
    // its one button when it has no cancel button.
    bool backgroundCloses = true;
  };

  engine::Task Setup() override;
  void OnCreate() override;
  void OnDestroyed() override;

  void ShowPopupConfirmation(ConfirmationPopup popup) override;
  void ShowPopupConfirmation(ConfirmationPopup popup, bool backgroundCloses);
  void ClosePopupConfirmation() override;
  void ShowPopupInformation(const std::string& titleId, const std::string& textId,
                            const std::string& buttonId) override;
  void ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) override;
  void ForceCloseGameplayServerError() override;
  void ShowPopupReconnecting(const std::string& titleId, const std::string& textId) override;
  void CloseReconnecting() override;
  void OpenAccountPopup() override {}
  void CloseLastPopup() override;
  void EnqueuePopup(Shown popup);
  // Nothing to load for the placeholder; ends at once.
  engine::Task LoadScenePopups(int scene, bool fromSceneLoad);

  bool IsPopupShown() const { return shown_.has_value(); }
  // The shown popup of that kind, or null.
  const Shown* GetPopupByType(const std::string& kind) const;
  const Shown* Current() const { return shown_ ? &*shown_ : nullptr; }

  // What a user does with the shown popup.
  void PressAccept();
  void PressCancel();
  void ClickBackground();

 private:
  void Show(Shown popup);
  void Close();

  std::optional<Shown> shown_;
  std::deque<Shown> queue_;
};

}  // namespace shell

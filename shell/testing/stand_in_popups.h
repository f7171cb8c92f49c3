// Test support: a stand-in for the popups manager that the shell's tests
// drive by hand. One popup at a time (a newer one waits in a queue),
// recorded on channel "ui.popups" as "show KIND title=… text=… buttons=…"
// and "close KIND" with the text ids as given, its buttons and background
// pressed by the test. It fills core's popups slot while it lives, so the
// shell reaches it as it reaches the real manager.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/manager.h"
#include "core/slots/popups.h"
#include "shell/root/popups_control.h"

namespace shell {
class PersistentManagers;
}

namespace shell_testing {

class StandInPopups : public Manager, public Popups, public shell::PopupsControl {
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

  // Core's popups slot.
  void ShowPopupConfirmation(ConfirmationPopup popup) override;
  void ClosePopupConfirmation() override;
  void ShowPopupInformation(const std::string& titleId, const std::string& textId,
                            const std::string& buttonId) override;
  void ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) override;
  void ForceCloseGameplayServerError() override;
  void ShowPopupReconnecting(const std::string& titleId, const std::string& textId) override;
  void CloseReconnecting() override;
  void OpenAccountPopup() override {}
  void CloseLastPopup() override;

  // The shell's popups control.
  void ShowConfirmation(ConfirmationPopup popup, bool ignoreBackgroundClick) override;
  // Nothing to load; counts the calls and ends at once.
  engine::Task LoadScenePopups(int scene, bool clearPopups) override;
  std::vector<ShownPopup> ShownPopups() const override;
  // Shows an information popup of kind "DAILY_REWARDS".
  void ShowDailyRewards() override;

  bool IsPopupShown() const { return shown_.has_value(); }
  // The shown popup of that kind, or null.
  const Shown* GetPopupByType(const std::string& kind) const;
  const Shown* Current() const { return shown_ ? &*shown_ : nullptr; }
  // The scenes whose popups were asked for, in order.
  const std::vector<int>& LoadedScenes() const { return loadedScenes_; }

  // What a user does with the shown popup.
  void PressAccept();
  void PressCancel();
  void ClickBackground();

 private:
  void Show(Shown popup);
  void Close();

  std::optional<Shown> shown_;
  std::deque<Shown> queue_;
  std::vector<int> loadedScenes_;
};

// Puts a stand-in on the root in the popups manager's place.
StandInPopups& InstallStandInPopups(shell::PersistentManagers& root);

}  // namespace shell_testing

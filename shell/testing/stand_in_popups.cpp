/*
 * Requests of all kinds become one record that is either shown at once or queued. Closing the
 * shown popup brings up the oldest waiting one, so popups appear in the order they were asked for.
 * A button press or background click closes first and then runs the popup's action. The calls that
 * close a certain kind act only if that kind is the one on show.
 */
#include "shell/testing/stand_in_popups.h"

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "shell/startup/setup_journal.h"

namespace shell_testing {

namespace {

std::string Buttons(const ConfirmationPopup& popup) {
  // Accept "OK" with cancel "NO" gives "OK,NO"; without a cancel button it is just "OK".
  std::string buttons = popup.acceptId;
  if (!popup.cancelId.empty()) buttons += "," + popup.cancelId;
  return buttons;
}

}  // namespace

void StandInPopups::OnCreate() { SlotsOf(GetEngine()).popups.Fill(*this); }

void StandInPopups::OnDestroyed() {
  ManagerSlots& slots = SlotsOf(GetEngine());
  // Leaves the slot alone if another popups manager has filled it since.
  if (slots.popups.Get() == this) slots.popups.Clear();
}

engine::Task StandInPopups::Setup() {
  shell::JournalSetupStart(GetEngine(), kTrackingName);
  m_IsLoaded = true;
  shell::JournalSetupEnd(GetEngine(), kTrackingName);
  co_return;
}

void StandInPopups::Show(Shown popup) {
  // A waiting popup is not journalled yet; its "show" line comes when it gets its turn.
  if (shown_.has_value()) {
    queue_.push_back(std::move(popup));
    return;
  }
  // Must come before the move below, which takes the strings that this line reads.
  GetEngine().GetJournal().Info(
      "ui.popups", "show " + popup.kind,
      {{"title", popup.popup.titleId}, {"text", popup.popup.textId}, {"buttons", Buttons(popup.popup)}});
  shown_ = std::move(popup);
}

void StandInPopups::Close() {
  if (!shown_.has_value()) return;
  GetEngine().GetJournal().Info("ui.popups", "close " + shown_->kind);
  // The place must be empty before the next popup is shown, or Show would put that one back in the
  // queue.
  shown_.reset();
  if (!queue_.empty()) {
    Shown next = std::move(queue_.front());
    queue_.pop_front();
    Show(std::move(next));
  }
}

void StandInPopups::ShowPopupConfirmation(ConfirmationPopup popup) { ShowConfirmation(std::move(popup), false); }

void StandInPopups::ShowConfirmation(ConfirmationPopup popup, bool ignoreBackgroundClick) {
  // The flag is inverted: ignoring the background means that a click there does not close the
  // popup.
  Show({"CONFIRMATION", std::move(popup), !ignoreBackgroundClick});
}

void StandInPopups::ClosePopupConfirmation() {
  if (GetPopupByType("CONFIRMATION") != nullptr) Close();
}

void StandInPopups::ShowPopupInformation(const std::string& titleId, const std::string& textId,
                                         const std::string& buttonId) {
  Show({"INFORMATION", {titleId, textId, buttonId, "", nullptr, nullptr}, true});
}

void StandInPopups::ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) {
  // Read before the function is moved into the popup, as a moved-from std::function has no
  // specified content. It decides the button: retry with an action, plain OK without one.
  const bool canRetry = static_cast<bool>(retry);
  Show({"GAMEPLAY_SERVER_ERROR",
        {"", text, canRetry ? "POPUPS/TID_TEXT_RETRY" : "MISC/TID_OK", "", std::move(retry), nullptr},
        false});
}

void StandInPopups::ForceCloseGameplayServerError() {
  if (GetPopupByType("GAMEPLAY_SERVER_ERROR") != nullptr) Close();
}

void StandInPopups::ShowPopupReconnecting(const std::string& titleId, const std::string& textId) {
  // It has no button and ignores the background, so a user cannot click it away; the shell has to
  // close it.
  Show({"RECONNECTING", {titleId, textId, "", "", nullptr, nullptr}, false});
}

void StandInPopups::CloseReconnecting() {
  if (GetPopupByType("RECONNECTING") != nullptr) Close();
}

void StandInPopups::CloseLastPopup() { Close(); }

engine::Task StandInPopups::LoadScenePopups(int scene, bool /*clearPopups*/) {
  loadedScenes_.push_back(scene);
  co_return;
}

// Holds one entry at most, as popups waiting in the queue are not included.
std::vector<shell::PopupsControl::ShownPopup> StandInPopups::ShownPopups() const {
  if (!shown_.has_value()) return {};
  return {{shown_->kind, shown_->popup.titleId, shown_->popup.textId}};
}

void StandInPopups::ShowDailyRewards() {
  Show({"DAILY_REWARDS", {"", "", "MISC/TID_BUTTON_CLOSE", "", nullptr, nullptr}, true});
}

// Looks only at the popup on show, not at the queue. The pointer refers to the stored popup and is
// no longer valid once that closes.
const StandInPopups::Shown* StandInPopups::GetPopupByType(const std::string& kind) const {
  return shown_.has_value() && shown_->kind == kind ? &*shown_ : nullptr;
}

void StandInPopups::PressAccept() {
  if (!shown_.has_value()) return;
  // Copied first, because Close destroys the shown popup together with its action. The action runs
  // last, so a popup it opens waits behind those already queued: with B waiting, accepting A shows
  // B, and a C opened by A's action comes after B.
  std::function<void()> action = shown_->popup.onAccept;
  Close();
  if (action) action();
}

void StandInPopups::PressCancel() {
  if (!shown_.has_value()) return;
  std::function<void()> action = shown_->popup.onCancel;
  Close();
  if (action) action();
}

void StandInPopups::ClickBackground() {
  if (!shown_.has_value() || !shown_->backgroundCloses) return;
  // An empty cancel id marks a popup with one button, so the click counts as that button.
  if (shown_->popup.cancelId.empty()) {
    PressAccept();
  } else {
    PressCancel();
  }
}

StandInPopups& InstallStandInPopups(shell::PersistentManagers& root) {
  auto& popups = root.GetObject().Add<StandInPopups>();
  // Replaces whatever the root held in this place, without checking that it was empty.
  root.m_PopupsManager = engine::Ref<Manager>(&popups);
  return popups;
}

}  // namespace shell_testing

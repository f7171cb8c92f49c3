/*
 * Shows one popup at a time and holds later ones in a first-in, first-out queue. The public
 * methods that open a popup wrap it with a kind and hand it to `Show`, which either journals and
 * displays it or queues it. `Close` journals the end and brings up the next one. The methods that
 * close one kind look only at the popup on screen, so a popup of that kind still waiting in the
 * queue stays there.
 */
#include "shell/placeholders/popups_manager.h"

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "shell/startup/setup_journal.h"

namespace shell {

namespace {

std::string Buttons(const ConfirmationPopup& popup) {
  std::string buttons = popup.acceptId;
  if (!popup.cancelId.empty()) buttons += "," + popup.cancelId;
  return buttons;
}

}  // namespace

void PopupsManager::OnCreate() { SlotsOf(GetEngine()).popups.Fill(*this); }

void PopupsManager::OnDestroyed() {
  ManagerSlots& slots = SlotsOf(GetEngine());
  // Another manager may have filled the slot since, and its entry must survive this one's end.
  if (slots.popups.Get() == this) slots.popups.Clear();
}

engine::Task PopupsManager::Setup() {
  JournalSetupStart(GetEngine(), kTrackingName);
  m_IsLoaded = true;
  JournalSetupEnd(GetEngine(), kTrackingName);
  co_return;
}

void PopupsManager::Show(Shown popup) {
  if (shown_.has_value()) {
    queue_.push_back(std::move(popup));
    return;
  }
  // Journaled before the move below, which would leave the strings read here unspecified.
  GetEngine().GetJournal().Info(
      "ui.popups", "show " + popup.kind,
      {{"title", popup.popup.titleId}, {"text", popup.popup.textId}, {"buttons", Buttons(popup.popup)}});
  shown_ = std::move(popup);
}

void PopupsManager::Close() {
  if (!shown_.has_value()) return;
  GetEngine().GetJournal().Info("ui.popups", "close " + shown_->kind);
  // Must come before the `Show` below: while a popup counts as shown, `Show` only queues, so the
  // next one would go to the back of the queue and nothing would appear.
  shown_.reset();
  if (!queue_.empty()) {
    Shown next = std::move(queue_.front());
    queue_.pop_front();
    Show(std::move(next));
  }
}

void PopupsManager::EnqueuePopup(Shown popup) { Show(std::move(popup)); }

void PopupsManager::ShowPopupConfirmation(ConfirmationPopup popup) { ShowPopupConfirmation(std::move(popup), true); }

void PopupsManager::ShowPopupConfirmation(ConfirmationPopup popup, bool backgroundCloses) {
  Show({"CONFIRMATION", std::move(popup), backgroundCloses});
}

void PopupsManager::ClosePopupConfirmation() {
  if (GetPopupByType("CONFIRMATION") != nullptr) Close();
}

void PopupsManager::ShowPopupInformation(const std::string& titleId, const std::string& textId,
                                         const std::string& buttonId) {
  Show({"INFORMATION", {titleId, textId, buttonId, "", nullptr, nullptr}, true});
}

void PopupsManager::ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) {
  // Taken before `retry` is moved into the popup. With no retry function the popup still appears,
  // with an OK button that just closes it.
  const bool canRetry = static_cast<bool>(retry);
  Show({"GAMEPLAY_SERVER_ERROR",
        {"", text, canRetry ? "POPUPS/TID_TEXT_RETRY" : "MISC/TID_OK", "", std::move(retry), nullptr},
        false});
}

void PopupsManager::ForceCloseGameplayServerError() {
  if (GetPopupByType("GAMEPLAY_SERVER_ERROR") != nullptr) Close();
}

void PopupsManager::ShowPopupReconnecting(const std::string& titleId, const std::string& textId) {
  Show({"RECONNECTING", {titleId, textId, "", "", nullptr, nullptr}, false});
}

void PopupsManager::CloseReconnecting() {
  if (GetPopupByType("RECONNECTING") != nullptr) Close();
}

void PopupsManager::CloseLastPopup() { Close(); }

engine::Task PopupsManager::LoadScenePopups(int /*scene*/, bool /*fromSceneLoad*/) { co_return; }

const PopupsManager::Shown* PopupsManager::GetPopupByType(const std::string& kind) const {
  // The pointer leads into `shown_`, so it must not be kept past the next `Close`.
  return shown_.has_value() && shown_->kind == kind ? &*shown_ : nullptr;
}

void PopupsManager::PressAccept() {
  if (!shown_.has_value()) return;
  // Copied out first, because `Close` destroys the shown popup and may put the next one in its
  // place. The action runs last, so that a popup it opens appears at once if the queue is empty.
  std::function<void()> action = shown_->popup.onAccept;
  Close();
  if (action) action();
}

void PopupsManager::PressCancel() {
  if (!shown_.has_value()) return;
  std::function<void()> action = shown_->popup.onCancel;
  Close();
  if (action) action();
}

void PopupsManager::ClickBackground() {
  if (!shown_.has_value() || !shown_->backgroundCloses) return;
  if (shown_->popup.cancelId.empty()) {
    PressAccept();
  } else {
    PressCancel();
  }
}

}  // namespace shell

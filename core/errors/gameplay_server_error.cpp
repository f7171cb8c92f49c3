/*
 * Decides by the parity of the retries left whether a failed match request is repeated at once or
 * handed to the player. The silent path returns before any manager is looked up, so popups and
 * input block stay as they are. The other paths first close the reconnecting popup and lift the
 * block, then show the error popup if there is a popups manager.
 */
#include "core/errors/gameplay_server_error.h"

#include <utility>

#include "core/errors/error_texts.h"
#include "core/slots/manager_slots.h"

namespace GameUtils {

namespace {

constexpr std::string_view kCaller = "HandleGameplayServerError";
constexpr const char* kReconnectingTitle = "POPUPS/TID_RECONNECTING";
constexpr const char* kReconnectingText = "LOGIN/TID_TEXT_PLEASE_HOLD";

// The two managers of one call, each looked up (and warned about) once.
struct Managers {
  explicit Managers(ManagerSlots& slots)
      : popups(slots.Require(slots.popups, "popups manager", kCaller)),
        input(slots.Require(slots.input, "input manager", kCaller)) {}

  void CloseReconnectingAndUnblock() const {
    if (popups != nullptr) popups->CloseReconnecting();
    if (input != nullptr) input->BlockInput(false);
  }

  Popups* popups;
  InputControl* input;
};

}  // namespace

void HandleGameplayServerError(BackendResponseCode code, std::function<void()> retry, int retriesLeft) {
  // Without slots nothing happens at all, and `retry` is not run either.
  ManagerSlots* slots = CurrentSlots();
  if (slots == nullptr) return;
  // Counting down from 3, the values 3 and 1 retry here, while 2 and 0 go on to a popup.
  if (code != BackendResponseCode::INVALID_MATCH_ACTIONS && retriesLeft >= 1 && retriesLeft % 2 == 1) {
    if (retry) retry();
    return;
  }

  const Managers managers(*slots);
  if (code == BackendResponseCode::INVALID_MATCH_ACTIONS) {
    if (managers.popups != nullptr) {
      managers.popups->CloseReconnecting();
      managers.popups->ForceCloseGameplayServerError();
    }
    if (managers.input != nullptr) managers.input->BlockInput(false);
    return;
  }
  managers.CloseReconnectingAndUnblock();
  // With no popup to carry the button, the retry is dropped.
  if (managers.popups == nullptr) return;
  if (retriesLeft < 1) {
    managers.popups->ShowPopupGameplayServerError(GetErrorText(code), {});
    return;
  }
  // The managers are looked up again when the button is pressed: the popup
  // may outlive the ones that were there when it opened.
  managers.popups->ShowPopupGameplayServerError(GetErrorText(code), [slots, retry = std::move(retry)] {
    const Managers now(*slots);
    if (now.input != nullptr) now.input->BlockInput(true);
    if (retry) retry();
    if (now.popups != nullptr) now.popups->ShowPopupReconnecting(kReconnectingTitle, kReconnectingText);
  });
}

}  // namespace GameUtils

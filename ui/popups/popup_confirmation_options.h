// What the confirmation popup shows and does. Callers name only what
// differs from a plain message box, with designated initialisers:
// `ShowPopupConfirmation({.title = …, .text = …, .confirmText = …})`.
// Every member has its own initialiser, so a call names only some.
#pragma once

#include <functional>
#include <string>

namespace ui {

struct PopupConfirmationOptions {
  // `ShowPopupConfirmation` shows it upper-cased.
  std::string title{};
  std::string text{};
  std::string confirmText{};
  // May be empty.
  std::function<void()> onConfirm{};
  // Empty hides the cancel button.
  std::string cancelText{};
  // May be empty; without one, a close that gives the default answer
  // (the popup's own close, a background click, the countdown, the popups
  // manager) confirms.
  std::function<void()> onCancel{};
  // Seconds; above 0 starts a countdown that gives the default answer when
  // it runs out.
  float countdown = 0.0f;
  // The countdown line's wording: closing (true) or cancelling (false).
  bool countdownSaysClosing = false;
  // Empty hides the subtext line.
  std::string subtext{};
  bool ignoreBackgroundClick = false;
  bool showInvalid = false;
  bool hideConfirm = false;
};

}  // namespace ui

// What the confirmation popup shows and does. Callers name only what
// differs from a plain message box, with designated initialisers:
// `ShowPopupConfirmation({.title = …, .text = …, .confirmText = …})`.
// Every member has its own initialiser, so a call names only some. A text
// is either text to show or a `GameUtils::TextId`, translated at the show.
#pragma once

#include <functional>

#include "ui/popups/popup_text.h"

namespace ui {

struct PopupConfirmationOptions {
  // `ShowPopupConfirmation` shows it upper-cased.
  PopupText title{};
  PopupText text{};
  PopupText confirmText{};
  // May be empty.
  std::function<void()> onConfirm{};
  // Empty hides the cancel button.
  PopupText cancelText{};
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
  PopupText subtext{};
  bool ignoreBackgroundClick = false;
  bool showInvalid = false;
  bool hideConfirm = false;
};

}  // namespace ui

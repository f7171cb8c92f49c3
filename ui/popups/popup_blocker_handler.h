// `PopupBlockerHandler` (kind BLOCKER): covers one backend action started
// from a screen. It shows a waiting message and blocks input while the
// action runs, closes itself when the action succeeds and turns into an
// error message with two buttons when it fails.
#pragma once

#include <functional>
#include <string>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

class InputControl;

namespace ui {

// What the popup uses of the rest of the game, handed in by its
// registration.
struct PopupBlockerServices : ui::kit::Services<PopupBlockerServices> {
  // The input, blocked while the action runs.
  Slot<InputControl>* m_Input = nullptr;
};

// The handles of `PopupBlockerHandler` its layout binds, in one value the
// compiler copies.
struct PopupBlockerRefs : ui::kit::Refs<PopupBlockerRefs> {
  engine::Ref<engine::Object> m_PrimaryButton;
  engine::Ref<engine::Object> m_SecondaryButton;
  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::Label> m_TextPrimaryButton;
  engine::Ref<engine::Label> m_TextSecondaryButton;
};

class PopupBlockerHandler : public PopupHandler, public PopupBlockerRefs, public PopupBlockerServices {
 public:
  using ResultCallback = std::function<void(BackendResponseCode)>;
  using Action = std::function<void(ResultCallback)>;

  engine::Ref<PopupHandler> m_ParentPopup;
  bool m_ActionRunning = false;
  std::function<void()> m_SecondaryAction;

  // Registers the buttons' calls ("PrimaryButtonClick",
  // "SecondaryButtonClick"); a copy keeps them.
  explicit PopupBlockerHandler(const PopupBlockerServices& services = {});

  void Setup(const std::string& message, Action action, std::function<void()> secondaryAction,
             PopupHandler* parentPopup);
  void ShowMessage(const std::string& message);
  void PrimaryButtonClick();
  void SecondaryButtonClick();
  void OnActionDone(BackendResponseCode code);

  bool ClosePopup(bool byManager, bool runDefault) override;
  PopupTexts ShownTexts() const override;

 private:
  void BlockInput(bool block);
};

}  // namespace ui

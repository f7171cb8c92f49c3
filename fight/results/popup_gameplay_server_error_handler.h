// `PopupGameplayServerErrorHandler`: a backend error during a fight, with a
// retry button when the caller gives a retry action and a leave button that
// returns to the menus. Neither the popups manager nor back navigation can
// close it until a button, or a forced close, allows it.
#pragma once

#include <functional>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace fight {

struct GameplayServerErrorControls {
  static constexpr const char* kText = "ServerErrorText";
  static constexpr const char* kRetry = "ServerErrorRetry";
  static constexpr const char* kLeave = "ServerErrorLeave";
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PopupGameplayServerErrorRefs : ui::kit::Refs<PopupGameplayServerErrorRefs> {
  engine::Ref<engine::Label> m_TextError;
  engine::Ref<engine::Object> m_ButtonRetry;
  engine::Ref<engine::Button> m_LeaveButton;
};

class FightControllerLinks;

// What the popup uses of the rest of the game, handed in by its
// registration (`RegisterResultPopups`).
struct PopupGameplayServerErrorServices : ui::kit::Services<PopupGameplayServerErrorServices> {
  // The running fight, which the leave button takes back to the menus.
  Slot<FightControllerLinks>* m_Fight = nullptr;
};

class PopupGameplayServerErrorHandler : public ui::PopupHandler,
                                        public ui::GameplayServerErrorSetup,
                                        public PopupGameplayServerErrorRefs,
                                        public PopupGameplayServerErrorServices {
 public:
  explicit PopupGameplayServerErrorHandler(const PopupGameplayServerErrorServices& services = {});

  void Setup(const std::string& text, std::function<void()> retry) override;
  void OnRetryClicked();
  void OnLeaveClicked();
  void ForceClose() override;
  bool ClosePopup(bool fromRegistry, bool requested) override;

  ui::PopupTexts ShownTexts() const override;

  bool m_CloseAllowed = false;
  std::function<void()> m_RetryAction;
};

// The popup's layout (registered for GAMEPLAY_SERVER_ERROR).
void BuildGameplayServerErrorLayout(engine::Object& root, const PopupGameplayServerErrorServices& services);

}  // namespace fight

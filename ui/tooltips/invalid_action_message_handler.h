// `InvalidActionMessageHandler`: the one-line banner that tells the player
// why an action was refused (also the tutorials' step texts). Every show
// plays the alert sound. A show with a duration above 0 hides the banner by
// itself once that much game time has passed; a duration of 0, or a show
// without one, keeps it until `StopShowing`. Shows and hides are journalled
// on "ui.banner".
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/popups/popup_slots.h"

namespace engine {
class Label;
}

namespace ui {

class InvalidActionMessageHandler : public engine::Component, public InvalidActionBannerSlot {
 public:
  engine::Ref<engine::Label> m_Message;

  void ShowMessage(const std::string& text);
  // Restarts the banner's show animation (its object is switched off and on).
  void ShowMessage(const std::string& text, float duration) override;
  void StopShowing() override;
  bool IsShown() const;
  float RemainingTime() const { return m_RemainingTime; }

 private:
  void Show(const std::string& text, const std::string& duration);
  engine::Task ShowMessageHelper();

  float m_RemainingTime = 0.0f;
};

}  // namespace ui

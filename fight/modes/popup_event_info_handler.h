// `PopupEventInfoHandler`: the popup that presents the current tournament
// (its name, summary, description and dates as the backend sends them)
// and, while it runs and the player is not enrolled yet, a join button.
// Joining enrols the player, fetches the player's tournament record and
// closes the popup; failures are logged and leave the popup open.
#pragma once

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "model/tournament/tournament.h"
#include "ui/popups/popup_handler.h"

namespace fight {

struct EventInfoControls {
  static constexpr const char* kName = "EventName";
  static constexpr const char* kSubtitle = "EventSubtitle";
  static constexpr const char* kDescription = "EventDescription";
  static constexpr const char* kDuration = "EventDuration";
  static constexpr const char* kJoin = "EventJoin";
  static constexpr const char* kEventIsClosed = "EventIsClosed";
  static constexpr const char* kExit = "EventExit";
};

class PopupEventInfoHandler : public ui::PopupHandler {
 public:
  PopupEventInfoHandler();

  // Fills the popup from `tournament`; without one (callers always pass
  // one) the texts are blank, the join button hidden and the closed
  // notice shown, with one log line.
  void Setup(const Model::Tournament* tournament);
  void OnJoinClicked();

  engine::Ref<engine::Label> m_EventInfoName;
  engine::Ref<engine::Label> m_EventInfoSubtitle;
  engine::Ref<engine::Label> m_EventInfoDescription;
  engine::Ref<engine::Label> m_EventInfoDuration;
  engine::Ref<engine::Button> m_JoinButton;
  engine::Ref<engine::Object> m_EventIsClosed;
  engine::Ref<engine::Button> m_ExitButton;

  ui::PopupTexts ShownTexts() const override;

 private:
  engine::Task JoinTournamentTask();
  void BlockInput(bool block);
  void SetJoinInteractable(bool interactable);
  // The error popup of a click on a tournament that does not run.
  void ShowNotRunning(const Model::Tournament& tournament);
  void ShowRegisterFirst();
};

// The popup's layout (registered for EVENT_INFO).
void BuildEventInfoLayout(engine::Object& root);

}  // namespace fight

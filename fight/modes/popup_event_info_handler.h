// `PopupEventInfoHandler`: the popup that presents the current tournament
// (its name, summary, description and dates as the backend sends them)
// and, while it runs and the player is not enrolled yet, a join button.
// Joining enrols the player, fetches the player's tournament record and
// closes the popup; failures are logged and leave the popup open.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "model/tournament/tournament.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

class AudioPlayback;
class InputControl;

namespace net {
class BackendManager;
}  // namespace net

namespace ui {
class PopupsManager;
}  // namespace ui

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

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PopupEventInfoRefs : ui::kit::Refs<PopupEventInfoRefs> {
  engine::Ref<engine::Label> m_EventInfoName;
  engine::Ref<engine::Label> m_EventInfoSubtitle;
  engine::Ref<engine::Label> m_EventInfoDescription;
  engine::Ref<engine::Label> m_EventInfoDuration;
  engine::Ref<engine::Button> m_JoinButton;
  engine::Ref<engine::Object> m_EventIsClosed;
  engine::Ref<engine::Button> m_ExitButton;
};

// What the popup uses of the rest of the game, handed in by its
// registration (`RegisterModePopups`).
struct PopupEventInfoServices : ui::kit::Services<PopupEventInfoServices> {
  // The confirmations of a join that cannot go on.
  ui::PopupsManager* m_Popups = nullptr;
  // The input block while the join runs.
  Slot<InputControl>* m_Input = nullptr;
  // The backend session, which fetches the player's tournament record.
  ui::kit::Source<net::BackendManager> m_Backend;
  // The sound of a join.
  Slot<AudioPlayback>* m_Audio = nullptr;
};

class PopupEventInfoHandler : public ui::PopupHandler, public PopupEventInfoRefs, public PopupEventInfoServices {
 public:
  explicit PopupEventInfoHandler(const PopupEventInfoServices& services = {});

  // Fills the popup from `tournament`; without one (callers always pass
  // one) the texts are blank, the join button hidden and the closed
  // notice shown, with one log line.
  void Setup(const Model::Tournament* tournament);
  void OnJoinClicked();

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
void BuildEventInfoLayout(engine::Object& root, const PopupEventInfoServices& services);

}  // namespace fight

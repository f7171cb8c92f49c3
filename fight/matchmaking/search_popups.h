// The popups a match search opens, by their kinds: the search's own popup
// and the penalty's. Their screens live with the results (later in the fight
// client), so the search asks for them through the interfaces here and
// never names their handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/errors/backend_response_code.h"
#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace ui {
class PopupsManager;
}  // namespace ui

namespace fight {

// What the search asks of the searching-match popup while it shows.
class MatchSearchPopup : public ui::PopupHandler {
 public:
  enum class MatchSearchType { PVP = 0, FRIENDLY_MATCH = 1, TOURNAMENT = 2 };
  using CancelRoutine = std::function<engine::Task()>;

  // `code`: the friendly match's code; none keeps the one given before.
  virtual void Setup(MatchSearchType matchType, CancelRoutine cancelRoutine, int callbackPeriod,
                     std::function<void()> periodicCallback, std::optional<std::string> code) = 0;
  // The matchmaker ended the search: the popup shows its end and the
  // player closes it.
  virtual void StopByServer() = 0;
  // The matchmaker failed with `code`: the popup shows that failure as the
  // end of the search and the player closes it.
  virtual void StopByFailure(BackendResponseCode code) = 0;
  // The backend refused the cancel: the search goes on.
  virtual void CancelRefused() = 0;
  // Closes the popup now, whatever it shows.
  virtual void HardClosePopup() = 0;
};

// The penalty popup's set-up: its title, text and button label, and the
// penalty's end (Unix milliseconds, server clock).
using PenalizedSetup = ui::PopupSetup<const std::string& /*title*/, const std::string& /*text*/,
                                      const std::string& /*confirmLabel*/, std::int64_t /*penaltyEndMs*/>;

// The search popup, set up; null without a popups manager.
MatchSearchPopup* ShowPopupFindMatch(ui::PopupsManager* popups, MatchSearchPopup::MatchSearchType type,
                                     MatchSearchPopup::CancelRoutine cancel, int callbackPeriod,
                                     std::function<void()> periodicCallback, std::optional<std::string> code);
// The penalty popup until `penaltyEndMs` (Unix milliseconds, server clock).
void ShowPopupPenalized(ui::PopupsManager* popups, std::int64_t penaltyEndMs);

}  // namespace fight

/*
 * Sends funnel steps and their errors to the tracking service, and drops them quietly when there
 * is none.
 */
#include "ui/kit/funnel.h"

#include "core/errors/error_texts.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"

namespace ui::kit {

void TrackStep(std::string_view event) {
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) {
    tracking->IncrementEvent(event, true, net::TrackingService::TrackingCategory::None, false, true);
  }
}

void TrackStepError(std::string_view event, BackendResponseCode code, const std::string& text) {
  net::TrackingService* tracking = GameUtils::GetTrackingService();
  if (tracking == nullptr) return;
  TrackStep(event);
  // The conditional covers the whole sum: a given text is sent as it is, without the code's name
  // after it.
  tracking->UserActionError(event,
                            !text.empty() ? text : GameUtils::GetErrorText(code) + ":" + BackendResponseCodeName(code));
}

}  // namespace ui::kit

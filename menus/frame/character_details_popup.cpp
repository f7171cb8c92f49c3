/*
 * Opens the character details popup through the popups manager and reports the screen to tracking.
 */
#include "menus/frame/character_details_popup.h"

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "engine/core/object.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "ui/popups/popups_manager.h"

namespace menus {

engine::Object* ShowPopupCharacterDetails(ui::PopupsManager* popups, const HeroVariantDef& variant) {
  if (popups == nullptr) return nullptr;
  engine::Object* popup = popups->ShowPopup(ui::PopupKind::CHARACTER_DETAILS);
  // The event does not depend on the popup: it is sent even when ShowPopup returned null, but not
  // when there is no manager.
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) {
    tracking->SendTrackingEvent(net::TrackingService::TrackingEvent::SCREEN_HERODETAILS, variant.m_ParentHero.m_Id);
  }
  return popup;
}

}  // namespace menus

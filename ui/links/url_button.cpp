/*
 * Carries out the actions of buttons that lead out of the game, using the services handed to the
 * constructor. The seats and sources are asked at the click, so a service that came or went since
 * the button was made is noticed. A step whose service is missing is skipped, and the steps after
 * it still run.
 */
#include "ui/links/url_button.h"

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "net/tracking/analytics_events.h"
#include "platform/web/clipboard.h"
#include "shell/services/support_desk_manager.h"
#include "ui/popups/popups_manager.h"

namespace ui {

UrlButton::UrlButton(const UrlButtonServices& services) : UrlButtonServices(services) {
  // Calls are registered under plain strings, so renaming a method does not change the name it is
  // registered by.
  RegisterCall("OpenWebsite", &UrlButton::OpenWebsite);
  RegisterCall("OnRateButtonClicked", &UrlButton::OnRateButtonClicked);
  RegisterCall("OnInviteFriendButtonClicked", &UrlButton::OnInviteFriendButtonClicked);
  RegisterCall("OpenSupportDesk", &UrlButton::OpenSupportDesk);
}

// The result is dropped: without a configured address or a browser the click does nothing.
void UrlButton::OpenWebsite() { OpenConfiguredUrl(m_Links, m_URL); }

void UrlButton::OnRateButtonClicked() {
  engine::Prefs& prefs = GetEngine().GetPrefs();
  // Written before the address is opened and without regard to the result, so the offer counts as
  // done even when nothing opens.
  prefs.SetInt("Show_RateUs_Popup", 0);
  OpenConfiguredUrl(m_Links, UrlKey::GOOGLE_PLAY);
  prefs.Save();
}

std::string UrlButton::StoreListingText() const {
  // With the app identifier "com.example.app" the text ends in "id=com.example.app".
  return std::string(kStoreListing) + GetEngine().GetDevice().appIdentifier;
}

void UrlButton::OnInviteFriendButtonClicked() {
  const std::string listing = StoreListingText();
  if (platform::Clipboard* clipboard = ui::kit::Seated(m_Clipboard); clipboard != nullptr && !listing.empty()) {
    clipboard->SetText(listing);
  }
  // The report needs both a loaded player and a non-empty id; a player whose id is still empty
  // sends nothing.
  if (const Model::PlayerData* player = ui::kit::Seated(m_Player)) {
    const std::string id = player->GetPlayerId();
    if (!id.empty()) net::AnalyticsEvents::SendInvite(id);
  }
  // A plain pointer and not a source, so the popups manager must outlive the button; null leaves
  // out the confirmation.
  if (PopupsManager* popups = m_Popups) {
    popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_INVITE_A_FRIEND"),
                                   .text = GameUtils::GetTranslation("POPUPS/TID_LINK_COPIED_TO_CLIPBOARD"),
                                   .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CLOSE")});
  }
}

void UrlButton::OpenSupportDesk() {
  if (shell::SupportDeskManager* desk = ui::kit::Seated(m_SupportDesk)) desk->OpenSupportDesk();
}

}  // namespace ui

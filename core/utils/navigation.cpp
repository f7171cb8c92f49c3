/*
 * Takes the player to a store screen of the menus, to a web page in the system browser or, where
 * that page isn't open to them, to a popup. Managers are looked up at the time of the call and
 * checked for null before use. The stores depend on the tutorial, the portal on the player's
 * account, and the two link functions share one helper that depends on the build.
 */
#include "core/utils/navigation.h"

#include "core/slots/manager_slots.h"
#include "core/utils/manager_access.h"

namespace GameUtils {

namespace {

// Without a player view the tutorial counts as unfinished, so the stores stay closed.
bool TutorialCompleted() {
  const PlayerView* player = GetPlayerView();
  return player != nullptr && player->IsTutorialCompleted();
}

void OpenInBrowserOrInform(const std::string& url, const char* textId, const char* caller) {
  const Authentication* auth = RequireCurrent(&ManagerSlots::authentication, "authentication manager", caller);
  // A missing authentication manager counts as no web3 build and leads to the popup. In a web3
  // build the return is taken even without a browser, so the popup never appears there.
  if (auth != nullptr && auth->IsWeb3Build()) {
    if (platform::Browser* browser = RequireCurrent(&ManagerSlots::browser, "system browser", caller))
      browser->OpenUrl(url);
    return;
  }
  if (Popups* popups = RequireCurrent(&ManagerSlots::popups, "popups manager", caller)) {
    popups->ShowPopupInformation("POPUPS/TID_INFORMATION", textId, "MISC/TID_OK");
  }
}

}  // namespace

void OpenRuneStore() {
  if (!TutorialCompleted()) return;
  if (MenusNavigation* menus = RequireCurrent(&ManagerSlots::menus, "menus manager", "OpenRuneStore"))
    menus->SetRuneStore();
}

void OpenECStore() {
  MenusNavigation* menus = RequireCurrent(&ManagerSlots::menus, "menus manager", "OpenECStore");
  if (menus == nullptr) return;
  // Runs before the tutorial check, so a player still in the tutorial leaves the battle pass
  // section too, but gets no store.
  if (menus->GetCurrentSection() == MenusNavigation::kBattlePassSection) menus->LeaveBattlePassSection();
  if (TutorialCompleted()) menus->SetECStore();
}

void OpenTolkIdPortal() {
  const PlayerView* player = GetPlayerView();
  // No player view is treated like a player without an account: both get the popup.
  if (player != nullptr && player->HasTolkAccount()) {
    const ServerDataView* serverData =
        RequireCurrent(&ManagerSlots::serverData, "server data manager", "OpenTolkIdPortal");
    platform::Browser* browser = RequireCurrent(&ManagerSlots::browser, "system browser", "OpenTolkIdPortal");
    if (serverData != nullptr && browser != nullptr) browser->OpenUrl(serverData->GetURL(kTolkIdLoginUrlKey));
    return;
  }
  Popups* popups = RequireCurrent(&ManagerSlots::popups, "popups manager", "OpenTolkIdPortal");
  if (popups == nullptr) return;
  // The buttons reach the popups manager when pressed, not through this
  // call's pointer: the popup may outlive a refilled slot.
  ConfirmationPopup popup{
      .titleId = "POPUPS/TID_TEXT_ERROR",
      .textId = "WEB3/TID_TOLK_ACCOUNT_REQUIRED",
      .acceptId = "POPUPS/TID_BUTTON_ACCEPT",
      .cancelId = "MISC/TID_BUTTON_CANCEL",
      .onAccept =
          [] {
            if (Popups* current = RequireCurrent(&ManagerSlots::popups, "popups manager", "OpenTolkIdPortal")) {
              current->OpenAccountPopup();
            }
          },
      .onCancel =
          [] {
            if (Popups* current = RequireCurrent(&ManagerSlots::popups, "popups manager", "OpenTolkIdPortal")) {
              current->CloseLastPopup();
            }
          },
  };
  // The popup is handed over with its callbacks; these capture nothing, so they don't depend on
  // locals of this call.
  popups->ShowPopupConfirmation(std::move(popup));
}

void OpenMarketplaceUrl(const std::string& url) {
  OpenInBrowserOrInform(url, "WEB3/TID_GO_TO_MARKETPLACE", "OpenMarketplaceUrl");
}

void OpenMintUrl(const std::string& url) { OpenInBrowserOrInform(url, "WEB3/TID_VISIT_MARKET_TO_MINT", "OpenMintUrl"); }

}  // namespace GameUtils

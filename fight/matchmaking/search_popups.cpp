/*
 * Opens the searching-match and penalty popups by kind through the popups manager, passing on what
 * each one's set-up takes. Both accept a null manager: the first then returns null, the second
 * does nothing.
 */
#include "fight/matchmaking/search_popups.h"

#include <utility>

#include "core/text/translation.h"
#include "ui/popups/popups_manager.h"

namespace fight {

MatchSearchPopup* ShowPopupFindMatch(ui::PopupsManager* popups, MatchSearchPopup::MatchSearchType type,
                                     MatchSearchPopup::CancelRoutine cancel, int callbackPeriod,
                                     std::function<void()> periodicCallback, std::optional<std::string> code) {
  return popups != nullptr
             ? popups->Show<MatchSearchPopup>(ui::PopupKind::SEARCHING_MATCH, type, std::move(cancel), callbackPeriod,
                                              std::move(periodicCallback), std::move(code))
             : nullptr;
}

void ShowPopupPenalized(ui::PopupsManager* popups, std::int64_t penaltyEndMs) {
  if (popups == nullptr) return;
  // The three texts have the same type, so a swapped order would still compile; it must stay
  // title, text, button label as in `PenalizedSetup`.
  popups->Show<PenalizedSetup>(ui::PopupKind::PENALIZED, GameUtils::GetTranslation("POPUPS/TID_PENALIZED"),
                               GameUtils::GetTranslation("POPUPS/TID_PENALIZED_TIME_LEFT"),
                               GameUtils::GetTranslation("MISC/TID_BUTTON_CLOSE"), penaltyEndMs);
}

}  // namespace fight

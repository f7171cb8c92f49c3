#include "fight/results/result_popups.h"

#include "fight/results/popup_end_of_match_handler.h"
#include "fight/results/popup_find_match_handler.h"
#include "fight/results/popup_penalized_handler.h"
#include "ui/popups/popup_registry.h"

namespace fight {

void RegisterResultPopups(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::SEARCHING_MATCH, BuildFindMatchLayout);
  ui::RegisterPopup(root, ui::PopupKind::PENALIZED, BuildPenalizedLayout);
  ui::RegisterPopup(root, ui::PopupKind::END_MATCH_PVP, BuildEndOfMatchPvpLayout);
  ui::RegisterPopup(root, ui::PopupKind::END_MATCH_PVE, BuildEndOfMatchPveLayout);
}

}  // namespace fight

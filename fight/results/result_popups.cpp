/*
 * Registers the layout builders themselves as the callbacks of five popup kinds, with no service
 * record bound to them here. The scene and stacking options are fixed at registration, per kind.
 */
#include "fight/results/result_popups.h"

#include "fight/results/popup_end_of_match_pve_handler.h"
#include "fight/results/popup_end_of_match_pvp_handler.h"
#include "fight/results/popup_find_match_handler.h"
#include "fight/results/popup_gameplay_server_error_handler.h"
#include "fight/results/popup_penalized_handler.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace fight {

void RegisterResultPopups(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::SEARCHING_MATCH, BuildFindMatchLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 20});
  ui::RegisterPopup(root, ui::PopupKind::PENALIZED, BuildPenalizedLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 10});
  // The two end-of-match kinds belong to the gameplay scene, unlike the search, penalty and server
  // error popups, which are registered for the persistent scene and so are not tied to a fight.
  ui::RegisterPopup(root, ui::PopupKind::END_MATCH_PVP, BuildEndOfMatchPvpLayout,
                    {.scene = ui::PopupScene::GAMEPLAY, .stacking = 20});
  ui::RegisterPopup(root, ui::PopupKind::END_MATCH_PVE, BuildEndOfMatchPveLayout,
                    {.scene = ui::PopupScene::GAMEPLAY, .stacking = 10});
  ui::RegisterPopup(root, ui::PopupKind::GAMEPLAY_SERVER_ERROR, BuildGameplayServerErrorLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 170});
}

}  // namespace fight

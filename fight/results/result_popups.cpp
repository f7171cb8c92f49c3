#include "fight/results/result_popups.h"

#include <utility>

#include "core/text/translation.h"
#include "fight/results/popup_end_of_match_pve_handler.h"
#include "fight/results/popup_end_of_match_pvp_handler.h"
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
  ui::RegisterPopup(root, ui::PopupKind::END_MATCH_PVP, BuildEndOfMatchPvpLayout,
                    {.scene = ui::PopupScene::GAMEPLAY, .stacking = 20});
  ui::RegisterPopup(root, ui::PopupKind::END_MATCH_PVE, BuildEndOfMatchPveLayout,
                    {.scene = ui::PopupScene::GAMEPLAY, .stacking = 10});
  ui::RegisterPopup(root, ui::PopupKind::GAMEPLAY_SERVER_ERROR, BuildGameplayServerErrorLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 170});
}

PopupFindMatchHandler* ShowPopupFindMatch(engine::Engine& engine, PopupFindMatchHandler::MatchSearchType type,
                                          PopupFindMatchHandler::CancelRoutine cancel, int callbackPeriod,
                                          std::function<void()> periodicCallback, std::optional<std::string> code) {
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  return popups != nullptr
             ? popups->Show<PopupFindMatchHandler>(ui::PopupKind::SEARCHING_MATCH, type, std::move(cancel),
                                                   callbackPeriod, std::move(periodicCallback), std::move(code))
             : nullptr;
}

PopupPenalizedHandler* ShowPopupPenalized(engine::Engine& engine, std::int64_t penaltyEndMs) {
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  return popups != nullptr ? popups->Show<PopupPenalizedHandler>(
                                 ui::PopupKind::PENALIZED, GameUtils::GetTranslation("POPUPS/TID_PENALIZED"),
                                 GameUtils::GetTranslation("POPUPS/TID_PENALIZED_TIME_LEFT"),
                                 GameUtils::GetTranslation("MISC/TID_BUTTON_CLOSE"), penaltyEndMs)
                           : nullptr;
}

namespace {

template <class H>
H* ShowEndOfMatch(engine::Engine& engine, ui::PopupKind kind, const std::optional<Model::PlayerOutcome>& outcome,
                  const Model::MatchReward& reward, Raid::MatchResult result, Raid::SimulationType mode) {
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  if (popups == nullptr) return nullptr;
  if (ui::MenusUiSlot* menus = popups->m_Menus.Get()) menus->Refresh3DHero(false, false);
  if (ui::FightUiSlot* fight = popups->m_Fight.Get()) fight->HideSummaryTab();
  H* popup = popups->Show<H>(kind, outcome, reward, result, mode);
  if (popup != nullptr) popup->m_IsShowing = true;
  return popup;
}

}  // namespace

PopupEndOfMatchPVPHandler* ShowPopupEndOfMatchPVP(engine::Engine& engine,
                                                  const std::optional<Model::PlayerOutcome>& outcome,
                                                  const Model::MatchReward& reward, Raid::MatchResult result,
                                                  Raid::SimulationType mode) {
  return ShowEndOfMatch<PopupEndOfMatchPVPHandler>(engine, ui::PopupKind::END_MATCH_PVP, outcome, reward, result, mode);
}

PopupEndOfMatchPVEHandler* ShowPopupEndOfMatchPVE(engine::Engine& engine,
                                                  const std::optional<Model::PlayerOutcome>& outcome,
                                                  const Model::MatchReward& reward, Raid::MatchResult result,
                                                  Raid::SimulationType mode) {
  return ShowEndOfMatch<PopupEndOfMatchPVEHandler>(engine, ui::PopupKind::END_MATCH_PVE, outcome, reward, result, mode);
}

}  // namespace fight

/*
 * Amounts reach the text through `UpdateAmount`, which adds the counter's own currency; the hero
 * total and `ShowCurrencyAmount` both end there. `m_Currency` therefore has to be set before the
 * first amount is written.
 */
#include "ui/toolkit/currency/currency_controller.h"

#include "core/utils/hierarchy.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "model/player/player_data.h"

namespace ui {

void CurrencyController::UpdateAmount(float amount) {
  CurrencyTextHandler* handler = m_TextHandler.Get();
  if (handler == nullptr) {
    GetEngine().GetJournal().Error("ui", "CurrencyController: m_TextHandler is not set",
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    return;
  }
  handler->SetAmount(amount, m_Currency, false);
}

void CurrencyController::SetHeroCurrency(const std::string& heroId) {
  // Tested before the player, so an empty id leaves the text alone and journals nothing.
  if (heroId.empty()) return;
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr) {
    GetEngine().GetJournal().Warning("ui", "CurrencyController: no player data for the hero currency",
                                     {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    return;
  }
  // The id only decides whether to write; it does not select the amount.
  UpdateAmount(static_cast<float>(player->m_HeroFragments));
}

void CurrencyController::OnEnabled() {
  // Decided each time the counter is enabled; a scene change in between does not update the
  // button.
  if (engine::Object* shop = m_ButtonGoToShop.Get()) shop->SetActive(GameUtils::IsMenusSceneLoaded());
}

}  // namespace ui

namespace GameUtils {

// Spinner and text are each optional here; a missing text handler is reported by `UpdateAmount`.
void ShowCurrencyAmount(ui::CurrencyController& controller, float amount) {
  if (engine::Object* spinner = controller.m_LoadingSpinner.Get()) spinner->SetActive(false);
  if (ui::CurrencyTextHandler* handler = controller.m_TextHandler.Get()) {
    if (engine::Label* text = handler->m_Textfield.Get()) text->GetObject().SetActive(true);
  }
  controller.UpdateAmount(amount);
}

}  // namespace GameUtils

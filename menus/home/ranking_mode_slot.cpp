/*
 * Tints the button's background as the pointer enters and leaves, and opens the configured popup
 * on a click. An unbound background or popup manager is skipped.
 */
#include "menus/home/ranking_mode_slot.h"

#include "core/utils/manager_access.h"
#include "engine/ui/image.h"
#include "menus/links/tile_colours.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void RankingModeSlot::OnStart() {
  // Both colours are Clear until this runs, and values set on them earlier are overwritten here.
  m_NormalColor = kTileIdleColour;
  m_HoveredColor = kTileHoveredColour;
  if (engine::Image* background = m_ImageBackground.Get()) background->SetColor(m_NormalColor);
}

void RankingModeSlot::OnPointerEnter(engine::PointerEvent&) {
  if (engine::Image* background = m_ImageBackground.Get()) background->SetColor(m_HoveredColor);
}

void RankingModeSlot::OnPointerExit(engine::PointerEvent&) {
  if (engine::Image* background = m_ImageBackground.Get()) background->SetColor(m_NormalColor);
}

void RankingModeSlot::OnPointerClick(engine::PointerEvent&) {
  // UNDEFINED is the field's default, so a button never given a popup ignores clicks.
  if (!GameUtils::CanProcessInput() || m_PopupOnClick == ui::PopupKind::UNDEFINED) return;
  if (ui::PopupsManager* popups = m_Popups) popups->ShowPopup(m_PopupOnClick);
}

}  // namespace menus

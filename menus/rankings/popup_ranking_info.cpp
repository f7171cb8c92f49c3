/*
 * Shows the arena or the raid explanation under a matching header. Setup sets the look of both
 * page buttons and then takes the same path as a click, so ShowPage alone decides the header and
 * the visible container.
 */
#include "menus/rankings/popup_ranking_info.h"

#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

PopupRankingInfo::PopupRankingInfo() {
  RegisterCall("Close", &PopupRankingInfo::Close);
  RegisterCall("OnArenaClick", &PopupRankingInfo::OnArenaClick);
  RegisterCall("OnRaidClick", &PopupRankingInfo::OnRaidClick);
}

void PopupRankingInfo::Setup(bool arena) {
  using State = ui::ButtonVisualState;
  // The two buttons get opposite states: with `arena` false the raid button is CLICKED and the
  // arena button DEFAULT. Either may be unbound without affecting the other.
  if (ui::ButtonVisuals* button = m_ArenaButton.Get())
    button->ChangeSelectedState(arena ? State::CLICKED : State::DEFAULT);
  if (ui::ButtonVisuals* button = m_RaidButton.Get())
    button->ChangeSelectedState(arena ? State::DEFAULT : State::CLICKED);
  if (arena) {
    OnArenaClick();
  } else {
    OnRaidClick();
  }
}

void PopupRankingInfo::OnArenaClick() { ShowPage(true, "MAIN_MENU/TID_TEXT_ARENA"); }

void PopupRankingInfo::OnRaidClick() { ShowPage(false, "MISC/TID_TEXT_RAIDS"); }

void PopupRankingInfo::ShowPage(bool arena, const char* labelTextId) {
  SetupHeader(GameUtils::ToUpper(GameUtils::GetTranslation(labelTextId)),
              GameUtils::ToUpper(GameUtils::GetTranslation("POPUPS/TID_INFORMATION")));
  // One flag drives both containers, so exactly one page is shown.
  ui::kit::SetShown(m_ContainerRaid, !arena);
  ui::kit::SetShown(m_ContainerArena, arena);
}

PopupRankingInfo* ShowPopupRankingInfo(ui::PopupsManager* popups, bool arena) {
  // Without a popup manager nothing is shown and the result is null, which callers have to expect.
  return popups != nullptr ? popups->Show<PopupRankingInfo>(ui::PopupKind::RANKING_INFO, arena) : nullptr;
}

}  // namespace menus

/*
 * Takes the current or the longest streak from the player's data, counts a missing player as 0,
 * and draws either through SetupWinStreak.
 */
#include "menus/progression/win_streak_handler.h"

#include <string>

#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/image_controls.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace menus {

// PVP is only a filler here: the overload it calls ignores its mode.
void WinStreakHandler::SetupCurrentWinStreak(PlayMode /*mode*/, bool forceShow) {
  SetupCurrentWinStreak(Raid::SimulationType::PVP, forceShow);
}

void WinStreakHandler::SetupCurrentWinStreak(Raid::SimulationType /*mode*/, bool forceShow) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  SetupWinStreak(player != nullptr ? player->GetWinStreak() : 0, forceShow);
}

void WinStreakHandler::SetupMaxWinStreak(Raid::SimulationType /*mode*/, bool forceShow) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  SetupWinStreak(player != nullptr ? player->GetMaxWinStreak() : 0, forceShow);
}

void WinStreakHandler::SetupWinStreak(std::int32_t streak, bool forceShow) {
  const bool active = streak >= 1;
  // Null replaces the desaturating material that an earlier streak of 0 may have set.
  if (engine::Image* icon = m_IconWinningStreak.Get())
    icon->SetMaterial(active ? nullptr : GameUtils::GetDesaturateMaterial());
  if (engine::Label* amount = m_TextWinStreakAmount.Get()) amount->SetText(std::to_string(streak));
  ui::kit::SetColour(m_TextWinStreak, active ? kActiveColour : kIdleColour);
  // A streak of 1 or more without forceShow leaves the object's active state alone, so a badge
  // hidden by an earlier 0 stays hidden until someone shows it.
  if (forceShow) {
    GetObject().SetActive(true);
  } else if (!active) {
    GetObject().SetActive(false);
  }
}

void WinStreakHandler::PlaySequence() {
  if (auto* animation = GetObject().Get<ui::UIAnimationHandler>()) animation->PlaySequence();
}

}  // namespace menus

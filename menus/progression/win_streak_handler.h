// `WinStreakHandler`: the win-streak badge: an icon, a label and the number
// of arena wins in a row, either the player's current streak or the longest
// one. A streak of 0 is drawn greyed and hidden unless the caller asks to
// show it anyway. The badge draws the same for every game mode.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/links/play_mode.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/progress/progression_widgets.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace menus {

// The handles of `WinStreakHandler` its layout binds, in one value the
// compiler copies.
struct WinStreakRefs : ui::kit::Refs<WinStreakRefs> {
  engine::Ref<engine::Image> m_IconWinningStreak;
  // May be absent: the label whose colour marks an active streak.
  engine::Ref<engine::Label> m_TextWinStreak;
  engine::Ref<engine::Label> m_TextWinStreakAmount;
};

class WinStreakHandler : public engine::Component, public ui::WinStreak, public WinStreakRefs {
 public:
  static constexpr engine::Color kActiveColour{254.0f / 255.0f, 210.0f / 255.0f, 0.0f, 1.0f};
  static constexpr engine::Color kIdleColour{183.0f / 255.0f, 183.0f / 255.0f, 183.0f / 255.0f, 1.0f};

  // The signed-in player's current streak (`m_WinStreak`), for the menus'
  // screens by play mode and for the lower layers by match kind.
  void SetupCurrentWinStreak(PlayMode mode, bool forceShow);
  void SetupCurrentWinStreak(Raid::SimulationType mode, bool forceShow) override;
  // The signed-in player's longest streak (`m_MaxWinStreak`).
  void SetupMaxWinStreak(Raid::SimulationType mode, bool forceShow) override;
  // Plays the badge's show animation when its object carries one.
  void PlaySequence() override;

  void SetupWinStreak(std::int32_t streak, bool forceShow);
};

}  // namespace menus

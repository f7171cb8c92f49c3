// `MatchVersusHandler`: the versus intro shown before every fight but a raid
// against the game: the signed-in player's panel and the opponent's, side by
// side, and the intro animation that plays them in (and calls
// `PlayExitSound` by name on its way out).
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "fight/hud/versus_panel_handler.h"
#include "sim/records/match_data.h"
#include "sim/records/player_info.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

class MatchVersusHandler : public engine::Component {
 public:
  MatchVersusHandler();
  MatchVersusHandler(const MatchVersusHandler&) = default;

  engine::Ref<VersusPanelHandler> m_PlayerPanel;
  engine::Ref<VersusPanelHandler> m_EnemyPanel;
  engine::Ref<ui::UIAnimationHandler> m_AnimationHandler;

  // The signed-in player goes on `m_PlayerPanel` whichever side of the
  // match data they are.
  void Setup(const Raid::PlayerInfo& player1, const Raid::PlayerInfo& player2, const Raid::HeroLineUp& lineUp);
  void PlayAnimation();
  bool IsPlayingAnimation() const;
  // Receiver of the intro animation.
  void PlayExitSound();
};

}  // namespace fight

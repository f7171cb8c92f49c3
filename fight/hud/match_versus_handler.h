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
#include "ui/kit/refs.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct MatchVersusRefs : ui::kit::Refs<MatchVersusRefs> {
  engine::Ref<VersusPanelHandler> m_PlayerPanel;
  engine::Ref<VersusPanelHandler> m_EnemyPanel;
  engine::Ref<ui::UIAnimationHandler> m_AnimationHandler;
};

class MatchVersusHandler : public engine::Component, public MatchVersusRefs {
 public:
  MatchVersusHandler();
  MatchVersusHandler(const MatchVersusHandler&) = default;

  // The signed-in player goes on `m_PlayerPanel` whichever side of the
  // match data they are.
  void Setup(const Raid::PlayerInfo& player1, const Raid::PlayerInfo& player2, const Raid::HeroLineUp& lineUp);
  void PlayAnimation();
  bool IsPlayingAnimation() const;
  // Receiver of the intro animation.
  void PlayExitSound();
};

}  // namespace fight

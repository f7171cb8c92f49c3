/*
 * Fills the two panels of the versus intro from the match data and runs its animation. Setup picks
 * the sides by comparing the first player's id with the local player's, and swaps players and
 * line-ups together. The constructor registers PlayExitSound under its name so that the animation
 * can call it.
 */
#include "fight/hud/match_versus_handler.h"

#include "core/audio/sound_id.h"
#include "core/slots/player_view.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"

namespace fight {

MatchVersusHandler::MatchVersusHandler() { RegisterCall("PlayExitSound", &MatchVersusHandler::PlayExitSound); }

void MatchVersusHandler::Setup(const Raid::PlayerInfo& player1, const Raid::PlayerInfo& player2,
                               const Raid::HeroLineUp& lineUp) {
  // The lambda below returns a reference, so an absent line-up needs an empty list that outlives
  // the call; a temporary would dangle.
  static const std::vector<Raid::HeroLineUp::HeroConfig> kNone;
  const auto heroes = [](const std::optional<std::vector<Raid::HeroLineUp::HeroConfig>>& list)
      -> const std::vector<Raid::HeroLineUp::HeroConfig>& { return list ? *list : kNone; };
  const PlayerView* local = GameUtils::GetPlayerView();
  // Without a local player view this is false, and player 2 takes the player panel.
  const bool localIsPlayer1 = local != nullptr && player1.m_Id == local->GetPlayerId();
  VersusPanelHandler* player = m_PlayerPanel.Get();
  VersusPanelHandler* enemy = m_EnemyPanel.Get();
  if (localIsPlayer1) {
    if (player != nullptr) player->Setup(player1, heroes(lineUp.m_HeroesPlayer1));
    if (enemy != nullptr) enemy->Setup(player2, heroes(lineUp.m_HeroesPlayer2));
  } else {
    if (player != nullptr) player->Setup(player2, heroes(lineUp.m_HeroesPlayer2));
    if (enemy != nullptr) enemy->Setup(player1, heroes(lineUp.m_HeroesPlayer1));
  }
}

void MatchVersusHandler::PlayAnimation() {
  if (ui::UIAnimationHandler* animation = m_AnimationHandler.Get()) animation->PlaySequence();
}

bool MatchVersusHandler::IsPlayingAnimation() const {
  const ui::UIAnimationHandler* animation = m_AnimationHandler.Get();
  return animation != nullptr && animation->IsPlayingSequence();
}

void MatchVersusHandler::PlayExitSound() { GameUtils::PlaySound(SoundId::VERSUS_ANIM); }

}  // namespace fight

// `PlaybackViews`: the character views and HUDs, the screen's skill state
// and the cutscenes' callbacks.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackViews : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  // Waits `seconds` of game time; not at all with visuals off or for 0.
  engine::Task Pause(float seconds);
  void UpdateCharactersHUD(bool animateRedBar);
  void UpdateCharactersHUDUltimate();
  void ApplyRemainingCombatSnapshots();
  void RefreshSkillDiscardStatus();
  void RefreshSpeedToken();
  void RefreshSkillButtons();
  bool IsUltimateAnimating() const;
  bool IsVersusAnimationPlaying() const;
  bool IsPriorityTokenIntroPlaying() const;
  void SetupTimelineCallbacks(TimelineController::TimelineType kind);
  void PlaySound(Raid::MatchResult result);
  void ShowMulligan(bool show);
  void OnShowMulliganButtonClicked(bool show);
  bool QuickCombat() const;
  // Visuals on and quick combat off: effects are animated with their card.
  bool ShowCard() const;
  // The local side's views (player two's when this client plays it).
  std::vector<CharacterHandler*> HeroViews() const;
  std::vector<CharacterHandler*> EnemyViews() const;
  void CopyHealthToHeroViews();

 private:
  engine::Task ShowTitle(std::string text, float seconds, bool boss);
};

}  // namespace fight

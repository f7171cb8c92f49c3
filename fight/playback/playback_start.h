// `PlaybackStart`: the start of a raid and of each stage: the versus panel,
// the cutscenes and the characters' arrival.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackStart : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  engine::Task StartRaid();
  engine::Task StartRaidTutorial();
  engine::Task NextStage();
  engine::Task SetVersusAnimation(bool value);
  engine::Task ActivateCharactersOneByOne(bool activateHeroes, bool activateEnemies, float time, bool instantHeroes,
                                          bool instantEnemies);
  engine::Task ActivateCharactersAtOnce(bool activateHeroes, bool activateEnemies);
  // The map's cutscenes are played (its definition's switch).
  bool ShowTimelinesOfMap() const;
  // A cutscene is played: visuals on and the map's switch on. Otherwise it
  // is passed over and its callbacks run at once.
  bool PlaysTimelines() const;

 private:
  // The player's skulls and ELO as the home screen animates them after the
  // match; without player data nothing is kept.
  void RememberHomeValues();
};

}  // namespace fight

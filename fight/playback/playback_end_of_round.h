// `PlaybackEndOfRound`: the end of a round: passives, expiring effects and
// shields, status icons and lives.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackEndOfRound : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  engine::Task TriggerEndOfRoundPassives();
  engine::Task ExpireEndOfRoundStatusEffects();
  engine::Task ExpireShields();
  engine::Task EndOfRound();
  engine::Task Resting();
  engine::Task PlayCombatSnapshotsUltimatesLast(float pauseDuration);

 private:
  // The status icons of every living character as the shown snapshot has
  // them: the end of a round ages a two-round effect in its first round
  // without an event of its own.
  void SyncStatusIcons();
  // The lives (and in two-player matches the kills) of the shown snapshot.
  void UpdateLivesCounters();
};

}  // namespace fight

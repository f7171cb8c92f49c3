// `PlaybackRound`: a round and a character's turn: their messages, logged
// effects and deaths.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackRound : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  engine::Task NextRound();
  engine::Task NextRoundTutorial();
  engine::Task StartRound();
  engine::Task StartCharacterTurn();
  engine::Task EndCharacterTurn();
  engine::Task NextCharacterTurn();
  engine::Task HandleRoundMessage();
  engine::Task PlayCombatSnapshotsWithPauses(float pauseDuration, float waitDuration);
  // The shown snapshot's effects under a custom log entry of that kind:
  // one after another with their card, or at once in quick combat.
  engine::Task PlayLoggedEffects(CustomLogKind kind);
  void ShowSmallCombatLog();
  // One line per character newly dead in the shown snapshot.
  void JournalDeaths();

 private:
  engine::Task WaitForDeathOf(engine::Ref<AnimationController> controller);
  // Dead hero views start coming back; true when there was one.
  bool ReviveDeadHeroViews();
  bool ReviveIfDeadHero(CharacterHandler* view);
};

}  // namespace fight

// `PlaybackEnd`: the end of the match: its result, cutscene and the raid's
// end.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackEnd : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  engine::Task PlayerWins();
  engine::Task PlayerLoses();
  engine::Task PlayerOutOfRounds();
  engine::Task PlayerDraw();
  engine::Task EndOfGame();
  engine::Task DeactivateStageCharacters(int stage, bool deactivateHeroes, bool deactivateEnemies);
  engine::Task PlayMatchEnd(Raid::MatchResult matchResult, TimelineController::TimelineType timeline, AnimState anim,
                            AnimState animEnemies, std::string displayedText);
};

}  // namespace fight

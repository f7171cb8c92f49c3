// `TutorialPlayer`: a player of the tutorials, for tests and for a client
// that plays itself. Each frame, when its last move has settled, it does
// the move the tutorial on screen waits for (autoplay/tutorial_moves.h)
// through the engine's input devices, as a person would: it taps the
// control the tutorial arrow points at, taps the screen while a dialogue, a
// message or an interruption waits, and in a fight performs the current
// scripted action (drags the card onto its target, swaps, removes, opens a
// card's details and closes them with the back key, presses ready). Each
// move is a journal line "client: autoplay tap PATH" ("screen" for none),
// "client: autoplay drag CARD TARGET" or "client: autoplay key escape". A
// tap on a control, a drag or a key that the tutorial keeps asking for
// after kMostTries tries in a row is given up with one line, so a screen
// part that does not react is not tried for ever, and a fight that plays
// itself then takes its input phase back. In such a fight the player plays
// the rounds of the tutorial's script; the controller plays the others.
// Whatever runs, a gameplay-server error (a match the server cannot go on
// with) is left with its leave button, as an unattended player must.
#pragma once

#include <optional>

#include "autoplay/tutorial_moves.h"
#include "engine/core/component.h"

namespace engine {
class Engine;
}

namespace autoplay {

class TutorialPlayer : public engine::Component {
 public:
  // Frames between the end of a move and the next, for the screens to take
  // it in.
  static constexpr int kSettleFrames = 3;
  // Frames a drag takes from its press to its release.
  static constexpr int kDragSteps = 6;
  // Tries of the same move before the player gives it up.
  static constexpr int kMostTries = 5;
  // Scaled seconds before a tap or a drag the screen ignored is tried
  // again: a control may refuse taps while an animation plays out (a popup
  // that closes only once its upgrade animation has ended, a card that has
  // just come onto the timeline).
  static constexpr float kRetrySeconds = 0.8f;
  // Frames a scripted action may wait for a move the player cannot find
  // (its card or target is not on screen) before the player gives it up.
  static constexpr int kMostIdleFrames = 120;

  TutorialPlayer() = default;
  TutorialPlayer(const TutorialPlayer&) = default;

  void OnUpdate() override;

  // Moves made so far.
  int MoveCount() const { return moves_; }

 private:
  void Begin(const Move& move);
  // Advances the running move by a frame; false once it has ended.
  bool Continue();
  bool SameAsLast(const Move& move) const;
  // Gives the fight's input phase back to the controller.
  void GiveUp(const std::string& what);

  std::optional<Move> running_;
  int frame_ = 0;
  int settle_ = 0;
  // Scaled time before which a repeated tap waits.
  float retryAt_ = 0.0f;
  int moves_ = 0;
  // The last move begun and how often in a row.
  std::optional<Move> last_;
  int tries_ = 0;
  int idleFrames_ = 0;
};

// Puts a player on a persistent object of the engine; it plays for the
// engine's life.
TutorialPlayer& InstallTutorialPlayer(engine::Engine& engine);

}  // namespace autoplay

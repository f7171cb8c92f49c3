// `RoundTimer`: the fight controller's round timer. The backend's deadline
// of a server-timed round with its time-out watch (the timer blinks, then
// the backend is asked to resolve the round), the time shown during the
// input phases and the playback, and the silent match re-checks while the
// actions are being sent.
#pragma once

#include <cstdint>

#include "engine/core/task.h"
#include "fight/controller/controller_part.h"

namespace fight {

class RoundTimer : public ControllerPart {
 public:
  using ControllerPart::ControllerPart;

  // True (no timer) outside the server-timed matches.
  bool CheckIgnoreTimer() const;
  // Seconds left to the end of the round's input time; negative after it.
  float GetTimer() const;
  // Restarts the round timer from the backend's deadline (Unix ms). A
  // deadline 5 s away or less is logged as an error and starts no watch.
  void StartRoundTimer(std::int64_t deadlineMs);
  // Stops the time-out watch and the timer's blinking.
  void StopTimerCoroutine();
  // Per frame of an input phase with a timer: out of time at 0, else the
  // time shown.
  bool TimerRanOut(bool timerUsed);
  // The timer shown while the round is played, until it runs out.
  engine::Task TimerDisplay();
  // While the actions are being sent, the match check waits 5 s and asks
  // again, until an answer, a surrender or the send's end.
  void RepeatCheckMatchSilent(int retriesLeft);

 private:
  engine::Task RoundTimeoutWatch();
  engine::Task RepeatCheck(int retriesLeft);
};

}  // namespace fight

/*
 * Turns a tutorial step into the flag request to send, with FlagOf as the table of flag, elo and
 * completion for each step.
 */
#include "model/profile/tutorial_flag.h"

namespace Model {
namespace {

struct StepFlag {
  AccountFlag flag;
  int32_t elo;
  bool completed;
};

std::optional<StepFlag> FlagOf(TutorialStep step) {
  switch (step) {
    case TutorialStep::TUTO_01:
      return StepFlag{AccountFlag::TUTO_01, 40, false};
    case TutorialStep::TUTO_02:
      return StepFlag{AccountFlag::TUTO_02, 40, false};
    case TutorialStep::TUTO_03:
      return StepFlag{AccountFlag::TUTO_04, 40, false};
    case TutorialStep::TUTO_04:
      return StepFlag{AccountFlag::TUTO_04, 30, false};
    case TutorialStep::TUTO_05:
      return StepFlag{AccountFlag::TUTO_05, 30, true};
    // COMPLETED is already turned away by the caller. COUNT has no entry, so a request for it
    // carries flag 0, elo 0 and not completed.
    case TutorialStep::COMPLETED:
    case TutorialStep::COUNT:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TutorialPlayerFlagRequest> TutorialFlagRequestFor(TutorialStep step, int32_t skulls, float batteryLevel) {
  if (step == TutorialStep::COMPLETED) return std::nullopt;
  TutorialPlayerFlagRequest request;
  request.skulls = skulls;
  request.batteryLevel = batteryLevel;
  // Set to 0 and not left empty, so the request holds an elo even for a step without an entry.
  request.elo = 0;
  if (const std::optional<StepFlag> flag = FlagOf(step)) {
    request.flag = Mask(flag->flag);
    request.elo = flag->elo;
    request.tutorialCompleted = flag->completed;
  }
  return request;
}

}  // namespace Model

// `RandomClipGenerator`: a behaviour of an animator state (an idle state).
// While the state plays it waits a fixed time plus a random extra, then
// writes a random variant number into the integer parameter "random", which
// the state's transitions use to play one of several clip variants. It is
// -1 from the state's entry until the wait is over; re-entering while a
// wait runs neither restarts the wait nor clears the number, and time spent
// outside the state does not count.
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"

namespace fight {

class RandomClipGenerator : public engine::StateBehaviour {
 public:
  static constexpr const char* kParameter = "random";

  int m_ClipCount = 3;
  float m_TimeToChange = 6.0f;
  float m_RandomAdditionalTime = 4.0f;
  float m_Timer = 0.0f;

  std::unique_ptr<engine::StateBehaviour> Clone() const override {
    return std::make_unique<RandomClipGenerator>(*this);
  }
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace fight

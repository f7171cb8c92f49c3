/*
 * Runs one endless task between OnEnabled and OnDisabled that alternates a filling and an emptying
 * phase. The image is looked up again after each wait, so the loop can go on without it.
 */
#include "ui/toolkit/faders/radial_loading.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace ui {

void RadialLoading::OnEnabled() {
  image_ = GetObject().Get<engine::Image>();
  loop_ = GetEngine().StartTask(*this, Loop());
}

void RadialLoading::OnDisabled() {
  // Without the stop, the next enable would leave two loops writing to the same image.
  GetEngine().StopTask(loop_);
  loop_ = {};
}

engine::Task RadialLoading::Loop() {
  for (;;) {
    for (int phase = 0; phase < 2; ++phase) {
      const bool filling = phase == 0;
      float timer = 0.0f;
      // Runs before the phase's first wait, so a new start shows an empty, clockwise fill at once.
      if (engine::Image* image = image_.Get()) {
        if (filling) image->SetFillAmount(0.0f);
        image->SetFillClockwise(filling);
      }
      while (timer < kPhaseDuration) {
        co_await engine::NextFrame();
        timer += GetEngine().GetTime().Delta();
        const float part = timer / kPhaseDuration;
        if (engine::Image* image = image_.Get()) image->SetFillAmount(filling ? part : 1.0f - part);
      }
    }
  }
}

}  // namespace ui

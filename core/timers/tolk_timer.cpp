/*
 * Turns whole seconds into a fill share and a label text, and runs the warning flash as a task on
 * the timer. The total stored by setup is the divisor of later updates. Image and label are looked
 * up on each use, so either may be absent while the other still works.
 */
#include "core/timers/tolk_timer.h"

#include <string>

#include "core/scene/screen_fader.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void TolkTimer::InitTimer(std::int32_t total) {
  totalTime = total;
  if (engine::Image* clock = clockImage.Get()) {
    clock->SetType(engine::ImageType::Filled);
    clock->SetFillMethod(engine::FillMethod::Radial360);
    clock->SetFillOrigin(static_cast<int>(engine::FillOrigin::Top));
  }
  if (engine::Label* label = timeLeftText.Get()) label->SetText(std::to_string(total));
}

void TolkTimer::UpdateTimer(std::int32_t secondsLeft) {
  if (paused) return;
  if (engine::Image* clock = clockImage.Get()) {
    // A countdown without a length has nothing to show as left.
    const float fill = totalTime > 0 ? static_cast<float>(secondsLeft) / static_cast<float>(totalTime) : 0.0f;
    clock->SetFillAmount(fill);
    // Every update at or below the limit starts another flash and overwrites the handle, without
    // stopping the one before.
    if (secondsLeft <= flashTimeLimit)
      flashRoutine = engine::StartTask(*this, Flash(clockImage, flashColor, flashInterval));
  }
  if (engine::Label* label = timeLeftText.Get()) label->SetText(std::to_string(secondsLeft));
}

void TolkTimer::FadeOff() {
  if (flashRoutine.IsSet()) engine::StopTask(*this, flashRoutine);
  for (ScreenFader* fader : GetObject().GetAllInChildren<ScreenFader>()) {
    if (fader->IsActiveAndEnabled()) fader->FadeOff();
  }
}

engine::Task TolkTimer::Flash(engine::Ref<engine::Image> image, engine::Color color, float interval) {
  engine::Image* clock = image.Get();
  if (clock == nullptr) co_return;
  // The image's own colour, which fades leave alone: overlapping flashes
  // all return to it.
  const engine::Color original = clock->GetColor();
  // The fade takes 0.3 of the interval and the wait 0.5, so at 1 s the colour holds for about 0.2
  // s before turning back.
  clock->FadeColor(color, interval * 0.3f, true);
  co_await engine::Seconds(interval * 0.5f);
  // The clock may have gone while the flash waited.
  clock = image.Get();
  if (clock == nullptr) co_return;
  clock->FadeColor(original, interval * 0.3f, true);
  co_await engine::Seconds(interval * 0.5f);
}

// `TolkTimer`: a countdown display of a scene: a radial clock that empties as
// the seconds run out, a label with the seconds left, and a colour flash of
// the clock over the last seconds. Scene events drive it: `InitTimer` once,
// `UpdateTimer` whenever the seconds left change, `FadeOff` at the end.
#pragma once

#include <cstdint>

#include "engine/audio/audio.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class TolkTimer : public engine::Component {
 public:
  engine::Ref<engine::Label> timeLeftText;
  engine::Ref<engine::Image> clockImage;
  std::int32_t totalTime = 60;
  bool paused = false;
  std::int32_t flashTimeLimit = 10;
  // A warning beep kept for the scene; nothing plays it.
  engine::AudioClipRef flashBeep;
  float flashInterval = 1.0f;
  engine::Color flashColor = engine::Color::Red();
  // The flash started last; an earlier one still running is not tracked.
  engine::TaskHandle flashRoutine;

  void InitTimer(std::int32_t total);
  void UpdateTimer(std::int32_t secondsLeft);
  // Stops the last flash (the clock keeps its colour of the moment) and
  // fades off every active screen fader on this object and under it.
  void FadeOff();

 private:
  engine::Task Flash(engine::Ref<engine::Image> image, engine::Color color, float interval);
};

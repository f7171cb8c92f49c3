// The shared pulse of the looping tweens: a smooth rise from 0 to 1 and back
// over two durations, on the engine's game clock, so every pulse of the same
// duration is in step whenever it was enabled.
#pragma once

namespace ui::tweens {

// 0 at time 0, 2d, 4d ..., 1 at d, 3d ...; a duration of 0 or less holds 0.
float PulsePhase(float seconds, float duration);

}  // namespace ui::tweens

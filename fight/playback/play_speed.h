// The playback's speed steps: where a fight starts, where the speed button
// goes from each speed, and the speeds of a forced stage skip.
#pragma once

namespace fight {

inline constexpr float kBaseSpeed = 1.25f;
inline constexpr float kSkipSpeed = 10.0f;
inline constexpr float kAfterSkipSpeed = 1.0f;

// 1.25 → 2 → 3 → 5 → 10 → 1.25; any other speed (1 after a stage skip, a
// speed set from outside) goes to 2. Speeds compare exactly.
float NextPlaySpeed(float current);

}  // namespace fight

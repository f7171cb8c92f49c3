/*
 * Maps a progress value to the filled share of a segmented track by walking from slot middle to
 * slot middle and dividing the distance by the track's whole length. The variant with a width per
 * slot does the work; the others hand over to it. Thresholds are expected in ascending order.
 */
#include "core/progress/progress_fill.h"

#include <numeric>

#include "engine/ui/image.h"

namespace GameUtils {

float ProgressFillAmount(float value, const std::vector<float>& thresholds, const std::vector<float>& slotWidths,
                         const ProgressTrack& track) {
  const std::size_t n = thresholds.size();
  if (n == 0 || slotWidths.size() != n) return 0.0f;
  // The last threshold fills the whole track, not just up to its slot's middle: with three slots
  // of 100 and spacing 20 that is 1, not 290 / 340.
  if (value >= thresholds.back()) return 1.0f;
  const float total = std::accumulate(slotWidths.begin(), slotWidths.end(), 0.0f) +
                      static_cast<float>(n - 1) * track.spacing + track.marginA + track.startOffset +
                      track.firstOffset + track.marginB;
  if (!(total > 0.0f)) return 0.0f;

  if (value < thresholds[0]) {
    // A value of 0 shows nothing even with a start offset, and a first threshold of 0 or less
    // never becomes the divisor below.
    if (!track.fillBeforeFirst || value == 0.0f || !(thresholds[0] > 0.0f)) return 0.0f;
    // The start offset is added in full and only the rest scales. With a half-slot of 50, offset
    // 10, length 350 and value 5 of 10: (25 + 10) / 350 = 0.1.
    return ((slotWidths[0] * 0.5f + track.firstOffset) * value / thresholds[0] + track.startOffset) / total;
  }
  float fill = slotWidths[0] * 0.5f + track.startOffset + track.firstOffset;
  for (std::size_t i = 1; i < n; ++i) {
    const float step = slotWidths[i - 1] * 0.5f + track.spacing + slotWidths[i] * 0.5f;
    // Here value is at least thresholds[i - 1], so the divisor is positive; of two equal
    // thresholds the step is added whole. For value 15 between 10 and 20: 50 + 120 * 5 / 10 = 110.
    if (value < thresholds[i]) {
      fill += step * (value - thresholds[i - 1]) / (thresholds[i] - thresholds[i - 1]);
      break;
    }
    fill += step;
  }
  return fill / total;
}

float ProgressFillAmount(float value, const std::vector<float>& thresholds, const ProgressTrack& track) {
  return ProgressFillAmount(value, thresholds, std::vector<float>(thresholds.size(), track.slotWidth), track);
}

void SetProgressFill(engine::Image& image, float value, const std::vector<float>& thresholds,
                     const ProgressTrack& track) {
  image.SetFillAmount(ProgressFillAmount(value, thresholds, track));
}

void SetProgressFill(engine::Image& image, float value, const std::vector<float>& thresholds,
                     const std::vector<float>& slotWidths, const ProgressTrack& track) {
  image.SetFillAmount(ProgressFillAmount(value, thresholds, slotWidths, track));
}

}  // namespace GameUtils

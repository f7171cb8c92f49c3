/*
 * Formats a point for the journal, dropping z; halves round away from zero, so (2.5, -2.5) gives
 * "3,-3".
 */
#include "core/log/tutorial_journal.h"

#include <cmath>

namespace tutorial_journal {

std::string Point(engine::Vec3 point) {
  return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

}  // namespace tutorial_journal

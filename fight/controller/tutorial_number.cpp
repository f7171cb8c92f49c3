/*
 * Looks the raid up by a linear search in which the first match decides, so an id listed twice
 * takes its earlier place.
 */
#include "fight/controller/tutorial_number.h"

namespace fight {

int TutorialNumber(const std::vector<std::string>& orderedRaidIds, const std::string& raidId) {
  for (std::size_t place = 0; place < orderedRaidIds.size(); ++place) {
    if (orderedRaidIds[place] != raidId) continue;
    if (place < 3) return static_cast<int>(place) + 1;
    if (place == 3) return kUntrackedTutorial;
    if (place == 4) return 4;
    // Place 5 gives 6, so the number 5 is never returned.
    return static_cast<int>(place) + 1;
  }
  return 0;
}

}  // namespace fight

// The number a tutorial match is tracked under, from its raid's place in
// the order the tutorials are played.
#pragma once

#include <string>
#include <vector>

namespace fight {

// Not tracked: the fourth tutorial raid.
inline constexpr int kUntrackedTutorial = -1;

// Places 0-2 give 1-3, the fourth is not tracked, the fifth gives 4 and
// the later ones their place plus one (the numbers they had before the
// fourth was added); 0 for a raid not in the order.
int TutorialNumber(const std::vector<std::string>& orderedRaidIds, const std::string& raidId);

}  // namespace fight

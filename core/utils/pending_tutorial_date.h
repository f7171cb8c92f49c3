// When a new tutorial was last offered to the signed-in player: the
// preference "NewTutoDate " + the player's id, a text whose first
// space-separated token is a time in epoch milliseconds. The tutorial
// tracking reads it.
#pragma once

#include <string>

namespace GameUtils {

// The stored text when its time lies within the last two days (not later
// than now, not earlier than two days back, by the server clock); "" for a
// missing, empty, unreadable, future or older value, and without a player.
std::string GetPendingNewTutorialDate();

}  // namespace GameUtils

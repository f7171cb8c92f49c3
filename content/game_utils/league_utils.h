// The members of the shared utility class that read the ranking table and
// the arena road: where an ELO stands on the road and in the ladder, and at
// which ELO the gold and the top league begin, and a league's colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sim/records/enums.h"

namespace GameUtils {

// 0 below 100; otherwise the arena just before the first one (from index 1)
// that starts above the ELO, or the last arena when none does. 0 without a
// loaded road.
int32_t GetArenaIndex(int32_t elo);
// The first ladder row of the top league (of gold); -1 when the table has
// none or is not loaded.
int32_t GetQuillmarLeagueElo();
int32_t GetGoldLeagueElo();
// The league and division of the ELO on the loaded ladder; the top league
// without a division while no ladder is loaded.
void GetLeagueAndDivision(int32_t elo, Raid::League& league, Raid::Division& division);
// The text in the league's colour of the colour table (bronze, silver,
// gold; cyan for the top league) as an eight-digit RGBA rich-text colour;
// any other league value leaves the text as it is. Without a loaded colour
// table the colour is opaque white.
std::string ColorByLeague(std::string_view text, Raid::League league);
// The translated name of the ELO's league, followed by a space and its
// division's text when the ladder gives it a division; with `colored` in
// the league's colour.
std::string GetLeagueName(int32_t elo, bool colored);

}  // namespace GameUtils

// The pictures of a player's league in a ranking panel's summary: the
// league's trophy (its cup or its ring) and the division's picture, the
// latter shown only for a division below the top league.
#pragma once

#include "sim/records/enums.h"

namespace engine {
class Image;
}

namespace menus {

enum class LeagueTrophy { CUP, RING };

void ShowLeaguePictures(engine::Image* trophy, engine::Image* division, Raid::League league,
                        Raid::Division playerDivision, LeagueTrophy kind);

}  // namespace menus

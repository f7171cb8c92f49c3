// One skull of the fight HUD's rows, built in code: its picture, which
// starts scaled to nothing, and its three punches (the ordinary one, the
// emphasised one and the last of a sequence), each on a point of its own.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

struct RaidWidget;
struct RaidWidgetSeats;

class SkullsHandler;

inline constexpr float kSkullSide = 90.0f;

// The skull on `root` (a template's root), which gets its handler.
SkullsHandler& FillSkull(engine::Object& root);

// One skull of the HUD's rows, which the HUD's layout copies.
RaidWidget SkullWidget(const RaidWidgetSeats& seats);

}  // namespace fight

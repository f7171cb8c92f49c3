// `PlayMode`: what the home screen's picker and its slots stand for, passed
// on to team selection.
#pragma once

namespace menus {

enum class PlayMode : int {
  NONE = 0,
  ARENA = 1,
  RAIDS = 2,
  TRAINING = 3,
  FAKE_PVP = 4,
  FRIENDLY_PVP = 5,
  EVENT = 6,
};

}  // namespace menus

// `OverlaySkullsMarker`: a marker of the victory and defeat cutscenes at
// which the result's overlay comes up and shows one kind of its skulls:
// the loser's all at once, or the winner's one after the other. The map's
// timeline controller takes it.
#pragma once

#include "engine/anim/timeline.h"

namespace fight {

class OverlaySkullsMarker : public engine::TimelineMarker {
 public:
  enum class Skulls { LOSERS, WINNERS };

  OverlaySkullsMarker(double markerTime, bool victory, Skulls skulls)
      : engine::TimelineMarker(markerTime, kEmitOnce), m_Victory(victory), m_Skulls(skulls) {}

  // The victory overlay's, else the defeat overlay's.
  bool m_Victory = true;
  Skulls m_Skulls = Skulls::LOSERS;
};

}  // namespace fight

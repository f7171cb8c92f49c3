// `WinDefeatWingsHandler`: the winged league banner (the profile screen
// shows one for the arena and one for the raids): eight pictures placed
// from a league's picture set. It computes no league; the caller picks the
// pictures.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/progress/progression_widgets.h"

namespace engine {
class Image;
}

namespace menus {

// The handles of `WinDefeatWingsHandler` its layout binds, in one value the
// compiler copies.
struct WinDefeatWingsRefs : ui::kit::Refs<WinDefeatWingsRefs> {
  engine::Ref<engine::Image> m_Center;
  engine::Ref<engine::Image> m_Trophy;
  engine::Ref<engine::Image> m_Wings0;
  // Each pair's right and left halves show the same picture.
  engine::Ref<engine::Image> m_TopR1;
  engine::Ref<engine::Image> m_TopL1;
  engine::Ref<engine::Image> m_LowR2;
  engine::Ref<engine::Image> m_LowL2;
  engine::Ref<engine::Image> m_Rank;
};

class WinDefeatWingsHandler : public engine::Component, public ui::WinDefeatWings, public WinDefeatWingsRefs {
 public:
  // The cup as trophy when `cup`, else the ring; the division picture only
  // when one is given (its object hidden otherwise). The league's bottom
  // picture is not drawn.
  void SetUp(const LeagueAssetsConfigurator::LeagueSprites& league, const std::string* division, bool cup) override;
};

}  // namespace menus

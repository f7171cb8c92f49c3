// `ChestRewardSoulController`: the soul that flies from the opened chest to
// one pot of the first page and reveals it on arrival. Its path runs
// through the children of `m_PathParent`: the first moved to the chest
// (plus `m_InitialOffset`), the last to the pot, the inner ones spread
// evenly along the ground line with a random displacement, keeping their
// authored heights so the path arcs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "ui/kit/refs.h"

namespace engine {
class Object;
}

namespace menus {

class ChestController;

// The handles of `ChestRewardSoulController` its layout binds, in one value the
// compiler copies.
struct ChestRewardSoulControllerRefs : ui::kit::Refs<ChestRewardSoulControllerRefs> {
  engine::Ref<engine::Object> m_PathParent;
  // The part that flies; the path points stay where they were placed.
  engine::Ref<engine::Object> m_Orb;
};

class ChestRewardSoulController : public engine::Component, public ChestRewardSoulControllerRefs {
 public:
  ChestRewardSoulController() = default;
  ChestRewardSoulController(const ChestRewardSoulController&) = default;

  engine::Vec3 m_RandomOffset{};
  engine::Vec3 m_InitialOffset{};
  engine::Ref<ChestController> m_OwnerChest;
  int m_ItemIndex = 0;
  // Seconds from the first path point to the last once switched on.
  float m_FlightSeconds = 0.8f;

  void Setup(ChestController& controller, int index, engine::Vec3 start, engine::Vec3 end);
  void OnMeetDestination();

  void OnEnabled() override;
  void OnUpdate() override;

 private:
  float flown_ = 0.0f;
  bool arrived_ = false;
};

}  // namespace menus

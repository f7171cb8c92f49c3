// `ChestTimelineController`: plays the treasure room's opening timeline and
// turns its chest markers into the chest's actions (hide the chest and show
// the pots, release the souls, the opening animation, the sounds); when the
// director stops it tells the chest controller. The markers are
// `ChestTimelineMarker`s on a marker track named `kMarkerTrack`.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/anim/timeline.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class CameraBrain;
class TimelinePlayer;
}  // namespace engine

namespace menus {

class ChestController;
class ChestVisualsHandler;

class ChestTimelineMarker : public engine::TimelineMarker {
 public:
  enum class TimelineEvent : int {
    DEACTIVATE_CHEST = 0,
    SPAWN_ITEMS = 1,
    OPENING_ANIMATION = 2,
    SOUND_CHEST_IDLE = 3,
    SOUND_CHEST_OPEN = 4,
    SOUND_CHEST_ITEMS = 5,
  };
  static const char* EventName(TimelineEvent event);

  ChestTimelineMarker(double markerTime, TimelineEvent event, bool emitOnce, bool retroactive)
      : engine::TimelineMarker(markerTime, (retroactive ? kRetroactive : 0) | (emitOnce ? kEmitOnce : 0)),
        m_Event(event),
        m_EmitOnce(emitOnce),
        m_Retroactive(retroactive) {}

  TimelineEvent Event() const { return m_Event; }

  TimelineEvent m_Event;
  bool m_EmitOnce;
  bool m_Retroactive;
};

// The handles of `ChestTimelineController` its layout binds, in one value the
// compiler copies.
struct ChestTimelineControllerRefs : ui::kit::Refs<ChestTimelineControllerRefs> {
  engine::Ref<engine::TimelinePlayer> m_PlayableDirector;
  engine::Ref<ChestController> m_ChestController;
  engine::Ref<ChestVisualsHandler> m_ChestHandler;

  // Given by the chest controller when it sets the opening up.
  static constexpr std::array kOptional{std::string_view("m_ChestController"), std::string_view("m_ChestHandler")};
};

class ChestTimelineController : public engine::Component,
                                public engine::TimelineReceiver,
                                public ChestTimelineControllerRefs {
 public:
  enum class TimelineKey : int { OPENING = 0 };
  static constexpr const char* kMarkerTrack = "ChestTimelineTrack";
  static constexpr const char* kCameraTrack = "Camera";

  ChestTimelineController() = default;
  ChestTimelineController(const ChestTimelineController&) = default;

  std::shared_ptr<const engine::TimelineAsset> m_Opening;
  bool m_Done = false;
  engine::Ref<engine::CameraBrain> m_MainCameraBrain;

  void Setup(ChestController& controller, ChestVisualsHandler* handler);
  // Plays from time 0 and, once the director stops, tells the chest.
  engine::Task Play(TimelineKey key);

  void OnNotify(const engine::TimelineMarker& marker) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Task FindCameraBrain();
};

}  // namespace menus

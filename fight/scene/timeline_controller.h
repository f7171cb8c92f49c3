// `TimelineController`: the map's cutscene player. The fight playback
// registers routines per callback kind, then starts a cutscene; its markers
// start those routines, and whatever was not started when the cutscene ends
// (or is skipped, switched off or missing) starts then, so the playback's
// routines always run. The task ends when every started routine has. A
// press skips the cutscene, and a press while the routines run after a skip
// starts their end routines. The victory and defeat cutscenes also bring
// up their result's overlay and show its skulls at their own markers.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/timeline.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/scene/timeline_callback_marker.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class Settings;

namespace engine {
class CameraBrain;
class Engine;
class TimelinePlayer;
}  // namespace engine

namespace fight {
class MapSetupHandler;
class OverlaySkullsMarker;

class BoardScreenLinks;
class FightControllerLinks;

// The map's cutscenes, by kind (`TimelineController::TimelineType`).
enum class MapTimelineType { INTRO = 0, STAGE_CHANGE = 1, BOSS_ENTRANCE = 2, VICTORY = 3, DEFEAT = 4 };

// What the map's set-up gives the controller, in one value: a copy copies
// every one of them. The camera brain it finds itself, once a camera is
// there.
struct TimelineControllerRefs : ui::kit::Refs<TimelineControllerRefs> {
  engine::Ref<engine::CameraBrain> m_MainCameraBrain;
  engine::Ref<engine::TimelinePlayer> m_Director;
  std::map<MapTimelineType, std::shared_ptr<const engine::TimelineAsset>> m_TimelinesDictionary;
  // The overlays a victory or defeat cutscene shows when it stops.
  engine::Ref<MapSetupHandler> m_MapSetup;
  // Found by the controller once the main camera exists, after it is
  // enabled; no layout gives it.
  static constexpr std::array kOptional{std::string_view("m_MainCameraBrain")};
};

// What the controller uses of the rest of the game, handed in by the map's
// builder.
struct TimelineControllerServices : ui::kit::Services<TimelineControllerServices> {
  // The player's settings: whether cutscenes play.
  Slot<Settings>* m_Settings = nullptr;
  // The fight's screen, which shows the skip text while a fight runs.
  Slot<BoardScreenLinks>* m_Screen = nullptr;
  // The fight controller, whose scene waits for a press while a cutscene
  // can be skipped.
  Slot<FightControllerLinks>* m_Controller = nullptr;
};

// A copy takes the Refs and the services; the registered routines and a
// cutscene's progress start afresh.
class TimelineController : public engine::Component,
                           public engine::TimelineReceiver,
                           public TimelineControllerRefs,
                           public TimelineControllerServices {
 public:
  static constexpr const char* kChannel = "fight.scene";

  using TimelineType = MapTimelineType;
  using Routine = std::function<engine::Task()>;
  struct TimelineCallback {
    CallbackEventType m_Event = CallbackEventType::UNDEFINED;
    Routine m_Start;
    Routine m_End;
  };

  explicit TimelineController(const TimelineControllerServices& services = {}) : TimelineControllerServices(services) {}
  TimelineController(const TimelineController& other);

  bool m_Skipped = false;
  bool m_DirectorStopped = false;
  std::vector<TimelineCallback> m_Callbacks;
  std::vector<bool> m_CallbacksFired;
  int m_RunningCallbacks = 0;

  void SetCallback(CallbackEventType event, Routine start, Routine end = {});
  engine::Task StartTimeline(TimelineType kind, bool play, bool skippable);
  // The victory or defeat overlay as a played result cutscene leaves it:
  // the result's controller shown, the other hidden. Other kinds: nothing.
  void ShowResultOverlay(TimelineType kind);
  // The cutscene of that kind would play when started: cutscenes on in the
  // settings, the map has it and a director to play it.
  bool CanPlay(TimelineType kind) const;
  void OnNotify(const engine::TimelineMarker& marker) override;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void StartRoutine(const Routine& routine);
  void SetWaitingForAnyPress(bool waiting);
  void ShowOverlaySkulls(const OverlaySkullsMarker& marker);
  engine::Task RunCallback(Routine routine);
  engine::Task FindCameraBrain();
  bool CutscenesOn() const;
  void ShowSkipText(bool show);
};

const char* TimelineTypeName(TimelineController::TimelineType type);

// The controller's services: the engine's seats of the settings, the fight
// screen and the fight controller.
TimelineControllerServices FindTimelineControllerServices(engine::Engine& engine);

}  // namespace fight

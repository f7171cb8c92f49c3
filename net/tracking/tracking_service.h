// `TrackingService`: the one entry point through which the client reports
// what the player does (session, scenes and screens, settings, queue and
// match events, tutorial steps, errors). Its event operations record
// nothing; each only writes a line on the journal's "tracking" channel. Two
// do more: a tutorial step marked for forwarding goes to the backend's event
// log through the analytics events, and a scene without a scene event is an
// error line. One exists, on the database manager's object; it fills the
// tracking slot of core while it lives. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors/backend_response_code.h"
#include "core/paths/tracking_events.h"
#include "core/slots/tracking_sink.h"
#include "engine/core/component.h"
#include "net/tracking/game_scene.h"
#include "sim/records/enums.h"

namespace net {

using GameMode = Raid::SimulationType;

class TrackingService : public engine::Component, public TrackingSink {
 public:
  using TrackingCategory = GameUtils::TrackingEvents::Category;

  enum class TrackingEvent : std::int32_t {
    LOGIN = 0,
    LOGOUT = 1,
    PAUSE = 2,
    UNPAUSE = 3,
    QUIT = 4,
    EULA = 5,
    TUTORIAL_START_GAMEPLAY = 6,
    TUTORIAL_START_MENUS = 7,
    TUTORIAL_SURRENDER = 8,
    TUTORIAL_END_GAMEPLAY = 9,
    TUTORIAL_END_MENUS = 10,
    SCENE_CHANGE = 11,
    SCENE_LOGIN = 12,
    SCENE_MENUS = 13,
    SCENE_GAMEPLAY = 14,
    SCENE_TREASUREROOM = 15,
    SCREEN_HOME = 16,
    SCREEN_PLAY = 17,
    SCREEN_GAMEMODE = 18,
    SCREEN_PROGRESS = 19,
    SCREEN_SHOP = 20,
    SCREEN_COLLECTION = 21,
    SCREEN_HERODETAILS = 22,
    SCREEN_GUILD = 23,
    SCREEN_BATTLEPASS = 24,
    SCREEN_ACCOUNT = 25,
    SETTINGS_OPEN = 26,
    SETTINGS_CLOSE = 27,
    QUEUE_START = 28,
    QUEUE_CANCEL = 29,
    MATCH_START = 30,
    MATCH_SURRENDER = 31,
    MATCH_END = 32,
    MATCH_FAILED = 33,
  };

  enum class TutorialKind : std::int32_t {
    GAMEPLAY = 0,  // fight tutorials
    MENUS = 1,     // menu tutorials
    READY = 2,
  };

  void OnCreate() override;

  // Counted events: recorded nowhere.
  void IncrementEvent(std::string_view name, bool flag = false, TrackingCategory category = TrackingCategory::None,
                      bool flag2 = false, bool flag3 = false);
  void IncrementSessionEvent(std::string_view name);
  // With `forward`, the step (with "_1Pre" or "_2Post" when it has a phase)
  // goes to the backend's event log; otherwise nothing happens. The
  // tutorial id and the unnamed flags are not used.
  void IncrementTutorialEvent(std::string_view stepName, std::int32_t tutorialId, bool flag, bool hasPhase,
                              bool prePhase, bool flag2, bool forward, TutorialKind kind);

  void SendTrackingEvent(TrackingEvent event);
  void SendTrackingEvent(TrackingEvent event, std::string_view detail);
  // A scene without a scene event is reported in the error log and counts
  // as SCENE_CHANGE.
  void SendSceneEvent(GameScene scene);
  void SendScreenGameModeEvent(GameMode mode);
  void SendQueueStartEvent(GameMode mode);
  void SendQueueCancelEvent(GameMode mode);
  void SendMatchStartEvent(GameMode mode, std::string_view matchId);
  void SendMatchSurrenderEvent(GameMode mode, std::string_view matchId);
  void SendMatchEndEvent(GameMode mode, std::string_view matchId);
  void SendMatchFailedEvent(GameMode mode, std::string_view matchId, BackendResponseCode code);
  void UserActionError(std::string_view actionName, std::string_view error);
  // The game log calls it for every error it logs: nothing is written, as
  // the error line itself is already in the journal.
  void ErrorEvent(std::string_view error) override;

  // TrackingSink: core's counted events.
  void TrackEvent(std::string_view name, TrackingCategory category, int count) override;

  // The tracking event of a scene: SCENE_CHANGE for a scene without one.
  static TrackingEvent SceneEvent(GameScene scene, bool& tracked);

 private:
  void Note(std::string text, std::string detail = {});
};

// "LOGIN", ..., "MATCH_FAILED".
std::string TrackingEventName(TrackingService::TrackingEvent event);

}  // namespace net

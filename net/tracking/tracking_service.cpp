/*
 * Turns tracking calls into text that Note writes as one info line in the journal. Scene calls
 * pick their event through SceneEvent, and queue and match calls build a detail from mode, match
 * id and response code; both then pass through SendTrackingEvent. Tutorial steps skip the journal
 * and go to AnalyticsEvents, and ErrorEvent drops its input.
 */
#include "net/tracking/tracking_service.h"

#include <array>

#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "net/tracking/analytics_events.h"

namespace net {

namespace {

// The index is the value of the TrackingEvent, so the order must match the enum: LOGIN is 0 and
// MATCH_FAILED, at 33, is the last of 34. A new event needs its name at the same place and a
// larger size here. With fewer strings than the size, the rest would be null pointers, from which
// no std::string can be made.
constexpr std::array<const char*, 34> kEventNames = {
    "LOGIN",
    "LOGOUT",
    "PAUSE",
    "UNPAUSE",
    "QUIT",
    "EULA",
    "TUTORIAL_START_GAMEPLAY",
    "TUTORIAL_START_MENUS",
    "TUTORIAL_SURRENDER",
    "TUTORIAL_END_GAMEPLAY",
    "TUTORIAL_END_MENUS",
    "SCENE_CHANGE",
    "SCENE_LOGIN",
    "SCENE_MENUS",
    "SCENE_GAMEPLAY",
    "SCENE_TREASUREROOM",
    "SCREEN_HOME",
    "SCREEN_PLAY",
    "SCREEN_GAMEMODE",
    "SCREEN_PROGRESS",
    "SCREEN_SHOP",
    "SCREEN_COLLECTION",
    "SCREEN_HERODETAILS",
    "SCREEN_GUILD",
    "SCREEN_BATTLEPASS",
    "SCREEN_ACCOUNT",
    "SETTINGS_OPEN",
    "SETTINGS_CLOSE",
    "QUEUE_START",
    "QUEUE_CANCEL",
    "MATCH_START",
    "MATCH_SURRENDER",
    "MATCH_END",
    "MATCH_FAILED",
};

std::string ModeText(GameMode mode) { return std::to_string(static_cast<std::int32_t>(mode)); }

}  // namespace

std::string TrackingEventName(TrackingService::TrackingEvent event) {
  // A negative value becomes a huge index, so the one comparison covers both ends. The fallback
  // converts the event itself, so -1 gives "-1".
  const auto index = static_cast<std::size_t>(event);
  return index < kEventNames.size() ? kEventNames[index] : std::to_string(static_cast<std::int32_t>(event));
}

void TrackingService::OnCreate() { SlotsOf(GetEngine()).tracking.Fill(*this); }

// An empty detail adds no field at all, so a line without a detail differs from one whose detail
// has text.
void TrackingService::Note(std::string text, std::string detail) {
  std::vector<engine::JournalField> fields;
  if (!detail.empty()) fields.push_back({"detail", std::move(detail)});
  GetEngine().GetJournal().Info("tracking", std::move(text), std::move(fields));
}

void TrackingService::IncrementEvent(std::string_view name, bool /*flag*/, TrackingCategory category, bool /*flag2*/,
                                     bool /*flag3*/) {
  // The category is written as its number, and the flags leave no trace.
  Note("IncrementEvent " + std::string(name), std::to_string(static_cast<std::int32_t>(category)));
}

void TrackingService::IncrementSessionEvent(std::string_view name) {
  Note("IncrementSessionEvent " + std::string(name));
}

void TrackingService::IncrementTutorialEvent(std::string_view stepName, std::int32_t /*tutorialId*/, bool /*flag*/,
                                             bool hasPhase, bool prePhase, bool /*flag2*/, bool forward,
                                             TutorialKind kind) {
  // Without forwarding not even a journal line is written.
  if (!forward) return;
  std::string name(stepName);
  // prePhase counts only together with hasPhase: "1_step" with a phase that is not the pre phase
  // becomes "1_step_2Post", and without a phase it stays "1_step".
  if (hasPhase) name += prePhase ? "_1Pre" : "_2Post";
  AnalyticsEvents::LogTutorialEvent(name, kind);
}

void TrackingService::SendTrackingEvent(TrackingEvent event) { Note("SendTrackingEvent " + TrackingEventName(event)); }

void TrackingService::SendTrackingEvent(TrackingEvent event, std::string_view detail) {
  Note("SendTrackingEvent " + TrackingEventName(event), std::string(detail));
}

TrackingService::TrackingEvent TrackingService::SceneEvent(GameScene scene, bool& tracked) {
  // Set on every path, so the caller's earlier value does not matter.
  tracked = true;
  switch (scene) {
    case GameScene::MENUS:
      return TrackingEvent::SCENE_MENUS;
    case GameScene::GAMEPLAY:
      return TrackingEvent::SCENE_GAMEPLAY;
    case GameScene::TREASURE_ROOM:
      return TrackingEvent::SCENE_TREASUREROOM;
    case GameScene::LOGIN_SCENE:
      return TrackingEvent::SCENE_LOGIN;
    // Takes UNDEFINED, PERSISTENT_SCENE, CHARACTER_VIEWER and numbers outside the enum.
    default:
      tracked = false;
      return TrackingEvent::SCENE_CHANGE;
  }
}

void TrackingService::SendSceneEvent(GameScene scene) {
  bool tracked = false;
  const TrackingEvent event = SceneEvent(scene, tracked);
  // The error does not stop the event: CHARACTER_VIEWER gives the error line and then SCENE_CHANGE
  // with "CHARACTER_VIEWER" as its detail, so the journal still shows which scene it was.
  if (!tracked)
    GameUtils::GameLog::LogError("[TrackingService] Scene " + GameSceneName(scene) + " is not tracked", true);
  SendTrackingEvent(event, GameSceneName(scene));
}

void TrackingService::SendScreenGameModeEvent(GameMode mode) {
  SendTrackingEvent(TrackingEvent::SCREEN_GAMEMODE, ModeText(mode));
}
void TrackingService::SendQueueStartEvent(GameMode mode) {
  SendTrackingEvent(TrackingEvent::QUEUE_START, ModeText(mode));
}
void TrackingService::SendQueueCancelEvent(GameMode mode) {
  SendTrackingEvent(TrackingEvent::QUEUE_CANCEL, ModeText(mode));
}
// The detail is the mode's number, a space and the match id: mode 2 with match "m1" gives "2 m1".
// The surrender and end events use the same form.
void TrackingService::SendMatchStartEvent(GameMode mode, std::string_view matchId) {
  SendTrackingEvent(TrackingEvent::MATCH_START, ModeText(mode) + " " + std::string(matchId));
}
void TrackingService::SendMatchSurrenderEvent(GameMode mode, std::string_view matchId) {
  SendTrackingEvent(TrackingEvent::MATCH_SURRENDER, ModeText(mode) + " " + std::string(matchId));
}
void TrackingService::SendMatchEndEvent(GameMode mode, std::string_view matchId) {
  SendTrackingEvent(TrackingEvent::MATCH_END, ModeText(mode) + " " + std::string(matchId));
}
// The name of the response code comes last, after mode and match id.
void TrackingService::SendMatchFailedEvent(GameMode mode, std::string_view matchId, BackendResponseCode code) {
  SendTrackingEvent(TrackingEvent::MATCH_FAILED,
                    ModeText(mode) + " " + std::string(matchId) + " " + BackendResponseCodeName(code));
}

void TrackingService::UserActionError(std::string_view actionName, std::string_view error) {
  Note("UserActionError " + std::string(actionName), std::string(error));
}

// Logging an error here would make the game log call this method again, without end.
void TrackingService::ErrorEvent(std::string_view /*error*/) {}

// The count is dropped: a count of 5 still makes one "IncrementEvent" line.
void TrackingService::TrackEvent(std::string_view name, TrackingCategory category, int /*count*/) {
  IncrementEvent(name, false, category);
}

}  // namespace net

/*
 * Plays a map cutscene and makes sure the registered routines run around it. SetCallback must come
 * before StartTimeline, which polls the director frame by frame while OnNotify starts routines as
 * their markers arrive. The two meet in m_CallbacksFired, which tells the final pass what has
 * already been started, and in m_RunningCallbacks, which the task waits to see at zero before it
 * clears the registrations. Settings, screen and fight controller are reached through slots that
 * may be empty, and each use copes with that.
 */
#include "fight/scene/timeline_controller.h"

#include <utility>

#include "core/settings/settings.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "fight/links/board_screen_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/scene/overlay_skulls_marker.h"
#include "fight/scene/scene_speed.h"
#include "fight/scene/victory_defeat_controller.h"

namespace fight {

// The switch has no default, so a compiler can warn when a new enumerator lacks a name; a value
// cast from outside the enum falls through to UNKNOWN.
const char* CallbackEventTypeName(CallbackEventType type) {
  switch (type) {
    case CallbackEventType::UNDEFINED:
      return "UNDEFINED";
    case CallbackEventType::TITLE:
      return "TITLE";
    case CallbackEventType::CHARACTERS_ENTRY:
      return "CHARACTERS_ENTRY";
    case CallbackEventType::ENEMIES_EXIT:
      return "ENEMIES_EXIT";
    case CallbackEventType::REWARD:
      return "REWARD";
    case CallbackEventType::VERSUS_SCREEN:
      return "VERSUS_SCREEN";
    case CallbackEventType::SHOW_COIN:
      return "SHOW_COIN";
  }
  return "UNKNOWN";
}

const char* TimelineTypeName(TimelineController::TimelineType type) {
  using Type = TimelineController::TimelineType;
  switch (type) {
    case Type::INTRO:
      return "INTRO";
    case Type::STAGE_CHANGE:
      return "STAGE_CHANGE";
    case Type::BOSS_ENTRANCE:
      return "BOSS_ENTRANCE";
    case Type::VICTORY:
      return "VICTORY";
    case Type::DEFEAT:
      return "DEFEAT";
  }
  return "UNKNOWN";
}

// The registrations and the running count belong to the scene's copy.
TimelineController::TimelineController(const TimelineController& other)
    : engine::Component(other),
      engine::TimelineReceiver(),
      TimelineControllerRefs(other),
      TimelineControllerServices(other) {}

// Only the director set at this moment is listened to. One assigned later needs the component
// disabled and enabled again, or its end is never noticed and StartTimeline keeps polling.
void TimelineController::OnEnabled() {
  if (engine::TimelinePlayer* director = m_Director.Get()) {
    director->stopped.Add(this, [this](engine::TimelinePlayer& stopped) {
      // The handler compares with the current director, so a stop of one that has since been
      // replaced does not end the running cutscene.
      if (&stopped == m_Director.Get()) m_DirectorStopped = true;
    });
  }
  engine::StartTask(*this, FindCameraBrain());
}

void TimelineController::OnDisabled() {
  if (engine::TimelinePlayer* director = m_Director.Get()) director->stopped.Remove(this);
}

engine::Task TimelineController::FindCameraBrain() {
  co_await engine::Until([] { return GameUtils::GetMainCamera() != nullptr; });
  if (engine::Camera* camera = GameUtils::GetMainCamera())
    m_MainCameraBrain = camera->GetObject().Get<engine::CameraBrain>();
}

// Both vectors grow together: index i of m_CallbacksFired belongs to index i of m_Callbacks.
// Registering the same event twice keeps both entries, and its marker starts both.
void TimelineController::SetCallback(CallbackEventType event, Routine start, Routine end) {
  m_Callbacks.push_back({event, std::move(start), std::move(end)});
  m_CallbacksFired.push_back(false);
}

bool TimelineController::CutscenesOn() const {
  const Settings* settings = ui::kit::Seated(m_Settings);
  const std::optional<SettingValue> value =
      settings != nullptr ? settings->GetSettings(SettingId::SHOW_GAMEPLAY_CUTSCENES) : std::nullopt;
  // A value that is absent or not a bool yields null here and so counts as unset, not as off.
  const bool* on = value.has_value() ? std::get_if<bool>(&*value) : nullptr;
  // Without settings a new player's default holds: cutscenes on.
  return on == nullptr || *on;
}

void TimelineController::StartRoutine(const Routine& routine) {
  // An empty routine is never counted, so the wait in StartTimeline cannot hang on it.
  if (!routine) return;
  // Counted before the start, because the task runs at once up to its first wait and may even
  // finish inside this call; counting afterwards would let the number dip below zero.
  ++m_RunningCallbacks;
  engine::StartTask(*this, RunCallback(routine));
}

// The routine is taken by value: the coroutine frame then keeps the callable and its captures
// alive across the wait, whatever happens to the entry in m_Callbacks.
engine::Task TimelineController::RunCallback(Routine routine) {
  co_await routine();
  --m_RunningCallbacks;
}

void TimelineController::ShowSkipText(bool show) {
  if (fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen)) screen->ShowPressAnyKeyToSkipText(show);
}

engine::Task TimelineController::StartTimeline(TimelineType kind, bool play, bool skippable) {
  engine::Journal& journal = GetEngine().GetJournal();
  journal.Info(kChannel, "timeline", {{"name", TimelineTypeName(kind)}});
  if (skippable && (kind == TimelineType::INTRO || kind == TimelineType::BOSS_ENTRANCE)) ShowSkipText(true);
  m_RunningCallbacks = 0;
  bool played = false;
  if (play) {
    m_Skipped = !CutscenesOn();
    engine::TimelinePlayer* director = m_Director.Get();
    // CanPlay has checked the asset and the director, which is why the next lines use both without
    // a test.
    if (CanPlay(kind)) {
      director->SetAsset(m_TimelinesDictionary.find(kind)->second);
      if (engine::CameraBrain* brain = m_MainCameraBrain.Get()) director->BindKind(engine::TrackKind::Camera, brain);
      director->Play();
      // Cleared only after Play, so a stop reported while the asset was being exchanged does not
      // end the loop below on its first test.
      m_DirectorStopped = false;
      played = true;
    }
  } else {
    m_Skipped = true;
  }
  if (played) {
    while (!m_DirectorStopped) {
      // Fetched anew each frame, since the director may be destroyed during the wait. The loop
      // then ends and the routines not yet started still get their turn.
      engine::TimelinePlayer* director = m_Director.Get();
      if (director == nullptr) break;
      if (skippable && GameUtils::WasAnyInputPressedThisFrame()) {
        director->SetTime(director->Duration());
        m_Skipped = true;
        m_DirectorStopped = true;
        director->Stop();
      }
      // Set every frame so that a change of the scene's speed takes effect in the middle of a
      // cutscene.
      director->SetSpeed(static_cast<double>(fight::SceneSpeed(GetEngine())));
      // This wait also follows a skip, so the press that ended the cutscene is over before the
      // loop on running routines reads input; otherwise one press would also start the end
      // routines.
      co_await engine::NextFrame();
    }
    if (kind == TimelineType::VICTORY || kind == TimelineType::DEFEAT) {
      ShowResultOverlay(kind);
      // A result played to its end waits for a press, marked on the fight
      // controller so that autoplay taps once.
      SetWaitingForAnyPress(true);
      // A skipped result already has m_Skipped set and passes straight through.
      while (!m_Skipped) {
        if (GameUtils::WasAnyInputPressedThisFrame()) m_Skipped = true;
        co_await engine::NextFrame();
      }
      SetWaitingForAnyPress(false);
    }
  }
  // Catches up on what no marker started. With markers for two of three registered events, only
  // the third starts here; with no cutscene played, all three do.
  for (std::size_t i = 0; i < m_Callbacks.size(); ++i) {
    if (!m_CallbacksFired[i]) StartRoutine(m_Callbacks[i].m_Start);
  }
  while (m_RunningCallbacks > 0) {
    // A press meant for the settings popup skips nothing.
    const fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen);
    const bool settingsShown = screen != nullptr && screen->IsSettingsPopupShown();
    if (skippable && GameUtils::WasAnyInputPressedThisFrame() && !settingsShown) {
      ShowSkipText(false);
      // After a cutscene that ran to its end m_Skipped is still false, and a press only hides the
      // skip text. After a skip each further press starts the end routines again, and these count
      // as running too, so the task waits for them as well.
      if (m_Skipped) {
        for (const TimelineCallback& callback : m_Callbacks) StartRoutine(callback.m_End);
      }
    }
    co_await engine::NextFrame();
  }
  if (skippable) ShowSkipText(false);
  // Registrations serve one cutscene; the next one needs its own SetCallback calls.
  m_Callbacks.clear();
  m_CallbacksFired.clear();
}

bool TimelineController::CanPlay(TimelineType kind) const {
  const auto asset = m_TimelinesDictionary.find(kind);
  return CutscenesOn() && asset != m_TimelinesDictionary.end() && asset->second != nullptr &&
         m_Director.Get() != nullptr;
}

void TimelineController::ShowResultOverlay(TimelineType kind) {
  if (kind != TimelineType::VICTORY && kind != TimelineType::DEFEAT) return;
  const MapSetupHandler* map = m_MapSetup.Get();
  if (map == nullptr) return;
  // Either overlay may be missing; the other is still switched.
  if (VictoryDefeatController* defeat = map->m_DefeatController.Get()) {
    defeat->GetObject().SetActive(kind == TimelineType::DEFEAT);
  }
  if (VictoryDefeatController* victory = map->m_VictoryController.Get()) {
    victory->GetObject().SetActive(kind == TimelineType::VICTORY);
  }
}

void TimelineController::SetWaitingForAnyPress(bool waiting) {
  if (fight::FightControllerLinks* game = ui::kit::Seated(m_Controller)) game->SetWaitingForAnyPress(waiting);
}

void TimelineController::OnNotify(const engine::TimelineMarker& marker) {
  if (const auto* skulls = dynamic_cast<const OverlaySkullsMarker*>(&marker)) {
    ShowOverlaySkulls(*skulls);
    return;
  }
  const auto* callback = dynamic_cast<const TimelineCallbackMarker*>(&marker);
  if (callback == nullptr) return;
  // Logged before the search, so the journal shows markers that have no routine registered as
  // well.
  GetEngine().GetJournal().Info(kChannel, "marker", {{"name", CallbackEventTypeName(callback->m_CallbackEvent)}});
  for (std::size_t i = 0; i < m_Callbacks.size(); ++i) {
    if (m_Callbacks[i].m_Event != callback->m_CallbackEvent || !m_Callbacks[i].m_Start) continue;
    // Marked before the start, so the pass at the end of StartTimeline does not start this routine
    // a second time.
    m_CallbacksFired[i] = true;
    StartRoutine(m_Callbacks[i].m_Start);
  }
}

void TimelineController::ShowOverlaySkulls(const OverlaySkullsMarker& marker) {
  const MapSetupHandler* map = m_MapSetup.Get();
  VictoryDefeatController* overlay = nullptr;
  if (map != nullptr) overlay = (marker.m_Victory ? map->m_VictoryController : map->m_DefeatController).Get();
  if (overlay == nullptr) return;
  const bool losers = marker.m_Skulls == OverlaySkullsMarker::Skulls::LOSERS;
  GetEngine().GetJournal().Info(
      kChannel, "overlay",
      {{"name", marker.m_Victory ? "VICTORY" : "DEFEAT"}, {"skulls", losers ? "losers" : "winners"}});
  // The cutscene brings its overlay up before it shows the skulls.
  overlay->GetObject().SetActive(true);
  if (losers) {
    overlay->SetLoserSkulls();
  } else {
    overlay->StartSpawningWinnerSkulls();
  }
}

}  // namespace fight

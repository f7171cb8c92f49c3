/*
 * Runs one hero cutscene at a time on the scene's director. Prepare picks and loads a timeline,
 * StartPlaying binds its tracks and plays it, and markers reached on the way come back through
 * OnNotify. Callers follow the progress by polling flags: prepared_ after the load, m_ClickToSkip
 * after the skip marker, m_TimelineFinished after the director's stopped event. Prepare has to
 * complete before StartPlaying, which otherwise does nothing. The controller keeps at most one
 * hold on a timeline address, tracked by holding_ together with m_TimelineRef.
 */
#include "menus/hero_scene/hero_unlocked_timeline_controller.h"

#include <string>

#include "content/defs/hero_def.h"
#include "core/log/game_log.h"
#include "core/utils/manager_access.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "menus/hero_scene/character_popups.h"
#include "menus/hero_scene/hero_timelines.h"
#include "menus/hero_scene/use_camera_depending_on_hero.h"
#include "menus/links/hero_shell_links.h"

namespace menus {

namespace {

// Names for the journal. SKIN_UNLOCKED leaves the switch and shares the final return, so the
// function yields a string for every value.
const char* TypeName(HeroUnlockedTimelineController::CutsceneType type) {
  switch (type) {
    case HeroUnlockedTimelineController::CutsceneType::UNLOCK:
      return "UNLOCK";
    case HeroUnlockedTimelineController::CutsceneType::COLLECTION:
      return "COLLECTION";
    case HeroUnlockedTimelineController::CutsceneType::SKIN_PREVIEW:
      return "SKIN_PREVIEW";
    case HeroUnlockedTimelineController::CutsceneType::SKIN_UNLOCKED:
      break;
  }
  return "SKIN_UNLOCKED";
}

}  // namespace

void HeroUnlockedTimelineController::OnEnabled() {
  if (engine::TimelinePlayer* director = m_PlayableDirector.Get()) {
    director->stopped.Add(this, [this](engine::TimelinePlayer& stopped) {
      if (&stopped == m_PlayableDirector.Get()) m_TimelineFinished = true;
    });
  }
  // The main camera may not exist yet when this component is enabled, so the search runs as a task
  // that waits for it. Until it ends, m_CameraBrain is empty and the "Camera" track would be bound
  // to null.
  engine::StartTask(*this, FindCameraBrain());
}

void HeroUnlockedTimelineController::OnDisabled() {
  if (engine::TimelinePlayer* director = m_PlayableDirector.Get()) director->stopped.Remove(this);
  // Clearing holding_ along with the release keeps a second disable, or a later Prepare, from
  // giving back the same hold twice.
  if (holding_) {
    if (m_Timelines != nullptr) m_Timelines->Release(m_TimelineRef);
    holding_ = false;
  }
}

engine::Task HeroUnlockedTimelineController::FindCameraBrain() {
  co_await engine::Until([] { return GameUtils::GetMainCamera() != nullptr; });
  if (engine::Camera* camera = GameUtils::GetMainCamera())
    m_CameraBrain = camera->GetObject().Get<engine::CameraBrain>();
}

// The hero and skin are kept as plain pointers, and the hero is read again after the wait, so both
// have to outlive the cutscene.
engine::Task HeroUnlockedTimelineController::Prepare(const HeroDef& hero, const HeroVariantDef* skin,
                                                     CutsceneType type) {
  m_ClickToSkip = false;
  m_TimelineFinished = false;
  m_Hero = &hero;
  m_Skin = skin;
  m_Type = type;
  // Cleared before the wait, so a StartPlaying issued during the load ends at once instead of
  // replaying the previous timeline.
  prepared_ = false;
  HeroTimelines* timelines = m_Timelines;
  // The old hold has to go before m_TimelineRef is overwritten, because that string is the only
  // record of which address was held. Going from unlock to collection lowers the first count by
  // one and raises the second by one.
  if (holding_ && timelines != nullptr) timelines->Release(m_TimelineRef);
  // Only COLLECTION has its own timeline; both skin types play the hero's unlock timeline.
  m_TimelineRef = type == CutsceneType::COLLECTION ? hero.m_CollectionTimelineRef : hero.m_UnlockTimelineRef;
  if (timelines != nullptr) timelines->Hold(m_TimelineRef);
  holding_ = timelines != nullptr;
  // The load ends in a later frame.
  co_await engine::NextFrame();
  const std::shared_ptr<const engine::TimelineAsset> asset =
      timelines != nullptr ? timelines->Find(m_TimelineRef) : nullptr;
  engine::TimelinePlayer* director = m_PlayableDirector.Get();
  // On failure prepared_ stays false, and the hold taken above lasts until the next Prepare or
  // until the component is disabled.
  if (asset == nullptr || director == nullptr) {
    GameUtils::GameLog::LogError("Error loading addressable timeline asset", true);
    GetEngine().GetJournal().Error("menus.cutscene", "timeline " + m_TimelineRef + " did not load");
    co_return;
  }
  director->SetAsset(asset);
  director->SetTime(0.0);
  prepared_ = true;
  GetEngine().GetJournal().Info("menus.cutscene",
                                std::string("prepared ") + TypeName(type) + " " + hero.m_Id + " " + m_TimelineRef);
}

HeroUnlockedTimelineController* HeroTimelineControllerOf(engine::Engine& engine) {
  engine::Object* found = engine.FindByTag("TimelineController");
  return found != nullptr ? found->Get<HeroUnlockedTimelineController>() : nullptr;
}

void HeroUnlockedTimelineController::StartPlaying() { engine::StartTask(*this, Play()); }

void HeroUnlockedTimelineController::StopTimeline() {
  if (engine::TimelinePlayer* director = m_PlayableDirector.Get()) director->Stop();
}

engine::Task HeroUnlockedTimelineController::Play() {
  engine::TimelinePlayer* director = m_PlayableDirector.Get();
  if (!prepared_ || director == nullptr || director->Asset() == nullptr) co_return;
  engine::Animator* heroAnimator = nullptr;
  const HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  // The model is looked up at play time, so the track drives whichever hero the details show now.
  // With no shell or no model the animator stays null and the cutscene still plays.
  if (engine::Object* model = shell != nullptr ? shell->DetailsHeroModel() : nullptr) {
    heroAnimator = model->GetInChildren<engine::Animator>(true);
  }
  for (const engine::TimelineTrack& track : director->Asset()->tracks) {
    if (track.name == "Camera") director->Bind(track.name, m_CameraBrain.Get());
    if (track.name == "CameraAnimation") director->Bind(track.name, m_Camera.Get());
    if (track.name == "HeroAnimation") director->Bind(track.name, heroAnimator);
  }
  // Reset before Play, so a stop raised during that call is not wiped out afterwards.
  m_TimelineFinished = false;
  director->Play();
  // A director that disappears also ends the wait, which would otherwise never finish.
  co_await engine::Until([this] { return m_TimelineFinished || m_PlayableDirector.Get() == nullptr; });
}

void HeroUnlockedTimelineController::OnNotify(const engine::TimelineMarker& marker) {
  const auto* heroMarker = dynamic_cast<const HeroUnlockedTimelineMarker*>(&marker);
  if (heroMarker == nullptr) return;
  const bool texts = heroMarker->Event() == HeroUnlockedTimelineMarker::TimelineEvent::SHOW_TEXTS;
  GetEngine().GetJournal().Info(
      "menus.cutscene", std::string("marker ") + (texts ? "SHOW_TEXTS" : "CLICK_TO_SKIP") + " " + TypeName(m_Type));
  if (!texts) {
    m_ClickToSkip = true;
    return;
  }
  // Only a hero unlock opens the popup here; the skin types just move to the final camera, and
  // COLLECTION does nothing beyond the journal line.
  switch (m_Type) {
    case CutsceneType::UNLOCK:
      if (m_Hero != nullptr) ShowPopupCharacterUnlocked(ui::kit::Seated(m_Popups), *m_Hero);
      RaiseFinalCamera();
      break;
    case CutsceneType::COLLECTION:
      break;
    case CutsceneType::SKIN_PREVIEW:
    case CutsceneType::SKIN_UNLOCKED:
      RaiseFinalCamera();
      break;
  }
}

void HeroUnlockedTimelineController::RaiseFinalCamera() {
  // This hero has a final camera of its own; every other id, and a missing hero, uses the shared
  // one.
  const bool ownCamera = m_Hero != nullptr && m_Hero->m_Id == "hero_0008";
  engine::VirtualCamera* camera = ownCamera ? m_RivariUnlockFinalCamera.Get() : m_UnlockFinalCamera.Get();
  if (camera != nullptr) RaiseCameraPriority(*camera, kFinalCameraPriority);
}

}  // namespace menus

// The play speed and its cycle, the forced skip of a stage and the
// no-visuals switch, each followed by every view.
#include "fight/playback/playback_speed.h"

#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/play_speed.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/float_text.h"
#include "fight/screen/raid_ui_manager.h"

namespace fight {

// Changes the play speed and the no-visuals and skipping flags, which live on the shared playback
// object where other parts read them: PlaySkill checks the no-visuals flag, for one. A new speed
// is stored first and then copied by RefreshPlaySpeed to the animation controllers, so that order
// must stay. Each public change ends with a journal line, except a bare refresh.
void PlaybackSpeed::OnPlaySpeedModified(float speed) {
  face_->m_PlaySpeed = speed == -1.0f ? fight::NextPlaySpeed(face_->m_PlaySpeed) : speed;
  RefreshPlaySpeed();
  JournalSpeed();
}

// Reaches only the views present at the call; NextStage calls it again once the new enemies have
// had time to load.
void PlaybackSpeed::RefreshPlaySpeed() {
  fight::GameManager* game = face_->GetGameManager();
  CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters == nullptr) return;
  for (const std::vector<CharacterManager::View>* views : {&characters->m_PlayerViews, &characters->m_EnemyViews}) {
    for (const CharacterManager::View& view : *views) {
      engine::Object* object = view.object.Get();
      AnimationController* controller = nullptr;
      if (const CharacterHandler* handler = view.handler.Get()) controller = handler->m_AnimationController.Get();
      // Falls back to searching the view's object when the handler is missing or has no
      // controller.
      if (controller == nullptr && object != nullptr) controller = object->GetInChildren<AnimationController>(true);
      if (controller != nullptr) controller->OnPlaySpeedModified(face_->m_PlaySpeed);
    }
  }
}

void PlaybackSpeed::OnForceNextStage() {
  face_->m_PlaySpeed = fight::kSkipSpeed;
  RefreshPlaySpeed();
  face_->m_DebugNoVisuals = true;
  face_->m_SkippingStage = true;
  ShowRaidUi(false);
  JournalSpeed();
}

// Sets fixed values and does not restore earlier ones: a no-visuals switch turned on before the
// skip is off afterwards.
void PlaybackSpeed::OnForceNextStageEnded() {
  face_->m_PlaySpeed = fight::kAfterSkipSpeed;
  RefreshPlaySpeed();
  face_->m_DebugNoVisuals = false;
  face_->m_SkippingStage = false;
  ShowRaidUi(true);
  JournalSpeed();
}

void PlaybackSpeed::OnDebugNoVisuals() {
  face_->m_DebugNoVisuals = !face_->m_DebugNoVisuals;
  JournalSpeed();
}

void PlaybackSpeed::ShowRaidUi(bool show) {
  fight::GameManager* game = face_->GetGameManager();
  if (fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr) screen->ShowUI(show);
}

void PlaybackSpeed::JournalSpeed() {
  face_->GetEngine().GetJournal().Info(
      VisualizationManager::kSceneChannel, "speed",
      {{"value", fight::ShortFloatText(face_->m_PlaySpeed)}, {"visuals", face_->m_DebugNoVisuals ? "off" : "on"}});
}

}  // namespace fight

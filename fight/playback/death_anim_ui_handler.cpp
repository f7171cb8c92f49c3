#include "fight/playback/death_anim_ui_handler.h"

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "fight/cards/playback_visuals.h"
#include "fight/scene/character_handler.h"
#include "fight/widgets/gameplay_hud_manager.h"

namespace fight {

void DeathAnimUIHandler::OnCreate() {
  if (m_Seat != nullptr) m_Seat->Fill(*this);
}

void DeathAnimUIHandler::OnDestroyed() {
  if (m_Seat != nullptr && m_Seat->Get() == this) m_Seat->Clear();
}

engine::Task DeathAnimUIHandler::HandleDeathVFX(CharacterHandler& characterHandler) {
  const engine::Ref<CharacterHandler> view(&characterHandler);
  const bool isPlayer = characterHandler.m_IsPlayer;
  const std::string id = characterHandler.m_Id;
  engine::Journal& journal = GetEngine().GetJournal();
  // The HUD's skull over the dying character is the view's to start (it
  // shows it before this task, whatever the match); here only the counter.
  journal.Info(kChannel, "death start", {{"id", id}});
  // Without visuals the counter is raised at once.
  const bool paced = !fight::PlaybackHasNoVisuals(GetEngine());
  float timer = 0.0f;
  while (paced && timer < m_DeathProjectileDelay) {
    co_await engine::NextFrame();
    timer += GetEngine().GetTime().Delta();
  }
  // The hit lands on the counter the death raises, and plays while the
  // counter waits for it; without visuals nothing is shown.
  const engine::Object* point = (isPlayer ? m_TargetFriendlyDeath : m_TargetEnemyDeath).Get();
  if (const engine::Object* hit = m_DeathHit.Get(); paced && hit != nullptr && point != nullptr) {
    engine::Object& copy = GetEngine().Instantiate(*hit, m_ContainerDeathVFX.Get());
    copy.GetTransform().SetPosition(point->GetTransform().Position());
    copy.SetActive(true);
    GetEngine().Destroy(copy, kSkullCounterSeconds);
    journal.Info(kChannel, "death hit", {{"id", id}, {"on", point->Name()}});
  }
  if (GameplayHUDManager* hud = m_GameplayHUDManager.Get()) hud->m_AddingSkullCounter = true;
  if (paced) co_await engine::Seconds(kSkullCounterSeconds);
  journal.Info(kChannel, "death end", {{"id", id}});
  if (GameplayHUDManager* hud = m_GameplayHUDManager.Get()) {
    hud->OnDeathVFXEnd(isPlayer);
    hud->m_AddingSkullCounter = false;
  }
}

}  // namespace fight

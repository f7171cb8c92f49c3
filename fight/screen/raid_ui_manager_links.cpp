// What the fight screen hands the cards, the HUD and the scene through the
// faces it answers (`fight::TimelineScreenLinks`, `CardScreenLinks`,
// `BoardScreenLinks`, `HudScreenLinks`), each in an engine slot it fills
// while it lives: the widgets and managers it holds.
#include "fight/screen/raid_ui_manager.h"

#include <string>

#include "core/slots/engine_slot.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "fight/cards/skill_chosen_handler.h"

namespace fight {

namespace {

// Empties the slot only while it still holds this very screen, compared by pointer. If another
// screen has filled the slot in the meantime, an unconditional clear would take that one away from
// everyone who looks it up.
template <class Face>
void ClearIfOurs(engine::Engine& engine, const Face* self) {
  Slot<Face>& slot = EngineSlot<Face>(engine);
  if (slot.Get() == self) slot.Clear();
}

}  // namespace

// The slots are filled after BindParts returns, so nobody can find this screen through them before
// that call is done.
void RaidUIManager::OnCreate() {
  BindParts();
  engine::Engine& engine = GetEngine();
  EngineSlot<fight::TimelineScreenLinks>(engine).Fill(*this);
  EngineSlot<fight::CardScreenLinks>(engine).Fill(*this);
  EngineSlot<fight::BoardScreenLinks>(engine).Fill(*this);
  EngineSlot<fight::HudScreenLinks>(engine).Fill(*this);
}

// A face filled in OnCreate needs its matching line here, so that its slot does not go on pointing
// at a destroyed screen.
void RaidUIManager::OnDestroyed() {
  engine::Engine& engine = GetEngine();
  ClearIfOurs<fight::TimelineScreenLinks>(engine, this);
  ClearIfOurs<fight::CardScreenLinks>(engine, this);
  ClearIfOurs<fight::BoardScreenLinks>(engine, this);
  ClearIfOurs<fight::HudScreenLinks>(engine, this);
}

// The pointer getters hand out what the reference holds at the moment of the call. That can be
// null, so callers check it, as AddDeathEffect does below.
fight::TabSummaryHandler* RaidUIManager::SummaryTab() const { return m_TabSummaryHandler.Get(); }

fight::CombatLogManager* RaidUIManager::CombatLog() const { return m_CombatLogManager.Get(); }

fight::GameplayHUDManager* RaidUIManager::CharacterHuds() const { return m_GameplayHUDManager.Get(); }

engine::Object* RaidUIManager::DefaultTrail() const { return m_DefaultTrail.Get(); }

engine::ParticleSystem* RaidUIManager::ReleaseSpellEffect() const { return m_ReleaseSpellVFX.Get(); }

const std::vector<engine::Ref<fight::SkillChosenHandler>>& RaidUIManager::ChosenCards() const { return m_ChosenCards; }

engine::Image* RaidUIManager::ChosenCardsBackground() const { return m_ChosenCardsPanelBackground.Get(); }

engine::LayoutGroup* RaidUIManager::ChosenCardsLayout() const { return m_ContainerChosenCardsLayout.Get(); }

// Returns the reference rather than a raw pointer, so a caller that keeps it can ask again later
// whether the area is still there.
engine::Ref<engine::RectNode> RaidUIManager::ChosenCardsArea(bool instant) const {
  return instant ? m_ContainerInstantCardsChosen : m_ContainerNormalCardsChosen;
}

const engine::Curve& RaidUIManager::ChosenCardsCurve(bool grow) const {
  return grow ? m_TimelineGrowCurve : m_TimelineUngrowCurve;
}

float RaidUIManager::ChosenCardsAnimationSeconds() const { return m_AnimationTime; }

float RaidUIManager::ChosenCardsDelaySeconds() const { return m_TimelineDelay; }

// Without a HUD manager the effect is dropped silently.
void RaidUIManager::AddDeathEffect(bool playerSide, const std::string& heroDefId) {
  fight::GameplayHUDManager* huds = m_GameplayHUDManager.Get();
  if (huds == nullptr) return;
  if (playerSide) {
    huds->AddPlayerDeathVFX(heroDefId);
  } else {
    huds->AddEnemyDeathVFX(heroDefId);
  }
}

// A tab that is missing or not active in the tree keeps its sorting priority.
void RaidUIManager::LowerShownSummaryTab() {
  fight::TabSummaryHandler* summary = m_TabSummaryHandler.Get();
  if (summary != nullptr && summary->GetObject().ActiveInTree()) summary->SetCanvasSortingPriority(false);
}

// The result is greater than zero in every case, so callers may divide by it: a factor of 1.5 is
// returned as it is, while a missing canvas or a factor of 0 gives 1.
float RaidUIManager::CanvasScaleFactor() const {
  const engine::Canvas* canvas = m_Canvas.Get();
  return canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace fight

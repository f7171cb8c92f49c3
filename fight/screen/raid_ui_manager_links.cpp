// What the fight screen hands the cards, the HUD and the scene through
// `fight::FightScreenLinks`: the widgets and managers it holds.
#include "fight/screen/raid_ui_manager.h"

#include <string>

#include "fight/cards/skill_chosen_handler.h"
#include "fight/screen/prediction_mode_manager.h"

namespace fight {

fight::TabSummaryHandler* RaidUIManager::SummaryTab() const { return m_TabSummaryHandler.Get(); }

fight::CombatLogManager* RaidUIManager::CombatLog() const { return m_CombatLogManager.Get(); }

fight::GameplayHUDManager* RaidUIManager::CharacterHuds() const { return m_GameplayHUDManager.Get(); }

fight::PredictionLinks* RaidUIManager::Prediction() const { return m_PredictionModeManager.Get(); }

engine::Object* RaidUIManager::DefaultTrail() const { return m_DefaultTrail.Get(); }

engine::ParticleSystem* RaidUIManager::ReleaseSpellEffect() const { return m_ReleaseSpellVFX.Get(); }

const std::vector<engine::Ref<fight::SkillChosenHandler>>& RaidUIManager::ChosenCards() const { return m_ChosenCards; }

engine::Image* RaidUIManager::ChosenCardsBackground() const { return m_ChosenCardsPanelBackground.Get(); }

engine::LayoutGroup* RaidUIManager::ChosenCardsLayout() const { return m_ContainerChosenCardsLayout.Get(); }

engine::Ref<engine::RectNode> RaidUIManager::ChosenCardsArea(bool instant) const {
  return instant ? m_ContainerInstantCardsChosen : m_ContainerNormalCardsChosen;
}

const engine::Curve& RaidUIManager::ChosenCardsCurve(bool grow) const {
  return grow ? m_TimelineGrowCurve : m_TimelineUngrowCurve;
}

float RaidUIManager::ChosenCardsAnimationSeconds() const { return m_AnimationTime; }

float RaidUIManager::ChosenCardsDelaySeconds() const { return m_TimelineDelay; }

void RaidUIManager::AddDeathEffect(bool playerSide, const std::string& heroDefId) {
  fight::GameplayHUDManager* huds = m_GameplayHUDManager.Get();
  if (huds == nullptr) return;
  if (playerSide) {
    huds->AddPlayerDeathVFX(heroDefId);
  } else {
    huds->AddEnemyDeathVFX(heroDefId);
  }
}

void RaidUIManager::LowerShownSummaryTab() {
  fight::TabSummaryHandler* summary = m_TabSummaryHandler.Get();
  if (summary != nullptr && summary->GetObject().ActiveInTree()) summary->SetCanvasSortingPriority(false);
}

}  // namespace fight

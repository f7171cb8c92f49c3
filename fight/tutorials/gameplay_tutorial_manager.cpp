#include "fight/tutorials/gameplay_tutorial_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/journal.h"

void GameplayTutorialManager::AddInterruption(Interruption kind) {
  if (!m_InterruptionsEnabled) return;
  const auto seen = [kind](const std::vector<Interruption>& list) {
    return std::find(list.begin(), list.end(), kind) != list.end();
  };
  if (seen(m_PendingInterruptions) || seen(m_ShownInterruptions)) return;
  m_PendingInterruptions.push_back(kind);
}

engine::Task GameplayTutorialManager::HandleInterruptions() {
  while (!m_PendingInterruptions.empty()) {
    const Interruption kind = m_PendingInterruptions.front();
    m_PendingInterruptions.erase(m_PendingInterruptions.begin());
    m_ShownInterruptions.push_back(kind);
    GetEngine().GetJournal().Info("fight.tutorial", "interruption", {{"kind", std::to_string(static_cast<int>(kind))}});
  }
  co_return;
}

void GameplayTutorialManager::NextAction() {
  m_CurrentAction.reset();
  GetEngine().GetJournal().Info("fight.tutorial", "next action");
}

void GameplayTutorialManager::ShowReadyHighlight(bool show) {
  const auto found = m_HighlightReferences.find(TutorialData::RoundActions::HelpData::HighlightType::READY);
  if (found == m_HighlightReferences.end()) return;
  if (TutorialHighlightHandler* ready = found->second.Get()) ready->ShowHighlight(show, false, false);
}

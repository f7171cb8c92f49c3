// The viewer's skill playback: a hand-built snapshot handed to the fight's
// skill visualiser in viewer mode, once or in a loop.
#include "content/defs/skill_def.h"
#include "engine/core/engine.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "sim/combat/character.h"
#include "tools/character_viewer/character_viewer_manager.h"
#include "tools/character_viewer/cv_ui_manager.h"
#include "tools/character_viewer/viewer_snapshot.h"

namespace tools {

namespace {

std::string IdOf(const Raid::CharacterPtr& character) { return character != nullptr ? character->m_Id : std::string(); }

}  // namespace

Raid::SimulatorStateSnapshot CharacterViewerManager::BuildSkillSnapshot(const SkillDef& skill, bool opponent) const {
  return BuildViewerSnapshot(skill, SideCharacters(opponent), SideCharacters(!opponent));
}

void CharacterViewerManager::PlaySkill(const SkillDef& skill, bool opponent) {
  VisualizationPlaying(true);
  Raid::SimulatorStateSnapshot snapshot = BuildSkillSnapshot(skill, opponent);
  engine::Journal& journal = GetEngine().GetJournal();
  const std::vector<Raid::CombatStateSnapshot>& entries = *snapshot.m_CombatStateSnapshots;
  journal.Info(kChannel, "play",
               {{"skill", skill.m_Id},
                {"caster", IdOf(snapshot.m_ActiveCharacter)},
                {"entries", std::to_string(entries.size())}});
  for (const Raid::CombatStateSnapshot& entry : entries) {
    journal.Info(
        kChannel, std::string("entry ") + fight::SkillVisualizerManager::EffectTypeName(entry.m_EffectType),
        {{"target", entry.m_TargetId.value_or(std::string())}, {"chained", entry.m_NextIsChained ? "true" : "false"}});
  }
  engine::StartTask(*this, PlaySkillVisualization(std::move(snapshot), &skill));
}

engine::Task CharacterViewerManager::PlaySkillVisualization(Raid::SimulatorStateSnapshot snapshot,
                                                            const SkillDef* skill) {
  while (true) {
    fight::SkillVisualizerManager* visualizer = m_SkillVisualizerManager.Get();
    if (visualizer == nullptr) break;
    visualizer->SetupSkillVisuals(skill->m_DisableAnimationAndVFX,
                                  skill->m_SkillAnimation ? &*skill->m_SkillAnimation : nullptr, true);
    co_await visualizer->VisualizeCombatActionScript(snapshot);
    const CVUIManager* overlay = m_CVUIManager.Get();
    // The same snapshot again while the loop toggle is on.
    if (overlay == nullptr || !overlay->IsLooped()) break;
    // A frame at least between two playbacks: one without animation ends
    // at once and would otherwise loop within the frame.
    co_await engine::NextFrame();
  }
  VisualizationPlaying(false);
}

}  // namespace tools

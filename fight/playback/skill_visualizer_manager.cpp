// The skill visualiser's state, preparation, playback tasks and snapshot
// array. Events and matching are in skill_visualizer_manager_events.cpp,
// hits in skill_visualizer_manager_hits.cpp, effects in
// skill_visualizer_manager_effects.cpp.
#include "fight/playback/skill_visualizer_manager.h"

#include <exception>
#include <utility>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/utils/animation_wait.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_viewer_link.h"
#include "shell/audio/audio_manager.h"
#include "sim/combat/character.h"

namespace fight {

void SkillVisualizerManager::OnCreate() {
  // The seat is optional; without one the manager still works but is not published as the provider
  // of status effect visuals.
  if (m_StatusEffectVfxSeat != nullptr) m_StatusEffectVfxSeat->Fill(*this);
  LoadPowersVFXConfig();
}

void SkillVisualizerManager::OnDestroyed() {
  // Clears the seat only while it still holds this manager, so a successor that has already taken
  // it is not thrown out.
  if (m_StatusEffectVfxSeat != nullptr && m_StatusEffectVfxSeat->Get() == this) m_StatusEffectVfxSeat->Clear();
}

void SkillVisualizerManager::Journal(const std::string& text) const { GetEngine().GetJournal().Info(kChannel, text); }

void SkillVisualizerManager::LogError(const std::string& message) const { GameUtils::GameLog::LogError(message, true); }

// Read live from the playback manager each time, so a switch made in the middle of a skill
// shortens the waits still to come. Outside the gameplay scene, or without a controller, it
// answers false and visuals are shown.
bool SkillVisualizerManager::NoVisuals() const {
  if (!GameUtils::IsGameplaySceneLoaded()) return false;
  const fight::GameManager* game = ui::kit::Seated(m_Game);
  const VisualizationManager* playback = game != nullptr ? game->m_VisualizationManager.Get() : nullptr;
  return playback != nullptr && playback->m_DebugNoVisuals;
}

void SkillVisualizerManager::PlayPersistentClip(const engine::AudioClipRef& clip) const {
  shell::AudioManager* audio = ui::kit::Seated(m_Audio);
  if (clip != nullptr && audio != nullptr) audio->PlaySound(clip);
}

// The mode picks one source of views with no fallback to the other, so SetupSkillVisuals has to
// set it before PrepareCombatActionScript resolves any id. Null means there is no view, and
// callers skip that character.
CharacterHandler* SkillVisualizerManager::FindCharacterHandler(const std::string& id) const {
  if (m_CharacterViewerMode) {
    const CharacterViewerLink* viewer = ui::kit::Seated(m_CharacterViewer);
    return viewer != nullptr ? viewer->GetCharacterHandler(id) : nullptr;
  }
  const fight::GameManager* game = ui::kit::Seated(m_Game);
  const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  return characters != nullptr ? characters->GetCharacterHandlerById(id) : nullptr;
}

// --- Snapshot array ----------------------------------------------------------

void SkillVisualizerManager::SetCombatStateSnapshots(const std::vector<Raid::CombatStateSnapshot>& snapshots) {
  // Leftovers are reported, then dropped: with 5 snapshots and the index at 3, the last 2 are
  // never shown.
  if (m_CombatStateSnapshotIndex < m_CombatStateSnapshots.size()) {
    LogError("Setting a new array of CombatStateSnapshots when the previous one isn't completely visualized");
  }
  m_CombatStateSnapshots = snapshots;
  m_CombatStateSnapshotIndex = 0;
}

// An index equal to the size means everything was taken. The pointer leads into the array itself,
// so it holds only until SetCombatStateSnapshots replaces the contents.
const Raid::CombatStateSnapshot* SkillVisualizerManager::PeekCombatStateSnapshot() const {
  return m_CombatStateSnapshotIndex < m_CombatStateSnapshots.size()
             ? &m_CombatStateSnapshots[m_CombatStateSnapshotIndex]
             : nullptr;
}

const Raid::CombatStateSnapshot* SkillVisualizerManager::DequeueCombatStateSnapshot() {
  const Raid::CombatStateSnapshot* next = PeekCombatStateSnapshot();
  // Taking a snapshot moves the index and erases nothing, which keeps earlier returned pointers
  // valid.
  if (next != nullptr) ++m_CombatStateSnapshotIndex;
  return next;
}

void SkillVisualizerManager::InstantlyVisualizeAllRemainingCombatStateSnapshots() {
  // The subtraction cannot wrap, because dequeuing stops the index at the size. With 5 snapshots
  // and index 3 it gives 2.
  const std::size_t remaining = m_CombatStateSnapshots.size() - m_CombatStateSnapshotIndex;
  if (remaining > 0) {
    GetEngine().GetJournal().Info(kChannel, "apply rest", {{"count", std::to_string(remaining)}});
  }
  // Asks the queue anew each turn instead of counting down, so a snapshot taken while another is
  // being shown is not shown twice.
  while (const Raid::CombatStateSnapshot* next = DequeueCombatStateSnapshot()) {
    VisualizeCombatStateSnapshot(next, false);
  }
}

// Does nothing in the viewer, where PlayViewerSkillAnimation applies the remaining snapshots
// itself.
void SkillVisualizerManager::CheckQueue() {
  if (!m_CharacterViewerMode) InstantlyVisualizeAllRemainingCombatStateSnapshots();
}

// --- Preparation -------------------------------------------------------------

void SkillVisualizerManager::SetupSkillVisuals(bool disableAnimationAndVFX, const SkillAnimation* skillAnimation,
                                               bool viewerMode) {
  m_SkillDebugNoVisualMode = false;
  // Starts with an empty queue; FillEventQueue loads it once the skill is prepared.
  m_EventConfigQueue.emplace();
  m_EventActivateProjectileTriggered = false;
  m_CharacterViewerMode = viewerMode;
  m_SkillNoAnimOnlyVfx = false;
  if (disableAnimationAndVFX) {
    m_SkillDebugNoVisualMode = true;
  } else if (skillAnimation != nullptr) {
    // The pointer changes only here; with visuals disabled or a null record it keeps what it held.
    m_SkillAnimation = skillAnimation;
  }
}

void SkillVisualizerManager::SetupSkillVisuals(const SkillVFXNoAnimation& skillVFXNoAnimation, bool viewerMode) {
  m_SkillDebugNoVisualMode = false;
  // This flag sends FillEventQueue, RequiresSpecialBehaviour and PlaySkillAnimation to the record
  // without animation; m_SkillAnimation is left as it was and ignored meanwhile.
  m_SkillNoAnimOnlyVfx = true;
  m_EventConfigQueue.emplace();
  m_EventActivateProjectileTriggered = false;
  m_CharacterViewerMode = viewerMode;
  m_SkillVFXNoAnimation = &skillVFXNoAnimation;
}

// Has to run before the FillTargets calls, which append. Pointing m_TargetsAnimation back at the
// empty list means that a skill with none of the known effects animates without targets.
void SkillVisualizerManager::ResetTargets() {
  animationTargets_.clear();
  (this->*m_TargetsAnimation).clear();
  for (Views* list : {&m_TargetsDamage1, &m_TargetsDamage2, &m_TargetsShield1, &m_TargetsShield2, &m_TargetsSpecial,
                      &m_TargetsSpecial2, &m_TargetsHeal1, &m_TargetsHeal2, &m_TargetsStats, &m_TargetsStatusFast,
                      &m_TargetsStatusSlow, &m_TargetsAllAllies, &m_TargetsAllEnemies}) {
    *list = Views();
  }
  m_TargetsAnimation = &SkillVisualizerManager::animationTargets_;
}

// Keeps order and duplicates: ids A, A, B give three entries, which GetTargetsByEvent relies on to
// find the target of a given hit. Ids without a view are left out, so the list can be shorter than
// the ids.
void SkillVisualizerManager::FillTargets(const Raid::SimulatorStateSnapshot::IdList& ids, Views& into) const {
  if (!ids.has_value()) return;
  for (const std::string& id : *ids) {
    if (CharacterHandler* view = FindCharacterHandler(id)) into.push_back(view);
  }
}

SkillVisualizerManager::EventConfig SkillVisualizerManager::EventConfig::Of(const SkillAnimation::EventConfig& config) {
  return EventConfig{config.m_EventName, config.m_VFXRef, config.m_VFX.Get(), config.m_SFX.Get()};
}

SkillVisualizerManager::EventConfig SkillVisualizerManager::ToAnimationEventConfig(
    const SkillVFXNoAnimation::EventConfig& entry) {
  // The prefix makes the names equal to those of animation events: "Damage1" is queued as
  // "EventDamage1".
  return EventConfig{"Event" + entry.m_CombatEffect, entry.m_VFXRef, entry.m_VFX.Get(), entry.m_SFX.Get()};
}

void SkillVisualizerManager::FillEventQueue() {
  if (!m_EventConfigQueue.has_value()) m_EventConfigQueue.emplace();
  // Events take entries off while a skill plays, so the queue is rebuilt from the record for each
  // play and never appended to.
  m_EventConfigQueue->clear();
  if (m_SkillNoAnimOnlyVfx) {
    if (m_SkillVFXNoAnimation == nullptr) return;
    for (const auto& entry : m_SkillVFXNoAnimation->m_EffectsConfiguration) {
      m_EventConfigQueue->push_back(ToAnimationEventConfig(entry));
    }
    return;
  }
  if (m_SkillAnimation == nullptr) return;
  for (const SkillAnimation::EventConfig& entry : m_SkillAnimation->m_EventsConfiguration) {
    m_EventConfigQueue->push_back(EventConfig::Of(entry));
  }
}

// Answers true when there is no skill and for names outside the six listed, so an effect is ruled
// out only when the skill's own flag says so.
bool SkillVisualizerManager::SkillHasEventEffect(const std::string& eventName) const {
  if (!m_Skill.has_value()) return true;
  const Raid::Skill& skill = *m_Skill;
  if (eventName == "EventDamage1") return skill.m_HasDamage;
  if (eventName == "EventDamage2") return skill.m_HasSecondDamage;
  if (eventName == "EventHeal1") return skill.m_HasHeal;
  if (eventName == "EventHeal2") return skill.m_HasSecondHeal;
  if (eventName == "EventShield1") return skill.m_HasShield;
  if (eventName == "EventShield2") return skill.m_HasSecondShield;
  return true;
}

namespace {

bool Travels(const LoadedAsset<SkillVFX>& vfx) {
  return vfx && (vfx->m_VfxType == SkillVFX::VFX_TYPE::PROJECTILE || vfx->m_VfxType == SkillVFX::VFX_TYPE::MOVING_AOE);
}

}  // namespace

// Decides whether PlaySkillAnimation waits for arrivals. With an animation, a projectile on
// "EventHeal2" is ignored if the skill has no second heal; counting it would hold playback for an
// arrival that does not come. It reads m_Skill, which must be set first.
bool SkillVisualizerManager::RequiresSpecialBehaviour() const {
  if (m_SkillNoAnimOnlyVfx) {
    if (m_SkillVFXNoAnimation == nullptr) return false;
    for (const auto& entry : m_SkillVFXNoAnimation->m_EffectsConfiguration) {
      if (Travels(entry.m_VFX)) return true;
    }
    return false;
  }
  if (m_SkillAnimation == nullptr) return false;
  for (const SkillAnimation::EventConfig& entry : m_SkillAnimation->m_EventsConfiguration) {
    if (Travels(entry.m_VFX) && SkillHasEventEffect(entry.m_EventName)) return true;
  }
  return false;
}

// --- Playback ----------------------------------------------------------------

void SkillVisualizerManager::PrepareCombatActionScript(Raid::SimulatorStateSnapshot snapshot) {
  m_SimulatorStateSnapshot = std::move(snapshot);
  const Raid::SimulatorStateSnapshot& shown = m_SimulatorStateSnapshot;
  // A snapshot without an array counts as an empty one, which also resets the index.
  SetCombatStateSnapshots(shown.m_CombatStateSnapshots.value_or(std::vector<Raid::CombatStateSnapshot>()));
  m_Caster = shown.m_ActiveCharacter != nullptr ? FindCharacterHandler(shown.m_ActiveCharacter->m_Id) : nullptr;
  ResetTargets();
  // Sides are relative to the caster: when an enemy acts, the other enemies land in
  // m_TargetsAllAllies and the players in m_TargetsAllEnemies. Without an active character the
  // caster counts as an enemy.
  const bool casterIsPlayer = shown.m_ActiveCharacter != nullptr && shown.m_ActiveCharacter->m_IsPlayer;
  for (const Raid::CharacterPtr& character : shown.m_StageCharacters) {
    if (character == nullptr) continue;
    CharacterHandler* view = FindCharacterHandler(character->m_Id);
    if (view == nullptr) continue;
    (character->m_IsPlayer == casterIsPlayer ? m_TargetsAllAllies : m_TargetsAllEnemies).push_back(view);
  }
  m_SkillDef = nullptr;
  m_Skill.reset();
  if (shown.m_SkillToPlay != nullptr) {
    m_Skill = shown.m_SkillToPlay->Clone();
    if (m_Skill->m_SkillDefId.has_value()) {
      try {
        m_SkillDef = &GameUtils::GameData().GetSkillById(*m_Skill->m_SkillDefId);
      } catch (const std::exception&) {
        // A missing definition does not stop playback; m_SkillDef stays null, and code such as
        // ChangeTargetMaterial checks for that.
        LogError("No skill definition " + *m_Skill->m_SkillDefId + " for the played skill");
      }
    }
  }
  // Without a skill, the counters and flags below read a default Skill, which spares a null check
  // at each use.
  const Raid::Skill empty;
  const Raid::Skill& skill = m_Skill.has_value() ? *m_Skill : empty;
  m_HitsAmountDamage1 = skill.m_HitsAmountDamage1;
  m_HitsAmountDamage2 = skill.m_HitsAmountDamage2;
  m_HitsAmountShield1 = skill.m_HitsAmountShield1;
  m_HitsAmountShield2 = skill.m_HitsAmountShield2;
  m_HitsAmountHeal1 = skill.m_HitsAmountHeal1;
  m_HitsAmountHeal2 = skill.m_HitsAmountHeal2;
  m_SkillSpecialBehaviourRequired = RequiresSpecialBehaviour();
  m_SkillSpecialBehaviourFinished = false;
  m_ProjectilesToResolve = 0;
  m_FirstStatusEventPlayed = false;

  // A second effect is looked at only inside its first: a skill flagged for second damage but not
  // for damage gets neither list.
  if (skill.m_HasDamage) {
    FillTargets(shown.m_TargetsDamage1, m_TargetsDamage1);
    if (skill.m_HasSecondDamage) FillTargets(shown.m_TargetsDamage2, m_TargetsDamage2);
  }
  if (skill.m_HasHeal) {
    FillTargets(shown.m_TargetsHeal1, m_TargetsHeal1);
    if (skill.m_HasSecondHeal) FillTargets(shown.m_TargetsHeal2, m_TargetsHeal2);
  }
  if (skill.m_HasShield) {
    FillTargets(shown.m_TargetsShield1, m_TargetsShield1);
    if (skill.m_HasSecondShield) FillTargets(shown.m_TargetsShield2, m_TargetsShield2);
  }
  if (skill.m_HasSpecial) {
    FillTargets(shown.m_TargetsSpecial, m_TargetsSpecial);
    if (skill.m_HasSecondSpecial) FillTargets(shown.m_TargetsSpecial2, m_TargetsSpecial2);
  }
  const bool hasStats = skill.m_StatChanges.has_value() && !skill.m_StatChanges->empty();
  const bool hasStatus = skill.m_RaidStatusEffects.has_value() && !skill.m_RaidStatusEffects->empty();
  if (hasStats) FillTargets(shown.m_TargetsStatChanges, m_TargetsStats);
  if (hasStatus) {
    FillTargets(shown.m_TargetsStatusFast, m_TargetsStatusFast);
    FillTargets(shown.m_TargetsStatusSlow, m_TargetsStatusSlow);
  }
  // The first match wins, in the order damage, heal, shield, special, status, stats. A skill that
  // heals and adds a status therefore animates against the heal targets. A list is named here, not
  // copied.
  if (skill.m_HasDamage) {
    m_TargetsAnimation = &SkillVisualizerManager::m_TargetsDamage1;
  } else if (skill.m_HasHeal) {
    m_TargetsAnimation = &SkillVisualizerManager::m_TargetsHeal1;
  } else if (skill.m_HasShield) {
    m_TargetsAnimation = &SkillVisualizerManager::m_TargetsShield1;
  } else if (skill.m_HasSpecial) {
    m_TargetsAnimation = &SkillVisualizerManager::m_TargetsSpecial;
  } else if (hasStatus) {
    const auto& first = skill.m_RaidStatusEffects->front();
    m_TargetsAnimation = first.has_value() && first->m_IsFast ? &SkillVisualizerManager::m_TargetsStatusFast
                                                              : &SkillVisualizerManager::m_TargetsStatusSlow;
  } else if (hasStats) {
    m_TargetsAnimation = &SkillVisualizerManager::m_TargetsStats;
  }
  FillEventQueue();
}

engine::Task SkillVisualizerManager::VisualizeCombatActionScript(Raid::SimulatorStateSnapshot snapshot) {
  PrepareCombatActionScript(std::move(snapshot));
  if (NoVisuals()) {
    InstantlyVisualizeAllRemainingCombatStateSnapshots();
  } else if (!m_SkillDebugNoVisualMode) {
    if (m_CharacterViewerMode) {
      co_await PlayViewerSkillAnimation();
    } else {
      co_await PlaySkillAnimation();
    }
  } else {
    // With visuals disabled the viewer shows nothing and leaves the snapshots unapplied.
    if (m_CharacterViewerMode) co_return;
    InstantlyVisualizeAllRemainingCombatStateSnapshots();
    if (!NoVisuals()) co_await engine::Seconds(kNoAnimationWait);
  }
  if (m_CharacterViewerMode) co_return;
  // Views are looked up again by id, since the waits above may have outlasted the pointers found
  // during preparation.
  for (const Raid::CharacterPtr& character : m_SimulatorStateSnapshot.m_StageCharacters) {
    if (character == nullptr) continue;
    if (CharacterHandler* view = FindCharacterHandler(character->m_Id)) view->UpdateUltimateCharges(*character);
  }
}

engine::Task SkillVisualizerManager::PlaySkillAnimation() {
  if (!m_SkillNoAnimOnlyVfx) {
    if (m_Caster != nullptr) {
      // A weak reference notices a caster destroyed during its clip. The raw pointer cannot tell,
      // so it is cleared before later code uses it.
      engine::Ref<CharacterHandler> caster(m_Caster);
      co_await m_Caster->PlayAnim(AnimState::ATTACK, this->*m_TargetsAnimation, this);
      if (caster.Get() == nullptr) m_Caster = nullptr;
    }
  } else {
    const SkillVFXNoAnimation* effects = m_SkillVFXNoAnimation;
    const std::size_t count = effects != nullptr ? effects->m_EffectsConfiguration.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
      const SkillVFXNoAnimation::EventConfig& entry = effects->m_EffectsConfiguration[i];
      // "SelfVFX" carries no gameplay event: its queue entry is dropped and its effect shown
      // directly, which keeps the queue in step with this loop.
      if (entry.m_CombatEffect == "SelfVFX") {
        // An already emptied queue has nothing to drop.
        if (m_EventConfigQueue.has_value() && !m_EventConfigQueue->empty()) m_EventConfigQueue->pop_front();
        const EventConfig config = ToAnimationEventConfig(entry);
        OnEventFX(&config);
      } else {
        ManualEvent("Event" + entry.m_CombatEffect);
      }
    }
    if (!NoVisuals()) co_await engine::Seconds(kNoAnimationWait);
  }
  // The projectiles and moving effects report their arrival.
  co_await GameUtils::WaitForAnimation(GetObject(), "effects_arrived", kSpecialBehaviourLimit, [this] {
    // The wait ends on an arrival report, when no snapshot is left to show, or at the 8 second
    // limit, so a lost projectile cannot hold the fight.
    return !m_SkillSpecialBehaviourRequired || m_SkillSpecialBehaviourFinished || PeekCombatStateSnapshot() == nullptr;
  });
  // Comes before the death check, so the remaining hits are on the views before characters fall.
  CheckQueue();
  if (m_CharacterViewerMode) co_return;
  for (const Raid::CharacterPtr& character : m_SimulatorStateSnapshot.m_StageCharacters) {
    if (character == nullptr) continue;
    CharacterHandler* view = FindCharacterHandler(character->m_Id);
    // Picks the views still standing whose character the simulator reports dead; the m_IsDead test
    // keeps a death from being played twice.
    if (view == nullptr || view->m_IsDead || character->m_IsAlive) continue;
    if (CharacterHUDHandler* hud = view->m_HUD.Get()) {
      HudCharacterValues values = view->HudValues();
      hud->UpdateHUD(values, true, false);
    }
    // Runs as a task of the view and is not awaited, so several characters fall together and
    // playback moves on.
    engine::StartTask(*view, view->PlayAnim(AnimState::DIE, {}, nullptr));
    view->HandleDeath();
  }
}

engine::Task SkillVisualizerManager::PlayViewerSkillAnimation() {
  if (m_Caster != nullptr) co_await m_Caster->PlayAnim(AnimState::ATTACK, this->*m_TargetsAnimation, this);
  co_await engine::Until([this] { return !IsSpecialBehaviourPending(); });
  // Called directly because CheckQueue would skip the rest in viewer mode.
  InstantlyVisualizeAllRemainingCombatStateSnapshots();
}

engine::Task SkillVisualizerManager::VisualizePassive(Raid::SimulatorStateSnapshot snapshot) {
  if (m_CharacterViewerMode) co_return;
  co_await VisualizeCombatActionScript(std::move(snapshot));
}

engine::Task SkillVisualizerManager::VisualizeCombatStateSnapshotsWithPauses(float pauseDuration) {
  const Raid::CombatStateSnapshot* next = DequeueCombatStateSnapshot();
  while (next != nullptr) {
    co_await VisualizeSnapshotWithPause(next, pauseDuration);
    next = DequeueCombatStateSnapshot();
    // Without visuals the paced effects are applied one after another at
    // once.
    if (!NoVisuals()) co_await engine::Seconds(pauseDuration);
  }
}

engine::Task SkillVisualizerManager::VisualizeSnapshotWithPause(const Raid::CombatStateSnapshot* snapshot,
                                                                float pause) {
  if (snapshot == nullptr) co_return;
  // Read before the wait, so nothing goes through the pointer after it.
  const bool chained = snapshot->m_NextIsChained;
  // The chain is not followed inside this call because this method walks it itself, with a pause
  // between links. A null snapshot from an exhausted queue ends the recursion.
  VisualizeCombatStateSnapshot(snapshot, true);
  if (!NoVisuals()) co_await engine::Seconds(pause);
  if (chained) co_await VisualizeSnapshotWithPause(DequeueCombatStateSnapshot(), pause);
}

}  // namespace fight

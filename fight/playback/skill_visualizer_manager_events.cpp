// The skill visualiser's animation events: each takes its configuration off
// the event queue, is allowed by the skill's effect flags and hit counters,
// and shows the next snapshots of its kind (one per living target, one per
// hit, or a whole chain), gluing a later snapshot of the kind to an earlier
// one when another kind comes first.
#include <array>
#include <string_view>

#include "content/defs/skill_def.h"
#include "core/log/game_log.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/scene/character_handler.h"

namespace fight {

namespace {

// Keeps the log messages below usable when no skill definition is set: a null pointer gives "?"
// instead of being dereferenced.
std::string SkillName(const SkillDef* def) { return def != nullptr ? def->Name : std::string("?"); }

}  // namespace

// Separates target kinds shown one snapshot per hit from those shown one per target.
// OnGameplayEvent negates the result to choose the perTarget mode of OnDamageEvent, so a kind
// missing from the cases gets one snapshot for each living target.
bool SkillVisualizerManager::IsPerHitKind(Raid::TargetType kind) {
  switch (kind) {
    case Raid::TargetType::RANDOM_ALLY:
    case Raid::TargetType::RANDOM_ENEMY:
    case Raid::TargetType::LOWEST_HEALTH_ALLY:
    case Raid::TargetType::LOWEST_HEALTH_ENEMY:
    case Raid::TargetType::HIGHEST_HEALTH_ENEMY:
      return true;
    default:
      return false;
  }
}

namespace {

// A special gets its own event only if the skill has one, it does not resolve after expirations,
// and its effect is neither undefined nor a cost reduction for the next skill. For the rest the
// callers still use up a queue entry, so the queue keeps step with the clip.
bool AllowsSpecial(bool has, bool resolveAfterExpirations, Raid::SpecialEffectType effect) {
  return has && !resolveAfterExpirations && effect != Raid::SpecialEffectType::UNDEFINED &&
         effect != Raid::SpecialEffectType::NEXT_SKILL_COST_REDUCTION;
}

}  // namespace

// --- Event queue ---------------------------------------------------------------

bool SkillVisualizerManager::IsDiscardableEvent(const std::string& eventName) {
  // The names whose loss from the queue counts as a configuration mismatch. The list does not
  // protect an entry from being dropped; it only decides whether GetEventFX logs an error or a
  // mere warning. The array size must follow the list: too small does not compile, too large adds
  // empty names that would match an empty event name.
  static constexpr std::array<std::string_view, 17> kKept = {"EventSlideMove",
                                                             "EventSlideStop",
                                                             "EventSpecial",
                                                             "EventSpecial2",
                                                             "EventStatus",
                                                             "EventShield1",
                                                             "EventShield2",
                                                             "EventDamage1",
                                                             "EventDamage2",
                                                             "EventHeal1",
                                                             "EventHeal2",
                                                             "EventStatChanges",
                                                             "EventFX",
                                                             "EventSound",
                                                             "EventCameraShake",
                                                             "EventChangeTargetMaterial",
                                                             "EventRestoreTargetMaterial"};
  for (const std::string_view kept : kKept) {
    if (eventName == kept) return false;
  }
  return true;
}

// Pops entries until one has the wanted name and returns it. With a queue of EventCameraShake,
// EventDamage1, EventHeal1 and a search for EventDamage1, the first is dropped with an error, the
// second is returned and the third stays. A name that is not in the queue empties it, so searching
// also discards configuration meant for later events.
SkillVisualizerManager::EventConfig SkillVisualizerManager::GetEventFX(const std::string& eventName) {
  if (!m_EventConfigQueue.has_value() || m_EventConfigQueue->empty()) return EventConfig();
  EventConfig result;
  while (result.m_EventName != eventName) {
    // The name is empty only on the first pass, before anything has been popped, so there is
    // nothing to report yet.
    if (!result.m_EventName.empty()) {
      if (IsDiscardableEvent(result.m_EventName)) {
        GameUtils::GameLog::LogWarning("Discarding event " + result.m_EventName + " while looking for event " +
                                       eventName);
      } else {
        LogError("Skill animation config for skill " + SkillName(m_SkillDef) +
                 " is outdated: Animation clip has an event named " + eventName +
                 ", but the next Animation Config in the skill is named " + result.m_EventName);
      }
    }
    result = std::move(m_EventConfigQueue->front());
    m_EventConfigQueue->pop_front();
    // Stops before front() would be called on an empty queue. The entry just popped may still be
    // the wanted one, which is why the name is compared once more after the loop.
    if (m_EventConfigQueue->empty()) break;
  }
  // An empty name is the signal for "no configuration". The other fields may still hold values
  // from the last entry popped, so callers must test the name before using them.
  if (result.m_EventName != eventName) result.m_EventName.clear();
  return result;
}

// Uses up the configuration of an event that shows nothing. Unlike GetEventFX it removes exactly
// one entry, whatever its name, and does not search further; a different name is only logged.
void SkillVisualizerManager::SkipEvent(const std::string& eventName) {
  if (!m_EventConfigQueue.has_value() || m_EventConfigQueue->empty()) {
    LogError("Skill animation config for skill " + SkillName(m_SkillDef) +
             " is outdated: Animation clip has an event named " + eventName +
             ", but the skill doesn't have any Animation Config events left");
    return;
  }
  // The name is copied because pop_front destroys the element that a reference would point to.
  const std::string next = m_EventConfigQueue->front().m_EventName;
  m_EventConfigQueue->pop_front();
  if (next != eventName) {
    LogError("Skill animation config for skill " + SkillName(m_SkillDef) +
             " is outdated: Animation clip has an event named " + eventName +
             ", but the next Animation Config in the skill is named " + next);
  }
}

void SkillVisualizerManager::DiscardEvent(const std::string& eventName) {
  // An empty queue is accepted silently here, whereas SkipEvent logs an error for it.
  if (!m_EventConfigQueue.has_value() || m_EventConfigQueue->empty()) return;
  const std::string next = m_EventConfigQueue->front().m_EventName;
  m_EventConfigQueue->pop_front();
  if (next != eventName)
    LogError("Tried to discard animation event " + eventName + ", but next event in queue was " + next);
}

// --- Animation events ----------------------------------------------------------

template <class Fallback>
void SkillVisualizerManager::ShowEvent(const std::string& eventName, Fallback&& fallback) {
  // Taken before anything is shown, so the queue advances by the same rule whether the event ends
  // in a visual effect or in the fallback.
  const EventConfig config = GetEventFX(eventName);
  GetEngine().GetJournal().Info(kChannel, "event",
                                {{"name", eventName},
                                 {"caster", m_Caster != nullptr ? m_Caster->m_Id : std::string()},
                                 {"config", config.m_EventName.empty() ? std::string("none") : config.m_EventName}});
  // A configuration with a visual effect hands the event to HandleGameplayVFX and the fallback is
  // not run here; running both would take snapshots twice if the effect also reports back through
  // OnGameplayEvent.
  if (!config.m_EventName.empty() && config.m_VFX) {
    HandleGameplayVFX(config);
    return;
  }
  // The sound is optional, but the fallback is not: without any configuration the snapshots are
  // still shown.
  if (!config.m_EventName.empty() && config.m_SFX) GameUtils::PlaySound(config.m_SFX);
  fallback();
}

void SkillVisualizerManager::OnEventDamage1(float /*hit*/) {
  // The counter limits how many clip events may show damage. With a counter of 2, the first two
  // events show a snapshot and a third goes to SkipEvent, which leaves the counter at 0 and takes
  // one queue entry.
  if (m_Skill.has_value() && m_Skill->m_HasDamage && m_HitsAmountDamage1 > 0) {
    --m_HitsAmountDamage1;
    ShowEvent("EventDamage1", [this] { OnDamageEvent(true, false); });
  } else {
    SkipEvent("EventDamage1");
  }
}

void SkillVisualizerManager::OnEventDamage2(float /*hit*/) {
  if (m_Skill.has_value() && m_Skill->m_HasSecondDamage && m_HitsAmountDamage2 > 0) {
    --m_HitsAmountDamage2;
    ShowEvent("EventDamage2", [this] { OnDamageEvent(false, false); });
  } else {
    SkipEvent("EventDamage2");
  }
}

void SkillVisualizerManager::OnEventHeal1(float hit) {
  if (m_Skill.has_value() && m_Skill->m_HasHeal && m_HitsAmountHeal1 > 0) {
    --m_HitsAmountHeal1;
    // The hit number selects the mode of OnHealEvent: -1 shows one snapshot per living target, any
    // other value shows a single one. The cast drops the fraction, so -1.0f from ManualEvent
    // arrives as exactly -1.
    ShowEvent("EventHeal1", [this, hit] { OnHealEvent(true, static_cast<int>(hit)); });
  } else {
    SkipEvent("EventHeal1");
  }
}

void SkillVisualizerManager::OnEventHeal2(float hit) {
  if (m_Skill.has_value() && m_Skill->m_HasSecondHeal && m_HitsAmountHeal2 > 0) {
    --m_HitsAmountHeal2;
    ShowEvent("EventHeal2", [this, hit] { OnHealEvent(false, static_cast<int>(hit)); });
  } else {
    SkipEvent("EventHeal2");
  }
}

void SkillVisualizerManager::OnEventShield1() {
  if (m_Skill.has_value() && m_Skill->m_HasShield && m_HitsAmountShield1 > 0) {
    --m_HitsAmountShield1;
    ShowEvent("EventShield1", [this] { OnShieldEvent(true); });
  } else {
    SkipEvent("EventShield1");
  }
}

void SkillVisualizerManager::OnEventShield2() {
  if (m_Skill.has_value() && m_Skill->m_HasSecondShield && m_HitsAmountShield2 > 0) {
    --m_HitsAmountShield2;
    ShowEvent("EventShield2", [this] { OnShieldEvent(false); });
  } else {
    SkipEvent("EventShield2");
  }
}

void SkillVisualizerManager::OnEventSpecial() {
  if (m_Skill.has_value() &&
      AllowsSpecial(m_Skill->m_HasSpecial, m_Skill->m_SpecialResolveAfterExpirations, m_Skill->m_SpecialEffect)) {
    ShowEvent("EventSpecial", [this] { OnSpecialEvent(true); });
  } else {
    SkipEvent("EventSpecial");
  }
}

void SkillVisualizerManager::OnEventSpecial2() {
  if (!m_Skill.has_value() || !AllowsSpecial(m_Skill->m_HasSecondSpecial, m_Skill->m_SpecialResolveAfterExpirations2,
                                             m_Skill->m_SpecialEffect2)) {
    SkipEvent("EventSpecial2");
    return;
  }
  // Checked after the skill's own conditions, so a special that is not allowed goes through
  // SkipEvent even when the caster is dead.
  if (m_Caster != nullptr && m_Caster->m_IsDead) {
    // A dead caster's second special still takes its configuration.
    GetEventFX("EventSpecial2");
    return;
  }
  ShowEvent("EventSpecial2", [this] { OnSpecialEvent(false); });
}

// True if either of the first two status effects has the requested speed; later entries are not
// looked at, and either entry may be unset. With a slow effect first and a fast one second, both
// fast and slow events match.
bool SkillVisualizerManager::StatusEventMatches(bool fast) const {
  if (!m_Skill.has_value() || !m_Skill->m_RaidStatusEffects.has_value()) return false;
  const auto& effects = *m_Skill->m_RaidStatusEffects;
  if (effects.empty()) return false;
  if (effects[0].has_value() && effects[0]->m_IsFast == fast) return true;
  return effects.size() > 1 && effects[1].has_value() && effects[1]->m_IsFast == fast;
}

void SkillVisualizerManager::OnEventStatusEffect(bool fast) {
  if (StatusEventMatches(fast)) {
    ShowEvent("EventStatus", [this, fast] { OnStatusEvent(fast); });
  } else {
    SkipEvent("EventStatus");
  }
  // Set on both branches, so a skipped first status event counts as played too. ManualEvent and
  // OnGameplayEvent read it to ask for the fast effects first and the slow ones afterwards.
  m_FirstStatusEventPlayed = true;
}

void SkillVisualizerManager::OnEventStatChanges() {
  if (m_Skill.has_value() && m_Skill->m_StatChanges.has_value() && !m_Skill->m_StatChanges->empty()) {
    ShowEvent("EventStatChanges", [this] { OnStatChangesEvent(); });
  } else {
    SkipEvent("EventStatChanges");
  }
}

// Runs an event by name through the same handlers as the clip, so flags, counters and the
// configuration queue apply as usual. Names not listed are ignored without a log entry.
void SkillVisualizerManager::ManualEvent(const std::string& eventName) {
  if (eventName == "EventStatus") {
    OnEventStatusEffect(!m_FirstStatusEventPlayed);
  } else if (eventName == "EventStatChanges") {
    OnEventStatChanges();
  } else if (eventName == "EventShield1") {
    OnEventShield1();
  } else if (eventName == "EventShield2") {
    OnEventShield2();
  } else if (eventName == "EventSpecial") {
    OnEventSpecial();
  } else if (eventName == "EventSpecial2") {
    OnEventSpecial2();
  } else if (eventName == "EventDamage1") {
    OnEventDamage1(-1.0f);
  } else if (eventName == "EventDamage2") {
    OnEventDamage2(-1.0f);
  } else if (eventName == "EventHeal1") {
    // The -1 makes the heal cover every living target at once, since no single hit is being
    // played. The damage handlers ignore their argument.
    OnEventHeal1(-1.0f);
  } else if (eventName == "EventHeal2") {
    OnEventHeal2(-1.0f);
  }
}

// Goes straight to the showing step, without touching the hit counters or the configuration queue.
// Routing it through the OnEvent handlers instead would count the hit and take a configuration a
// second time for an event that already passed through them.
void SkillVisualizerManager::OnGameplayEvent(const std::string& eventName) {
  if (eventName == "EventDamage1") {
    // Without a skill this is false, so at most one snapshot is shown.
    OnDamageEvent(true, m_Skill.has_value() && !IsPerHitKind(m_Skill->m_TargetDamage1));
  } else if (eventName == "EventDamage2") {
    OnDamageEvent(false, m_Skill.has_value() && !IsPerHitKind(m_Skill->m_TargetDamage2));
  } else if (eventName == "EventHeal1") {
    OnHealEvent(true, -1);
  } else if (eventName == "EventHeal2") {
    OnHealEvent(false, -1);
  } else if (eventName == "EventShield1") {
    OnShieldEvent(true);
  } else if (eventName == "EventShield2") {
    OnShieldEvent(false);
  } else if (eventName == "EventSpecial") {
    OnSpecialEvent(true);
  } else if (eventName == "EventSpecial2") {
    OnSpecialEvent(false);
  } else if (eventName == "EventStatus") {
    OnStatusEvent(!m_FirstStatusEventPlayed);
  } else {
    LogError("Trying to apply a GameplayEvent not supported");
  }
}

// --- What each event shows -----------------------------------------------------

bool SkillVisualizerManager::IsLiving(const CharacterHandler* view) const {
  // In character viewer mode health is ignored and any non-null view counts as living.
  return view != nullptr && (m_CharacterViewerMode || view->m_CurrentHp > 0);
}

void SkillVisualizerManager::OnDamageEvent(bool firstDamage, bool perTarget) {
  const Views& targets = firstDamage ? m_TargetsDamage1 : m_TargetsDamage2;
  if (perTarget) {
    // Works on a copy, so the loop stays valid should showing a snapshot change the member list.
    // Health is tested just before each snapshot, not once for the whole list.
    const Views list = targets;
    for (const CharacterHandler* view : list) {
      if (IsLiving(view)) VisualizeNextSnapshotOfType(Raid::CombatEffectType::DAMAGE);
    }
    return;
  }
  // Second damage shows its single snapshot without looking at the targets, while first damage
  // needs at least one living target. With three living targets the loop below still shows only
  // one snapshot, because it returns after the first.
  if (!firstDamage) {
    VisualizeNextSnapshotOfType(Raid::CombatEffectType::DAMAGE);
    return;
  }
  for (const CharacterHandler* view : targets) {
    if (IsLiving(view)) {
      VisualizeNextSnapshotOfType(Raid::CombatEffectType::DAMAGE);
      return;
    }
  }
}

void SkillVisualizerManager::OnHealEvent(bool first, int hit) {
  if (hit != -1) {
    VisualizeNextSnapshotOfType(Raid::CombatEffectType::HEAL);
    return;
  }
  const Views targets = first ? m_TargetsHeal1 : m_TargetsHeal2;
  for (const CharacterHandler* view : targets) {
    if (IsLiving(view)) VisualizeNextSnapshotOfType(Raid::CombatEffectType::HEAL);
  }
}

void SkillVisualizerManager::OnShieldEvent(bool first) {
  const Views targets = first ? m_TargetsShield1 : m_TargetsShield2;
  for (const CharacterHandler* view : targets) {
    if (IsLiving(view)) VisualizeNextSnapshotOfType(Raid::CombatEffectType::SHIELD);
  }
}

void SkillVisualizerManager::OnSpecialEvent(bool first) {
  const Views targets = first ? m_TargetsSpecial : m_TargetsSpecial2;
  for (const CharacterHandler* view : targets) {
    if (!IsLiving(view)) continue;
    // Peeked again for each target, because the previous pass may have taken the snapshot. Passing
    // the snapshot's own type makes it match at once, so specials of differing effect types can
    // follow each other. The block check stops a special from taking snapshots that belong to
    // another part of the skill.
    const Raid::CombatStateSnapshot* next = PeekCombatStateSnapshot();
    if (next != nullptr && next->m_SourceCombatBlock == Raid::CombatBlockSource::SPECIAL) {
      VisualizeNextSnapshotOfType(next->m_EffectType);
    }
  }
}

void SkillVisualizerManager::OnStatusEvent(bool fast) {
  // Repeated here because OnGameplayEvent arrives without the check made in OnEventStatusEffect.
  if (!StatusEventMatches(fast)) return;
  // Shows the whole run of status snapshots from the main block, not one per target. With status,
  // status, damage waiting, two are shown and the damage stays for its own event. The loop relies
  // on each dequeue moving the peek position forward.
  while (const Raid::CombatStateSnapshot* next = PeekCombatStateSnapshot()) {
    if (next->m_EffectType != Raid::CombatEffectType::STATUS_EFFECT ||
        next->m_SourceCombatBlock != Raid::CombatBlockSource::MAIN_BLOCK) {
      break;
    }
    VisualizeCombatStateSnapshot(DequeueCombatStateSnapshot(), false);
  }
}

void SkillVisualizerManager::OnStatChangesEvent() {
  if (!m_Skill.has_value() || !m_Skill->m_StatChanges.has_value() || m_Skill->m_StatChanges->empty()) return;
  // Takes every stat change at the front up to the first snapshot of another kind. Unlike status
  // effects, the source block does not matter.
  while (const Raid::CombatStateSnapshot* next = PeekCombatStateSnapshot()) {
    if (next->m_EffectType != Raid::CombatEffectType::STAT_CHANGES) break;
    VisualizeCombatStateSnapshot(DequeueCombatStateSnapshot(), false);
  }
}

void SkillVisualizerManager::OnProjectileMeetsTarget(int /*projectileIndex*/) {
  // Counted down before the damage is shown, but the finished flag is set only after it, so the
  // last projectile's damage comes before the behaviour is marked as finished. The flag needs a
  // count of exactly 0.
  --m_ProjectilesToResolve;
  OnDamageEvent(true, false);
  if (m_ProjectilesToResolve == 0) m_SkillSpecialBehaviourFinished = true;
}

// --- Snapshot matching ---------------------------------------------------------

void SkillVisualizerManager::VisualizeNextSnapshotOfType(Raid::CombatEffectType type) {
  const Raid::CombatStateSnapshot* next = PeekCombatStateSnapshot();
  if (next == nullptr) {
    LogError("Trying to dequeue a combat state snapshot, but there aren't any left");
    return;
  }
  // The front snapshot is shown if it is of this kind, or if its chain holds this kind or a
  // modifier. Otherwise nothing is shown now: the wanted snapshot is tied to its predecessor and
  // appears when that one does, which keeps the snapshots in their recorded order.
  if (next->m_EffectType == type || ChainContainsTypeOrModifier(type)) {
    VisualizeCombatStateSnapshot(DequeueCombatStateSnapshot(), false);
    return;
  }
  ChainNextSnapshotOfType(type);
}

// Walks from the current snapshot along the m_NextIsChained links and stops at the first unlinked
// one. For status linked to damage, a search for damage succeeds at the second; without the link
// it fails after the first, even though damage comes next.
bool SkillVisualizerManager::ChainContainsTypeOrModifier(Raid::CombatEffectType type) const {
  for (std::size_t i = m_CombatStateSnapshotIndex; i < m_CombatStateSnapshots.size(); ++i) {
    const Raid::CombatStateSnapshot& s = m_CombatStateSnapshots[i];
    if (s.m_EffectType == type || s.m_SourceCombatBlock == Raid::CombatBlockSource::CONDITION_MODIFIER ||
        s.m_SourceCombatBlock == Raid::CombatBlockSource::PASSIVE_MODIFIER) {
      return true;
    }
    if (!s.m_NextIsChained) return false;
  }
  return false;
}

void SkillVisualizerManager::ChainNextSnapshotOfType(Raid::CombatEffectType type) {
  // Comparing i + 1 with the size keeps the look-ahead in bounds and also handles an empty list,
  // where size() - 1 would wrap around.
  for (std::size_t i = m_CombatStateSnapshotIndex; i + 1 < m_CombatStateSnapshots.size(); ++i) {
    Raid::CombatStateSnapshot& s = m_CombatStateSnapshots[i];
    // Links already made are passed over, so repeated calls tie successive snapshots. For heal,
    // status, damage, damage, a first call for damage links status to the first damage, and a
    // second call links the first damage to the second.
    if (!s.m_NextIsChained && m_CombatStateSnapshots[i + 1].m_EffectType == type) {
      // The later snapshot of this kind shows together with its predecessor.
      s.m_NextIsChained = true;
      return;
    }
  }
  LogError(std::string("Trying to dequeue CombatStateSnapshot of type ") + EffectTypeName(type) +
           ", but there isn't any of that type left.");
}

}  // namespace fight

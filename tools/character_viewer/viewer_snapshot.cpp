/*
 * Builds, from a skill's definition and two rows of characters, the snapshot that the viewer plays
 * back. BuildViewerSnapshot walks the skill's effect blocks in a fixed order and passes each one
 * that is on to a single SnapshotBuilder. Every call overwrites one target list and appends to one
 * shared entry list, so the order of the calls is the order of playback entries. Target lists
 * follow the target kind through GetTargetIds, while entries go to the other side whatever the
 * kind.
 */
#include "tools/character_viewer/viewer_snapshot.h"

#include <optional>

#include "content/convert/sim_data_converter.h"
#include "content/defs/skill_def.h"
#include "sim/combat/character.h"

namespace tools {

namespace {

using Raid::CombatEffectType;
using Raid::TargetType;

// Appends in slot order and keeps what `ids` already holds, so calls for both sides can be
// chained. Null slots are skipped, which can leave fewer ids than slots.
void AddIds(const Raid::CharacterList& side, std::vector<std::string>& ids) {
  for (const Raid::CharacterPtr& character : side) {
    if (character != nullptr) ids.push_back(character->m_Id);
  }
}

// Adds nothing for an empty side or a null middle slot; it does not fall back to a neighbour.
void AddMiddle(const Raid::CharacterList& side, std::vector<std::string>& ids) {
  if (const Raid::CharacterPtr middle = MiddleOf(side)) ids.push_back(middle->m_Id);
}

// The entry a special effect shows as; none for the specials the
// visualiser has no entry for (they still name their targets).
std::optional<CombatEffectType> SpecialEntry(Raid::SpecialEffectType effect) {
  switch (effect) {
    case Raid::SpecialEffectType::GAIN_MANA_NEXT_TURN:
      return CombatEffectType::GAIN_MANA;
    case Raid::SpecialEffectType::DRAW:
      return CombatEffectType::DRAW;
    case Raid::SpecialEffectType::DISCARD:
      return CombatEffectType::DISCARD;
    // DISPEL, for example, ends here: Block then fills the target list and adds no entries.
    default:
      return std::nullopt;
  }
}

// Keeps references to both sides, not copies, so the two lists must outlive the builder.
class SnapshotBuilder {
 public:
  SnapshotBuilder(const Raid::CharacterList& casterSide, const Raid::CharacterList& otherSide)
      : caster_(casterSide), other_(otherSide) {
    // Every list starts present but empty, so a block that is off reads as "no targets" and not as
    // a missing list.
    for (Raid::SimulatorStateSnapshot::IdList* list :
         {&snapshot_.m_TargetsShield1, &snapshot_.m_TargetsShield2, &snapshot_.m_TargetsDamage1,
          &snapshot_.m_TargetsDamage2, &snapshot_.m_TargetsHeal1, &snapshot_.m_TargetsHeal2,
          &snapshot_.m_TargetsStatChanges, &snapshot_.m_TargetsStatusFast, &snapshot_.m_TargetsStatusSlow,
          &snapshot_.m_TargetsSpecial, &snapshot_.m_TargetsSpecial2}) {
      list->emplace();
    }
    // Block pushes through this optional without checking it, so it has to hold a list before the
    // first block.
    snapshot_.m_CombatStateSnapshots.emplace();
    snapshot_.m_State = Raid::SimulatorState::PLAY_SKILL;
  }

  // Replaces the list by the kind's ids, then adds `hits` rounds of one
  // entry per character of the other side (none without an entry type).
  void Block(Raid::SimulatorStateSnapshot::IdList& list, TargetType kind, std::optional<CombatEffectType> entry,
             int hits, bool chained) {
    // An assignment, not an append: a second block sent to the same list would drop the first
    // one's ids.
    list = GetTargetIds(kind, caster_, other_);
    if (!entry) return;
    // Rounds are the outer loop: 3 hits on 3 characters give 9 entries, ordered 0, 1, 2, then 0,
    // 1, 2 again. A count of 0 or less leaves the ids in place without entries.
    for (int hit = 0; hit < hits; ++hit) {
      // Walks the other side and not `list`: a heal on SELF lists the caster's id, yet its entries
      // name the other side's characters.
      for (const Raid::CharacterPtr& target : other_) {
        if (target == nullptr) continue;
        Raid::CombatStateSnapshot added;
        added.m_EffectType = *entry;
        added.m_TargetId = target->m_Id;
        added.m_Value = 0;
        added.m_NextIsChained = chained;
        snapshot_.m_CombatStateSnapshots->push_back(std::move(added));
      }
    }
  }

  Raid::SimulatorStateSnapshot& Snapshot() { return snapshot_; }

 private:
  const Raid::CharacterList& caster_;
  const Raid::CharacterList& other_;
  Raid::SimulatorStateSnapshot snapshot_;
};

}  // namespace

// With two characters this is the last one, with one it is that one. The result is also null when
// the chosen slot holds null.
Raid::CharacterPtr MiddleOf(const Raid::CharacterList& side) {
  if (side.empty()) return nullptr;
  return side.size() > 1 ? side[1] : side[0];
}

std::vector<std::string> GetTargetIds(TargetType kind, const Raid::CharacterList& casterSide,
                                      const Raid::CharacterList& otherSide) {
  std::vector<std::string> ids;
  // There is no default case, so a value without a case of its own would give an empty list.
  switch (kind) {
    // Kinds that depend on chance or health all settle on the middle character; nothing is drawn
    // or compared, so equal input gives equal ids.
    case TargetType::SELF:
    case TargetType::ALLY:
    case TargetType::SELF_AND_ALLY:
    case TargetType::RANDOM_ALLY:
    case TargetType::OTHER_ALLY:
    case TargetType::LOWEST_HEALTH_ALLY:
      AddMiddle(casterSide, ids);
      break;
    case TargetType::ENEMY:
    case TargetType::RANDOM_ENEMY:
    case TargetType::LOWEST_HEALTH_ENEMY:
    case TargetType::HIGHEST_HEALTH_ENEMY:
    case TargetType::ENEMY_IN_FRONT:
      AddMiddle(otherSide, ids);
      break;
    case TargetType::SELF_AND_ENEMY:
      // The caster's id comes first; callers that compare lists depend on this order.
      AddMiddle(casterSide, ids);
      AddMiddle(otherSide, ids);
      break;
    case TargetType::ALL_ALLIES:
      AddIds(casterSide, ids);
      break;
    case TargetType::ALL_ENEMIES:
      AddIds(otherSide, ids);
      break;
    case TargetType::ADJACENT_ALLIES:
      // The neighbours of the middle one: slots 0 and 2 of a row of three.
      if (casterSide.size() >= 2) {
        // In a row of two the middle is element 1, so element 0 is its only neighbour; a row of
        // one has none.
        if (casterSide.front() != nullptr) ids.push_back(casterSide.front()->m_Id);
        if (casterSide.size() > 2 && casterSide[2] != nullptr) ids.push_back(casterSide[2]->m_Id);
      }
      break;
    case TargetType::ALL:
    case TargetType::ADJACENT_ENEMIES:
    // UNDEFINED reaches everyone on both sides, which is also what stat changes without a first
    // change get.
    case TargetType::UNDEFINED:
    case TargetType::ALL_OTHERS:
      AddIds(casterSide, ids);
      AddIds(otherSide, ids);
      break;
  }
  return ids;
}

Raid::SimulatorStateSnapshot BuildViewerSnapshot(const SkillDef& skill, const Raid::CharacterList& casterSide,
                                                 const Raid::CharacterList& otherSide) {
  SnapshotBuilder build(casterSide, otherSide);
  Raid::SimulatorStateSnapshot& s = build.Snapshot();
  if (skill.m_HasShield) {
    build.Block(s.m_TargetsShield1, skill.m_TargetShield1, CombatEffectType::SHIELD, skill.m_HitsAmountShield1, false);
    // A second effect counts only inside its first: with m_HasShield off, m_HasSecondShield is not
    // looked at. Special, heal and damage nest the same way.
    if (skill.m_HasSecondShield) {
      build.Block(s.m_TargetsShield2, skill.m_TargetShield2, CombatEffectType::SHIELD, skill.m_HitsAmountShield2,
                  false);
    }
  }
  if (skill.m_HasSpecial) {
    // Specials have no hit count and play one round; theirs are the only entries marked as
    // chained.
    build.Block(s.m_TargetsSpecial, skill.m_TargetSpecial, SpecialEntry(skill.m_SpecialEffect), 1, true);
    if (skill.m_HasSecondSpecial) {
      build.Block(s.m_TargetsSpecial2, skill.m_TargetSpecial2, SpecialEntry(skill.m_SpecialEffect2), 1, true);
    }
  }
  if (skill.m_HasHeal) {
    build.Block(s.m_TargetsHeal1, skill.m_TargetHeal1, CombatEffectType::HEAL, skill.m_HitsAmountHeal1, false);
    if (skill.m_HasSecondHeal) {
      build.Block(s.m_TargetsHeal2, skill.m_TargetHeal2, CombatEffectType::HEAL, skill.m_HitsAmountHeal2, false);
    }
  }
  if (skill.m_HasDamage) {
    build.Block(s.m_TargetsDamage1, skill.m_TargetDamage1, CombatEffectType::DAMAGE, skill.m_HitsAmountDamage1, false);
    if (skill.m_HasSecondDamage) {
      build.Block(s.m_TargetsDamage2, skill.m_TargetDamage2, CombatEffectType::DAMAGE, skill.m_HitsAmountDamage2,
                  false);
    }
  }
  if (skill.m_HasStatChanges) {
    const TargetType kind = skill.m_FirstStatChanges ? skill.m_FirstStatChanges->m_Target : TargetType::UNDEFINED;
    build.Block(s.m_TargetsStatChanges, kind, CombatEffectType::STAT_CHANGES, 1, false);
  }
  if (skill.m_HasStatusEffect && skill.m_StatusEffect1) {
    const StatusEffectDataDef& first = *skill.m_StatusEffect1;
    // The effect's speed picks the list, and the other speed's list stays empty unless a second
    // effect fills it.
    build.Block(first.m_IsFast ? s.m_TargetsStatusFast : s.m_TargetsStatusSlow, first.m_Target,
                CombatEffectType::STATUS_EFFECT, first.m_HitsAmount, false);
    // A second effect of the same speed would only repeat the first's list.
    if (skill.m_HasSecondStatusEffect && skill.m_StatusEffect2 && skill.m_StatusEffect2->m_IsFast != first.m_IsFast) {
      // The speeds differ here, so this fills the list the first effect left alone, and its
      // entries follow the first's.
      const StatusEffectDataDef& second = *skill.m_StatusEffect2;
      build.Block(second.m_IsFast ? s.m_TargetsStatusFast : s.m_TargetsStatusSlow, second.m_Target,
                  CombatEffectType::STATUS_EFFECT, second.m_HitsAmount, false);
    }
  }
  s.m_ActiveCharacter = MiddleOf(casterSide);
  s.m_StageCharacters = otherSide;
  // Null slots are carried over into the stage list, unlike in the id lists.
  s.m_StageCharacters.insert(s.m_StageCharacters.end(), casterSide.begin(), casterSide.end());
  s.m_SkillToPlay = SimDataConverter::CreateSkill(skill);
  s.m_CurrentStage = 0;
  s.m_CurrentRound = 0;
  s.m_LootChests.reset();
  // `s` refers to the local builder's member, so returning by value copies the snapshot out before
  // the builder goes.
  return s;
}

}  // namespace tools

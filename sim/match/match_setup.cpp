// Equipping perks and powers, whether they come from a hero's perks, a
// player's choice, the raid starter grid or a modifier; the factor of a
// power's stat changes; the power pool and the kind of power modification.

#include <algorithm>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/database/game_database.h"
#include "sim/database/skill_factory.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/gameplay_alteration.h"
#include "sim/records/match_data.h"
#include "sim/records/moveset.h"
#include "sim/records/sim_config.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

// Treats an absent text and an empty one alike, so callers need not tell the two apart.
bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// A rune perk's skill rebuilt with the rune, keeping everything the old
// card carried over from the owned card.
SkillPtr WithRune(const GameDatabase& database, const Skill& old, const std::optional<std::string>& runeId,
                  bool keepCollectible, int32_t cosmeticLevel) {
  // The skill is built anew from its database record instead of being changed in place. Owner and
  // level come from the old card, while the collectible data is kept only if the caller asks for
  // it.
  const SkillCreationData& record = database.Skills().At(old.m_SkillDefId.value_or(""));
  return CreateSkill(record, database, keepCollectible ? old.m_CollectibleData : nullptr, old.m_OwnerId, old.m_Level,
                     cosmeticLevel, runeId);
}

}  // namespace

// An item perk grants its power and equips the item, and a rune perk rebuilds the skill it names.
// A perk of another type has no effect here beyond being noted when it comes from the raid shop.
void Simulator::ApplyPerk(const std::optional<Perk>& perk, const CharacterPtr& character, bool fromRaidShop) {
  if (!perk) return;
  if (fromRaidShop) {
    // The list is optional and has to exist before the first perk is added. The perk is noted even
    // if it turns out below to change nothing.
    if (!character->m_RaidShopPerks) character->m_RaidShopPerks.emplace();
    character->m_RaidShopPerks->push_back(perk);
  }
  if (perk->m_Type == PerkType::ITEM) {
    const Power& power = Database().Powers().At(perk->m_PowerDefId.value_or(""));
    // The side is taken from the character, so the power is booked under the player who owns it.
    GrantPower(power, character, IsPlayer1Character(*character));
    character->EquipItem(power.m_PowerDefId.value_or(""));
    return;
  }
  // Runes are applied here only when they come from the raid shop. From other sources the call
  // ends without touching any skill.
  if (perk->m_Type != PerkType::RUNE || !fromRaidShop) return;

  const auto old = std::find_if(character->m_Skills.begin(), character->m_Skills.end(),
                                [&perk](const SkillPtr& s) { return s && s->m_SkillDefId == perk->m_SkillDefId; });
  // A card that already carries a rune keeps it, and the piles are then left alone too.
  if (old != character->m_Skills.end() && IsEmpty((*old)->m_RuneId)) {
    const SkillPtr runed = WithRune(Database(), **old, perk->m_RuneDefId, true, (*old)->m_CosmeticLevel);
    *old = runed;
    // The piles hold pointers of their own, so changing the character's skill list alone would
    // leave the old card in play. After these calls the list and the piles share one new skill
    // object.
    ReplaceSkillById(&character->m_Deck, runed);
    ReplaceSkillById(&character->m_Hand, runed);
    ReplaceSkillById(&character->m_Discard, runed);
    ReplaceSkillById(m_MulliganOptionsPlayer1, runed);
  }
  // The ultimate sits in a field of its own, outside the skill list, and needs its own check. It
  // is rebuilt without collectible data and with cosmetic level 0.
  if (character->m_Ultimate && character->m_Ultimate->m_SkillDefId == perk->m_SkillDefId) {
    character->m_Ultimate = WithRune(Database(), *character->m_Ultimate, perk->m_RuneDefId, false, 0);
    character->m_Ultimate->m_Drawable = true;
  }
}

// Each call adds one entry to the side's power list and one to its target list, so equal positions
// belong together. Granting P to A and then to B gives powers [P, P] and targets [A, B]. Both must
// be added in the same call or the pairs shift.
void Simulator::GrantPower(const Power& power, const CharacterPtr& character, bool forPlayer1) {
  SimBoard& board = *m_SimBoard;
  (forPlayer1 ? board.m_IdsPowersPlayer1 : board.m_IdsPowersPlayer2).push_back(power.m_PowerDefId.value_or(""));
  (forPlayer1 ? board.m_IdsPowerTargetsPlayer1 : board.m_IdsPowerTargetsPlayer2)
      .push_back(character->m_DefId.value_or(""));
  ApplyPower(power, character);
  // Sent after the power is applied, so any snapshots from its effects come before the one for the
  // item.
  EmitItemEquippedSnapshot(power.m_PowerDefId, *character, true, false);
}

// Works through the effects in their listed order. Types other than passive and instant are
// skipped.
void Simulator::ApplyPower(const Power& power, const CharacterPtr& character) {
  for (const PowerEffect& effect : power.m_Effects) {
    if (effect.m_Type == PowerEffectType::PASSIVE) {
      const SkillCreationData& record = Database().Skills().At(effect.m_PassiveSkillId.value_or(""));
      // Gained as a copy: an unscaled passive is copied straight from the
      // database's skill.
      const Skill* unlevelled = effect.m_ApplyPassiveScaling ? nullptr : UnlevelledSkill(record, Database());
      // The pointer is null when the amounts scale with the level or when the database has no
      // ready skill to offer. Both cases fall through and build a skill here.
      if (unlevelled != nullptr) {
        character->GainPassive(*unlevelled);
        continue;
      }
      SkillPtr passive = CreateSkill(record, Database(), nullptr, std::nullopt, 0, 0, std::nullopt);
      if (effect.m_ApplyPassiveScaling) {
        // The amounts are overridden on a skill built just above for this call, so the database's
        // shared one stays as it is. Match level 3 reads entry 2.
        passive->OverrideAmounts(effect.m_PassiveSkillAmountPerLevel.at(static_cast<std::size_t>(GetMatchLevel() - 1)));
      }
      character->GainPassive(*passive);
    } else if (effect.m_Type == PowerEffectType::INSTANT) {
      ApplyInstantPowerEffect(character, effect);
    }
  }
}

void Simulator::ApplyInstantPowerEffect(const CharacterPtr& character, const PowerEffect& effect) {
  // Levels count from 1 and the tables from 0. A level of 0 would wrap to a huge index, since the
  // type is unsigned. Only the stat change and status effect cases use it.
  const auto level = static_cast<std::size_t>(GetMatchLevel() - 1);
  switch (effect.m_InstantEffect) {
    case InstantEffectType::STAT_CHANGES: {
      // The table entry is cloned because the next line scales it in place. With three fire heroes
      // counted, FIRE_HEROES multiplies this copy by 3 and the entry stays ready for the next use.
      CharacterStats stats = effect.m_StatChangesPerLevel.at(level).Clone();
      stats.Multiply(GetStatsMultiplier(*character, effect.m_StatsMultiplier), true);
      character->AddStatChange(stats, effect.m_StatChangesExpiration, true);
      EmitStatChangesSnapshot(stats, *character, true, true);
      break;
    }
    case InstantEffectType::APPLY_STATUS_EFFECT: {
      if (!effect.m_StatusEffect) break;
      StatusEffectData statusEffect = effect.m_StatusEffect->Clone();
      const bool hasAmount = statusEffect.m_StatusEffect && statusEffect.m_StatusEffect->m_HasAmount;
      // The per-level table is read only for a status that has an amount, so the table may be
      // empty for the others.
      statusEffect.m_Amount = hasAmount ? effect.m_StatusEffectAmountPerLevel.at(level) : Decimal::Zero;
      // Without the round's resolution context: a power granted in the
      // middle of a round (a new stage's modifier) counts no cards played.
      const Decimal extra = Skill::EvaluateMultiplier(statusEffect.m_MultiplierValue, statusEffect.m_Multiplier,
                                                      character.get(), character.get(), nullptr);
      character->AttachStatusEffect(statusEffect, true, CombatBlockSource::NONE, extra, SkillCastArgs(*this), false,
                                    true, false);
      break;
    }
    case InstantEffectType::MANA_ALTERATION:
      // Alterations add up: a second power appends its entry and leaves the first in place. The
      // list is created on first use.
      if (!character->m_ManaAlterationEnchantments) character->m_ManaAlterationEnchantments.emplace();
      character->m_ManaAlterationEnchantments->emplace_back(effect.m_ManaAlterationSkillType,
                                                            effect.m_ManaAlterationEffectType, effect.m_Amount);
      break;
    case InstantEffectType::FULL_DISPEL: {
      // The character is both caster and target, and no skill is passed since the dispel comes
      // from a power and not from a card.
      SkillResolver resolver(SkillCastArgs(nullptr, character, character, &m_StageCharacters, m_SimBoard.get(),
                                           m_SkillResolutionContext.get(), this));
      resolver.ApplySpecialEffect(SpecialEffectType::DISPEL, 10, StatusEffectFilter::ANY, StatusEffectType::UNDEFINED,
                                  nullptr, 0, true, character, false, CombatBlockSource::NONE, false);
      break;
    }
    case InstantEffectType::MAXIMUM_MANA:
      // This acts on the whole board, whichever character received the power: both players'
      // current mana is filled as well as the amount per turn.
      m_SimBoard->m_ManaPerTurn = MAX_MANA;
      m_SimBoard->m_ManaPlayer1 = MAX_MANA;
      m_SimBoard->m_ManaPlayer2 = MAX_MANA;
      break;
    case InstantEffectType::DRAW:
      character->DrawCard(*this);
      break;
    default:
      break;
  }
}

Decimal Simulator::GetStatsMultiplier(const Character& character, StatsMultiplierType type) const {
  // A side has a handful of characters: the counted ones stay inline.
  SmallList<const Character*, 6> counted;
  const bool pve = Config().IsPvE();
  for (const CharacterPtr& c : m_StageCharacters) {
    // In PvE the players' heroes are counted even if the power sits on an enemy. Otherwise the
    // characters on the same side as the given one are counted.
    if (pve ? c->m_IsPlayer : c->m_IsPlayer == character.m_IsPlayer) counted.push_back(c.get());
  }
  const auto countOf = [&counted](Element element) {
    return Decimal(static_cast<int32_t>(std::count_if(
        counted.begin(), counted.end(), [element](const Character* c) { return c->m_Element == element; })));
  };
  switch (type) {
    case StatsMultiplierType::NONE:
      return Decimal::One;
    case StatsMultiplierType::FIRE_HEROES:
      return countOf(Element::FIRE);
    case StatsMultiplierType::NATURE_HEROES:
      return countOf(Element::NATURE);
    case StatsMultiplierType::WATER_HEROES:
      return countOf(Element::WATER);
    // Counts distinct elements, not heroes: two fire heroes and one water hero give 2. The result
    // lies between 0 and 3.
    case StatsMultiplierType::ELEMENT_AMOUNT: {
      int32_t elements = 0;
      for (const Element element : {Element::FIRE, Element::NATURE, Element::WATER}) {
        if (std::any_of(counted.begin(), counted.end(),
                        [element](const Character* c) { return c->m_Element == element; })) {
          ++elements;
        }
      }
      return Decimal(elements);
    }
    case StatsMultiplierType::ALIVE_TOTAL_HEROES:
      return Decimal(static_cast<int32_t>(counted.size()));
    case StatsMultiplierType::TARGET_MAX_HEALTH:
      // Uses the given character alone, not the counted group. A base of 1200 with 300 from stat
      // changes gives a factor of 15.
      return Decimal(character.GetBaseStats().m_Health + character.GetTotalStatChanges().m_Health) / Decimal(100);
    default:
      // An unlisted type scales the stats to nothing, unlike NONE, which leaves them as they are.
      return Decimal::Zero;
  }
}

// Removes the first entry with the same id by putting the last entry in its place, which avoids
// shifting the rest. Removing B from [A, B, C, D] leaves [A, D, C], so positions in the pool do
// not stay valid across a call.
void Simulator::RemovePowerFromPool(const std::optional<Power>& power) {
  if (!power || !m_SimBoard->m_PowersPool) return;
  std::vector<Power>& pool = *m_SimBoard->m_PowersPool;
  const auto found = std::find_if(pool.begin(), pool.end(),
                                  [&power](const Power& entry) { return entry.m_PowerDefId == power->m_PowerDefId; });
  if (found == pool.end()) return;
  *found = pool.back();
  pool.pop_back();
}

void Simulator::ReplaceSkillById(SkillList* skills, const SkillPtr& skill) {
  if (skills == nullptr || !skill) return;
  for (SkillPtr& entry : *skills) {
    // Two absent ids compare equal, so without the check for an empty id one skill without an id
    // could replace another. Only the first match is swapped, and it keeps its position in the
    // list.
    if (entry && !IsEmpty(entry->m_SkillDefId) && entry->m_SkillDefId == skill->m_SkillDefId) {
      entry = skill;
      return;
    }
  }
}

void Simulator::ReplaceSkillById(std::optional<std::vector<SkillPtr>>& skills, const SkillPtr& skill) {
  // An absent list is left absent. Otherwise the work goes to the pointer version above.
  if (skills) ReplaceSkillById(&*skills, skill);
}

void Simulator::SetPowerModificationType() {
  SimBoard& board = *m_SimBoard;
  // Reset first, so that each early return below leaves NONE and not the value of an earlier call.
  board.m_PowerModificationType = ModificationType::NONE;
  const SimConfig& config = Config();
  if (!config.IsPvP() || config.IsAnyTraining()) return;
  if (!board.m_GameplayAlteration || board.m_GameplayAlteration->m_Type != GameplayAlterationType::ADD_ITEMS) return;
  const auto& modifications = Database().PowerModificationChances();
  if (!modifications || modifications->empty()) return;
  const std::optional<std::string>& parameter = board.m_GameplayAlteration->m_Parameter;
  // Any other parameter keeps NONE. So does an absent one, because an empty optional never equals
  // a text.
  if (parameter == "mech") board.m_PowerModificationType = ModificationType::MECH;
  if (parameter == "spirit") board.m_PowerModificationType = ModificationType::SPIRIT;
}

}  // namespace Raid

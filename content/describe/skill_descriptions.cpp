// The raw, keyworded description of a skill: its template (or custom text)
// with status effects, random pools, character, condition and passive
// filled in and the property sentences in front.
#include "content/describe/skill_descriptions.h"

#include <cctype>
#include <string>

#include "content/defs/element_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/condition_sentences.h"
#include "content/describe/description_tables.h"
#include "content/describe/enum_names.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/miscellaneous_descriptions.h"
#include "content/describe/text_replace.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/text_ids/text_id_lookup.h"
#include "sim/combat/skill.h"
#include "sim/values/ordered_dictionary.h"

using DescriptionText::Concat;
using DescriptionText::Contains;
using DescriptionText::ReplaceAll;
using DescriptionText::ReplacedAll;
using Raid::Skill;
using Template = SkillDescriptions::SkillDescriptionTemplateClass;
using MiscKeywordType = MiscellaneousDescriptions::MiscKeywordType;

namespace {

// The "#error" inside both texts is a marker that other code searches for:
// GetConditionModifierText replaces such a text and ParseKeywords skips it. Keep the marker when
// changing the wording.
constexpr std::string_view kNoBaseTemplate = "[#error MATCHING TEMPLATE SKILL_BASE NOT FOUND]";
constexpr std::string_view kNoModifierTemplate = "[#error MATCHING TEMPLATE CONDITION_MODIFIER NOT FOUND]";

// The closing K marks a keyword. ParseKeywords strips it again, so "[heroK]" is looked up as
// "hero".
std::string KeywordTag(std::string_view identifier) { return Concat({"[", identifier, "K]"}); }

// Without a status effect the id is empty and the tag becomes "[K]". ParseKeywords strips that to
// nothing and logs it as an empty keyword.
std::string KeywordIdOf(const Raid::StatusEffectData& status) {
  return status.m_StatusEffect ? status.m_StatusEffect->m_KeywordIdentifier : std::string();
}
bool HasAmount(const Raid::StatusEffectData& status) {
  return status.m_StatusEffect && status.m_StatusEffect->m_HasAmount;
}

// The tag of an applied status effect: its keyword, with its amount when it
// has one.
std::string StatusEffectTag(const Raid::StatusEffectData& status, int number) {
  // The number says which set of placeholders the amount belongs to. An id "stun" with an amount
  // and number 1 gives "<nobr>[stunK] [statusEffectAmount1]</nobr>", and nobr keeps the name and
  // its amount on one line.
  const std::string id = KeywordIdOf(status);
  if (!HasAmount(status)) return KeywordTag(id);
  return Concat({"<nobr>[", id, "K] [statusEffectAmount", std::to_string(number), "]</nobr>"});
}

// The kind chooses the separator and the amount tag. Only First puts "or" before its last entry,
// and only Condition uses the amount tag of the condition's pool. First and Second share one
// amount tag.
enum class PoolKind { First, Second, Condition };

std::string PoolList(const std::vector<Raid::StatusEffectData>& pool, PoolKind kind) {
  const std::string amountTag = kind == PoolKind::Condition ? "[randomStatusAmountCondition" : "[randomStatusAmount";
  std::string list;
  for (std::size_t j = 0; j < pool.size(); ++j) {
    // The separator is written before each entry but the first. Three plain entries a, b and c
    // give "[aK], [bK] or [cK]" for First in English, and commas throughout for the other kinds.
    // An empty pool gives an empty text.
    if (j > 0) {
      const bool last = j + 1 == pool.size();
      list += kind == PoolKind::First && last ? Concat({" ", core::ReadTextId("MISC/TID_OR"), " "}) : std::string(", ");
    }
    const Raid::StatusEffectData& entry = pool[j];
    const std::string id = KeywordIdOf(entry);
    // The amount number is the entry's position counted from 1, not a count of entries with
    // amounts. If only the second entry has one, its tag still ends in 2.
    list += HasAmount(entry) ? Concat({"<nobr>[", id, "K] ", amountTag, std::to_string(j + 1), "]</nobr>"})
                             : KeywordTag(id);
  }
  return list;
}

// Null means either no id or no definition for the id, so callers test the result before using it.
const SkillDef* SkillDefOf(const Skill& skill) {
  if (!skill.m_SkillDefId) return nullptr;
  return GameUtils::GameData().FindSkillById(*skill.m_SkillDefId);
}

std::string ResolveCharacter(std::string text, const Skill& skill) {
  if (!Contains(text, "[characterK]")) return text;
  const SkillDef* definition = SkillDefOf(skill);
  // A skill without a definition counts as a creature's skill, as does one not owned by a hero.
  ReplaceAll(text, "[characterK]", definition != nullptr && definition->m_OwnedByHero ? "[heroK]" : "[creatureK]");
  return text;
}

// A sentence that follows a condition starts in lower case, unless the
// condition ends with a colon.
std::string AfterCondition(const std::string& condition, std::string following) {
  // After "If the target is stunned," the text "Deals damage" becomes "deals damage". A text that
  // starts with a tag is left alone, as '[' and '<' have no lower case. The cast matters because
  // tolower is undefined for negative char values.
  if (following.size() > 1 && condition.size() > 1 && condition.back() != ':') {
    following[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(following[0])));
  }
  return following;
}

std::string CategoryText(const Raid::ConditionData& condition, bool specificByName) {
  switch (condition.m_ConditionalStatusEffectType) {
    case Raid::StatusEffectFilter::ANY:
      return "ANY STATUS EFFECT";
    case Raid::StatusEffectFilter::SPECIFIC:
      // With specificByName the status effect itself is named. Without it, SPECIFIC falls through
      // to the name of the filter, as the other filters do.
      if (specificByName) return std::string(DescriptionNames::NameOf(condition.m_ConditionalStatusEffect));
      break;
    default:
      break;
  }
  return std::string(DescriptionNames::NameOf(condition.m_ConditionalStatusEffectType));
}

// What the passive's trigger keyword says, its placeholders filled.
std::string TriggerSentence(const Raid::PassiveData& passive) {
  std::string text = DescriptionTables::Keywords().GetParsedKeyword(DescriptionNames::NameOf(passive.m_Trigger));
  // A passive without condition data gets default values, so the placeholders are still filled and
  // need no null test.
  const Raid::ConditionData condition = passive.m_ConditionData.value_or(Raid::ConditionData());
  ReplaceAll(text, "[skillType]", DescriptionNames::NameOf(condition.m_TypeOfSkill));
  ReplaceAll(text, "[statusEffectType]", CategoryText(condition, true));
  // The line break sets the trigger apart from the condition and effect that
  // GetKeywordedDescription puts after it.
  return text + "\n";
}

// The effect sentence of a passive that acts while a skill is played.
std::string DuringPlaySentence(const SkillDescriptions& table, const Raid::PassiveData& p, std::string current) {
  // The key starts blank, and each case sets only the fields of its own effect. AreTemplatesEqual
  // then has to find a template of just that shape, or the result is the "#error" text.
  Template e;
  const Raid::ConditionData condition = p.m_ConditionData.value_or(Raid::ConditionData());
  switch (p.m_Effect) {
    case Raid::PassiveEffect::IMPROVE_SKILL_VALUE: {
      const Raid::TypeOfSkill type = condition.m_TypeOfSkill;
      // ANY sets all three flags and so needs a template that names all three, while DAMAGE sets
      // only the first.
      e.m_ImprovesDamage = type == Raid::TypeOfSkill::ANY || type == Raid::TypeOfSkill::DAMAGE;
      e.m_ImprovesHeal = type == Raid::TypeOfSkill::ANY || type == Raid::TypeOfSkill::HEAL;
      e.m_ImprovesShield = type == Raid::TypeOfSkill::ANY || type == Raid::TypeOfSkill::SHIELD;
      std::string text = table.GetMatchingTemplateText(e);
      // Templates write their numbers with set 1. A passive's numbers belong to set 4, so the tags
      // are renamed; sets 1 and 2 are the skill's own effects and set 3 is the condition modifier.
      ReplaceAll(text, "[damageImprove1]", "[damageImprove4]");
      ReplaceAll(text, "[healImprove1]", "[healImprove4]");
      ReplaceAll(text, "[shieldImprove1]", "[shieldImprove4]");
      return text;
    }
    case Raid::PassiveEffect::APPLY_STATUS_EFFECT:
      if (p.m_StatusEffect) {
        const Raid::StatusEffectData& status = *p.m_StatusEffect;
        const std::string id = KeywordIdOf(status);
        ReplaceAll(current, "[statusEffect1]",
                   HasAmount(status) ? Concat({"<nobr>[", id, "K] [statusEffectAmount4]</nobr>"})
                                     : Concat({"<nobr>[", id, "K]</nobr>"}));
        // The chance tag moves to set 4 only below 100 percent, and the hits tag below only for
        // more than one hit. Otherwise a tag in the text keeps its set 1 number.
        if (status.m_ChancePerHit < Raid::Decimal(100)) {
          ReplaceAll(current, "[statusEffectChance1]", "[statusEffectChance4]");
        }
        if (status.m_HitsAmount > 1) ReplaceAll(current, "[statusEffectHits1]", "[statusEffectHits4]");
      }
      return current;
    case Raid::PassiveEffect::APPLY_STAT_CHANGES: {
      // A skill that carries only the passive's stat changes goes through the normal template
      // choice, so the passive gets the same wording as a skill with those changes.
      Skill statsOnly;
      if (p.m_StatChanges) statsOnly.m_StatChanges = Raid::StatChangeSlots{*p.m_StatChanges};
      std::string text = table.GetDescriptionTemplateText(statsOnly);
      const Raid::CharacterStats stats(
          p.m_StatChanges && p.m_StatChanges->m_BuffsAndDebuffs ? &*p.m_StatChanges->m_BuffsAndDebuffs : nullptr);
      const struct {
        int32_t value;
        const char* family;
      } stats4[] = {{stats.m_Health, "healthIncrease"},
                    {stats.m_Attack, "damageIncrease"},
                    {stats.m_Support, "healIncrease"},
                    {stats.m_CritChance, "critIncrease"},
                    {stats.m_CritDamage, "critDamageIncrease"}};
      for (const auto& stat : stats4) {
        // Only stats that change are renamed. With 7 attack and nothing else, "[damageIncrease1]"
        // becomes "[damageIncrease4]" and the other families are not touched. Note that attack
        // uses the damage tag and support the heal tag.
        if (stat.value == 0) continue;
        ReplaceAll(text, Concat({"[", stat.family, "1]"}), Concat({"[", stat.family, "4]"}));
      }
      return text;
    }
    case Raid::PassiveEffect::FOCUS:
      e.m_GivesFocus = true;
      return table.GetMatchingTemplateText(e);
    case Raid::PassiveEffect::IGNORE_SHIELD:
      e.m_GivesPierce = true;
      return table.GetMatchingTemplateText(e);
    case Raid::PassiveEffect::IMPROVE_CRIT_CHANCE:
      e.m_ImprovesCritChance = true;
      return ReplacedAll(table.GetMatchingTemplateText(e), "[skillCritChance1]", "[skillCritChance4]");
    case Raid::PassiveEffect::IMPROVE_CRIT_DAMAGE:
      e.m_ImprovesCritDamage = true;
      return ReplacedAll(table.GetMatchingTemplateText(e), "[skillCritDamage1]", "[skillCritDamage4]");
    case Raid::PassiveEffect::INSTAKILL:
      e.m_IsInstakill = true;
      return table.GetMatchingTemplateText(e);
    case Raid::PassiveEffect::SPECIAL:
      if (p.m_SpecialEffect != nullptr) {
        const Raid::SpecialEffect& sp = *p.m_SpecialEffect;
        e.m_SpecialEnabled = true;
        e.m_SpecialTarget = sp.m_TargetSpecial;
        e.m_SpecialType = sp.m_SpecialEffect;
        // The status filter enters the key only for this type, and the exact status only when the
        // filter is SPECIFIC. For other filters the field keeps its default, so a template must
        // leave it at the default too.
        if (sp.m_SpecialEffect == Raid::SpecialEffectType::INCREASE_STATUS_AMOUNT) {
          e.m_StatusEffectTypeSpecial = sp.m_StatusEffectTypeSpecial;
          if (sp.m_StatusEffectTypeSpecial == Raid::StatusEffectFilter::SPECIFIC) {
            e.m_StatusEffectSpecial = sp.m_StatusEffectSpecial;
          }
        } else if (sp.m_SpecialEffect == Raid::SpecialEffectType::DISPEL) {
          // An amount of 10 or more is described as "all": 10 picks the template with m_SpecialAll
          // set, 9 the one without.
          e.m_SpecialAll = sp.m_AmountSpecial >= 10;
        }
      }
      return table.GetMatchingTemplateText(e);
  }
  // An effect without a case above leaves the skill's own text as it was.
  return current;
}

// Focus, execute, pierce and the extra crit values do not count here. A skill with only those gets
// no template text, and its description consists of the property sentences alone.
bool HasAnyEffect(const Skill& s) {
  return s.m_HasDamage || s.m_HasHeal || s.m_HasShield || (s.m_StatChanges && !s.m_StatChanges->empty()) ||
         s.m_HasSpecial || (s.m_RaidStatusEffects && !s.m_RaidStatusEffects->empty());
}

KeywordedDescription NullSkill() { return {"null skill", {}}; }

}  // namespace

std::string SkillDescriptions::GetMatchingTemplateText(const Template& key) const {
  // The first match wins, so of two equal keys the later template is never used. A miss gives a
  // visible error text, not an empty one.
  for (const Template& candidate : m_Descriptions) {
    if (AreTemplatesEqual(candidate, key)) return candidate.m_Description;
  }
  return std::string(kNoBaseTemplate);
}

std::string SkillDescriptions::GetDescriptionTemplateText(const Skill& skill) const {
  // Without this test a skill with no effect would be matched by a blank key and could show the
  // error text. The empty result lets the builder go on with the property sentences.
  if (!HasAnyEffect(skill)) return {};
  return GetMatchingTemplateText(CreateSkillTemplate(skill));
}

// The search runs in the same order as GetMatchingTemplateText, so the index is that of the
// template whose text is shown, or -1 if none matches.
int SkillDescriptions::GetTemplateIndex(const Template& key) const {
  for (std::size_t i = 0; i < m_Descriptions.size(); ++i) {
    if (AreTemplatesEqual(m_Descriptions[i], key)) return static_cast<int>(i);
  }
  return -1;
}

int SkillDescriptions::GetTemplateIndex(const Skill& skill) const {
  return GetTemplateIndex(CreateSkillTemplate(skill));
}

std::string SkillDescriptions::GetDuplicateTemplateMessage(const Template& /*key*/, int first, int second) {
  return "Two templates match (ids " + std::to_string(first) + " and " + std::to_string(second) +
         "), only the first one will be used.\n";
}

std::string SkillDescriptions::GetConditionModifierTemplateText(const Skill& skill) const {
  // Empty covers both no condition and an undefined modifier. GetConditionModifierText turns
  // either into its error text.
  if (!skill.m_SkillCondition.has_value()) return {};
  switch (skill.m_SkillCondition->m_Modifier) {
    case Raid::ConditionModifier::APPLY_STATUS_EFFECT:
    case Raid::ConditionModifier::IMPROVES_SKILL:
    case Raid::ConditionModifier::ADDITIONAL_EFFECT:
      return GetMatchingTemplateText(CreateConditionModifierTemplate(skill));
    case Raid::ConditionModifier::UNDEFINED:
      break;
  }
  return {};
}

std::string SkillDescriptions::GetConditionModifierText(const Skill& skill) const {
  const std::string text = GetConditionModifierTemplateText(skill);
  // A failed lookup returns the SKILL_BASE error, which would name the wrong kind of template
  // here, so it is replaced. The rename below works on the ending "1]", turning "[damage1]" into
  // "[damage3]" along with every other tag that ends so.
  if (text.empty() || Contains(text, "#error")) return std::string(kNoModifierTemplate);
  // The modifier's numbers are the third set of placeholders.
  return ReplacedAll(text, "1]", "3]");
}

std::string SkillDescriptions::AppendConditionModifierText(const Skill& skill, const std::string& conditionText) const {
  std::string modifier = GetConditionModifierText(skill);
  const Raid::SkillCondition* condition = skill.m_SkillCondition.has_value() ? &*skill.m_SkillCondition : nullptr;
  if (condition != nullptr && condition->m_ModifierStatusEffect) {
    // The template says "[statusEffect1]", but GetConditionModifierText has already renamed it, so
    // the search must be for set 3.
    ReplaceAll(modifier, "[statusEffect3]", StatusEffectTag(*condition->m_ModifierStatusEffect, 3));
  }
  // This tag has no number in the template, so the rename to set 3 passed it by and it is numbered
  // here.
  ReplaceAll(modifier, "[specialAmount]", "[specialAmount3]");
  modifier = AfterCondition(conditionText, std::move(modifier));
  const std::string sentence = ResolveCharacter(conditionText, skill);
  modifier = ResolveCharacter(std::move(modifier), skill);
  if (condition != nullptr && condition->m_PoolOfRandomStatus) {
    ReplaceAll(modifier, "[randomStatusPool3]", PoolList(*condition->m_PoolOfRandomStatus, PoolKind::Condition));
  }
  return sentence + " " + modifier;
}

std::string SkillDescriptions::ReplaceConditionPlaceholders(std::string text, const Raid::ConditionData& condition) {
  // One lookup serves both status placeholders. If there is no definition, the placeholders that
  // need it stay in the text.
  const StatusEffectDef* status = GameUtils::GameData().GetStatusEffectDef(condition.m_ConditionalStatusEffect);
  if (Contains(text, "[statusEffectType]")) {
    // A specific status becomes a keyword tag that can be explained to the reader, while a
    // category is written as plain words by CategoryText.
    if (condition.m_ConditionalStatusEffectType == Raid::StatusEffectFilter::SPECIFIC) {
      if (status != nullptr) ReplaceAll(text, "[statusEffectType]", KeywordTag(status->m_KeywordIdentifier));
    } else {
      ReplaceAll(text, "[statusEffectType]", CategoryText(condition, false));
    }
  }
  if (status != nullptr) ReplaceAll(text, "[statusEffectC]", KeywordTag(status->m_KeywordIdentifier));
  if (condition.m_ConditionalElement != Raid::Element::UNDEFINED) {
    if (const ElementDef* element = GameUtils::GameData().GetElementDef(condition.m_ConditionalElement)) {
      ReplaceAll(text, "[elementK]", KeywordTag(element->m_KeywordIdentifier));
    }
  }
  // The closer is written as the table's texts expect it.
  ReplaceAll(text, "[conditionAmount]", Concat({"<b>(", std::to_string(condition.m_ConditionAmount), ")</font>"}));
  return text;
}

std::optional<std::string> SkillDescriptions::GetConditionDescription(const Skill& skill) const {
  // A passive skill keeps its condition in m_PassiveData, and GetKeywordedDescription writes that
  // one itself.
  if (skill.m_IsPassive || !skill.IsConditional()) return std::nullopt;
  const std::optional<std::string> sentence = ConditionSentences::Active(skill);
  if (!sentence) return std::nullopt;
  return AppendConditionModifierText(skill,
                                     ReplaceConditionPlaceholders(*sentence, *skill.m_SkillCondition->m_ConditionData));
}

KeywordList SkillDescriptions::ParseKeywords(std::string_view text) {
  KeywordList list;
  // The error texts stand in square brackets and would otherwise be read as a tag.
  if (Contains(text, "#error") || Contains(text, "template")) return list;
  const KeywordDescriptions& keywords = DescriptionTables::Keywords();
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = text.find('[', from);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find(']', open);
    // An opening bracket that is never closed ends the scan, and the tags found before it are
    // kept.
    if (close == std::string_view::npos) break;
    const std::string tag(text.substr(open, close - open + 1));
    // The position moves on before the tag is examined, so the continue for an empty keyword
    // cannot loop forever on the same tag.
    from = close + 1;
    std::string identifier = tag.substr(1, tag.size() - 2);
    // The endings come off in this order, P first and then one digit or K: "[damage1P]" gives
    // "damage1" and then "damage". Only one digit from 1 to 9 is removed, so names must not rely
    // on two-digit numbers.
    if (!identifier.empty() && identifier.back() == 'P') identifier.pop_back();
    if (!identifier.empty()) {
      const char last = identifier.back();
      if ((last >= '1' && last <= '9') || last == 'K') identifier.pop_back();
    }
    if (identifier.empty()) {
      GameUtils::GameLog::LogError("The following raw descriptions contain an empty keyword: " + std::string(text),
                                   true);
      continue;
    }
    bool listed = false;
    // Whole tags are compared, not identifiers. "[damage1]" and "[damage2]" are both listed
    // although they share one configuration, since each has its own place in the text.
    for (const KeywordPair& pair : list) listed = listed || pair.first == tag;
    if (!listed) list.emplace_back(tag, keywords.GetKeywordConfiguration(identifier));
  }
  return list;
}

KeywordedDescription SkillDescriptions::GetKeywordedDescription(const Skill* skill, bool skipPassiveTrigger) const {
  if (skill == nullptr || !skill->m_SkillDefId || skill->m_SkillDefId->empty()) return NullSkill();
  const Skill& s = *skill;
  const std::string& id = *s.m_SkillDefId;
  const SkillDef* definition = SkillDefOf(s);
  // A custom text passes through the same placeholder steps as a template, so it may use the same
  // tags.
  std::string text = definition != nullptr && definition->m_HasCustomDescription ? definition->m_SkillDescription
                                                                                 : GetDescriptionTemplateText(s);
  if (!text.empty()) {
    // One missing piece of data gives up the whole description, so no half-filled text is
    // returned. The error names the skill and the placeholder.
    const auto fail = [&](std::string_view placeholder, std::string_view what) {
      GameUtils::GameLog::LogError("Trying to parse " + std::string(placeholder) + " for the skill " + id +
                                       ", but the " + std::string(what) + " is null",
                                   true);
      return NullSkill();
    };
    // Null covers a missing list, a list that is too short and an empty slot alike.
    const auto status = [&](std::size_t index) -> const Raid::StatusEffectData* {
      if (!s.m_RaidStatusEffects || s.m_RaidStatusEffects->size() <= index) return nullptr;
      const auto& slot = (*s.m_RaidStatusEffects)[index];
      return slot ? &*slot : nullptr;
    };
    // The data is demanded only if the text asks for it, so a skill without a status effect is no
    // error as long as its template does not mention one.
    if (Contains(text, "[statusEffect1]")) {
      if (status(0) == nullptr) return fail("[statusEffect1]", "status");
      ReplaceAll(text, "[statusEffect1]", StatusEffectTag(*status(0), 1));
    }
    if (Contains(text, "[statusEffect2]")) {
      if (status(1) == nullptr) return fail("[statusEffect2]", "status");
      ReplaceAll(text, "[statusEffect2]", StatusEffectTag(*status(1), 2));
    }
    text = ResolveCharacter(std::move(text), s);
    if (Contains(text, "[randomStatusPool1]")) {
      if (s.m_PoolOfRandomStatus.empty()) return fail("[randomStatusPool1]", "pool");
      ReplaceAll(text, "[randomStatusPool1]", PoolList(s.m_PoolOfRandomStatus, PoolKind::First));
    }
    if (Contains(text, "[randomStatusPool2]")) {
      if (s.m_PoolOfRandomStatus2.empty()) return fail("[randomStatusPool2]", "pool");
      ReplaceAll(text, "[randomStatusPool2]", PoolList(s.m_PoolOfRandomStatus2, PoolKind::Second));
    }
  }

  const MiscellaneousDescriptions& misc = DescriptionTables::Miscellaneous();
  // Each call writes in front of what is there, so the last call ends up first. A skill with focus
  // and pierce reads pierce, focus, then the effect text. Reordering the calls below reorders the
  // sentences.
  const auto prefix = [&](bool applies, MiscKeywordType kind) {
    if (applies) text = misc.GetDescription(kind) + " " + text;
  };
  prefix(s.m_AdditionalCritDamage != 0, MiscKeywordType::SKILL_CRIT_DAMAGE);
  prefix(s.m_AdditionalCritChance != 0, MiscKeywordType::SKILL_CRIT_CHANCE);
  prefix(s.m_HasFocus, MiscKeywordType::FOCUS);
  prefix(s.m_HasExecute, MiscKeywordType::EXECUTE);
  prefix(s.m_IgnoresShield, MiscKeywordType::PIERCE);

  if (!s.m_IsPassive) {
    if (s.IsConditional()) {
      if (const std::optional<std::string> sentence = ConditionSentences::Active(s)) {
        // The condition of an active skill goes on its own line after the effect, whereas a
        // passive's condition is put before it.
        text += "\n";
        text += AppendConditionModifierText(
            s, ReplaceConditionPlaceholders(*sentence, *s.m_SkillCondition->m_ConditionData));
      }
    }
  } else if (s.m_PassiveData.has_value()) {
    const Raid::PassiveData& p = *s.m_PassiveData;
    const std::string trigger = skipPassiveTrigger ? std::string() : TriggerSentence(p);
    // For most effects this replaces the text built so far, including any property sentences put
    // in front above. The trigger was built separately and is not affected.
    if (p.m_Trigger == Raid::PassiveTrigger::DURING_PLAY_SKILL) text = DuringPlaySentence(*this, p, std::move(text));
    std::string condition;
    const Raid::ConditionData data = p.m_ConditionData.value_or(Raid::ConditionData());
    if (data.m_Condition != Raid::ConditionType::NONE) {
      const std::string sentence = ConditionSentences::Passive(s).value_or(std::string());
      // The first letter has to be adjusted before the parts are joined, since afterwards the
      // effect no longer starts the string.
      text = AfterCondition(sentence, std::move(text));
      condition = sentence + " ";
      if (const StatusEffectDef* kind = GameUtils::GameData().GetStatusEffectDef(data.m_ConditionalStatusEffect)) {
        ReplaceAll(condition, "[statusEffectType]", KeywordTag(kind->m_KeywordIdentifier));
      }
    }
    // The order is trigger, with its own line break, then condition, then effect. Without a
    // trigger or condition that part is empty and adds nothing.
    text = trigger + condition + text;
  }

  // Only a skill with no effect, property, condition or trigger text gets here.
  if (text.empty()) return {"Doesn't do anything", {}};
  // The tags are read from the finished text, so those added by properties, conditions and the
  // trigger are included. This needs its own statement before the return, because moving the text
  // first would leave nothing reliable to parse.
  KeywordList keywords = ParseKeywords(text);
  return {std::move(text), std::move(keywords)};
}

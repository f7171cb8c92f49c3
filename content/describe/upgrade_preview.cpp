// The upgrade preview of an owned skill: the skill compared with the same
// card some levels higher.
#include <cctype>
#include <charconv>
#include <exception>
#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/description_colors.h"
#include "content/describe/description_tables.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/describe/text_replace.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/slots/player_view.h"
#include "core/text/translation.h"
#include "sim/combat/skill.h"
#include "sim/values/ordered_dictionary.h"

using Builder = DescriptionTextBuilder;
using DescriptionText::Contains;

namespace {

const SkillDef* SkillDefOf(const Raid::Skill& skill) {
  if (!skill.m_SkillDefId) return nullptr;
  return GameUtils::GameData().FindSkillById(*skill.m_SkillDefId);
}

// The skill's hero at the player's level; zero stats without either.
Raid::CharacterStats PreviewStats(const Raid::Skill& skill) {
  const SkillDef* definition = SkillDefOf(skill);
  const HeroDef* hero = definition != nullptr ? definition->m_ParentHero.Get() : nullptr;
  if (hero == nullptr) return {};
  const PlayerView* player = FindCurrent(&ManagerSlots::player);
  // Without a current player the stats are those at level 0.
  return hero->GetStatsAtLevel(player != nullptr ? player->GetAccountLevel() : 0);
}

// The same card levels higher; none past the maximum level or without its
// definition.
Raid::SkillPtr SkillAhead(const Raid::Skill& skill, int32_t levelsAhead) {
  // The sum is made in 64 bits so that it cannot overflow before the comparison. The maximum
  // itself is allowed: with a maximum of 10, level 9 plus 1 goes on and level 9 plus 2 gives null.
  if (static_cast<int64_t>(skill.m_Level) + levelsAhead > Builder::kMaxSkillLevel) return nullptr;
  try {
    const Raid::SkillInstanceData data(skill.m_Level + levelsAhead, skill.m_CosmeticLevel, skill.m_SkillDefId);
    // The card is built anew from its definition, levels and rune, so values changed by hand on
    // the given skill do not carry over to the one ahead.
    return SkillInstance(data, skill.m_RuneId).ToSimSkill();
  } catch (const std::exception& failure) {
    // An unknown definition, or masteries the card's levels cannot take.
    GameUtils::GameLog::LogError("No upgrade preview of " + skill.m_SkillDefId.value_or(std::string()) + ": " +
                                 failure.what());
    return nullptr;
  }
}

KeywordList KeywordsOf(const Raid::Skill& skill) {
  return DescriptionTables::Skills().GetKeywordedDescription(&skill, true).second;
}

// Colour bytes are scaled to the range 0 to 1, so 255 becomes 1.0; NO_COLOR gives white without a
// table lookup.
engine::Color EntryColor(const KeywordConfigurationClass& configuration) {
  if (configuration.m_Color == TolkColorId::NO_COLOR) return engine::Color::White();
  const engine::Color32 c = DescriptionColors::ColorOf(configuration.m_Color);
  return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
          static_cast<float>(c.a) / 255.0f};
}

UpgradeInfoEntry EntryOf(std::string text, const KeywordConfigurationClass& look, const std::string& tag) {
  return {std::move(text), EntryColor(look), look.m_Icon, tag};
}

bool IsStatusAmountId(const std::string& id) {
  return Contains(id, "statusEffect") || Contains(id, "randomStatusAmount") || Contains(id, "multiplierStatusAmount");
}

// The status effect a keyword tag names, matched without regard to case.
const StatusEffectDef* StatusOfKeywordTag(const std::string& tag) {
  if (tag.size() < 3) return nullptr;
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  // Drops the opening bracket and the last two characters: "[heroK]" has 7 characters, and the 4
  // from index 1 give "hero". With fewer than 3 characters the unsigned size - 3 would wrap round,
  // hence the check above.
  const std::string name = lower(tag.substr(1, tag.size() - 3));
  for (const StatusEffectDef* definition : GameUtils::GameData().GetAllStatusEffects()) {
    if (lower(definition->m_KeywordIdentifier) == name) return definition;
  }
  return nullptr;
}

// Hands the skill ahead to a caller that passes a pointer, which spares it a second build. Without
// a skill ahead the pointer's target is left as it was.
std::optional<std::string> ConditionTextAhead(const Raid::Skill& skill, int32_t levelsAhead, Raid::SkillPtr* ahead) {
  Raid::SkillPtr next = SkillAhead(skill, levelsAhead);
  if (next == nullptr) return std::nullopt;
  std::optional<std::string> text = DescriptionTables::Skills().GetConditionDescription(*next);
  if (ahead != nullptr) *ahead = std::move(next);
  return text;
}

// Reads a text as a number only if all of it is one: "+5" gives 5, while "0.50" stops at the point
// and gives nothing. The plus is removed first because from_chars does not take one.
std::optional<int64_t> WholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Cuts by count without looking at what it cuts. A text that is too short gives an empty string,
// which WholeNumber then refuses.
std::string Trimmed(const std::string& text, std::size_t front, std::size_t back) {
  if (text.size() < front + back) return {};
  return text.substr(front, text.size() - front - back);
}

}  // namespace

// Pairs each configured tag with its value, in the order of the keyword list; a tag listed twice
// there appears twice here. The target keeps default stats.
Builder::PlaceholderValues DescriptionTextBuilder::GetSkillPlaceholderValues(const Raid::Skill& skill, bool styled) {
  const Raid::CharacterStats caster = PreviewStats(skill);
  const Raid::CharacterStats target;
  PlaceholderValues values;
  for (const KeywordPair& pair : KeywordsOf(skill)) {
    if (pair.second == nullptr) continue;
    std::string value = GetTagValue(pair.first, *pair.second, skill, caster, target);
    if (styled) value = ApplyKeywordStyle(*pair.second, AddSpritePrefix(*pair.second, std::move(value)));
    values.emplace_back(pair.first, std::move(value));
  }
  return values;
}

// Gives a sentence only when the skill ahead has a condition and the given skill has none. Its
// tags are filled with the styled values of the skill ahead, not of the current one.
std::optional<std::string> DescriptionTextBuilder::GetNewConditionText(const Raid::Skill& skill, int32_t levelsAhead) {
  Raid::SkillPtr ahead;
  std::optional<std::string> text = ConditionTextAhead(skill, levelsAhead, &ahead);
  if (!text || ahead == nullptr || !ahead->m_SkillCondition.has_value() || skill.m_SkillCondition.has_value()) {
    return std::nullopt;
  }
  for (const auto& [tag, value] : GetSkillPlaceholderValues(*ahead, true))
    DescriptionText::ReplaceAll(*text, tag, value);
  return text;
}

// Takes the first bracketed tag in the condition sentence of the skill ahead and returns it only
// if the current skill has a value under the same tag, so that GetChangedValueEntries can meet it
// in its loop.
std::optional<std::string> DescriptionTextBuilder::GetConditionHighlightTag(const Raid::Skill& skill,
                                                                            int32_t levelsAhead) {
  const std::optional<std::string> text = ConditionTextAhead(skill, levelsAhead, nullptr);
  if (!text || text->empty()) return std::nullopt;
  const std::size_t open = text->find('[');
  const std::size_t close = text->find(']');
  if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
  const std::string tag = text->substr(open, close - open + 1);
  for (const auto& entry : GetSkillPlaceholderValues(skill, false)) {
    if (entry.first == tag) return tag;
  }
  return std::nullopt;
}

// Lists tags found at the level ahead but not now, in the order of the description. Changed values
// under a tag that both levels share are left to GetChangedValueEntries.
std::vector<UpgradeInfoEntry> DescriptionTextBuilder::GetNewKeywordEntries(const Raid::Skill& skill,
                                                                           int32_t levelsAhead) {
  std::vector<UpgradeInfoEntry> entries;
  const Raid::SkillPtr ahead = SkillAhead(skill, levelsAhead);
  if (ahead == nullptr) return entries;
  const KeywordList next = KeywordsOf(*ahead);
  const KeywordList current = KeywordsOf(skill);
  // These stats depend on the hero and the account level, not on the card's level, so the held
  // card can supply them for the values ahead.
  const Raid::CharacterStats caster = PreviewStats(skill);
  const Raid::CharacterStats target;
  // Starts as an empty configuration, so that an amount tag that comes first can still dereference
  // previous.
  std::shared_ptr<const KeywordConfigurationClass> previous = std::make_shared<KeywordConfigurationClass>();
  for (const KeywordPair& pair : next) {
    if (pair.second == nullptr) continue;
    bool known = false;
    // The tag and the configuration must both match. Configurations are compared by pointer, not
    // by content, so the same tag with another configuration object counts as new.
    for (const KeywordPair& old : current) known = known || (old.first == pair.first && old.second == pair.second);
    if (known) continue;
    const KeywordConfigurationClass& configuration = *pair.second;
    const std::string& id = configuration.m_Identifier;
    const std::string& name = configuration.m_ParsedKeyword;
    const std::string& tag = pair.first;
    if (IsKeywordTag(tag)) {
      const StatusEffectDef* status = StatusOfKeywordTag(tag);
      // A status that has an amount gets no line here: its amount tag makes one, with this
      // keyword's name taken from previous.
      if (status != nullptr && !status->m_HasAmount) {
        entries.push_back(EntryOf(ApplyKeywordStyle(configuration, name), configuration, tag));
      }
      previous = pair.second;
      continue;
    }
    std::string text;
    if (id == "heal" || id == "hitsHeal" || id == "multiplierHeal") {
      text = FormatHealValue(tag, *ahead, caster, target) + " " + name;
    } else if (id == "damage" || id == "hitsDamage" || id == "multiplierDamage") {
      text = FormatDamageValue(tag, *ahead, caster, target) + " " + name;
    } else if (id == "shield" || id == "hitsShield" || id == "multiplierShield") {
      text = FormatShieldValue(tag, *ahead, caster, target) + " " + name;
    } else if (id == "skillCritChance" || id == "skillCritDamage") {
      const auto kind =
          id == "skillCritChance" ? MiscKeywordType::SKILL_CRIT_CHANCE : MiscKeywordType::SKILL_CRIT_DAMAGE;
      text = FormatMiscValue(tag, kind, *ahead) + " " + name;
    } else if (IsStatusAmountId(id)) {
      // Named after the status keyword written just before the amount.
      const std::string line =
          "+" + FormatStatusEffectValue(tag, *ahead, caster, target) + " " + previous->m_ParsedKeyword;
      entries.push_back(EntryOf(ApplyKeywordStyle(*previous, line), *previous, tag));
      previous = pair.second;
      continue;
    } else if (Contains(id, "numberOfStatus")) {
      // The first status of the pool alone decides isBuff. The order of the tests matters: an
      // empty pool must not be indexed, nor a missing status dereferenced.
      const bool isBuff = !ahead->m_PoolOfRandomStatus.empty() && ahead->m_PoolOfRandomStatus[0].m_StatusEffect &&
                          ahead->m_PoolOfRandomStatus[0].m_StatusEffect->m_IsBuff;
      if (const KeywordConfigurationClass* special =
              GameUtils::GameData().GetSpecialEffectKeyword(ahead->m_SpecialEffect, isBuff)) {
        const std::string line =
            "+ " + FormatSpecialValue(tag, *ahead) + " " + GameUtils::GetTranslation(special->m_KeywordTID);
        entries.push_back(EntryOf(ApplyKeywordStyle(configuration, line), *special, tag));
        previous = pair.second;
        continue;
      }
    }
    entries.push_back(EntryOf(ApplyKeywordStyle(configuration, text), configuration, tag));
    previous = pair.second;
  }
  return entries;
}

// Compares the two levels tag by tag. With a crit chance of 12 now and 15 ahead the line starts
// with "+ 3"; a tag absent at the level ahead gives no line.
std::vector<UpgradeInfoEntry> DescriptionTextBuilder::GetChangedValueEntries(const Raid::Skill& skill,
                                                                             int32_t levelsAhead) {
  std::vector<UpgradeInfoEntry> entries;
  const Raid::SkillPtr ahead = SkillAhead(skill, levelsAhead);
  if (ahead == nullptr) return entries;
  const PlaceholderValues current = GetSkillPlaceholderValues(skill, false);
  const PlaceholderValues next = GetSkillPlaceholderValues(*ahead, false);
  const std::optional<std::string> highlightTag = GetConditionHighlightTag(skill, levelsAhead);
  const KeywordList keywords = KeywordsOf(skill);
  std::shared_ptr<const KeywordConfigurationClass> highlight;
  std::shared_ptr<const KeywordConfigurationClass> previous = std::make_shared<KeywordConfigurationClass>();
  for (std::size_t i = 0; i < current.size() && i < keywords.size(); ++i) {
    const auto& [tag, value] = current[i];
    const KeywordPair& pair = keywords[i];
    // Once set, the highlight stays for the rest of the loop: lines before the condition's tag
    // keep their own colour and icon, that line and later ones take the highlight's.
    if (highlightTag && tag == *highlightTag) highlight = pair.second;
    const std::string* upcoming = nullptr;
    for (const auto& entry : next) {
      if (entry.first == tag) {
        upcoming = &entry.second;
        break;
      }
    }
    if (upcoming != nullptr && *upcoming != value && !IsKeywordTag(tag) && pair.second != nullptr) {
      const std::string difference = FormatDifference(value, *upcoming);
      // A value that is no whole number (or one that disappears) has no
      // difference to show.
      if (!difference.empty()) {
        const std::string& id = pair.second->m_Identifier;
        const bool named = IsStatusAmountId(id) || Contains(id, "specialAmount");
        // An amount is shown under the keyword before it, so previous must still hold the earlier
        // tag here; this is why it is updated only at the end of the loop.
        const KeywordConfigurationClass& look = named ? *previous : *pair.second;
        UpgradeInfoEntry entry = EntryOf(ApplyKeywordStyle(look, difference + " " + look.m_ParsedKeyword), look, tag);
        if (highlight != nullptr) {
          entry.m_Color = EntryColor(*highlight);
          entry.m_Sprite = highlight->m_Icon;
        }
        entries.push_back(std::move(entry));
      }
    }
    if (pair.second != nullptr) previous = pair.second;
  }
  return entries;
}

// Strips the markup from both texts, subtracts the numbers and puts bold and percent back, but not
// the colour. The old text alone decides what is stripped, so both texts need the same markup.
std::string DescriptionTextBuilder::FormatDifference(const std::string& oldValue, const std::string& newValue) {
  const bool bold = Contains(oldValue, "<b>");
  const bool colored = Contains(oldValue, "color");
  const bool percent = Contains(oldValue, "%");
  std::string before = oldValue;
  std::string after = newValue;
  // An opening tag such as "<color=#FFD700>" has 15 characters and "</color>" has 8. The layers
  // come off from the outside in, since each cut counts from the ends of what is left:
  // "<color=#FFD700>12%</color>" becomes "12%", then "12".
  if (colored) {
    before = Trimmed(before, 15, 8);
    after = Trimmed(after, 15, 8);
  }
  if (bold) {
    before = Trimmed(before, 3, 4);
    after = Trimmed(after, 3, 4);
  }
  if (percent) {
    before = Trimmed(before, 0, 1);
    after = Trimmed(after, 0, 1);
  }
  const std::optional<int64_t> from = WholeNumber(before);
  const std::optional<int64_t> to = WholeNumber(after);
  // An empty result tells GetChangedValueEntries to show no line, as for "+0.50".
  if (!from || !to) return {};
  const int64_t difference = *to - *from;
  // The sign is written apart from the digits, so a negative difference is negated first: 15 to 10
  // gives "- 5". Equal numbers take this branch too and give "- 0".
  std::string result = difference > 0 ? "+ " + std::to_string(difference) : "- " + std::to_string(-difference);
  if (percent) result += "%";
  if (bold) result = "<b>" + result + "</b>";
  return result;
}

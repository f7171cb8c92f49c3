// The tag scan, the keyword styling and the three formatters of raw texts.
#include "content/describe/description_text_builder.h"

#include <stdexcept>
#include <string>

#include "content/defs/mastery_def.h"
#include "content/defs/power_def.h"
#include "content/describe/description_colors.h"
#include "content/describe/description_tables.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/text_replace.h"
#include "core/log/game_log.h"
#include "sim/combat/skill.h"

using DescriptionText::Contains;
using DescriptionText::ReplaceAll;

namespace {

// Such texts yield no tags, so their brackets stay as written. The "#error" answers of
// FormatSkillDescription fall under this too.
bool SkipsParsing(std::string_view text) { return Contains(text, "#error") || Contains(text, "template"); }

// The value of a tag, with the entry's sprite in front and, when asked,
// its style around both.
std::string Decorate(const KeywordConfigurationClass& configuration, std::string value, bool styled) {
  // The sprite goes on before the style, so it ends up inside the bold, italic and colour tags,
  // while a percent sign still lands after the value.
  value = DescriptionTextBuilder::AddSpritePrefix(configuration, std::move(value));
  return styled ? DescriptionTextBuilder::ApplyKeywordStyle(configuration, std::move(value)) : value;
}

// The number of the power effect a tag names: its last digit (0 names none).
int TagDigit(std::string_view tag) {
  // "[statusAmount2]" gives 2; a tag that ends in anything but a digit gives -1.
  const char last = DescriptionText::LastTagCharacter(tag);
  return last >= '0' && last <= '9' ? last - '0' : -1;
}

// The per-level amount of the digit-th effect (from 1) that `counts`.
template <class Counts, class Amounts>
std::string PowerAmount(const PowerDef& power, int digit, int32_t level, Counts&& counts, Amounts&& amounts) {
  // The digit counts matching effects, not list positions. With the effects passive, instant,
  // passive and a test for passive ones, digit 2 picks the third effect, and level 3 then reads
  // its amount at index 2.
  if (digit < 1) return {};
  int seen = 0;
  for (const PowerEffectData& effect : power.m_Effects) {
    if (!counts(effect)) continue;
    if (++seen != digit) continue;
    const std::vector<float>& perLevel = amounts(effect);
    // The level is checked before the conversion to an unsigned index, where 0 or a negative level
    // would turn into a huge number. A level past the end of the list gives an empty text.
    if (level < 1 || static_cast<std::size_t>(level) > perLevel.size()) return {};
    return DescriptionText::FloatText(perLevel[static_cast<std::size_t>(level - 1)]);
  }
  // Fewer matching effects than the digit asks for.
  return {};
}

}  // namespace

std::string DescriptionTextBuilder::GetTagName(std::string_view tag) {
  // The size is unsigned, so the test keeps the subtraction from wrapping around on a text shorter
  // than two characters.
  std::string name(tag.size() >= 2 ? tag.substr(1, tag.size() - 2) : std::string_view());
  // The "P" has to go first, because the digit or "K" stands before it: "[damage1P]" becomes
  // "damage1" and then "damage". One such character is removed at most, so "[damage12]" gives
  // "damage1", and a final 5 to 9 stays part of the name.
  if (!name.empty() && name.back() == 'P') name.pop_back();
  if (!name.empty()) {
    const char last = name.back();
    if ((last >= '1' && last <= '4') || last == 'K') name.pop_back();
  }
  return name;
}

bool DescriptionTextBuilder::IsKeywordTag(std::string_view tag) {
  return DescriptionText::LastTagCharacter(tag) == 'K';
}

KeywordList DescriptionTextBuilder::ParseKeywords(std::string_view text) {
  const KeywordDescriptions& keywords = DescriptionTables::Keywords();
  KeywordList list;
  // The caller gets an empty list, so the formatters leave the text's tags alone.
  if (SkipsParsing(text)) return list;
  // The scan shortens this view from the front and leaves the text itself untouched; the tags are
  // copied out, so the list does not depend on the text's lifetime.
  std::string_view rest = text;
  for (;;) {
    const std::size_t open = rest.find('[');
    if (open == std::string_view::npos) break;
    // Searched from the start of the rest and not from the "[", so it can lie before it. A "["
    // that is never closed ends the scan.
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos) break;
    // In "a] [stunK]" the "]" is at 1 and the "[" at 3; the first two characters are dropped and
    // the next round finds "[stunK]".
    if (close < open) {
      // A stray "]" before the next tag: passed over, the tag still ahead.
      rest.remove_prefix(close + 1);
      continue;
    }
    const std::string tag(rest.substr(open, close - open + 1));
    const std::string name = GetTagName(tag);
    // Not just "[]" ends up here: "[K]", "[P]" and "[1]" also lose their one character in
    // GetTagName. The tag is left out of the list and therefore stays visible in the formatted
    // text.
    if (name.empty()) {
      GameUtils::GameLog::LogError("The following raw descriptions contains an empty keyword: " + std::string(text),
                                   true);
    } else {
      // An unknown name is added as well, with the blank entry that the look-up answers after
      // logging its error.
      list.emplace_back(tag, keywords.GetKeywordConfiguration(name));
    }
    rest.remove_prefix(close + 1);
  }
  return list;
}

// The formatters call this last, so marks that came in with keyword names or values are converted
// too.
std::string DescriptionTextBuilder::ReplaceNoBreakMarkers(std::string text) {
  ReplaceAll(text, "{nb}", m_NoBreakOpen);
  ReplaceAll(text, "{/nb}", m_NoBreakClose);
  return text;
}

std::string DescriptionTextBuilder::ApplyKeywordStyle(const KeywordConfigurationClass& configuration,
                                                      std::string text) {
  // The order decides the nesting: the percent sign is added first and so takes on every style,
  // and the colour goes on last as the outermost pair. NO_COLOR adds no colour tags.
  if (configuration.m_AddPercentage) text += "%";
  if (configuration.m_Bold) text = std::string(m_BoldOpen) + text + std::string(m_BoldClose);
  if (configuration.m_ExtraBold) text = std::string(m_ExtraBoldOpen) + text + std::string(m_ExtraBoldClose);
  if (configuration.m_Italics) text = std::string(m_ItalicsOpen) + text + std::string(m_ItalicsClose);
  if (configuration.m_Color != TolkColorId::NO_COLOR) {
    text = GetColorTag(DescriptionColors::HexOf(configuration.m_Color)) + text + std::string(m_ColorClose);
  }
  return text;
}

std::string DescriptionTextBuilder::AddSpritePrefix(const KeywordConfigurationClass& configuration, std::string text) {
  // Both are needed: an entry flagged as having an icon but without an atlas name gets no sprite
  // tag.
  if (!configuration.m_HasAtlasIcon || configuration.m_AtlasName.empty()) return text;
  return "<sprite tint=1 name=\"" + configuration.m_AtlasName + "\">" + text;
}

std::string DescriptionTextBuilder::GetKeywordText(const KeywordPair& keyword) {
  return keyword.second != nullptr ? keyword.second->m_ParsedKeyword : std::string();
}

std::string DescriptionTextBuilder::GetColorTag(std::string_view hex) {
  // The digits are passed without "#", which the opening piece already carries.
  return std::string(m_ColorOpen) + std::string(hex) + std::string(m_ColorOpenEnd);
}

std::string DescriptionTextBuilder::GetHighlightColorTag(bool isBuff) {
  // Just the opening tag; the code that uses it has to append m_ColorClose after its text.
  return GetColorTag(DescriptionColors::HexOf(isBuff ? TolkColorId::GOLD : TolkColorId::PINK));
}

std::string DescriptionTextBuilder::FormatMasteryDescription(const MasteryDef& mastery,
                                                             const Raid::CharacterStats& /*stats*/, int32_t /*level*/,
                                                             bool /*styled*/, bool /*flag*/) {
  return mastery.m_RawMasteryDescription;
}

std::string DescriptionTextBuilder::FormatKeywords(std::string_view raw) {
  if (raw.empty()) return "ERROR: Null description";
  std::string text(raw);
  // The tags are read from the raw text while the replacements go into the copy, so brackets
  // inside an inserted name are not parsed as new tags.
  for (const KeywordPair& keyword : ParseKeywords(raw)) {
    if (keyword.first.empty() || keyword.second == nullptr) return "ERROR: null keyword";
    if (!IsKeywordTag(keyword.first)) continue;
    ReplaceAll(text, keyword.first, Decorate(*keyword.second, keyword.second->m_ParsedKeyword, true));
  }
  return ReplaceNoBreakMarkers(std::move(text));
}

std::string DescriptionTextBuilder::GetTagValue(const std::string& tag, const KeywordConfigurationClass& configuration,
                                                const Raid::Skill& skill, const Raid::CharacterStats& casterStats,
                                                const Raid::CharacterStats& targetStats) {
  // Content with amounts beyond what the simulator's numbers hold shows no
  // value rather than failing the whole card.
  try {
    const std::string& id = configuration.m_Identifier;
    std::string value;
    // Tested before the identifiers, so a keyword tag shows its name even when its entry's
    // identifier also belongs to a value: "[damageK]" gives the name, "[damage1]" the number.
    if (IsKeywordTag(tag)) {
      value = configuration.m_ParsedKeyword;
    } else if (id == "specialAmount" || id == "numberOfStatus") {
      value = FormatSpecialValue(tag, skill);
    } else if (id == "heal" || id == "hitsHeal" || id == "multiplierHeal") {
      value = FormatHealValue(tag, skill, casterStats, targetStats);
    } else if (id == "damage" || id == "hitsDamage" || id == "multiplierDamage") {
      value = FormatDamageValue(tag, skill, casterStats, targetStats);
    } else if (id == "shield" || id == "hitsShield" || id == "multiplierShield") {
      value = FormatShieldValue(tag, skill, casterStats, targetStats);
    } else if (id == "cast") {
      value = FormatMiscValue(tag, MiscKeywordType::CAST, skill);
    } else if (id == "ultimate") {
      value = FormatMiscValue(tag, MiscKeywordType::ULTIMATE, skill);
    } else if (id == "skillCritChance") {
      value = FormatMiscValue(tag, MiscKeywordType::SKILL_CRIT_CHANCE, skill);
    } else if (id == "skillCritDamage") {
      value = FormatMiscValue(tag, MiscKeywordType::SKILL_CRIT_DAMAGE, skill);
    } else if (Contains(id, "Increase") || id == "multiplierStats") {
      value = FormatStatIncreaseValue(tag, skill, casterStats, targetStats);
    } else if (Contains(id, "Improve")) {
      value = FormatImproveValue(tag, skill, casterStats, targetStats);
    } else if (Contains(id, "statusEffect") || Contains(id, "randomStatusAmount") ||
               Contains(id, "multiplierStatusAmount")) {
      value = FormatStatusEffectValue(tag, skill, casterStats, targetStats);
    }
    // Still empty when no case matched, so the tag vanishes from the text instead of showing its
    // brackets.
    return value;
  } catch (const std::overflow_error& failure) {
    GameUtils::GameLog::LogError("The value of " + tag + " cannot be shown: " + failure.what());
    return {};
  }
}

std::string DescriptionTextBuilder::FormatSkillDescription(const KeywordedDescription& description,
                                                           const Raid::Skill* skill,
                                                           const Raid::CharacterStats& casterStats,
                                                           const Raid::CharacterStats& targetStats, bool styleTags,
                                                           bool debugInfo) {
  if (skill == nullptr || description.first.empty()) return "#error: Null description";
  std::string text = description.first;
  // The header goes in front before the tags are replaced. An instant skill with 3 cooldown turns
  // starts with the lines "Instant: True" and "Cooldown: 3"; below 1 turn the cooldown line is
  // dropped.
  if (debugInfo) {
    const std::string instant = std::string("Instant: ") + (skill->m_Instant ? "True" : "False");
    text = skill->m_TotalCooldownTurns < 1
               ? instant + "\n" + text
               : instant + "\nCooldown: " + std::to_string(skill->m_TotalCooldownTurns) + "\n" + text;
  }
  // The pairs come ready-made with the description and are not parsed again here, so they must
  // have been made from this same text; a tag without a pair stays as it is.
  for (const KeywordPair& keyword : description.second) {
    // One bad pair gives up the whole text, including the tags already filled in.
    if (keyword.first.empty() || keyword.second == nullptr) return "#error: null keyword";
    const std::string& tag = keyword.first;
    const KeywordConfigurationClass& configuration = *keyword.second;
    std::string value = GetTagValue(tag, configuration, *skill, casterStats, targetStats);
    // styleTags governs the style alone; an entry's sprite is added either way.
    ReplaceAll(text, tag, Decorate(configuration, std::move(value), styleTags));
  }
  return ReplaceNoBreakMarkers(std::move(text));
}

std::string DescriptionTextBuilder::FormatPowerDescription(const PowerDef& power, int32_t level, std::string_view raw) {
  if (raw.empty()) return "ERROR: Null description";
  std::string text(raw);
  // Unlike FormatSkillDescription, this parses the raw text itself, so callers need no keyword
  // list.
  for (const KeywordPair& keyword : ParseKeywords(raw)) {
    if (keyword.first.empty() || keyword.second == nullptr) return "ERROR: null keyword";
    const std::string& tag = keyword.first;
    std::string value;
    if (IsKeywordTag(tag)) {
      value = keyword.second->m_ParsedKeyword;
    } else if (const int digit = TagDigit(tag); digit >= 0) {
      // The kind of amount is chosen by the wording of the tag, not by the entry's identifier as
      // in GetTagValue. A tag that fits neither kind is replaced by an empty value.
      if (Contains(tag, "statusAmount")) {
        value = PowerAmount(
            power, digit, level,
            [](const PowerEffectData& e) {
              // Instant effects that do something else are not counted, so "[statusAmount2]" means
              // the second effect that applies a status, wherever it stands in the list.
              return e.m_Type == Raid::PowerEffectType::INSTANT &&
                     e.m_InstantEffect == Raid::InstantEffectType::APPLY_STATUS_EFFECT;
            },
            [](const PowerEffectData& e) -> const std::vector<float>& { return e.m_StatusEffectAmountPerLevel; });
      } else if (Contains(tag, "passiveAmount")) {
        // Passive effects have a count of their own: with one status effect followed by one
        // passive effect, both "[statusAmount1]" and "[passiveAmount1]" find an amount.
        value = PowerAmount(
            power, digit, level, [](const PowerEffectData& e) { return e.m_Type == Raid::PowerEffectType::PASSIVE; },
            [](const PowerEffectData& e) -> const std::vector<float>& { return e.m_PassiveSkillAmountPerLevel; });
      }
    }
    // Styling cannot be switched off for powers, unlike for skills.
    ReplaceAll(text, tag, Decorate(*keyword.second, std::move(value), true));
  }
  return ReplaceNoBreakMarkers(std::move(text));
}

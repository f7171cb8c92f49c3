// `DescriptionTextBuilder`: turns raw description texts into rich text for
// engine::Label. A raw text carries bracketed tags: one whose last character
// before "]" is K names a keyword ("[randomBuffK]") and becomes the
// keyword's translated name, styled (bold, italics, colour) and perhaps
// preceded by its sprite; any other tag is a placeholder ("[damage1]") and
// becomes a number computed from the skill with the simulator's own
// arithmetic, so cards and fights agree; "{nb}" and "{/nb}" become the
// renderer's no-break tags. Also the rank, rarity and currency texts.
//
// Everything is static and a pure function of its arguments and the loaded
// tables; failures come back as text, never as exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/describe/keyword_list.h"
#include "content/describe/miscellaneous_descriptions.h"
#include "content/describe/upgrade_info_entry.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid {
class Skill;
class StatusEffectData;
}  // namespace Raid

class KeywordButton;
class MasteryDef;
class PowerDef;

namespace engine {
class Object;
}

class DescriptionTextBuilder {
 public:
  using MiscKeywordType = MiscellaneousDescriptions::MiscKeywordType;

  static constexpr std::string_view m_PlusSign = "+";
  static constexpr std::string_view m_BoldOpen = "<b>";
  static constexpr std::string_view m_BoldClose = "</b>";
  static constexpr std::string_view m_NoBreakOpen = "<nobr>";
  static constexpr std::string_view m_NoBreakClose = "</nobr>";
  static constexpr std::string_view m_ExtraBoldOpen = "<b>";
  static constexpr std::string_view m_ExtraBoldClose = "</b>";
  static constexpr std::string_view m_ItalicsOpen = "<i>";
  static constexpr std::string_view m_ItalicsClose = "</i>";
  static constexpr std::string_view m_ColorOpen = "<color=#";
  static constexpr std::string_view m_ColorOpenEnd = ">";
  static constexpr std::string_view m_ColorClose = "</color>";

  // --- Tags and styling ----------------------------------------------------
  // Every tag of the text with the keyword entry of its name, in order (a
  // repeated tag twice). None for a text holding "#error" or "template". A
  // "]" before the next "[" is skipped and the scan goes on from it.
  static KeywordList ParseKeywords(std::string_view text);
  // The name a tag is looked up by: brackets off, then a final "P", then one
  // final "1" to "4" or "K".
  static std::string GetTagName(std::string_view tag);
  // Whether the character before the closing bracket is "K".
  static bool IsKeywordTag(std::string_view tag);
  // The keyword tags of a raw text replaced; placeholders stay.
  static std::string FormatKeywords(std::string_view text);
  // Every tag of a skill's description replaced by its keyword name or its
  // value; with styleTags the values are styled by their entries; with
  // debugInfo an "Instant: "/"Cooldown: " header comes first.
  static std::string FormatSkillDescription(const KeywordedDescription& description, const Raid::Skill* skill,
                                            const Raid::CharacterStats& casterStats,
                                            const Raid::CharacterStats& targetStats, bool styleTags, bool debugInfo);
  // The keyword name of a keyword tag, else the placeholder's value, chosen
  // by the entry's identifier ("" for an identifier no value belongs to).
  static std::string GetTagValue(const std::string& tag, const KeywordConfigurationClass& configuration,
                                 const Raid::Skill& skill, const Raid::CharacterStats& casterStats,
                                 const Raid::CharacterStats& targetStats);
  // A power's description at a level (1 = the first): keywords and the
  // status and passive amounts of that level.
  static std::string FormatPowerDescription(const PowerDef& power, int32_t level, std::string_view text);
  // "%", bold, extra bold, italics and colour, each around the last.
  static std::string ApplyKeywordStyle(const KeywordConfigurationClass& configuration, std::string text);
  // The quoted, tinted sprite tag of an entry with an atlas icon before the
  // text; the text alone otherwise.
  static std::string AddSpritePrefix(const KeywordConfigurationClass& configuration, std::string text);
  static std::string GetKeywordText(const KeywordPair& keyword);
  static std::string GetColorTag(std::string_view hex);
  // The opening colour tag of GOLD for a buff, PINK for a debuff.
  static std::string GetHighlightColorTag(bool isBuff);
  static std::string PassThroughText(std::string text) { return text; }
  // The mastery's stored raw description as it is.
  static std::string FormatMasteryDescription(const MasteryDef& mastery, const Raid::CharacterStats& stats,
                                              int32_t level, bool styled, bool flag);
  // "{nb}" and "{/nb}" as the renderer's no-break tags.
  static std::string ReplaceNoBreakMarkers(std::string text);

  // --- Placeholder values ----------------------------------------------------
  static std::string FormatHealValue(std::string_view tag, const Raid::Skill& skill, const Raid::CharacterStats& caster,
                                     const Raid::CharacterStats& target);
  static std::string FormatDamageValue(std::string_view tag, const Raid::Skill& skill,
                                       const Raid::CharacterStats& caster, const Raid::CharacterStats& target);
  static std::string FormatShieldValue(std::string_view tag, const Raid::Skill& skill,
                                       const Raid::CharacterStats& caster, const Raid::CharacterStats& target);
  static std::string FormatStatIncreaseValue(std::string_view tag, const Raid::Skill& skill,
                                             const Raid::CharacterStats& caster, const Raid::CharacterStats& target);
  static std::string FormatImproveValue(std::string_view tag, const Raid::Skill& skill,
                                        const Raid::CharacterStats& caster, const Raid::CharacterStats& target);
  static std::string FormatStatusEffectValue(std::string_view tag, const Raid::Skill& skill,
                                             const Raid::CharacterStats& caster, const Raid::CharacterStats& target);
  static std::string FormatSpecialValue(std::string_view tag, const Raid::Skill& skill);
  static std::string FormatMiscValue(std::string_view tag, MiscKeywordType kind, const Raid::Skill& skill);
  // A status effect's shown amount: scaled by its stat, never below 0.
  static int32_t GetStatusAmount(const Raid::StatusEffectData& status, const Raid::CharacterStats& caster,
                                 const Raid::CharacterStats& target, bool ignoreStats);
  static std::string FormatStatusAmount(const Raid::StatusEffectData& status, const Raid::CharacterStats& caster,
                                        const Raid::CharacterStats& target);
  // The amount in the buff or debuff colour with its suffix; "" for 0.
  static std::string FormatHighlightedStatusAmount(const Raid::StatusEffectData& status,
                                                   const Raid::CharacterStats& caster,
                                                   const Raid::CharacterStats& target, bool ignoreStats);
  static std::string FormatStatusMultiplierValue(const Raid::StatusEffectData& status,
                                                 const Raid::CharacterStats& target);
  // "%" for a status effect whose definition shows its amount as a percent.
  static std::string GetStatusPercentSuffix(const Raid::StatusEffectData& status);
  // What a multiplier adds: ATTACK, SUPPORT, GROWING (turns unplayed; 0
  // without a skill) and MAX_HEALTH; 0 for the other kinds.
  static Raid::Decimal GetMultiplierBonus(Raid::MultiplierType type, Raid::Decimal value, const Raid::Skill* skill,
                                          const Raid::CharacterStats& caster, const Raid::CharacterStats& target);
  static bool IsPercentMultiplier(Raid::MultiplierType type, float baseAmount);
  // False for the kinds whose extra value replaces the base value.
  static bool IsAdditiveCondition(Raid::ConditionType condition);

  // --- Upgrade preview ------------------------------------------------------
  // What upgrading an owned skill by some levels changes, computed for the
  // skill's hero at the player's level against zero stats. Past level 10
  // the answers are empty.
  static constexpr int32_t kMaxSkillLevel = 10;
  using PlaceholderValues = std::vector<std::pair<std::string, std::string>>;
  // One (tag, value) per pair of the skill's keyword list, in its order.
  static PlaceholderValues GetSkillPlaceholderValues(const Raid::Skill& skill, bool styled);
  // The condition sentence, values filled, that a skill without condition
  // gains at the level ahead; none otherwise.
  static std::optional<std::string> GetNewConditionText(const Raid::Skill& skill, int32_t levelsAhead);
  // The first tag of the condition sentence of the level ahead, when the
  // skill has a value for it now.
  static std::optional<std::string> GetConditionHighlightTag(const Raid::Skill& skill, int32_t levelsAhead);
  // A line per keyword and value the skill gains.
  static std::vector<UpgradeInfoEntry> GetNewKeywordEntries(const Raid::Skill& skill, int32_t levelsAhead);
  // A line per value that changes.
  static std::vector<UpgradeInfoEntry> GetChangedValueEntries(const Raid::Skill& skill, int32_t levelsAhead);
  // "+ 3", "- 2", "- 0" (percent and bold kept); "" when either value is
  // not a whole number.
  static std::string FormatDifference(const std::string& oldValue, const std::string& newValue);

  // --- Keyword buttons --------------------------------------------------------
  // Fills the row of buttons from index 0 with the keywords of the skill's
  // text that have an explanation and an icon (random buff and debuff lists
  // for their tags, and the random keywords an explanation mentions after
  // the skill's own); hides the rest. The container (may be null) is shown
  // once a button is.
  static void SetupSkillKeywordButtons(const Raid::Skill& skill, const Raid::CharacterStats& casterStats,
                                       const Raid::CharacterStats& targetStats, std::span<KeywordButton* const> buttons,
                                       float scale, engine::Object* container);
  // The same for a power's description at the buttons' scale; a container
  // of no button is hidden. A random tag whose pool the power lacks gets the
  // keyword's own explanation.
  static void SetupPowerKeywordButtons(const PowerDef& power, std::string_view description,
                                       std::span<KeywordButton* const> buttons, engine::Object* container,
                                       float scale = 1.25f);

  // --- Rank, rarity and currency texts ---------------------------------------
  static std::string GetLeagueName(Raid::League league);
  static std::string GetDivisionText(Raid::Division division);
  // The rarity texts are wrapped in the rarity's text colour; none for a
  // rarity without a text (the value is tested before the rarity's
  // definition is looked up).
  static std::optional<std::string> GetSkinRarityText(Raid::RarityType rarity);
  static std::optional<std::string> GetSkillRarityText(Raid::RarityType rarity);
  static std::optional<std::string> GetRarityName(Raid::RarityType rarity);
  static std::string GetRatingText();
  static std::string GetElementName(Raid::Element element);
  static std::string GetCurrencyName(Raid::CurrencyType currency);
};

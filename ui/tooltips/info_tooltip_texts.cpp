/*
 * Composes tooltip strings from definitions, tables and translated texts and returns them with
 * their rich-text tags in place. The three functions keep no state of their own; StatusEffectText
 * also reads the global game data for its description.
 */
#include "ui/tooltips/info_tooltip_texts.h"

#include "content/defs/power_def.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/exp_data.h"
#include "core/text/composite_format.h"
#include "core/text_ids/text_ids.h"

namespace ui {

std::string AccountLevelText(const std::string& heading, std::int32_t level, std::int32_t experience,
                             const ExpData* table) {
  if (table == nullptr) return heading;
  std::string text = heading + "\n";
  // Tested before the thresholds are read, because the highest level has no next one to count
  // towards.
  if (level == table->GetMaxAccountLevel()) return text + TextIds::Misc::TidMaxExp();
  // The table holds running totals, so both numbers are taken relative to the level's start: with
  // 100 at level - 1 and 250 at level, 180 experience reads "80 / 150".
  const std::int32_t from = table->GetAccountLevelExperience(level - 1);
  const std::int32_t to = table->GetAccountLevelExperience(level);
  return text + std::to_string(experience - from) + " / " + std::to_string(to - from) + " " + TextIds::Misc::TidExp();
}

std::string StatusEffectText(const StatusEffectDef& effect, bool firstRound) {
  const std::string& keyword = effect.m_KeywordIdentifier;
  const std::string title = DescriptionTextBuilder::FormatKeywords("[" + keyword + "K]");
  std::string description;
  const DescriptionsHolder* holder = GameUtils::GameData().GetDescriptionsHolder();
  // Without the holder or its keyword table the description stays empty and the title still shows.
  if (holder != nullptr && holder->m_KeywordDescriptions != nullptr) {
    description = holder->m_KeywordDescriptions->GetKeywordDescription(keyword);
  }
  const std::string body = DescriptionTextBuilder::FormatKeywords(description);
  std::string suffix;
  if (effect.m_Expiration == Raid::Expiration::TWO_ROUNDS) {
    const std::string rounds = TextIds::Skilldesc::TidRemainingTurns();
    suffix = "\n<size=75%><color=#636363>";
    suffix += GameUtils::FormatComposite(rounds, {firstRound ? "2" : "1"});
    suffix += "</color></size>";
  }
  return "<b>" + title + "</b>\n" + body + suffix;
}

std::string PowerText(const PowerDef& power) { return power.Name + ":\n" + power.m_Description; }

}  // namespace ui

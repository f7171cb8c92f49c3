// The description of a power at a level: its template with the values of
// scaled stat changes, after the line of its summed fixed stat changes.
#include <cstdio>
#include <string>

#include "content/defs/power_def.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/description_colors.h"
#include "content/describe/description_tables.h"
#include "content/describe/keyword_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/replace_all.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "sim/values/ordered_dictionary.h"

namespace {

using GameUtils::ReplaceAll;

// The member pointer lets a single loop read whichever stat a placeholder stands for; keywordId
// selects the icon put before the number.
struct StatPlaceholder {
  const char* placeholder;
  int32_t Raid::CharacterStats::*stat;
  const char* keywordId;
};

// Attack is shown under the damage keyword and support under the heal keyword. BuildStatLine
// repeats these keyword ids, so a changed id has to be changed in both places.
constexpr StatPlaceholder kStatPlaceholders[] = {
    {"[healthIncrease1]", &Raid::CharacterStats::m_Health, "healthIncrease"},
    {"[damageIncrease1]", &Raid::CharacterStats::m_Attack, "damageIncrease"},
    {"[healIncrease1]", &Raid::CharacterStats::m_Support, "healIncrease"},
    {"[critIncrease1]", &Raid::CharacterStats::m_CritChance, "critIncrease"},
    {"[critDamageIncrease1]", &Raid::CharacterStats::m_CritDamage, "critDamageIncrease"},
};

// An APPLY_STATUS_EFFECT whose status effect is of no kind is no effect.
bool IsUndefinedStatus(const PowerEffectData& effect) {
  // The caller must have checked that m_StatusEffect is set, since it is dereferenced here. An id
  // that finds no definition does not count as undefined, so that effect still counts as a real
  // one.
  const StatusEffectDef* status = GameUtils::GameData().FindStatusEffectById(effect.m_StatusEffect->m_StatusEffectDef);
  return status != nullptr && status->m_Effect == Raid::StatusEffectType::UNDEFINED;
}

// The stat changes at a level. A level past the list shows the last entry's
// values (the highest level the designers filled in) rather than zeros;
// `pastTheList` records that so the caller logs it once.
Raid::CharacterStats StatsAtLevel(const PowerEffectData& effect, int32_t level, bool& pastTheList) {
  const std::vector<Raid::CharacterStats>& list = effect.m_StatChangesPerLevel;
  // A level below 1 or an empty list gives default stats and leaves pastTheList alone, so neither
  // case is logged. It also keeps the cast below from seeing a negative level and back() from
  // seeing an empty list.
  if (level < 1 || list.empty()) return Raid::CharacterStats();
  // Levels count from 1: with three entries, level 3 reads index 2, and level 4 falls through to
  // the last entry.
  if (static_cast<std::size_t>(level) <= list.size()) return list[static_cast<std::size_t>(level - 1)];
  pastTheList = true;
  return list.back();
}

}  // namespace

// One pass over the effects fills scaled values into the template and sums the fixed ones. The
// flags then decide whether the result is the template, the stat line, or both.
std::string PowerDef::GetDescription(int32_t level) const {
  std::string text = GameUtils::GetTranslationOrTerm(m_DescriptionTID);
  bool otherEffects = false;
  bool summed = false;
  bool pastTheList = false;
  Raid::CharacterStats totals;
  for (const PowerEffectData& effect : m_Effects) {
    if (effect.m_Type == Raid::PowerEffectType::PASSIVE) {
      otherEffects = true;
      continue;
    }
    switch (effect.m_InstantEffect) {
      case Raid::InstantEffectType::APPLY_STATUS_EFFECT:
        // A missing status counts as another effect, and testing it first keeps IsUndefinedStatus
        // from dereferencing nothing.
        if (!effect.m_StatusEffect || !IsUndefinedStatus(effect)) otherEffects = true;
        break;
      case Raid::InstantEffectType::STAT_CHANGES: {
        const Raid::CharacterStats stats = StatsAtLevel(effect, level, pastTheList);
        // Scaled changes go straight into the template and stay out of totals. A stat of 0 is
        // still written, as +0%, so that its placeholder does not remain in the text.
        if (effect.m_StatsMultiplier != Raid::StatsMultiplierType::NONE) {
          for (const StatPlaceholder& p : kStatPlaceholders) {
            ReplaceAll(text, p.placeholder, FormatStatValue(stats.*p.stat, p.keywordId, true));
          }
        } else {
          // Fixed changes of several effects merge: attack 5 and attack 10 show as one +15%.
          totals.Add(stats);
          summed = true;
        }
        break;
      }
      default:
        otherEffects = true;
        break;
    }
  }
  if (pastTheList) {
    // Without a current engine there is no journal, so the warning is skipped and the text is
    // still built.
    if (engine::Engine* engine = engine::Engine::Current()) {
      engine->GetJournal().Warning(
          "content",
          "Power " + m_Id + " lists no stat changes for level " + std::to_string(level) + ", showing its last level's",
          {{"power", m_Id}, {"level", std::to_string(level)}});
    }
  }
  // The flag, not the totals, tells whether a fixed change was met, as totals can cancel out to
  // zero.
  if (!summed) return text;
  const std::string line =
      BuildStatLine(totals.m_Health, totals.m_Attack, totals.m_Support, totals.m_CritChance, totals.m_CritDamage);
  // The template is kept below the line only when some other effect needs describing; otherwise
  // the heading replaces it.
  return otherEffects ? line + "\n" + text : "[increasestatsK]\n" + line;
}

std::string PowerDef::BuildStatLine(int32_t health, int32_t damage, int32_t heal, int32_t critChance,
                                    int32_t critDamage) {
  // Shared by the five calls below, whose order is the order on screen. It stays empty until the
  // first nonzero stat has been written.
  std::string separator;
  std::string line;
  line += AppendStatValue(health, "healthIncrease", true, separator);
  line += AppendStatValue(damage, "damageIncrease", true, separator);
  line += AppendStatValue(heal, "healIncrease", true, separator);
  line += AppendStatValue(critChance, "critIncrease", true, separator);
  line += AppendStatValue(critDamage, "critDamageIncrease", true, separator);
  return line;
}

// A zero value leaves the separator untouched, so skipped stats add no spaces: 0, 5, 0, 10 gives
// two entries with one space between them.
std::string PowerDef::AppendStatValue(int32_t value, const std::string& keywordId, bool percent,
                                      std::string& separator) {
  if (value == 0) return {};
  std::string text = separator;
  text += FormatStatValue(value, keywordId, percent);
  separator.assign(1, ' ');
  return text;
}

// std::to_string already writes the minus, so only values from zero up get a sign here. With
// percent set, -10 becomes a coloured -10% and 5 becomes +5%; the icon stays outside that colour.
std::string PowerDef::FormatStatValue(int32_t value, const std::string& keywordId, bool percent) {
  const bool negative = value < 0;
  std::string text = "{nb}";
  text += GetKeywordIconTag(keywordId);
  text += negative ? "<color=#EA3132>" : "+";
  text += std::to_string(value);
  if (percent) text += "%";
  if (negative) text += "</color>";
  text += "{/nb}";
  return text;
}

std::string PowerDef::GetKeywordIconTag(const std::string& keywordId) {
  const auto configuration = DescriptionTables::Keywords().GetKeywordConfiguration(keywordId);
  // Returning an empty tag leaves the number to stand without an icon.
  if (!configuration->m_HasAtlasIcon || configuration->m_AtlasName.empty()) return {};
  if (configuration->m_Color == TolkColorId::NO_COLOR) return "<sprite name=" + configuration->m_AtlasName + ">";
  // The power icon tag names its sprite without quotes.
  const engine::Color32 color = DescriptionColors::ColorOf(configuration->m_Color);
  // Room for two hex digits and the terminator. The zero padding keeps the colour code at a fixed
  // length: an alpha of 10 gives 0A.
  char alpha[3];
  std::snprintf(alpha, sizeof alpha, "%02X", static_cast<unsigned>(color.a));
  return "<color=#" + DescriptionColors::HexOf(color) + alpha + "><sprite tint=1 name=" + configuration->m_AtlasName +
         "></color>";
}

/*
 * Prints, for each id, the card text of a skill, perk, power or mastery, how that text reads once
 * its markup is parsed, and the findings of the parser's lint. DescribeContent loads the folder
 * and keeps it alive while Describe looks the id up kind by kind and builds the text the way that
 * kind needs. An unknown id is reported and the rest are still printed. A set that did not finish
 * loading throws instead.
 */
#include "tools/content_database/content_description.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "content/convert/sim_data_converter.h"
#include "content/database/addressable_manager.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/mastery_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/description_texts.h"
#include "engine/text/rich_text.h"
#include "sim/combat/skill.h"
#include "tools/content_check/content_folder.h"
#include "tools/match_runner/documents.h"

namespace tools {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUnknown = 2;

// What one id names: its kind, name and card text.
struct Described {
  std::string m_Kind;
  std::string m_Name;
  std::string m_Text;
};

// Turns a look-up that throws for an unknown id into a pointer, null when it throws. The callers'
// lambdas must spell out a reference return type; without it they would return a copy, whose
// address cannot be taken.
template <class Def, class Get>
const Def* Find(Get get) {
  try {
    return &get();
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The stats a card shows its values for: its hero's, an ultimate's first
// hero whose variant carries it, an enemy skill's first enemy that has it;
// none for a card of nobody.
std::optional<Raid::CharacterStats> CardStats(const AddressableManager& database, const SkillDef& def) {
  // A skill marked as a hero's but without a resolved parent falls through to the searches below.
  if (def.m_OwnedByHero && def.m_ParentHero.Get() != nullptr) return def.m_ParentHero.Get()->GetStatsAtLevel(0);
  for (const HeroVariantDef* variant : database.GetAllHeroVariants()) {
    if (variant->m_Ultimate.m_Id == def.m_Id && variant->m_ParentHero.Get() != nullptr) {
      return variant->m_ParentHero.Get()->GetStatsAtLevel(0);
    }
  }
  for (const EnemyDef* enemy : database.GetAllEnemies()) {
    const std::vector<std::string>& skills = enemy->m_CombatData.m_Skills;
    if (std::find(skills.begin(), skills.end(), def.m_Id) != skills.end()) return enemy->m_CombatData.m_Stats;
  }
  return std::nullopt;
}

std::string SkillText(const AddressableManager& database, const SkillDef& def, std::optional<int32_t> level) {
  const RarityDef* rarity = def.GetRarityDef();
  // An explicit level wins, then the rarity's initial level, then 1 for a skill without a rarity.
  const int32_t shown = level ? *level : (rarity != nullptr ? rarity->m_InitialLevel : 1);
  const Raid::SkillPtr skill = SimDataConverter::CreateSkillAtLevel(def, shown);
  const std::optional<Raid::CharacterStats> stats = CardStats(database, def);
  const std::string raw = def.m_HasCustomDescription ? "##" + def.m_SkillDescriptionWithIds : def.m_RawSkillDescription;
  // The pointer leads into the local optional, which lives until the call returns; null stands for
  // a card of nobody.
  return GameUtils::GetSkillDescription(raw, *skill, true, false, false, stats ? &*stats : nullptr);
}

std::string PowerText(const PowerDef& def, int32_t level) {
  return DescriptionTextBuilder::FormatPowerDescription(def, level, def.GetDescription(level));
}

// The kinds are tried in a fixed order, so an id found as a skill is not looked for further. A
// perk's text takes no level; powers and masteries fall back to level 1.
std::optional<Described> Describe(const AddressableManager& database, const std::string& id,
                                  std::optional<int32_t> level) {
  if (const SkillDef* skill = Find<SkillDef>([&]() -> const SkillDef& { return database.GetSkillById(id); })) {
    return Described{"skill", skill->Name, SkillText(database, *skill, level)};
  }
  if (const PerkDef* perk = Find<PerkDef>([&]() -> const PerkDef& { return database.GetPerkById(id); })) {
    return Described{"perk", perk->Name, perk->GetTooltipText(false)};
  }
  if (const PowerDef* power = Find<PowerDef>([&]() -> const PowerDef& { return database.GetPowerById(id); })) {
    return Described{"power", power->Name, PowerText(*power, level.value_or(1))};
  }
  if (const MasteryDef* mastery =
          Find<MasteryDef>([&]() -> const MasteryDef& { return database.GetMasteryById(id); })) {
    return Described{"mastery", mastery->Name, mastery->GetDescription(nullptr, level.value_or(1))};
  }
  return std::nullopt;
}

// The visible text with each sprite shown by its name.
std::string VisibleWithSprites(const engine::RichText& parsed) {
  const std::string glyph = "\xEF\xBF\xBC";  // U+FFFC in UTF-8
  std::string text;
  std::size_t sprite = 0;
  for (std::size_t at = 0; at < parsed.visible.size();) {
    // The n-th glyph stands for the n-th sprite. With one sprite named fire, "Deal ", glyph, " 5"
    // becomes "Deal [sprite fire] 5"; a glyph beyond the list shows "?". Other bytes are copied
    // one at a time, which keeps longer UTF-8 characters whole because the glyph's bytes cannot
    // match inside one.
    if (parsed.visible.compare(at, glyph.size(), glyph) == 0) {
      text += "[sprite " + (sprite < parsed.sprites.size() ? parsed.sprites[sprite].name : std::string("?")) + "]";
      ++sprite;
      at += glyph.size();
    } else {
      text += parsed.visible[at++];
    }
  }
  return text;
}

}  // namespace

int DescribeContent(const std::filesystem::path& folder, const std::vector<std::string>& ids,
                    std::optional<int32_t> level, std::ostream& out, std::ostream& err) {
  ContentFolder content(folder);
  // Only an unfinished load is refused here; the folder's list of faults is not consulted.
  if (!content.Finished()) throw ToolError("the content set " + folder.string() + " did not finish loading");
  int exit = kExitOk;
  for (const std::string& id : ids) {
    const std::optional<Described> described = Describe(content.Definitions(), id, level);
    if (!described) {
      err << "skarnhold-sim content describe: " << id << " is no skill, perk, power or mastery of " << folder.string()
          << "\n";
      // Stays set for the rest of the run, so one unknown id among known ones still decides the
      // result.
      exit = kExitUnknown;
      continue;
    }
    out << id << " (" << described->m_Kind << " " << described->m_Name;
    // Only a given level is printed, not the default a skill falls back to.
    if (level) out << ", level " << *level;
    out << ")\n";
    out << "text: " << described->m_Text << "\n";
    const engine::RichText parsed = engine::ParseRichText(described->m_Text);
    out << "shown: " << VisibleWithSprites(parsed) << "\n";
    // Gives each described id at least one lint line; the tests look for this exact text.
    if (parsed.lint.empty()) out << "lint: none\n";
    for (const engine::LintIssue& issue : parsed.lint) {
      out << "lint: " << engine::LintKindName(issue.kind) << " " << issue.tag << " at " << issue.offset << "\n";
    }
  }
  return exit;
}

}  // namespace tools

/*
 * Carries out the content command: it reads the arguments, loads the folder, gathers the faults
 * into one report, prints that and turns it into an exit code. CheckContent starts from the faults
 * found by the load itself, and each check then appends its own to the same list, so the order of
 * the calls is the order of the printed lines. The checks on definitions run on whatever was
 * loaded, even after an unfinished load, while the address check needs a finished one and comes
 * last.
 */
#include "tools/content_check/content_check.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "content/convert/sim_data_converter.h"
#include "content/database/addressable_manager.h"
#include "content/defs/def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/tables/exp_data.h"
#include "content/tutorial/tutorial_data.h"
#include "engine/core/journal.h"
#include "platform/cli/command_line.h"
#include "sim/records/power.h"
#include "tools/content_check/address_check.h"
#include "tools/content_check/content_folder.h"
#include "tools/content_check/raid_scripts.h"

namespace tools {

namespace {

constexpr int kExitClean = 0;
// Also returned for a bad command line and for a folder that does not exist, so a caller cannot
// tell those from content faults by the code alone.
constexpr int kExitFaults = 2;

constexpr const char* kUsage =
    "usage: skarnhold-sim content check [ASSETS]\n"
    "\n"
    "Loads every definition of the content folder ASSETS (the bundled assets\n"
    "when not given) as the client's start-up does and names each fault once:\n"
    "files that do not parse, entries that cannot be read, data assets that\n"
    "cannot be loaded, repeated ids, references to unknown ids, addresses of\n"
    "pictures, sounds, effects, dialogues, models, timelines and clips that no\n"
    "asset defines (followed the way the client loads them), raid dialogues\n"
    "and bubbles set for a stage or turn the raid does not have, and broken\n"
    "content rules. Prints the faults, the loading progress, one line per\n"
    "label and the addresses looked up by kind. Exits 0 when the folder is\n"
    "clean, 2 otherwise.\n";

// Each kind of value that must have exactly one definition, from the first
// value on without gaps.
template <class Value>
void CheckRun(const std::vector<const Def*>& defs, std::string_view kind, Value (*valueOf)(const Def&),
              std::vector<std::string>& faults) {
  // A label without definitions gives no fault here; otherwise the scan for gaps would have
  // nothing to compare.
  if (defs.empty()) return;
  // Sorted by value, which the gap scan below depends on.
  std::map<int, std::vector<std::string>> byValue;
  for (const Def* def : defs) byValue[static_cast<int>(valueOf(*def))].push_back(def->m_Id);
  for (const auto& [value, ids] : byValue) {
    if (ids.size() > 1) {
      std::string line =
          std::string(kind) + " " + std::to_string(value) + " has " + std::to_string(ids.size()) + " definitions:";
      for (const std::string& id : ids) line += " " + id;
      faults.push_back(line);
    }
  }
  // Counting starts at 0 and stops at the first gap, so one hole does not bring a fault for each
  // value after it. With values 0, 1, 3 and 5, only 2 is reported.
  int expected = 0;
  for (const auto& [value, ids] : byValue) {
    if (value != expected) {
      faults.push_back(std::string(kind) + " " + std::to_string(expected) + " has no definition");
      break;
    }
    ++expected;
  }
}

// This and ElementOf pick the value CheckRun groups by; it casts the result to int, so the enum's
// numbers are what must run on from 0.
Raid::RarityType RarityOf(const Def& def) { return def.m_Rarity; }
Raid::Element ElementOf(const Def& def) { return def.m_Element; }

// Every hero names its six default skills.
void CheckHeroes(const AddressableManager& database, std::vector<std::string>& faults) {
  for (const HeroDef* hero : database.GetAllHeroes()) {
    // Listed in slot order, because the index gives the number in the message: an empty entry at
    // index 0 is reported as default skill 1.
    const DefLink<SkillDef>* skills[] = {&hero->m_DefaultSkill1, &hero->m_DefaultSkill2, &hero->m_DefaultSkill3,
                                         &hero->m_DefaultSkill4, &hero->m_DefaultSkill5, &hero->m_DefaultSkill6};
    for (std::size_t slot = 0; slot < std::size(skills); ++slot) {
      // Tests only that an id is set; an id that names no skill passes here.
      if (skills[slot]->m_Id.empty()) {
        faults.push_back("Hero " + hero->Name + " (" + hero->m_Id + ") has no default skill " +
                         std::to_string(slot + 1));
      }
    }
  }
}

// Every variant names its parent hero (a parent that did not load is
// named by the linking already).
void CheckVariants(const AddressableManager& database, std::vector<std::string>& faults) {
  for (const HeroVariantDef* variant : database.GetAllHeroVariants()) {
    if (variant->m_ParentHero.m_Id.empty()) {
      faults.push_back("Hero variant " + variant->Name + " (" + variant->m_Id + ") has no parent hero");
    }
  }
}

// The data rules each raid's mode relies on, and the moments of its
// dialogues and bubbles.
void CheckRaids(const AddressableManager& database, std::vector<std::string>& faults) {
  for (const RaidDef* raid : database.GetAllRaids()) {
    for (const std::string& fault : raid->GetDataFaults()) {
      faults.push_back("Raid " + raid->Name + " (" + raid->m_Id + "): " + fault);
    }
    // These texts are added as they come, without the raid prefix that the data faults above
    // receive.
    for (std::string& fault : RaidScriptFaults(*raid)) faults.push_back(std::move(fault));
  }
}

// Every card converts at each level of its rarity, bare and under each rune:
// the conversion relies on the qualities a card's masteries reach staying
// inside their value lists, which only the data can keep.
void CheckCardLevels(const AddressableManager& database, std::vector<std::string>& faults) {
  // The empty first entry stands for the bare card, so each level is tried without a rune before
  // the runes.
  std::vector<std::optional<std::string>> runeIds = {std::nullopt};
  for (const RuneDef* rune : database.GetAllRunes()) runeIds.emplace_back(rune->m_Id);
  for (const SkillDef* skill : database.GetAllSkills()) {
    const RarityDef* rarity = skill->GetRarityDef();
    // Without a rarity there is no level range to walk, and a skill without level progression has
    // no levels to try.
    if (rarity == nullptr || !skill->m_HasLevelProgression) continue;
    std::optional<std::string> fault;
    // Stops at the first failure, giving at most one fault per skill, at its lowest failing level.
    // With levels 1 to 3 and two runes, a sound skill is converted nine times: three levels, each
    // bare and under both runes.
    for (int32_t level = rarity->m_InitialLevel; level <= rarity->m_MaxLevel && !fault; ++level) {
      for (const std::optional<std::string>& runeId : runeIds) {
        SkillInstance card(*skill);
        card.m_Level = level;
        card.m_RuneId = runeId;
        // The converted skill is thrown away; only whether the conversion throws matters, and the
        // exception's text becomes part of the fault.
        try {
          (void)SimDataConverter::CreateSkillFromInstance(card);
        } catch (const std::exception& error) {
          fault = "Skill " + skill->Name + " (" + skill->m_Id + ") at level " + std::to_string(level) +
                  (runeId ? " with rune " + *runeId : std::string()) + " does not convert: " + error.what();
          break;
        }
      }
    }
    if (fault) faults.push_back(*fault);
  }
}

// How many match levels the simulator finds values for in a power: the
// shortest per-level list it reads (a status amount only for a status that
// carries one, a passive amount only when it scales); none when it reads
// no list.
std::optional<std::size_t> LevelsHeld(const Raid::Power& power) {
  std::optional<std::size_t> held;
  // Keeps the smallest size seen. The first list is compared with itself through value_or, so
  // lists of 30 and then 20 entries leave 30 and then 20.
  const auto read = [&held](std::size_t size) { held = std::min(held.value_or(size), size); };
  for (const Raid::PowerEffect& effect : power.m_Effects) {
    // A passive effect is judged by its passive amounts alone; the continue keeps its instant
    // effect fields from being read as well.
    if (effect.m_Type == Raid::PowerEffectType::PASSIVE) {
      if (effect.m_ApplyPassiveScaling) read(effect.m_PassiveSkillAmountPerLevel.size());
      continue;
    }
    if (effect.m_InstantEffect == Raid::InstantEffectType::STAT_CHANGES) read(effect.m_StatChangesPerLevel.size());
    // Both links are tested before m_HasAmount is read, as either may be unset.
    if (effect.m_InstantEffect == Raid::InstantEffectType::APPLY_STATUS_EFFECT && effect.m_StatusEffect &&
        effect.m_StatusEffect->m_StatusEffect && effect.m_StatusEffect->m_StatusEffect->m_HasAmount) {
      read(effect.m_StatusEffectAmountPerLevel.size());
    }
  }
  // An empty result and 0 mean different things: empty says no list is read, and the caller skips
  // the power, while 0 says a list that is read has no entries.
  return held;
}

// The powers a raid itself offers: its sides' modifiers, the item perks of
// its shop, the powers its training script hands out and the exclusive
// powers that name it. By id, each once.
std::set<std::string> PowersOfferedIn(const AddressableManager& database, const RaidDef& raid) {
  std::set<std::string> ids;
  // Either side's modifiers may be absent, hence the test before the second dereference. Powers of
  // every league are taken, whichever league is played.
  for (const auto* modifiers : {&raid.m_PlayerModifiers, &raid.m_EnemyModifiers}) {
    if (!*modifiers) continue;
    for (const RaidDef::ModifierData& league : **modifiers) {
      // Takes the id from the link without following it, so a link to an unknown power is
      // collected too and left for the caller to skip.
      for (const DefLink<PowerDef>& power : league.m_Powers) ids.insert(power.m_Id);
    }
  }
  if (raid.m_ShopPerks) {
    for (const DefLink<PerkDef>& perk : *raid.m_ShopPerks) {
      // The perk itself has to be there, since its type and power are read through the link; an
      // unresolved perk is passed over.
      if (perk && perk->m_Type == Raid::PerkType::ITEM) ids.insert(perk->m_Power.m_Id);
    }
  }
  const TutorialData* tutorials = database.GetTutorialData();
  const TutorialData::TutorialConfig* script = tutorials != nullptr ? tutorials->GetTutorialConfig(raid.m_Id) : nullptr;
  // A script that skips items contributes nothing, even when its list of forced items is filled.
  if (script != nullptr && !script->m_SkipItems) ids.insert(script->m_ForcedItems.begin(), script->m_ForcedItems.end());
  for (const PowerDef* power : database.GetAllPowers()) {
    if (power->m_PowerModeFlag == Raid::PowerModeFlag::EXCLUSIVE &&
        std::find(power->m_RaidIDs.begin(), power->m_RaidIDs.end(), raid.m_Id) != power->m_RaidIDs.end()) {
      ids.insert(power->m_Id);
    }
  }
  // Links that were left unset have put an empty id into the set; removing it once here covers all
  // the sources above.
  ids.erase(std::string());
  return ids;
}

// Every power a raid offers holds a value for each level the raid can be
// played at. The match level is the player's account level (the lower of
// two players'), so any level up to the experience table's highest; the
// simulator reads the match level's entry and fails past a list's end.
void CheckPowerLevels(const AddressableManager& database, std::vector<std::string>& faults) {
  const ExpDataSDef* experience = database.GetExperienceData();
  // Without the experience table there is no highest level to compare with, so the whole check is
  // left out.
  if (experience == nullptr) return;
  const int32_t highest = experience->m_ExpData.GetMaxAccountLevel();
  // Built once for the lookups below. When an id is repeated, emplace keeps the first power and
  // ignores the later ones.
  std::map<std::string, const PowerDef*> powers;
  for (const PowerDef* power : database.GetAllPowers()) powers.emplace(power->m_Id, power);
  for (const RaidDef* raid : database.GetAllRaidsOrderedById()) {
    // A power offered in two raids is checked, and if too short reported, for each of them,
    // because the fault names the raid.
    for (const std::string& id : PowersOfferedIn(database, *raid)) {
      const auto found = powers.find(id);
      // An id nothing has is named by the linking already.
      if (found == powers.end()) continue;
      const PowerDef& power = *found->second;
      // Measured on the converted power, since those are the lists the simulator reads.
      const std::optional<std::size_t> held = LevelsHeld(SimDataConverter::CreatePower(power));
      // A list as long as the highest level is enough: with a highest level of 30, a list of 30
      // passes and one of 29 is reported.
      if (!held || *held >= static_cast<std::size_t>(highest)) continue;
      faults.push_back("Power " + power.Name + " (" + power.m_Id + "), offered in raid " + raid->Name + " (" +
                       raid->m_Id + "), has a level table of " + std::to_string(*held) +
                       "; the raid is played up to level " + std::to_string(highest));
    }
  }
}

// Shows the count and the first id, with an ellipsis when there are more: "rarity: 0", "rarity: 1
// (a)" or "rarity: 4 (a …)".
std::string LabelLine(const AddressableManager::LabelSummary& summary) {
  std::string line = std::string(summary.label) + ": " + std::to_string(summary.defs.size());
  if (!summary.defs.empty()) {
    line += " (" + summary.defs.front()->m_Id + (summary.defs.size() > 1 ? " …)" : ")");
  }
  return line;
}

}  // namespace

ContentCheckReport CheckContent(const std::filesystem::path& folder) {
  ContentCheckReport report;
  ContentFolder content(folder);
  AddressableManager& manager = content.Definitions();
  report.finished = content.Finished();

  engine::Journal& journal = content.Journal();
  // Assigns the list, so it must come before anything is appended to it.
  report.faults = content.Faults();
  if (!report.finished) report.faults.push_back("The definitions did not finish loading");
  for (const engine::JournalEntry& entry : journal.Find("loading", "/32")) report.progress.push_back(entry.text);

  for (const AddressableManager::LabelSummary& summary : manager.Summarise()) {
    report.labels.push_back(LabelLine(summary));
    // Only these two labels are held to one definition per value; the others are merely
    // summarised.
    if (summary.label == "rarity") CheckRun(summary.defs, "Rarity", &RarityOf, report.faults);
    if (summary.label == "element") CheckRun(summary.defs, "Element", &ElementOf, report.faults);
  }
  CheckHeroes(manager, report.faults);
  CheckVariants(manager, report.faults);
  CheckRaids(manager, report.faults);
  CheckCardLevels(manager, report.faults);
  CheckPowerLevels(manager, report.faults);
  // After an unfinished load report.addresses stays empty, and PrintContentCheck then leaves that
  // line out.
  if (report.finished) {
    AddressCheck addresses = CheckAddresses(content);
    for (std::string& fault : addresses.faults) report.faults.push_back(std::move(fault));
    report.addresses = SummariseAddresses(addresses);
  }
  return report;
}

// Faults come first and their count last, so the final line gives the outcome even when the list
// is long; the count is printed for a clean folder too, as "0 faults".
void PrintContentCheck(const ContentCheckReport& report, std::ostream& out) {
  for (const std::string& fault : report.faults) out << "fault: " << fault << '\n';
  for (const std::string& line : report.progress) out << line << '\n';
  for (const std::string& line : report.labels) out << line << '\n';
  if (!report.addresses.empty()) out << report.addresses << '\n';
  out << report.faults.size() << (report.faults.size() == 1 ? " fault" : " faults") << '\n';
}

int RunContentCommand(const std::vector<std::string>& arguments, const std::filesystem::path& defaultAssets,
                      std::ostream& out, std::ostream& err) {
  std::vector<std::string> positional;
  try {
    const platform::CommandLine line(arguments, {{}, {"--help", "-h"}, true});
    // Help is answered before the positional arguments are looked at, so it works without "check"
    // and counts as success.
    if (line.Has("--help") || line.Has("-h")) {
      out << kUsage;
      return kExitClean;
    }
    positional = line.Positional();
  } catch (const platform::CommandLineProblem& problem) {
    err << "skarnhold-sim content: " << problem.what() << '\n' << kUsage;
    return kExitFaults;
  }
  // The test for an empty list has to come first, as the next one reads element 0. Two entries at
  // most are accepted: "check" and the folder.
  if (positional.empty() || positional[0] != "check" || positional.size() > 2) {
    err << kUsage;
    return kExitFaults;
  }
  const std::filesystem::path folder = positional.size() == 2 ? std::filesystem::path(positional[1]) : defaultAssets;
  // Also refuses a path that names a plain file. Tested before loading, so that a mistyped path
  // gives one clear message instead of a report.
  if (!std::filesystem::is_directory(folder)) {
    err << "skarnhold-sim content check: no content folder at " << folder.string() << '\n';
    return kExitFaults;
  }
  const ContentCheckReport report = CheckContent(folder);
  PrintContentCheck(report, out);
  return report.faults.empty() ? kExitClean : kExitFaults;
}

}  // namespace tools

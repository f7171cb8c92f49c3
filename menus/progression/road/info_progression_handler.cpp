/*
 * Fills the information panels of an arena on the progression road and switches between their
 * tabs. The skill lists are set first, by elo; Setup then reads them together with the road's
 * current position, fills the panels for the current or the next arena, and opens the first tab
 * that has something to show. Skill rows are made in a task that may wait for images, so they can
 * appear after Setup has returned, while the other panels are filled at once.
 */
#include "menus/progression/road/info_progression_handler.h"

#include <algorithm>

#include "content/defs/hero_def.h"
#include "content/defs/power_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/text/replace_all.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/progression/road/popup_progression_handler.h"
#include "menus/progression/road/progression_unlock_spells_slots.h"
#include "menus/progression/road/road_content.h"
#include "menus/progression/widgets/item_collection_slot.h"
#include "sim/values/culture_compare.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

// Matches the elo exactly: asking for 300 gives the skills that need 300, not those below it. A
// skill without loot criteria is never listed.
std::vector<const SkillDef*> SkillsAt(std::int32_t elo) {
  std::vector<const SkillDef*> skills;
  for (const SkillDef* skill : GameUtils::GameData().GetAllSkills()) {
    if (skill != nullptr && skill->m_HasLootCriteria &&
        static_cast<std::int32_t>(skill->m_LootCriteria.m_ELONeeded) == elo) {
      skills.push_back(skill);
    }
  }
  return skills;
}

// An empty name first, two empty names equal, else the culture's order
// (case and accents weigh less than the letters).
int CompareNames(const std::string& a, const std::string& b) {
  if (a.empty() != b.empty()) return a.empty() ? -1 : 1;
  return Raid::CultureCompare(a, b);
}

std::string WithoutNobr(std::string text) { return GameUtils::ReplacedAll(std::move(text), "<nobr>", ""); }

// The loop ends only because DestroyNow lowers the child count at once; a deferred destroy would
// keep it running for ever. Taking the last child first leaves the indices of the others
// unchanged.
void DestroyChildren(const engine::Ref<engine::Object>& container) {
  engine::Object* parent = container.Get();
  if (parent == nullptr) return;
  while (parent->ChildCount() > 0) parent->GetEngine().DestroyNow(parent->Child(parent->ChildCount() - 1));
}

}  // namespace

InfoProgressionHandler::InfoProgressionHandler(const InfoProgressionServices& services)
    : InfoProgressionServices(services) {
  // The calls are registered under plain strings, so renaming a method does not rename its call.
  RegisterCall("OnInfoSpellsClicked", &InfoProgressionHandler::OnInfoSpellsClicked);
  RegisterCall("OnInfoItemsClicked", &InfoProgressionHandler::OnInfoItemsClicked);
  RegisterCall("OnInfoLoreClicked", &InfoProgressionHandler::OnInfoLoreClicked);
  RegisterCall("OnInfoInformationClicked", &InfoProgressionHandler::OnInfoInformationClicked);
}

void InfoProgressionHandler::SetUnlockedSkills(std::int32_t elo) { m_UnlockedSkills = SkillsAt(elo); }
void InfoProgressionHandler::SetNextUnlockedSkills(std::int32_t elo) { m_NextUnlockedSkills = SkillsAt(elo); }

void InfoProgressionHandler::Setup(bool next) {
  const std::optional<std::vector<const SkillDef*>>& list = next ? m_NextUnlockedSkills : m_UnlockedSkills;
  // A list never set and a list set but empty are treated alike: no skills tab.
  const bool hasSkills = list.has_value() && !list->empty();
  const PopupProgressionHandler* road = m_Road.Get();
  const int index = road != nullptr ? road->m_CurrentArenaIndex : 0;
  const int arenas = road != nullptr ? static_cast<int>(road->m_Arenas.size()) : 0;
  if (hasSkills) engine::StartTask(*this, SetupInfoPanelSkills(*list));
  SetupInfoPanelItems(next);
  SetupInfoPanelLore(next);
  SetupInfoPanelInformation(next);
  // The next arena needs one more place on the road. With 10 arenas and index 9, the current arena
  // has lore (9 < 10) but the next has none (9 < 9), so the information tab takes its place.
  // Without a road both numbers are 0 and the information tab is shown too.
  const bool lore = index < arenas - (next ? 1 : 0);
  ui::kit::SetShown(m_ButtonSpells, hasSkills);
  ui::kit::SetShown(m_ButtonItems, false);
  ui::kit::SetShown(m_ButtonLore, lore);
  ui::kit::SetShown(m_ButtonInformation, !lore);
  // Opens a tab whose button was just shown, in the order skills, lore, information.
  if (hasSkills) {
    OnInfoSpellsClicked();
  } else if (lore) {
    OnInfoLoreClicked();
  } else {
    OnInfoInformationClicked();
  }
}

void InfoProgressionHandler::Select(const engine::Ref<engine::Object>& panel,
                                    const engine::Ref<ui::ButtonVisuals>& button) {
  for (const engine::Ref<engine::Object>* each : {&m_PanelInformation, &m_PanelSpells, &m_PanelItems, &m_PanelLore}) {
    // The null test matters when `panel` is empty: an absent panel would otherwise compare equal
    // to it. With an empty `panel` all four are hidden.
    ui::kit::SetShown(*each, each->Get() != nullptr && each->Get() == panel.Get());
  }
  for (const engine::Ref<ui::ButtonVisuals>* each :
       {&m_ButtonInformation, &m_ButtonSpells, &m_ButtonItems, &m_ButtonLore}) {
    if (ui::ButtonVisuals* visuals = each->Get()) {
      visuals->ChangeSelectedState(visuals == button.Get() ? ui::ButtonVisualState::CLICKED
                                                           : ui::ButtonVisualState::DEFAULT);
    }
  }
}

void InfoProgressionHandler::OnInfoSpellsClicked() { Select(m_PanelSpells, m_ButtonSpells); }
// The Items tab is never offered: its panel stays hidden with the others.
void InfoProgressionHandler::OnInfoItemsClicked() { Select({}, m_ButtonItems); }
void InfoProgressionHandler::OnInfoLoreClicked() { Select(m_PanelLore, m_ButtonLore); }
void InfoProgressionHandler::OnInfoInformationClicked() { Select(m_PanelInformation, m_ButtonInformation); }

// Heroes keep the order in which they first appear: skills A1, B1, A2 give A with A1 and A2, then
// B with B1. Skills without a parent hero gather under one null entry, which the panel later
// skips.
std::vector<InfoProgressionHandler::HeroSkills> InfoProgressionHandler::GroupByHero(
    const std::vector<const SkillDef*>& skills) {
  std::vector<HeroSkills> heroes;
  for (const SkillDef* skill : skills) {
    const HeroDef* hero = skill->m_ParentHero.Get();
    auto entry = std::find_if(heroes.begin(), heroes.end(), [hero](const HeroSkills& e) { return e.first == hero; });
    // Takes the iterator that insert returns, because growing the vector can invalidate the old
    // one.
    if (entry == heroes.end()) entry = heroes.insert(heroes.end(), HeroSkills{hero, {}});
    entry->second.push_back(skill);
  }
  return heroes;
}

// More skills come first, then the lower unlock elo, then the name: a hero with 3 skills unlocked
// at 500 precedes one with 2 unlocked at 100. Full ties return false, as std::sort requires. A
// null hero counts as elo 0 with an empty name.
bool InfoProgressionHandler::SortSkills(const HeroSkills& a, const HeroSkills& b) {
  if (a.second.size() != b.second.size()) return a.second.size() > b.second.size();
  const std::int32_t unlockA = a.first != nullptr ? a.first->m_UnlockELO : 0;
  const std::int32_t unlockB = b.first != nullptr ? b.first->m_UnlockELO : 0;
  if (unlockA != unlockB) return unlockA < unlockB;
  const std::string nameA = a.first != nullptr ? GameUtils::GetTranslation(a.first->m_NameTID) : std::string();
  const std::string nameB = b.first != nullptr ? GameUtils::GetTranslation(b.first->m_NameTID) : std::string();
  return CompareNames(nameA, nameB) < 0;
}

// Both pointers must be non-null; PowersOf drops null entries before it sorts. The tag is removed
// from the names so that it does not affect their order.
bool InfoProgressionHandler::SortItems(const PowerDef* a, const PowerDef* b) {
  if (a->m_ModificationType != b->m_ModificationType) return a->m_ModificationType < b->m_ModificationType;
  return CompareNames(WithoutNobr(GameUtils::GetTranslation(a->m_NameTID)),
                      WithoutNobr(GameUtils::GetTranslation(b->m_NameTID))) < 0;
}

std::vector<const PowerDef*> InfoProgressionHandler::PowersOf(std::int32_t elo) {
  std::vector<const PowerDef*> powers;
  for (const PowerDef* power : GameUtils::GameData().GetAllPowers()) {
    if (power == nullptr) continue;
    // Powers with a minimum of 0 are listed with those of 100. Such a power is kept for elo 100
    // and, by the first test, for elo 0, but not for 200.
    if (power->m_MinimumEloRequired == elo || (power->m_MinimumEloRequired == 0 && elo == 100)) powers.push_back(power);
  }
  std::sort(powers.begin(), powers.end(), SortItems);
  return powers;
}

// Takes the list by value because the task can outlast the call, and the member it was copied from
// may be replaced during the wait.
engine::Task InfoProgressionHandler::SetupInfoPanelSkills(std::vector<const SkillDef*> skills) {
  DestroyChildren(m_ContainerInfoSpells);
  std::vector<HeroSkills> heroes = GroupByHero(skills);
  // Without a memory manager there is no wait, and the rows are made straight away.
  if (m_Memory != nullptr) co_await m_Memory->LoadSkillImages(skills);
  std::sort(heroes.begin(), heroes.end(), SortSkills);
  // Looked up after the wait, since either object may have gone in the meantime.
  engine::Object* container = m_ContainerInfoSpells.Get();
  const engine::Object* prefab = m_PrefabSkillsUnlocked.Get();
  if (container == nullptr || prefab == nullptr) co_return;
  for (const HeroSkills& entry : heroes) {
    if (entry.first == nullptr) continue;
    engine::Object& row = GetEngine().Instantiate(*prefab, container);
    row.SetName(entry.first->m_Id);
    // Switched on explicitly, so the template itself can stay inactive.
    row.SetActive(true);
    if (auto* slots = row.Get<ProgressionUnlockSpellsSlots>()) slots->Setup(*entry.first, entry.second);
  }
}

// Tells whether at least one slot was made. The old slots go before the road is checked, so a
// failed call leaves the container empty.
bool InfoProgressionHandler::SetupInfoPanelItems(bool next) {
  DestroyChildren(m_ContainerInfoItems);
  const PopupProgressionHandler* road = m_Road.Get();
  if (road == nullptr) return false;
  const std::int32_t elo = next ? road->GetNextArenaStartingElo() : road->GetCurrentArenaStartingElo();
  engine::Object* container = m_ContainerInfoItems.Get();
  const engine::Object* prefab = m_PrefabItemsUnlocked.Get();
  if (container == nullptr || prefab == nullptr) return false;
  bool created = false;
  for (const PowerDef* power : PowersOf(elo)) {
    engine::Object& slot = GetEngine().Instantiate(*prefab, container);
    slot.SetName(power->m_Id);
    slot.SetActive(true);
    if (auto* tile = slot.Get<ItemCollectionSlot>()) tile->Setup(*power, false);
    created = true;
  }
  return created;
}

// Without a road the text already there is kept.
void InfoProgressionHandler::SetupInfoPanelLore(bool next) {
  const PopupProgressionHandler* road = m_Road.Get();
  if (road != nullptr) ui::kit::SetText(m_LoreText, next ? road->GetNextArenaLore() : road->GetCurrentArenaLore());
}

// Reads the same road texts as the lore panel; Setup shows the button of one or the other, never
// both.
void InfoProgressionHandler::SetupInfoPanelInformation(bool next) {
  const PopupProgressionHandler* road = m_Road.Get();
  if (road != nullptr) {
    ui::kit::SetText(m_InformationText, next ? road->GetNextArenaLore() : road->GetCurrentArenaLore());
  }
}

}  // namespace menus

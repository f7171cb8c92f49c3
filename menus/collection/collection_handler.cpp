/*
 * Builds the collection's hero and item lists, switches between the hero, item and emote tabs, and
 * filters the heroes by element. When the collection is enabled, a routine waits for the menus
 * shell and then runs the load, which rebuilds the emotes if m_EmotesUpToDate is false and
 * refreshes their pictures once they are in memory. Going to the heroes or items tab passes
 * through LeaveEmotesTab, which saves a changed emote set only if OnEmotesClicked had marked the
 * tab as opened. The filter works on m_HeroSlots, so it has tiles to show or hide only after
 * SetupHeroesCollection has filled that list.
 */
#include "menus/collection/collection_handler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "content/defs/emote_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/merge_sort.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "menus/collection/collection_emote_slot.h"
#include "menus/collection/emote_handler.h"
#include "menus/collection/hero_collection_slot.h"
#include "menus/frame/menus_manager.h"
#include "menus/progression/widgets/item_collection_slot.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/kit/input_block.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

constexpr std::array<const char*, 4> kLeadingHeroes = {"hero_0001", "hero_0004", "hero_0005", "hero_0003"};
constexpr engine::Color kFilterOff{255.0f, 255.0f, 255.0f, 0.5f};
constexpr engine::Color kFilterOn{255.0f, 255.0f, 255.0f, 1.0f};

// The hero whose tile the menus tutorial leads to.
constexpr const char* kTutorialHeroId = "hero_0005";

// The position in the array is the rank: "hero_0005" gives 2, and a hero not listed gives 4,
// behind all the listed ones.
std::size_t LeadingRank(const HeroDef& hero) {
  const auto* found = std::find(kLeadingHeroes.begin(), kLeadingHeroes.end(), hero.m_Id);
  return static_cast<std::size_t>(found - kLeadingHeroes.begin());
}

bool ShownUnder(int filter, Raid::Element element) {
  switch (filter) {
    case CollectionHandler::kFilterFire:
      return element == Raid::Element::FIRE;
    case CollectionHandler::kFilterWater:
      return element == Raid::Element::WATER;
    case CollectionHandler::kFilterNature:
      return element == Raid::Element::NATURE;
    default:
      return true;
  }
}

// The translated name without its no-break tags.
std::string ShownName(const PowerDef& power) {
  std::string name = GameUtils::GetTranslation(power.m_NameTID);
  static constexpr std::string_view kTag = "<nobr>";
  for (std::size_t at = name.find(kTag); at != std::string::npos; at = name.find(kTag, at)) name.erase(at, kTag.size());
  return name;
}

// The first UTF-16 code unit of a UTF-8 text.
std::uint32_t FirstCodeUnit(const std::string& text) {
  // Reads past the end give 0, so a text cut off inside a character, or an empty one, stays within
  // bounds.
  const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0u; };
  const std::uint32_t lead = byte(0);
  std::uint32_t point = lead;
  // The lead byte tells how many bytes the character has. The two bytes C3 A9 give (3 << 6) | 0x29
  // = 0xE9.
  if (lead >= 0xF0) {
    point = ((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
  } else if (lead >= 0xE0) {
    point = ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
  } else if (lead >= 0xC0) {
    point = ((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
  }
  // A character beyond 0xFFFF is reduced to its high surrogate: 0x1F600 minus 0x10000 is 0xF600,
  // shifted right by 10 is 0x3D, which gives 0xD83D. Such names therefore sort before characters
  // from 0xE000 to 0xFFFF.
  return point >= 0x10000 ? 0xD800u + ((point - 0x10000u) >> 10) : point;
}

}  // namespace

CollectionHandler::CollectionHandler(const CollectionServices& services) : CollectionServices(services) {
  RegisterCall("OnHeroesClicked", &CollectionHandler::OnHeroesClicked);
  RegisterCall("OnItemsClicked", &CollectionHandler::OnItemsClicked);
  RegisterCall("OnEmotesClicked", &CollectionHandler::OnEmotesClicked);
  // The call named "Filter" goes to FilterPressed and not to Filter(int).
  RegisterCall("Filter", &CollectionHandler::FilterPressed);
  RegisterCall("OnEmotesFilterClicked", &CollectionHandler::OnEmotesFilterClicked);
}

// Orders by unlock rating, then leading rank, then id. Of three heroes unlocked at 0, "hero_0002",
// "hero_0004" and "hero_0001" come out as 0001 (rank 0), 0004 (rank 1), 0002 (rank 4).
bool CollectionHandler::IsHeroBefore(const HeroDef& a, const HeroDef& b) {
  // Rank among the leading four only counts while both unlock at 0.
  const std::size_t rankA = a.m_UnlockELO == 0 ? LeadingRank(a) : kLeadingHeroes.size();
  const std::size_t rankB = b.m_UnlockELO == 0 ? LeadingRank(b) : kLeadingHeroes.size();
  return std::tie(a.m_UnlockELO, rankA, a.m_Id) < std::tie(b.m_UnlockELO, rankB, b.m_Id);
}

bool CollectionHandler::IsItemBefore(const PowerDef& a, const PowerDef& b, int bestElo) {
  // Reaching the requirement exactly is enough: with a best rating of 500 an item needing 500 is
  // unlocked and stands before one needing 600, whatever their types.
  const bool unlockedA = bestElo >= a.m_MinimumEloRequired;
  const bool unlockedB = bestElo >= b.m_MinimumEloRequired;
  if (unlockedA != unlockedB) return unlockedA;
  if (a.m_ModificationType != b.m_ModificationType) return a.m_ModificationType < b.m_ModificationType;
  if (a.m_MinimumEloRequired != b.m_MinimumEloRequired) return a.m_MinimumEloRequired < b.m_MinimumEloRequired;
  if (a.m_Rarity != b.m_Rarity) return a.m_Rarity < b.m_Rarity;
  const std::string nameA = ShownName(a);
  const std::string nameB = ShownName(b);
  if (nameB.empty()) return true;
  if (nameA.empty()) return false;
  // Only the first character counts, so two names that begin alike are equal here.
  return FirstCodeUnit(nameA) < FirstCodeUnit(nameB);
}

// Differs from SetUp only by a capital letter: this one starts the load and resets the filter,
// while SetUp builds the lists.
void CollectionHandler::Setup() {
  engine::StartTask(*this, OnCollectionLoad());
  Filter(kFilterAll);
}

// Gives null when the shell has no collection manager or has one of another type.
CollectionHandler* CollectionOf(const MenusManager& shell) {
  return dynamic_cast<CollectionHandler*>(shell.m_CollectionManager.Get());
}

void CollectionHandler::SetUp() {
  SetupHeroesCollection();
  SetupItemsCollection();
  SetupEmotesCollection();
  SetupEquippedEmotes();
}

TutorialMenusManager* CollectionHandler::MenusTutorial() const {
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  return shell != nullptr ? shell->MenusTutorial() : nullptr;
}

void CollectionHandler::SetupHeroesCollection() {
  std::vector<const HeroDef*> heroes = GameUtils::GameData().GetAllHeroes();
  // Nulls go first because the comparison dereferences both pointers.
  heroes.erase(std::remove(heroes.begin(), heroes.end(), nullptr), heroes.end());
  std::sort(heroes.begin(), heroes.end(), [](const HeroDef* a, const HeroDef* b) { return IsHeroBefore(*a, *b); });
  const engine::Object* prefab = m_HeroSlotPrefab.Get();
  engine::Object* container = m_HeroesContentContainer.Get();
  if (prefab == nullptr || container == nullptr) return;
  for (const HeroDef* hero : heroes) {
    engine::Object& object = engine::Instantiate(*prefab, container);
    object.SetName(prefab->Name() + "_" + hero->Name);
    object.SetActive(true);
    auto* slot = object.Get<HeroCollectionSlot>();
    if (slot == nullptr) continue;
    slot->Setup(hero);
    m_HeroSlots.emplace_back(slot);
    // The menus tutorial points at this hero's tile.
    if (hero->m_Id == kTutorialHeroId) {
      if (TutorialMenusManager* tutorial = MenusTutorial())
        tutorial->m_RanCollectionButton = object.Get<engine::RectNode>();
    }
  }
}

void CollectionHandler::SetupItemsCollection() {
  std::vector<const PowerDef*> items = GameUtils::GameData().GetAllPowers();
  items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without a player the best rating is 0, so only items that require nothing sort as unlocked.
  const int bestElo = player != nullptr ? player->m_MaxELO : 0;
  GameUtils::MergeSort(items,
                       [bestElo](const PowerDef* a, const PowerDef* b) { return IsItemBefore(*a, *b, bestElo); });
  const engine::Object* prefab = GameUtils::IsMobile() ? m_ItemSlotPrefab_Mobile.Get() : m_ItemSlotPrefab.Get();
  engine::Object* container = m_ItemsContentContainer.Get();
  if (prefab == nullptr || container == nullptr) return;
  for (const PowerDef* item : items) {
    if (!item->m_Include) continue;
    engine::Object& object = engine::Instantiate(*prefab, container);
    object.SetName(prefab->Name() + "_" + item->m_Id);
    object.SetActive(true);
    if (auto* slot = object.Get<ItemCollectionSlot>()) slot->Setup(*item, true);
  }
}

engine::Task CollectionHandler::OnCollectionLoad() {
  // A local of the coroutine, so it lives across the wait for the emotes and is released when the
  // routine ends.
  const ui::kit::InputBlock block;
  OnHeroesClicked();
  // SaveEmotesSetup clears this flag when the server refuses a set. The rebuild then puts the
  // stored setup back into the slots.
  if (!m_EmotesUpToDate) {
    SetupEmotesCollection();
    SetupEquippedEmotes();
    m_EmotesUpToDate = true;
  }
  std::vector<const EmoteDef*> shown;
  for (const EmoteDef* emote : GameUtils::GameData().GetAllEmotes()) {
    if (emote != nullptr && !emote->m_DoNotShow) shown.push_back(emote);
  }
  if (MemoryManager* memory = ui::kit::Seated(m_Memory)) co_await memory->LoadEmotesAndWait(shown);
  // The tiles and bubbles ask for their pictures again now they are loaded.
  for (const engine::Ref<CollectionEmoteSlot>& ref : m_EmotesCollectionList) {
    if (CollectionEmoteSlot* slot = ref.Get()) slot->ResetImage();
  }
  for (const engine::Ref<EmoteHandler>& ref : m_EmotesSetupList) {
    if (EmoteHandler* bubble = ref.Get()) bubble->ResetImage();
  }
  OnHeroesClicked();
}

engine::Task CollectionHandler::EnableRoutine() {
  const ui::kit::InputBlock block;
  co_await engine::Until([this] {
    // A shell that is not seated yet counts as not loaded, so the routine goes on waiting.
    const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
    return shell != nullptr && shell->IsLoaded();
  });
  OnHeroesClicked();
  co_await OnCollectionLoad();
}

void CollectionHandler::OnEnabled() { engine::StartTask(*this, EnableRoutine()); }

void CollectionHandler::Filter(int filter) {
  // Both indexings below rely on this range check.
  if (filter < kFilterAll || filter > kFilterNature) return;
  // Filled on first use. The buttons are listed in the order of the filter numbers, and a missing
  // one keeps a null entry so that the later positions do not shift.
  if (m_FilterButtonImages.empty()) {
    for (const engine::Ref<engine::Object>& button :
         {m_FilterButtonAll, m_FilterButtonFire, m_FilterButtonWater, m_FilterButtonNature}) {
      const engine::Object* object = button.Get();
      m_FilterButtonImages.emplace_back(object != nullptr ? object->Get<engine::Image>() : nullptr);
    }
  }
  // The old button is dimmed before the new one is lit, so choosing the current filter again
  // leaves it lit.
  if (engine::Image* previous = m_FilterButtonImages[static_cast<std::size_t>(m_CurrentFilter)].Get()) {
    previous->SetColor(kFilterOff);
  }
  if (engine::Image* chosen = m_FilterButtonImages[static_cast<std::size_t>(filter)].Get()) chosen->SetColor(kFilterOn);
  for (const engine::Ref<HeroCollectionSlot>& ref : m_HeroSlots) {
    HeroCollectionSlot* slot = ref.Get();
    if (slot == nullptr || slot->m_Hero == nullptr) continue;
    slot->GetObject().SetActive(ShownUnder(filter, slot->m_Hero->m_Element));
  }
  m_CurrentFilter = filter;
}

void CollectionHandler::ShowTab(const engine::Ref<engine::Object>& panel,
                                const engine::Ref<ui::ButtonVisuals>& button) {
  for (const engine::Ref<engine::Object>& each :
       {m_HeroesCollectionPanel, m_ItemsCollectionPanel, m_EmotesCollectionPanel}) {
    ui::kit::SetShown(each, each.Get() == panel.Get());
  }
  if (ui::ButtonVisuals* visuals = button.Get()) visuals->ClickBehaviour();
}

void CollectionHandler::OnHeroesClicked() {
  ShowTab(m_HeroesCollectionPanel, m_HeroButton);
  LeaveEmotesTab();
}

void CollectionHandler::OnItemsClicked() {
  ShowTab(m_ItemsCollectionPanel, m_ItemButton);
  LeaveEmotesTab();
}

void CollectionHandler::OnEmotesClicked() {
  m_EmotesTabOpened = true;
  ShowTab(m_EmotesCollectionPanel, m_EmoteButton);
}

void CollectionHandler::RefreshHeros() {
  m_CollectionTotal = 0;
  for (const engine::Ref<HeroCollectionSlot>& ref : m_HeroSlots) {
    HeroCollectionSlot* slot = ref.Get();
    if (slot == nullptr) continue;
    // Refreshed before its amount is read, so the total does not add up old values.
    slot->Refresh();
    m_CollectionTotal += slot->m_ToDoAmount;
  }
}

// A false answer means only the emote group was closed and the collection stays open; true means
// there was no group to close.
bool CollectionHandler::CloseCollection() {
  const engine::Object* group = m_EmoteGroupPanel.Get();
  if (group != nullptr && group->ActiveSelf()) {
    ShowAllEmotesPanel(true);
    return false;
  }
  return true;
}

// The two panels always get opposite states, so showing one hides the other.
void CollectionHandler::ShowAllEmotesPanel(bool shown) {
  ui::kit::SetShown(m_AllEmotesPanel, shown);
  ui::kit::SetShown(m_EmoteGroupPanel, !shown);
}

}  // namespace menus

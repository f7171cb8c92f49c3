// The memory manager's entry points of the menus and their screens.
#include <algorithm>
#include <string>
#include <utility>

#include "content/defs/chest_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/edition_def.h"
#include "content/defs/element_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/power_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "content/tables/progression_rewards.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "sim/values/ordered_dictionary.h"

namespace {

const GameDataLookup& Data() { return GameUtils::GameData(); }

// The weekly raid of the server configuration; null (with one error line
// for an unknown id) when there is none.
const RaidDef* WeeklyRaid(std::string_view caller) {
  // Without a current server data manager there is no id to look up, so callers get null just as
  // they do for an unknown raid and have to test for it.
  const ServerDataView* server = RequireCurrent(&ManagerSlots::serverData, "server data manager", caller);
  if (server == nullptr) return nullptr;
  const std::string id = server->GetWeeklyRaidId();
  const RaidDef* raid = Data().FindRaidById(id);
  if (raid == nullptr) GameUtils::GameLog::LogError("The weekly raid " + id + " is not loaded", true);
  return raid;
}

// Takes the lookup's find method as a parameter, so that emotes, hero variants and skills share
// one error line. A null result means that the id is unknown; callers skip it and go on with the
// rest of their list.
template <class T>
const T* FindOrLog(const T* (GameDataLookup::*find)(const std::string&) const, const std::string& id) {
  const T* found = (Data().*find)(id);
  if (found == nullptr) GameUtils::GameLog::LogError("Trying to load the unknown definition " + id, true);
  return found;
}

}  // namespace

// Loads in two turns. The second starts only after the first turn's loads have arrived, so the
// music and status effects wait behind the pictures, and another loading task may take the flag in
// between. m_MenusIsLoaded is set after both, which makes a later call return at once.
engine::Task MemoryManager::OnMenusLoad() {
  if (m_MenusIsLoaded) co_return;
  // The music and items of a fight go before the first wait, so they are released even while
  // another task still holds the loading flag.
  UnloadRaidMusic();
  UnloadItems();
  {
    co_await BeforeLoading();
    // Made straight after BeforeLoading has taken the flag, so that from here on a stop or an
    // exception gives it back. The braces end this guard before the second turn begins.
    LoadingTurn turn(*this);
    LoadHeroVariantDefs();
    LoadShopSkills();
    LoadHeroDefs();
    LoadChests();
    LoadAvatars();
    // Starts its loads without waiting; they are counted with the others, so the AfterLoading
    // below covers them too.
    OnHomeLoad();
    co_await AfterLoading();
  }
  // Set only after the wait, when the avatars have arrived. From then on LoadAvatars starts
  // nothing.
  m_AvatarsLoaded = true;
  {
    co_await BeforeLoading();
    LoadingTurn turn(*this);
    LoadMenusMusic();
    for (const StatusEffectDef* effect : Data().GetAllStatusEffects()) effect->LoadAssets();
    co_await AfterLoading();
  }
  m_MenusIsLoaded = true;
  Report("OnMenusLoad");
}

void MemoryManager::OnMenusUnload() {
  if (!m_MenusIsLoaded) return;
  UnloadHeroVariantDefs();
  UnloadMenusSkills();
  UnloadMenusMusic();
  UnloadChests();
  OnHomeUnload();
  for (const StatusEffectDef* effect : Data().GetAllStatusEffects()) effect->UnloadAssets();
  // OnMenusLoad does not start the raids, custom images and editions itself; screens opened in the
  // meantime may have, as OnRaidEntryLoad does for the weekly raid. They are all released here,
  // whichever were shown.
  for (const RaidDef* raid : Data().GetAllRaids()) raid->UnloadAssets();
  for (const CustomImageDef* image : Data().GetAllCustomImages()) {
    image->m_Primary.Release();
    image->m_Secondary.Release();
  }
  for (const EditionDef* edition : Data().GetAllEditions()) edition->m_ImageHandler.Release();
  // Lets the next OnMenusLoad run in full, and makes a second unload return at its first line.
  m_MenusIsLoaded = false;
  Report("OnMenusUnload");
}

void MemoryManager::OnHomeLoad() {
  const ProgressionRewardsDataSDef* road = Data().GetProgressionRewardsData();
  // The empty case must leave here: with no arenas the upper bound of the clamp below would be -1,
  // under its lower bound 0, which std::clamp does not allow.
  if (road == nullptr || road->m_Arenas.empty()) return;
  const MenusNavigation* menus = RequireCurrent(&ManagerSlots::menus, "menus manager", "OnHomeLoad");
  // Without a menus manager the first arena's pictures are loaded.
  const int last = menus != nullptr ? menus->GetLastArena() : 0;
  // An index outside the road falls back to its nearest end.
  const auto index = static_cast<std::size_t>(std::clamp(last, 0, static_cast<int>(road->m_Arenas.size()) - 1));
  road->m_Arenas[index].LoadHomeImages();
}

// Releases the home images of the whole road rather than those of one arena, since the last arena
// may have changed after OnHomeLoad chose its index.
void MemoryManager::OnHomeUnload() {
  if (const ProgressionRewardsDataSDef* road = Data().GetProgressionRewardsData()) road->ReleaseAllHomeImages();
}

engine::Task MemoryManager::OnRaidEntryLoad() {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  // With no weekly raid nothing is started, but the task still goes through AfterLoading, which
  // gives the flag back and switches the bar.
  if (const RaidDef* raid = WeeklyRaid("OnRaidEntryLoad")) {
    raid->LoadAssets();
    if (const ElementDef* element = Data().GetElementDef(raid->m_Element)) element->LoadAssets();
  }
  co_await AfterLoading();
  Report("OnRaidEntryLoad");
}

void MemoryManager::OnRaidEntryUnload() {
  if (const RaidDef* raid = WeeklyRaid("OnRaidEntryUnload")) {
    raid->UnloadAssets();
    if (const ElementDef* element = Data().GetElementDef(raid->m_Element)) element->UnloadAssets();
  }
  SweepUnused();
  Report("OnRaidEntryUnload");
}

// The ids are taken by value because the task reads them after its first wait, when the caller's
// own lists may be gone.
engine::Task MemoryManager::OnBattlepassLoad(BattlePassRewardIds rewards) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  const GameDataLookup& data = Data();
  for (const std::string& id : rewards.emoteIds) {
    const EmoteDef* emote = FindOrLog(&GameDataLookup::FindEmoteById, id);
    if (emote == nullptr || EmoteIsLoaded(*emote)) continue;
    emote->LoadAssets();
    // Recorded when the load starts, not when it arrives, so the list also names emotes whose
    // pictures are still on their way.
    m_LoadedEmotes.push_back(emote);
  }
  for (const std::string& id : rewards.aspectIds) {
    const HeroVariantDef* variant = FindOrLog(&GameDataLookup::FindHeroVariantById, id);
    // Variants are kept in no list of the manager, so OnBattlepassUnload needs the same aspect ids
    // again to release their sprites.
    if (variant != nullptr) variant->LoadRewardTrackSprite();
  }
  for (const std::string& id : rewards.skillCopyIds) {
    const SkillDef* skill = FindOrLog(&GameDataLookup::FindSkillById, id);
    if (skill == nullptr || SkillIsLoaded(*skill)) continue;
    skill->LoadAssets();
    m_GameplaySkills.emplace(skill->m_Id, skill);
  }
  for (const QuestDef* quest : data.GetAllQuests()) quest->LoadAssets();
  co_await AfterLoading();
  Report("OnBattlepassLoad");
}

void MemoryManager::OnBattlepassUnload(const BattlePassRewardIds& rewards) {
  const GameDataLookup& data = Data();
  for (const std::string& id : rewards.aspectIds) {
    const HeroVariantDef* variant = FindOrLog(&GameDataLookup::FindHeroVariantById, id);
    if (variant != nullptr) variant->UnloadRewardTrackSprite();
  }
  for (const QuestDef* quest : data.GetAllQuests()) quest->UnloadAssets();
  // Takes no ids: the emotes to release are the manager's own concern, so the battle pass's emote
  // ids are not read here.
  UnloadEmotes();
  SweepUnused();
  Report("OnBattlepassUnload");
}

engine::Task MemoryManager::OnProgressionLoad() {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  if (const ProgressionRewardsDataSDef* road = Data().GetProgressionRewardsData()) {
    road->LoadAllArenaImages();
    std::vector<const EmoteDef*> emotes;
    std::vector<const HeroVariantDef*> variants;
    // Fills both vectors. OnProgressionUnload asks the road again in the same way, so nothing has
    // to be kept between the two calls for the variants.
    road->GetRewardEmotesAndHeroVariants(emotes, variants);
    for (const HeroVariantDef* variant : variants) variant->LoadRewardTrackSprite();
    for (const EmoteDef* emote : emotes) {
      if (EmoteIsLoaded(*emote)) continue;
      emote->LoadAssets();
      m_LoadedEmotes.push_back(emote);
    }
  }
  co_await AfterLoading();
  Report("OnProgressionLoad");
}

void MemoryManager::OnProgressionUnload() {
  if (const ProgressionRewardsDataSDef* road = Data().GetProgressionRewardsData()) {
    road->ReleaseAllProgressionImages();
    std::vector<const EmoteDef*> emotes;
    std::vector<const HeroVariantDef*> variants;
    road->GetRewardEmotesAndHeroVariants(emotes, variants);
    for (const HeroVariantDef* variant : variants) variant->UnloadRewardTrackSprite();
  }
  UnloadEmotes();
  SweepUnused();
  Report("OnProgressionUnload");
}

engine::Task MemoryManager::OnFirstTutorialLoad() {
  {
    co_await BeforeLoading();
    LoadingTurn turn(*this);
    LoadHeroDefs();
    LoadAvatars();
    co_await AfterLoading();
  }
  // A later OnMenusLoad also calls LoadAvatars; with this flag set it does not load them a second
  // time.
  m_AvatarsLoaded = true;
  Report("OnFirstTutorialLoad");
}

// `hero` is a reference that is read only after the wait for the flag, so the definition has to
// outlive the task's wait.
engine::Task MemoryManager::LoadHeroSkills(const HeroDef& hero) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  for (const SkillDef* skill : hero.GetOwnedSkills()) {
    if (skill == nullptr || SkillIsLoaded(*skill)) continue;
    skill->LoadAssets();
    m_GameplaySkills.emplace(skill->m_Id, skill);
  }
  co_await AfterLoading();
  Report("LoadHeroSkills");
}

engine::Task MemoryManager::LoadSkillImages(const SkillDef& skill, std::function<void()> callback) {
  // An already recorded skill takes no turn: no waiting for the flag, no progress shown and no
  // journal line, just the callback.
  if (SkillIsLoaded(skill)) {
    // The callback is optional; calling an empty std::function would throw.
    if (callback) callback();
    co_return;
  }
  {
    co_await BeforeLoading();
    LoadingTurn turn(*this);
    // Another task may have loaded the skill while this one waited for the
    // flag: it is then added once and its picture not loaded again.
    if (!SkillIsLoaded(skill)) {
      skill.LoadAssets(callback);
      m_GameplaySkills.emplace(skill.m_Id, &skill);
    }
    co_await AfterLoading();
  }
  if (callback) callback();
  Report("LoadSkillImages");
}

// The list is a copy held by the task, so callers may pass a temporary; the definitions it points
// to must stay alive.
engine::Task MemoryManager::LoadSkillImages(std::vector<const SkillDef*> skills) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  for (const SkillDef* skill : skills) {
    if (skill == nullptr || SkillIsLoaded(*skill)) continue;
    skill->LoadAssets();
    m_GameplaySkills.emplace(skill->m_Id, skill);
  }
  co_await AfterLoading();
  Report("LoadSkillImages");
}

engine::Task MemoryManager::LoadEmoteImages(const EmoteDef& emote, std::function<void()> callback) {
  if (EmoteIsLoaded(emote)) {
    if (callback) callback();
    co_return;
  }
  {
    co_await BeforeLoading();
    LoadingTurn turn(*this);
    // Asked again after the wait. If two tasks want the same emote, both pass the first test; the
    // second gets the flag only after the first has added the emote, and without this test it
    // would add it twice.
    if (!EmoteIsLoaded(emote)) {
      emote.LoadEmoteAssets();
      m_LoadedEmotes.push_back(&emote);
    }
    co_await AfterLoading();
  }
  if (callback) callback();
  Report("LoadEmoteImages");
}

engine::Task MemoryManager::LoadEmotesAndWait(std::vector<const EmoteDef*> emotes) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  LoadEmotes(emotes);
  co_await AfterLoading();
  Report("LoadEmotesAndWait");
}

engine::Task MemoryManager::LoadChest(const ChestDef* chest) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  // A null chest starts no load, and the task still completes its turn. No record of the chest is
  // kept, so whoever loads one has to pass it to UnloadChest.
  if (chest != nullptr) chest->LoadAssets();
  co_await AfterLoading();
  Report("LoadChest");
}

void MemoryManager::UnloadChest(const ChestDef& chest) {
  chest.UnloadAssets();
  Report("UnloadChest");
}

engine::Task MemoryManager::OnCollectionItemClicked(const PowerDef& item) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  // Items are compared by address, not by id, so callers have to pass the definition itself and
  // not a copy; the stored pointer also needs it to stay alive.
  if (std::find(m_LoadedPowers.begin(), m_LoadedPowers.end(), &item) == m_LoadedPowers.end()) {
    item.LoadAssets();
    m_LoadedPowers.push_back(&item);
  }
  co_await AfterLoading();
  Report("OnCollectionItemClicked");
}

engine::Task MemoryManager::OnRewardPopupLoaded(std::string heroVariantId) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  // An id that matches no variant starts no load and writes no error line, unlike the battle
  // pass's lookups.
  for (const HeroVariantDef* variant : Data().GetAllHeroVariants()) {
    if (variant->m_Id != heroVariantId) continue;
    variant->LoadRewardTrackSprite();
    break;
  }
  co_await AfterLoading();
  Report("OnRewardPopupLoaded");
}

void MemoryManager::OnRewardPopupUnloaded(const std::string& heroVariantId) {
  for (const HeroVariantDef* variant : Data().GetAllHeroVariants()) {
    if (variant->m_Id != heroVariantId) continue;
    variant->UnloadRewardTrackSprite();
    break;
  }
  Report("OnRewardPopupUnloaded");
}

// OnMenusUnload does nothing unless the menus had finished loading; the releases after it run in
// either case.
void MemoryManager::UnloadAll() {
  OnMenusUnload();
  OnGameplayUnload();
  UnloadSkills();
  UnloadItems();
  Report("UnloadAll");
}

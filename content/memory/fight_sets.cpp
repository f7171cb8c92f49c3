// The memory manager's entry points of a fight.
#include <algorithm>
#include <string>
#include <utility>

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/element_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/map_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "content/tables/progression_rewards.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/records/power.h"
#include "sim/values/ordered_dictionary.h"

namespace {

const GameDataLookup& Data() { return GameUtils::GameData(); }

// Matches by id, not by address, and dereferences the entries it passes, so the list must hold no
// null.
template <class T>
bool HoldsId(const std::vector<const T*>& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&id](const T* def) { return def->m_Id == id; });
}

}  // namespace

// For each list, absent means everything the catalogue has and empty means nothing; a null map
// means no music. The lists are taken by value because the task suspends several times, but the
// definitions they point to, and the map, must outlive it. The work is done in two turns, chests
// and avatars first, then the fight itself.
engine::Task MemoryManager::OnGameplayLoad(const MapDef* map, std::optional<std::vector<const SkillDef*>> skills,
                                           std::optional<std::vector<const HeroDef*>> heroes,
                                           std::optional<std::vector<const EmoteDef*>> emotes,
                                           std::optional<std::vector<const ChestDef*>> chests,
                                           std::optional<std::vector<const AvatarDef*>> avatars) {
  OnMenusUnload();
  {
    co_await BeforeLoading();
    // Built after BeforeLoading, so that it copies the turn number just taken. If the task ends
    // before AfterLoading lets the flag go, its destructor does so.
    LoadingTurn turn(*this);
    LoadChests(chests);
    LoadAvatars(avatars);
    // This has to finish before the second BeforeLoading: that one waits for the flag to clear and
    // would otherwise wait for this very task.
    co_await AfterLoading();
  }
  // Set only after the avatars have arrived. From now on LoadAvatars returns at once, whatever
  // list it is given, until the mark is cleared, as Setup does.
  m_AvatarsLoaded = true;
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  // Empties the last fight's skill map, so skills the new fight does not use are not carried over.
  UnloadSkills();
  const GameDataLookup& data = Data();
  // Kept as a member because OnGameplayUnload gives back the assets of the heroes in this list,
  // not of the whole catalogue.
  m_GameplayHeroes = heroes ? *heroes : data.GetAllHeroes();
  for (const HeroDef* hero : *m_GameplayHeroes) {
    hero->LoadVoicelines();
    hero->LoadVersusScreenImage();
  }
  for (const SkillDef* skill : skills ? *skills : data.GetAllSkills()) {
    if (skill != nullptr) LoadSkill(skill->m_Id);
  }
  for (const ElementDef* element : data.GetAllElements()) element->LoadAssets();
  for (const StatusEffectDef* effect : data.GetAllStatusEffects()) {
    effect->LoadAssets();
    effect->LoadVfx();
    effect->LoadSfx();
    // A passive effect needs its skill's assets too, so a fight given an empty skill list may
    // still end up with skills loaded.
    if (effect->m_Effect == Raid::StatusEffectType::PASSIVE) LoadSkill(effect->m_PassiveBehaviourId);
  }
  LoadEmotes(emotes ? *emotes : data.GetAllEmotes());
  // With no server data the raid is passed over quietly; a raid id the catalogue lacks is logged,
  // and the fight load goes on either way.
  if (const ServerDataView* server = FindCurrent(&ManagerSlots::serverData)) {
    const std::string raidId = server->GetWeeklyRaidId();
    if (const RaidDef* raid = data.FindRaidById(raidId)) {
      raid->LoadAssets();
    } else {
      GameUtils::GameLog::LogError("The weekly raid " + raidId + " is not loaded", true);
    }
  }
  if (const ProgressionRewardsDataSDef* road = data.GetProgressionRewardsData()) road->LoadAllArenaImages();
  if (map != nullptr) co_await LoadMapMusic(*map);
  co_await AfterLoading();
  Report("OnGameplayLoad");
}

// Not a task: it neither waits for the loading flag nor takes it. Avatars are left loaded, and
// m_AvatarsLoaded stays as it is.
void MemoryManager::OnGameplayUnload() {
  const GameDataLookup& data = Data();
  if (m_GameplayHeroes) {
    for (const HeroDef* hero : *m_GameplayHeroes) {
      hero->UnloadVoicelines();
      hero->UnloadVersusScreenImage();
    }
    // Back to absent, not just empty: a second unload then skips the heroes, and
    // LoadStageCharacters knows it must start a new list.
    m_GameplayHeroes.reset();
  }
  for (const ElementDef* element : data.GetAllElements()) element->UnloadAssets();
  for (const StatusEffectDef* effect : data.GetAllStatusEffects()) {
    effect->UnloadAssets();
    effect->ReleaseVfx();
    effect->ReleaseSfx();
  }
  for (const EnemyDef* enemy : m_LoadedEnemies) enemy->UnloadAssets();
  for (const ChestDef* chest : data.GetAllChests()) chest->UnloadAssets();
  m_LoadedEnemies.clear();
  UnloadSkills();
  UnloadChests();
  UnloadRaidMusic();
  UnloadEmotes();
  OnRaidEntryUnload();
  if (const ProgressionRewardsDataSDef* road = data.GetProgressionRewardsData()) road->ReleaseAllProgressionImages();
  Report("OnGameplayUnload");
}

// Adds to a fight's set the characters a stage brings, skipping those already held, so it can be
// called for stage after stage. Null characters and those without an id are passed over.
engine::Task MemoryManager::LoadStageCharacters(std::vector<Raid::CharacterPtr> characters) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  // Called before any fight load, the stage still gets its heroes: the
  // fight's hero list starts here.
  if (!m_GameplayHeroes) m_GameplayHeroes.emplace();
  const GameDataLookup& data = Data();
  for (const Raid::CharacterPtr& character : characters) {
    if (character == nullptr || !character->m_DefId) continue;
    const std::string& id = *character->m_DefId;
    // The try sits inside the loop, so one unknown id costs only that character and the task still
    // reaches AfterLoading.
    try {
      if (character->m_IsHero) {
        if (HoldsId(*m_GameplayHeroes, id)) continue;
        const HeroDef& hero = data.GetHeroById(id);
        hero.LoadVoicelines();
        // Recorded after the look-up has succeeded, so an unknown id leaves no entry. The pointer
        // is kept until OnGameplayUnload.
        m_GameplayHeroes->push_back(&hero);
      } else {
        if (HoldsId(m_LoadedEnemies, id)) continue;
        const EnemyDef& enemy = data.GetEnemyById(id);
        enemy.LoadAssets();
        // These skills join the fight's map and are released by UnloadSkills, not with the enemy.
        // A skill shared by two enemies is loaded once.
        for (const std::string& skill : enemy.m_CombatData.m_Skills) LoadSkill(skill);
        m_LoadedEnemies.push_back(&enemy);
      }
    } catch (const Raid::KeyNotFoundError&) {
      GameUtils::GameLog::LogError("Trying to load the unknown character " + id, true);
    }
  }
  co_await AfterLoading();
  Report("LoadStageCharacters");
}

// Characters often share skills; LoadSkill drops the repeats, so none are filtered here. Null
// characters, null skills and skills without an id are skipped.
engine::Task MemoryManager::LoadRoundSkills(std::vector<Raid::CharacterPtr> characters) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  for (const Raid::CharacterPtr& character : characters) {
    if (character == nullptr) continue;
    for (const Raid::SkillPtr& skill : character->m_Skills) {
      if (skill != nullptr && skill->m_SkillDefId) LoadSkill(*skill->m_SkillDefId);
    }
  }
  co_await AfterLoading();
  Report("LoadRoundSkills");
}

engine::Task MemoryManager::LoadSkillCoroutine(const SkillDef& skill) {
  if (SkillIsLoaded(skill)) co_return;
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  // Checks again whether the skill is held, which matters because another task may have loaded it
  // while this one waited for the flag.
  LoadSkill(&skill);
  co_await AfterLoading();
  Report("LoadSkillCoroutine");
}

// An offer without an id is skipped. LoadPower ignores powers already held, so one offered in two
// rounds is loaded once.
engine::Task MemoryManager::LoadRoundPowers(std::vector<Raid::Power> offers) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  for (const Raid::Power& offer : offers) {
    if (offer.m_PowerDefId) LoadPower(*offer.m_PowerDefId);
  }
  co_await AfterLoading();
  Report("LoadRoundPowers");
}

engine::Task MemoryManager::LoadStarterRoundPowers(std::vector<std::string> powerIds) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  for (const std::string& id : powerIds) LoadPower(id);
  co_await AfterLoading();
  Report("LoadStarterRoundPowers");
}

// An absent reward still takes a turn and writes its report, so the caller can await it without a
// case of its own. Unknown chests are logged and the rest are loaded.
engine::Task MemoryManager::LoadEndMatchReward(std::optional<std::vector<std::string>> chestIds) {
  co_await BeforeLoading();
  LoadingTurn turn(*this);
  if (chestIds) {
    for (const std::string& id : *chestIds) {
      if (const ChestDef* chest = Data().FindChestById(id)) {
        chest->LoadAssets();
      } else {
        GameUtils::GameLog::LogError("The reward chest " + id + " is not loaded", true);
      }
    }
  }
  co_await AfterLoading();
  Report("LoadEndMatchReward");
}

/*
 * Tracks which definitions have their assets in memory and lets one loading task run at a time. A
 * task awaits BeforeLoading, which waits for m_LoadingMemory and takes it, builds a LoadingTurn,
 * starts its loads and awaits AfterLoading, which holds until m_Counter is below one and then
 * frees the flag. The loaders for skills, powers, emotes and heroes skip what their list already
 * holds, and the matching unloaders walk the same list and clear it. Music differs: LoadMusic
 * keeps the load handles in musicLoads_, and the unloaders pick theirs out by address.
 */
#include "content/memory/memory_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/database/loading_screen.h"
#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/map_def.h"
#include "content/defs/power_def.h"
#include "content/defs/skill_def.h"
#include "content/locator/content_locator.h"
#include "content/locator/counted_load.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/paths/tracking_events.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "sim/values/ordered_dictionary.h"

namespace {

constexpr std::string_view kAssetsTerm = "LOGIN/TID_ASSETS";
constexpr std::string_view kAudioError = "Error loading addressable audio";

AudioPlayback* Audio(std::string_view caller) { return RequireCurrent(&ManagerSlots::audio, "audio manager", caller); }

// An empty address, or no asset facility at all, counts as invalid, so LoadMapMusic neither starts
// nor waits for such a song.
bool IsValidKey(const std::string& address) {
  engine::Assets* assets = CurrentAssets();
  return !address.empty() && assets != nullptr && assets->IsValidKey(address);
}

template <class T>
bool Holds(const std::vector<const T*>& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&id](const T* def) { return def->m_Id == id; });
}

}  // namespace

MemoryManager::MemoryManager() = default;

MemoryManager::~MemoryManager() {
  // The locator must not keep counting on a manager that is gone.
  if (ContentLocator* content = CurrentContent(); content != nullptr && &content->Counter() == this) {
    content->SetCounter(nullptr);
  }
}

void MemoryManager::OnDestroyed() {
  ContentLocator& content = ContentOf(GetEngine());
  // Lets go only if the locator still counts on this manager; one that has since registered in its
  // place is left alone.
  if (&content.Counter() == this) content.SetCounter(nullptr);
}

// --- Turns -------------------------------------------------------------------

MemoryManager::LoadingTurn::LoadingTurn(MemoryManager& memory)
    : memory_(&memory), alive_(memory.alive_), turn_(memory.turn_) {}

// The turn number keeps a finished task from freeing a flag that is no longer its own. Say a task
// holds turn 4 and AfterLoading clears the flag; another takes it as turn 5 before the first
// task's frame is destroyed. Here 5 differs from 4, so the second task keeps the flag.
MemoryManager::LoadingTurn::~LoadingTurn() {
  // A task may be destroyed after the manager; memory_ is a plain pointer and must not be touched
  // then.
  if (alive_.expired()) return;
  if (memory_->m_LoadingMemory && memory_->turn_ == turn_) memory_->m_LoadingMemory = false;
}

engine::Task MemoryManager::Setup() {
  TrackSetup(GameUtils::TrackingEvents::MemoryManager, true);
  // The destructor and OnDestroyed undo this.
  ContentOf(GetEngine()).SetCounter(this);
  m_MenusIsLoaded = false;
  m_Counter = 0;
  m_IsLoaded = true;
  // Tasks waiting in BeforeLoading can go on after this. turn_ is not reset, so a LoadingTurn from
  // before the setup does not match a turn taken after it.
  m_LoadingMemory = false;
  m_MenuHeroes.clear();
  m_LoadedEnemies.clear();
  m_LoadedPowers.clear();
  m_LoadedEmotes.clear();
  m_RaidMusicRefs.clear();
  m_AvatarsLoaded = false;
  co_await engine::NextFrame();
  TrackSetup(GameUtils::TrackingEvents::MemoryManager, false);
}

// Nothing is awaited between seeing the flag clear and taking it. The turn number must rise here,
// before the caller builds its LoadingTurn, which copies it.
engine::Task MemoryManager::BeforeLoading() {
  co_await engine::Until([this] { return !m_LoadingMemory; });
  m_LoadingMemory = true;
  ++turn_;
}

// Call it after the loads have been started: the total is read once, on entry, and with nothing
// pending the task ends without waiting a frame. With 5 loads at the start and 2 still to come,
// the screen shows 3/5.
engine::Task MemoryManager::AfterLoading() {
  LoadingScreen& screen = LoadingScreenOf(GetEngine());
  const int total = m_Counter;
  for (;;) {
    if (m_Counter < 1) {
      screen.SetFakeLoading();
      // Freed here rather than left to the LoadingTurn, so a task can take a second turn, as
      // OnGameplayLoad does, and others need not wait for its frame to be destroyed.
      m_LoadingMemory = false;
      co_return;
    }
    const int arrived = total - m_Counter;
    screen.SetRealLoading(
        GameUtils::GetTranslationOrTerm(kAssetsTerm) + ": " + std::to_string(arrived) + "/" + std::to_string(total),
        static_cast<float>(arrived), static_cast<float>(total));
    co_await engine::NextFrame();
  }
}

bool MemoryManager::SkillIsLoaded(const std::string& skillId) const {
  return m_GameplaySkills.contains(skillId) || m_MenuSkills.contains(skillId);
}

bool MemoryManager::SkillIsLoaded(const SkillDef& skill) const { return SkillIsLoaded(skill.m_Id); }

// Compares addresses, not ids, so it must be asked with the catalogue's own definition and not
// with a copy.
bool MemoryManager::EmoteIsLoaded(const EmoteDef& emote) const {
  return std::find(m_LoadedEmotes.begin(), m_LoadedEmotes.end(), &emote) != m_LoadedEmotes.end();
}

// --- Skills and items ---------------------------------------------------------

void MemoryManager::LoadSkill(const std::string& skillId) {
  // Thrown inside a loading task, an error would keep the flag held.
  const SkillDef* skill = GameUtils::GameData().FindSkillById(skillId);
  if (skill == nullptr) {
    GameUtils::GameLog::LogError("Trying to load the unknown skill " + skillId, true);
    return;
  }
  LoadSkill(skill);
}

// Accepts null, which lets LoadPower pass on a passive skill reference that resolves to nothing.
// The skill is recorded in the fight's map, which decides that UnloadSkills, not
// UnloadMenusSkills, releases it.
void MemoryManager::LoadSkill(const SkillDef* skill) {
  if (skill == nullptr || SkillIsLoaded(skill->m_Id)) return;
  skill->LoadAssets();
  skill->LoadEffectAssets();
  m_GameplaySkills.emplace(skill->m_Id, skill);
}

void MemoryManager::UnloadSkills() {
  for (const auto& [id, skill] : m_GameplaySkills) {
    skill->UnloadAssets();
    skill->ReleaseEffectAssets();
  }
  m_GameplaySkills.clear();
}

// Leaves both maps as they are, so SkillIsLoaded goes on answering yes for a recorded skill until
// its entry is erased.
void MemoryManager::UnloadSkills(const SkillDef& skill) {
  skill.UnloadAssets();
  skill.ReleaseEffectAssets();
}

void MemoryManager::LoadPower(const std::string& powerId) {
  if (Holds(m_LoadedPowers, powerId)) return;
  const PowerDef* power = GameUtils::GameData().FindPowerById(powerId);
  if (power == nullptr) {
    GameUtils::GameLog::LogError("Trying to load the unknown item " + powerId, true);
    return;
  }
  power->LoadAssets();
  for (const PowerEffectData& effect : power->m_Effects) {
    // A passive skill joins m_GameplaySkills, so UnloadItems does not release it with its power;
    // UnloadSkills does.
    if (effect.m_Type == Raid::PowerEffectType::PASSIVE) LoadSkill(effect.m_PassiveSkill.Get());
  }
  m_LoadedPowers.push_back(power);
}

void MemoryManager::UnloadItems() {
  for (const PowerDef* power : m_LoadedPowers) power->UnloadAssets();
  m_LoadedPowers.clear();
}

// --- Emotes, heroes, chests, avatars --------------------------------------------

void MemoryManager::LoadEmotes(const std::vector<const EmoteDef*>& emotes) {
  for (const EmoteDef* emote : emotes) {
    if (emote == nullptr || EmoteIsLoaded(*emote)) continue;
    emote->LoadEmoteAssets();
    m_LoadedEmotes.push_back(emote);
  }
}

// Covers every emote in the list, whichever screen asked for it.
void MemoryManager::UnloadEmotes() {
  for (const EmoteDef* emote : m_LoadedEmotes) emote->UnloadEmoteAssets();
  m_LoadedEmotes.clear();
}

void MemoryManager::LoadHeroDefs() {
  for (const HeroDef* hero : GameUtils::GameData().GetAllHeroes()) {
    if (std::find(m_MenuHeroes.begin(), m_MenuHeroes.end(), hero) != m_MenuHeroes.end()) continue;
    hero->LoadAssets();
    m_MenuHeroes.push_back(hero);
  }
}

void MemoryManager::UnloadHeroDefs() {
  for (const HeroDef* hero : m_MenuHeroes) hero->UnloadAssets();
  m_MenuHeroes.clear();
}

// Unlike the heroes, variants have no list of what is loaded: each call goes through the whole
// catalogue, and so does the unload.
void MemoryManager::LoadHeroVariantDefs() {
  for (const HeroVariantDef* variant : GameUtils::GameData().GetAllHeroVariants()) variant->LoadAssets();
}

void MemoryManager::UnloadHeroVariantDefs() {
  for (const HeroVariantDef* variant : GameUtils::GameData().GetAllHeroVariants()) variant->UnloadAssets();
}

void MemoryManager::LoadShopSkills() {
  const ServerDataView* server = RequireCurrent(&ManagerSlots::serverData, "server data manager", "LoadShopSkills");
  if (server == nullptr) return;
  const PlayerView* player = FindCurrent(&ManagerSlots::player);
  const std::optional<std::vector<std::string>> offers =
      server->GetSingleSkillOfferIds(player != nullptr ? player->GetBestElo() : 0);
  if (!offers) return;
  for (const std::string& id : *offers) {
    const SkillDef* skill = GameUtils::GameData().FindSkillById(id);
    if (skill == nullptr) {
      GameUtils::GameLog::LogError("A daily offer sells the unknown skill " + id, true);
      continue;
    }
    // A skill the fight already holds is moved to the menu map instead of being loaded again.
    // Without the erase, the next UnloadSkills would release assets the shop still shows.
    if (auto found = m_GameplaySkills.find(id); found != m_GameplaySkills.end()) {
      m_MenuSkills.emplace(id, found->second);
      m_GameplaySkills.erase(found);
    } else if (!m_MenuSkills.contains(id)) {
      skill->LoadAssets();
      m_MenuSkills.emplace(id, skill);
    }
  }
}

void MemoryManager::UnloadMenusSkills() {
  for (const auto& [id, skill] : m_MenuSkills) skill->UnloadAssets();
  m_MenuSkills.clear();
}

// Absent means every chest and an empty list means none; null entries are skipped.
void MemoryManager::LoadChests(const std::optional<std::vector<const ChestDef*>>& chests) {
  const std::vector<const ChestDef*> list = chests ? *chests : GameUtils::GameData().GetAllChests();
  for (const ChestDef* chest : list) {
    if (chest != nullptr) chest->LoadAssets();
  }
}

void MemoryManager::UnloadChests() {
  for (const ChestDef* chest : GameUtils::GameData().GetAllChests()) chest->UnloadAssets();
}

void MemoryManager::LoadAvatars(const std::optional<std::vector<const AvatarDef*>>& avatars) {
  // This method only reads the mark. The caller sets it, as OnGameplayLoad does once the avatars
  // have arrived.
  if (m_AvatarsLoaded) return;
  const std::vector<const AvatarDef*> list = avatars ? *avatars : GameUtils::GameData().GetAllAvatars();
  for (const AvatarDef* avatar : list) {
    if (avatar != nullptr) avatar->LoadAssets();
  }
}

void MemoryManager::UnloadAvatars() {
  for (const AvatarDef* avatar : GameUtils::GameData().GetAllAvatars()) avatar->UnloadAssets();
}

// --- Music ----------------------------------------------------------------------

void MemoryManager::LoadMusic(const std::string& address, std::function<void(engine::AudioClipRef)> done) {
  // Drops handles that are no longer valid, so the list does not grow with each song ever loaded.
  std::erase_if(musicLoads_, [](const engine::Handle<engine::AudioClip>& load) { return !load.IsValid(); });
  std::weak_ptr<char> alive = alive_;
  engine::Handle<engine::AudioClip> load =
      StartCountedLoad<engine::AudioClip>(address, [alive, done = std::move(done)](engine::AudioClipRef clip) {
        // A clip can arrive after the manager is gone; done is then not run at all, since what it
        // captured may be gone too.
        if (alive.expired()) return;
        if (clip == nullptr) GameUtils::GameLog::LogError(kAudioError, true);
        // Runs for a failed load as well, with a null clip, because LoadMapMusic counts arrivals
        // through it and would otherwise wait forever.
        done(std::move(clip));
      });
  if (load.IsValid()) musicLoads_.push_back(load);
}

void MemoryManager::LoadMenusMusic() {
  AudioPlayback* audio = Audio("LoadMenusMusic");
  if (audio == nullptr) return;
  for (const std::string& address : audio->GetMenuSongsRefs()) {
    LoadMusic(address, [](engine::AudioClipRef clip) {
      if (clip == nullptr) return;
      // The audio manager is looked up again on arrival, as the one that gave the address may no
      // longer be current.
      if (AudioPlayback* current = FindCurrent(&ManagerSlots::audio)) current->AddMenuSong(clip);
    });
  }
}

void MemoryManager::UnloadMenusMusic() {
  AudioPlayback* audio = Audio("UnloadMenusMusic");
  if (audio == nullptr) return;
  const std::vector<std::string> refs = audio->GetMenuSongsRefs();
  // The predicate also does the releasing: a load with a menu song's address is released and then
  // dropped from the list. Other loads, such as a fight's songs, stay.
  std::erase_if(musicLoads_, [&refs](const engine::Handle<engine::AudioClip>& load) {
    if (!load.IsValid()) return true;
    if (std::find(refs.begin(), refs.end(), load.Op()->address) == refs.end()) return false;
    ReleaseLoad(load);
    return true;
  });
  audio->ClearMenuSongs();
}

// Starts all the songs at once and hands them over together when the last one has reported. The
// lists and the pending count are shared pointers because a callback may still run after this
// task's frame is gone. Clips are added as they arrive, so their order can differ from the map's.
engine::Task MemoryManager::LoadMapMusic(const MapDef& map) {
  auto songs = std::make_shared<std::vector<engine::AudioClipRef>>();
  auto ambient = std::make_shared<std::vector<engine::AudioClipRef>>();
  auto bosses = std::make_shared<std::vector<engine::AudioClipRef>>();
  auto pending = std::make_shared<int>(0);
  const auto loadInto = [this, pending](const std::vector<std::string>& refs,
                                        const std::shared_ptr<std::vector<engine::AudioClipRef>>& list) {
    for (const std::string& address : refs) {
      if (!IsValidKey(address)) continue;
      ++*pending;
      m_RaidMusicRefs.push_back(address);
      LoadMusic(address, [pending, list](engine::AudioClipRef clip) {
        if (clip != nullptr) list->push_back(std::move(clip));
        --*pending;
      });
    }
  };
  loadInto(map.m_Songs, songs);
  loadInto(map.m_AmbientSounds, ambient);
  loadInto(map.m_BossSongs, bosses);
  if (AudioPlayback* audio = Audio("LoadMapMusic")) {
    using Song = AudioPlayback::EndScreenSong;
    for (const Song song : {Song::Victory, Song::Draw, Song::Defeat}) {
      const std::string address = audio->GetEndScreenSongRef(song);
      if (!IsValidKey(address)) continue;
      ++*pending;
      m_RaidMusicRefs.push_back(address);
      LoadMusic(address, [pending, song](engine::AudioClipRef clip) {
        if (clip != nullptr) {
          if (AudioPlayback* current = FindCurrent(&ManagerSlots::audio)) current->SetEndScreenSong(song, clip);
        }
        // Lowered outside the null check, so a song that failed to load counts as arrived. With
        // two map songs and three end songs, pending starts at 5 and needs five callbacks, good or
        // bad.
        --*pending;
      });
    }
  }
  co_await engine::Until([&pending] { return *pending <= 0; });
  // Fight, boss and ambient songs go in that order, not the order they were loaded in. All three
  // lists have the same type, so the compiler would not notice a swap.
  if (AudioPlayback* audio = Audio("LoadMapMusic")) audio->SetupRaidSongs(*songs, *bosses, *ambient);
}

void MemoryManager::UnloadRaidMusic() {
  // The player's lists are emptied before the clips behind them are released. Without an audio
  // manager only this step is skipped; the loads are still released.
  if (AudioPlayback* audio = Audio("UnloadRaidMusic")) audio->SetupRaidSongs({}, {}, std::nullopt);
  std::erase_if(musicLoads_, [this](const engine::Handle<engine::AudioClip>& load) {
    if (!load.IsValid()) return true;
    if (std::find(m_RaidMusicRefs.begin(), m_RaidMusicRefs.end(), load.Op()->address) == m_RaidMusicRefs.end()) {
      return false;
    }
    ReleaseLoad(load);
    return true;
  });
  // Must come after the sweep, whose predicate reads these addresses to tell fight music from menu
  // music.
  m_RaidMusicRefs.clear();
}

// --- Journal and tracking ------------------------------------------------------------

void MemoryManager::Report(std::string_view entryPoint) {
  engine::Engine& engine = GetEngine();
  // The entry point's name becomes the journal event. The asset set tests find and count lines by
  // it, so renaming one means changing them too.
  engine.GetJournal().Info("memory", std::string(entryPoint),
                           {{"total", std::to_string(engine.Facility<engine::Assets>().TotalCount())}});
}

void MemoryManager::SweepUnused() { GetEngine().Facility<engine::Assets>().SweepUnused(); }

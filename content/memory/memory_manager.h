// `MemoryManager`: loads the heavy assets that definitions name (pictures,
// effects, sounds, voice lines, music) when a screen or a fight needs them
// and releases them when it closes. Every asynchronous load of a definition
// counts itself on the manager's `m_Counter` (the content locator's load
// counter, which the manager takes over at set-up). A loading task takes
// the loading flag (`BeforeLoading`), starts its loads, then waits with the
// progress shown until every counted load has arrived (`AfterLoading`), so
// that loading tasks take turns. Releases never wait.
//
// A task that stops between its two steps (its screen went away, or it
// threw) gives the flag back through its `LoadingTurn`, so that the next
// task never waits for ever; its started loads still complete and count
// down.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/locator/load_counter.h"
#include "core/base/manager.h"
#include "engine/assets/asset_handle.h"
#include "engine/audio/audio.h"
#include "sim/combat/character_fwd.h"

class AvatarDef;
class ChestDef;
class EmoteDef;
class EnemyDef;
class HeroDef;
class MapDef;
class PowerDef;
class SkillDef;

namespace Raid {
class Power;
}

// The reward ids of a battle pass, by item kind (the battle pass screen
// hands them over).
struct BattlePassRewardIds {
  std::vector<std::string> emoteIds;
  std::vector<std::string> aspectIds;
  std::vector<std::string> skillCopyIds;
};

class MemoryManager : public Manager, public LoadCounter {
 public:
  MemoryManager();
  ~MemoryManager() override;

  // Holds the loading flag for one task from BeforeLoading on; when the
  // task ends (or stops) before its AfterLoading, the flag goes back.
  class LoadingTurn {
   public:
    explicit LoadingTurn(MemoryManager& memory);
    ~LoadingTurn();
    LoadingTurn(const LoadingTurn&) = delete;
    LoadingTurn& operator=(const LoadingTurn&) = delete;

   private:
    MemoryManager* memory_;
    std::weak_ptr<char> alive_;
    std::uint64_t turn_;
  };

  engine::Task Setup() override;
  void OnDestroyed() override;

  // Waits for the loading flag and takes it.
  engine::Task BeforeLoading();
  // Shows progress until the counter falls below 1, then switches to the
  // animated bar and gives the flag back.
  engine::Task AfterLoading();

  // The load counter under the name the definitions' loaders know it by.
  int PendingLoads() const { return m_Counter; }

  bool SkillIsLoaded(const std::string& skillId) const;
  bool SkillIsLoaded(const SkillDef& skill) const;
  bool EmoteIsLoaded(const EmoteDef& emote) const;

  // --- Per-kind loads and releases (no waiting) ----------------------------
  // An unknown id is skipped with one error line.
  void LoadSkill(const std::string& skillId);
  void LoadSkill(const SkillDef* skill);
  void UnloadSkills();
  void UnloadSkills(const SkillDef& skill);
  void LoadPower(const std::string& powerId);
  void UnloadItems();
  void LoadEmotes(const std::vector<const EmoteDef*>& emotes);
  void UnloadEmotes();
  void LoadHeroDefs();
  void UnloadHeroDefs();
  void LoadHeroVariantDefs();
  void UnloadHeroVariantDefs();
  void LoadShopSkills();
  void UnloadMenusSkills();
  void LoadChests(const std::optional<std::vector<const ChestDef*>>& chests = std::nullopt);
  void UnloadChests();
  void LoadAvatars(const std::optional<std::vector<const AvatarDef*>>& avatars = std::nullopt);
  void UnloadAvatars();
  void LoadMenusMusic();
  void UnloadMenusMusic();
  engine::Task LoadMapMusic(const MapDef& map);
  void UnloadRaidMusic();

  // --- Menu screens ---------------------------------------------------------
  engine::Task OnMenusLoad();
  void OnMenusUnload();
  void OnHomeLoad();
  void OnHomeUnload();
  engine::Task OnRaidEntryLoad();
  void OnRaidEntryUnload();
  engine::Task OnBattlepassLoad(BattlePassRewardIds rewards);
  void OnBattlepassUnload(const BattlePassRewardIds& rewards);
  engine::Task OnProgressionLoad();
  void OnProgressionUnload();
  engine::Task OnFirstTutorialLoad();
  engine::Task LoadHeroSkills(const HeroDef& hero);
  engine::Task LoadSkillImages(const SkillDef& skill, std::function<void()> callback);
  engine::Task LoadSkillImages(std::vector<const SkillDef*> skills);
  engine::Task LoadEmoteImages(const EmoteDef& emote, std::function<void()> callback);
  engine::Task LoadEmotesAndWait(std::vector<const EmoteDef*> emotes);
  engine::Task LoadChest(const ChestDef* chest);
  void UnloadChest(const ChestDef& chest);
  engine::Task OnCollectionItemClicked(const PowerDef& item);
  engine::Task OnRewardPopupLoaded(std::string heroVariantId);
  void OnRewardPopupUnloaded(const std::string& heroVariantId);
  void UnloadAll();

  // --- Fights -----------------------------------------------------------------
  engine::Task OnGameplayLoad(const MapDef* map, std::optional<std::vector<const SkillDef*>> skills,
                              std::optional<std::vector<const HeroDef*>> heroes,
                              std::optional<std::vector<const EmoteDef*>> emotes,
                              std::optional<std::vector<const ChestDef*>> chests,
                              std::optional<std::vector<const AvatarDef*>> avatars);
  void OnGameplayUnload();
  engine::Task LoadStageCharacters(std::vector<Raid::CharacterPtr> characters);
  engine::Task LoadRoundSkills(std::vector<Raid::CharacterPtr> characters);
  engine::Task LoadSkillCoroutine(const SkillDef& skill);
  engine::Task LoadRoundPowers(std::vector<Raid::Power> offers);
  engine::Task LoadStarterRoundPowers(std::vector<std::string> powerIds);
  // The chest ids of the end-of-match reward; absent for no reward.
  engine::Task LoadEndMatchReward(std::optional<std::vector<std::string>> chestIds);

  bool m_LoadingMemory = false;
  std::vector<const HeroDef*> m_MenuHeroes;
  std::optional<std::vector<const HeroDef*>> m_GameplayHeroes;
  std::map<std::string, const SkillDef*> m_GameplaySkills;
  std::map<std::string, const SkillDef*> m_MenuSkills;
  std::vector<const EnemyDef*> m_LoadedEnemies;
  std::vector<const PowerDef*> m_LoadedPowers;
  std::vector<const EmoteDef*> m_LoadedEmotes;
  std::vector<std::string> m_RaidMusicRefs;
  bool m_MenusIsLoaded = false;
  bool m_AvatarsLoaded = false;

 private:
  // One music load, counted; `done` gets the clip or null.
  void LoadMusic(const std::string& address, std::function<void(engine::AudioClipRef)> done);
  // The "memory" journal line of an entry point.
  void Report(std::string_view entryPoint);
  void SweepUnused();

  std::uint64_t turn_ = 0;
  std::vector<engine::Handle<engine::AudioClip>> musicLoads_;
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

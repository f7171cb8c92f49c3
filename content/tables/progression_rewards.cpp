/*
 * Names the JSON keys of the arena road, loads and releases the arenas' pictures, and collects the
 * emotes and hero variants the road gives away. The load methods go through LoadPicture, which
 * starts a counted load and keeps its handle; a callback later stores the sprite. The release
 * methods go through ReleasePicture, which drops the sprite and gives back the finished loads of
 * that picture. The two helpers share the picture's PictureLoads, so each handle stays listed
 * until its load is given back or turns invalid.
 */
#include "content/tables/progression_rewards.h"

#include <utility>

#include "content/defs/emote_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/locator/counted_load.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "sim/values/ordered_dictionary.h"

namespace {

template <class V, class R>
void ProgressionRewardFields(V& visit, R& r) {
  visit("m_ELO", r.m_ELO);
  visit("m_ItemType", r.m_ItemType);
  visit("m_Id", r.m_Id);
  visit("m_Amount", r.m_Amount);
}

// Only the table's own data is visited. The sprites, the held references and the load lists are
// run-time state and have no key here.
template <class V, class R>
void ArenaFields(V& visit, R& r) {
  visit("m_Name", r.m_Name);
  visit("m_Lore", r.m_Lore);
  visit("m_BackgroundRef", r.m_BackgroundRef);
  visit("m_CoverRef", r.m_CoverRef);
  visit("m_DioramaRef", r.m_DioramaRef);
  visit("m_StartingELO", r.m_StartingELO);
  visit("m_Rewards", r.m_Rewards);
}

template <class V, class R>
void ProgressionRewardsFields(V& visit, R& r) {
  visit("m_Arenas", r.m_Arenas);
  visit("m_ErrorFound", r.m_ErrorFound);
}

// One counted load of `address` into `picture`; on success `held` (when
// given) records the address. Nothing when the address names no asset.
void LoadPicture(const std::string& address, engine::SpritePtr& picture, std::optional<std::string>* held,
                 PictureLoads& loads, std::string errorLine) {
  // Handles that are no longer valid are dropped first, so repeated loads do not pile up dead
  // entries.
  std::erase_if(loads.handles, [](const engine::Handle<engine::Sprite>& load) { return !load.IsValid(); });
  // The callback writes through references into the arena and may run after the arena is gone. The
  // weak pointer expires together with the arena's PictureLoads and tells it so, without keeping
  // anything alive itself.
  std::weak_ptr<char> alive = loads.alive;
  engine::Handle<engine::Sprite> load = StartCountedLoad<engine::Sprite>(
      address, [&picture, held, address, alive, errorLine = std::move(errorLine)](const engine::SpritePtr& loaded) {
        // This must come before any use of `picture` or `held`, which dangle once the token has
        // expired.
        if (alive.expired()) return;
        if (loaded == nullptr) {
          GameUtils::GameLog::LogError(errorLine, true);
          return;
        }
        // A failed load returns above, so an earlier picture and its held reference stay as they
        // were.
        picture = loaded;
        // Records the address this load was started with, which the background and diorama loaders
        // compare with their current reference to skip a repeat.
        if (held != nullptr) *held = address;
      });
  // The handle is kept because ReleasePicture needs it to give the counted load back.
  if (load.IsValid()) loads.handles.push_back(load);
}

// Drops a held picture and gives back its completed loads.
void ReleasePicture(engine::SpritePtr& picture, std::optional<std::string>* held, PictureLoads& loads) {
  // With no picture held the load list is left alone, so loads still under way are not touched.
  if (picture == nullptr) return;
  picture = nullptr;
  if (held != nullptr) held->reset();
  std::erase_if(loads.handles, [](const engine::Handle<engine::Sprite>& load) {
    // An unfinished load stays listed while its handle is valid, for a later release to give back.
    // With two finished loads and one under way, the two are released and the one remains.
    if (!load.IsDone()) return !load.IsValid();
    ReleaseLoad(load);
    return true;
  });
}

}  // namespace

CONTENT_JSON_RECORD(ProgressionReward, ProgressionRewardFields)
CONTENT_JSON_RECORD(Arena, ArenaFields)
CONTENT_JSON_RECORD(ProgressionRewardsDataSDef, ProgressionRewardsFields)

void Arena::LoadBackground() const {
  // An empty held reference compares unequal to every string, even an empty one, so the first call
  // always gets past this check.
  if (m_CurrentHomeBackground == m_BackgroundRef) return;
  LoadPicture(m_BackgroundRef, m_Background, &m_CurrentHomeBackground, backgroundLoads_,
              "Error loading addressable arena background image");
}

void Arena::LoadCover() const {
  LoadPicture(m_CoverRef, m_Cover, nullptr, coverLoads_, "Error loading addressable arena cover image");
}

void Arena::LoadDiorama() const {
  if (m_CurrentHomeDiorama == m_DioramaRef) return;
  LoadPicture(m_DioramaRef, m_Diorama, &m_CurrentHomeDiorama, dioramaLoads_,
              "Error loading addressable arena diorama's image");
}

void Arena::LoadImages() const {
  LoadBackground();
  LoadCover();
  LoadDiorama();
}

void Arena::LoadHomeImages() const {
  LoadBackground();
  LoadDiorama();
}

void Arena::ReleaseBackground() const { ReleasePicture(m_Background, &m_CurrentHomeBackground, backgroundLoads_); }
void Arena::ReleaseCover() const { ReleasePicture(m_Cover, nullptr, coverLoads_); }
void Arena::ReleaseDiorama() const { ReleasePicture(m_Diorama, &m_CurrentHomeDiorama, dioramaLoads_); }

void Arena::ReleaseHomeImages() const {
  ReleaseBackground();
  ReleaseDiorama();
}

void Arena::ReleaseProgressionImages() const {
  // After a successful load the held reference equals the table's reference and the picture is
  // kept for the home screen. When nothing is held the two differ, and the release returns at once
  // for want of a picture.
  if (m_CurrentHomeBackground != m_BackgroundRef) ReleaseBackground();
  ReleaseCover();
  if (m_CurrentHomeDiorama != m_DioramaRef) ReleaseDiorama();
}

void ProgressionRewardsDataSDef::LoadAllArenaImages() const {
  for (const Arena& arena : m_Arenas) arena.LoadImages();
}

void ProgressionRewardsDataSDef::ReleaseAllHomeImages() const {
  for (const Arena& arena : m_Arenas) arena.ReleaseHomeImages();
}

void ProgressionRewardsDataSDef::ReleaseAllProgressionImages() const {
  for (const Arena& arena : m_Arenas) arena.ReleaseProgressionImages();
}

void ProgressionRewardsDataSDef::GetRewardEmotesAndHeroVariants(
    std::vector<const EmoteDef*>& emotes, std::vector<const HeroVariantDef*>& heroVariants) const {
  // The lists are refilled, not extended, so whatever the caller had in them is lost.
  emotes.clear();
  heroVariants.clear();
  const GameDataLookup& lookup = GameUtils::GameData();
  for (const Arena& arena : m_Arenas) {
    for (const ProgressionReward& reward : arena.m_Rewards) {
      // A reward naming nothing loaded would hand the screens an empty
      // entry to load and release: it is left out instead.
      if (reward.m_ItemType == Raid::ItemType::ASPECT) {
        if (const HeroVariantDef* variant = lookup.FindHeroVariantById(reward.m_Id)) {
          heroVariants.push_back(variant);
        } else {
          GameUtils::GameLog::LogError("The progression reward " + reward.m_Id + " names no loaded definition", true);
        }
      } else if (reward.m_ItemType == Raid::ItemType::EMOTE) {
        if (const EmoteDef* emote = lookup.FindEmoteById(reward.m_Id)) {
          emotes.push_back(emote);
        } else {
          GameUtils::GameLog::LogError("The progression reward " + reward.m_Id + " names no loaded definition", true);
        }
      }
    }
  }
  for (const HeroDef* hero : lookup.GetAllHeroes()) {
    // A hero whose default variant gives null is skipped, so the list never receives a null entry
    // from here.
    if (const HeroVariantDef* variant = hero->m_DefaultVariant.Get()) heroVariants.push_back(variant);
  }
}

// `ProgressionRewardsDataSDef`: the road of arenas a player climbs by
// winning trophies, each with its name, lore, three pictures, starting ELO
// and the rewards placed along it. The table is read-only once loaded; only
// the arenas' pictures come and go as screens load and release them (that
// run-time state is `mutable`, the load and release operations const). Each
// picture load is counted on the content locator's load counter.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/def_reader.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/asset_sprite.h"
#include "sim/records/enums.h"

class EmoteDef;
class HeroVariantDef;

class ProgressionReward {
 public:
  friend bool operator==(const ProgressionReward&, const ProgressionReward&) = default;

  // Trophies at which the reward is reached.
  int32_t m_ELO = 0;
  Raid::ItemType m_ItemType = Raid::ItemType::UNDEFINED;
  // The rewarded definition where the kind has one.
  std::string m_Id;
  int32_t m_Amount = 0;
};
CONTENT_JSON_DECLARE(ProgressionReward)

// The loads of one picture of an arena; a copy holds none.
class PictureLoads {
 public:
  PictureLoads() = default;
  PictureLoads(const PictureLoads& /*other*/) {}
  PictureLoads& operator=(const PictureLoads& /*other*/) { return *this; }

  std::vector<engine::Handle<engine::Sprite>> handles;
  std::shared_ptr<char> alive = std::make_shared<char>('\0');
};

class Arena {
 public:
  // Text ids.
  std::string m_Name;
  std::string m_Lore;
  mutable engine::SpritePtr m_Background;
  std::string m_BackgroundRef;
  mutable engine::SpritePtr m_Cover;
  std::string m_CoverRef;
  mutable engine::SpritePtr m_Diorama;
  std::string m_DioramaRef;
  int32_t m_StartingELO = 0;
  std::vector<ProgressionReward> m_Rewards;
  // The background (diorama) reference whose load last succeeded: set, that
  // picture is held; none after a release.
  mutable std::optional<std::string> m_CurrentHomeBackground;
  mutable std::optional<std::string> m_CurrentHomeDiorama;

  // Each starts one counted load unless the reference names no asset; the
  // background and the diorama also not while held (a load still under way
  // does not count as held, so a second call starts a second load). A cover
  // has no held record: every call loads.
  void LoadBackground() const;
  void LoadCover() const;
  void LoadDiorama() const;
  // Background, cover, diorama.
  void LoadImages() const;
  // Background, diorama.
  void LoadHomeImages() const;
  // Each drops a held picture and gives its completed loads back; nothing
  // for a picture not held.
  void ReleaseBackground() const;
  void ReleaseCover() const;
  void ReleaseDiorama() const;
  void ReleaseHomeImages() const;
  // The cover always; the background and diorama only when they are not
  // the held home pictures.
  void ReleaseProgressionImages() const;

 private:
  mutable PictureLoads backgroundLoads_;
  mutable PictureLoads coverLoads_;
  mutable PictureLoads dioramaLoads_;
};
CONTENT_JSON_DECLARE(Arena)

class ProgressionRewardsDataSDef {
 public:
  std::vector<Arena> m_Arenas;
  bool m_ErrorFound = false;

  void LoadAllArenaImages() const;
  void ReleaseAllHomeImages() const;
  void ReleaseAllProgressionImages() const;
  // The emotes and hero variants the road gives away (in road order), then
  // every hero's default variant. A reward naming no loaded definition is
  // skipped with one error line; nothing else is removed, so a variant that
  // is a reward and a default is listed twice.
  void GetRewardEmotesAndHeroVariants(std::vector<const EmoteDef*>& emotes,
                                      std::vector<const HeroVariantDef*>& heroVariants) const;
};
CONTENT_JSON_DECLARE(ProgressionRewardsDataSDef)

// `EmoteDef`: a short animated picture with a sound that a player shows in
// a fight and collects. Besides the base's picture it loads its animation
// and sound through asset handlers, each load counted on the content
// locator's load counter until it completes or is released.
#pragma once

#include <cstdint>
#include <string>

#include "content/defs/def.h"
#include "content/defs/def_reader.h"
#include "core/base/asset_handler.h"
#include "engine/assets/asset_sprite.h"
#include "engine/audio/audio.h"
#include "sim/records/economy.h"

class EmoteDef : public Def {
 public:
  // Loads the picture, the animation and the sound. A handler whose
  // reference is not valid loads nothing and counts nothing.
  void LoadEmoteAssets() const;
  // Releases all three; a load still under way counts down at once.
  void UnloadEmoteAssets() const;

  // The simulator's record: id, rarity, whether it is a default emote, its
  // source and currency.
  Raid::Emote ToSimData() const;
  // The price of a SHOP emote: its rarity's emote price in m_ValidCurrency
  // (-1 for a currency other than SOFT or HARD, or with no rarity loaded).
  int32_t GetPrice() const;

  std::string m_TitleTID;
  bool m_DoNotShow = false;
  // Id of the edition; stored, nothing reads it.
  std::string m_Edition;
  std::string m_AvailabilityTID;
  Raid::EmoteSource m_Source = Raid::EmoteSource::UNDEFINED;
  Raid::CurrencyType m_ValidCurrency = Raid::CurrencyType::SOFT;
  // Compared as text when the collection orders its emotes.
  std::string m_ReleaseDate;
  mutable AssetHandler<engine::Sprite> m_AnimationHandler;
  mutable AssetHandler<engine::AudioClip> m_SoundHandler;
};

void ReadFields(Raid::Json::FieldReader& read, EmoteDef& def);

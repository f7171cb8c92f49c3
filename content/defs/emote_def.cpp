/*
 * Loads and releases an emote's picture, animation and sound, and turns the emote into the
 * simulator's record. The picture goes through the base class, while the two handlers take their
 * own tickets on the load counter.
 */
#include "content/defs/emote_def.h"

#include <memory>

#include "content/defs/rarity_def.h"
#include "content/locator/load_counter.h"
#include "sim/records/shared_constants.h"

namespace {

// Counts the handler's load until its callback is served; a callback the
// handler drops on release takes the ticket with it, which counts down.
template <class T>
void LoadCounted(AssetHandler<T>& handler) {
  // Leaves before a ticket is taken, so an emote without a sound or animation adds nothing to the
  // count.
  if (!handler.IsReferenceValid()) return;
  // After this function returns, the callback holds the only reference kept here, so the ticket's
  // life follows the callback's.
  std::shared_ptr<PendingLoad> pending = StartPendingLoad();
  handler.LoadAsset([pending](const typename AssetHandler<T>::Asset&) {
    if (pending != nullptr) pending->Finish();
  });
}

}  // namespace

void EmoteDef::LoadEmoteAssets() const {
  LoadAssets();
  LoadCounted(m_AnimationHandler);
  LoadCounted(m_SoundHandler);
}

void EmoteDef::UnloadEmoteAssets() const {
  UnloadAssets();
  m_AnimationHandler.Release();
  m_SoundHandler.Release();
}

Raid::Emote EmoteDef::ToSimData() const {
  Raid::Emote emote;
  emote.m_Id = m_Id;
  emote.m_Rarity = m_Rarity;
  // Worked out from the id, not read from the catalogue.
  emote.m_Initial = Raid::SharedConstants::Game::Emotes::IsDefaultEmote(m_Id);
  emote.m_Source = m_Source;
  emote.m_ValidCurreny = m_ValidCurrency;
  return emote;
}

int32_t EmoteDef::GetPrice() const {
  const RarityDef* rarity = GetRarityDef();
  // Without a loaded rarity the price is -1, the same answer GetEmotePrice gives for an undefined
  // currency.
  return rarity != nullptr ? rarity->GetEmotePrice(m_ValidCurrency) : -1;
}

void ReadFields(Raid::Json::FieldReader& read, EmoteDef& def) {
  read("m_TitleTID", def.m_TitleTID);
  read("m_DoNotShow", def.m_DoNotShow);
  read("m_Edition", def.m_Edition);
  read("m_AvailabilityTID", def.m_AvailabilityTID);
  read("m_Source", def.m_Source);
  read("m_ValidCurrency", def.m_ValidCurrency);
  read("m_ReleaseDate", def.m_ReleaseDate);
  read("m_AnimationHandler", def.m_AnimationHandler);
  read("m_SoundHandler", def.m_SoundHandler);
}

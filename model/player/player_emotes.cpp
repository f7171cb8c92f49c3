/*
 * Keeps the owned emotes in one list and resolves the equipped ids of another against it. Reads
 * and removals treat a null list as empty; adding creates the collection, and removing its last
 * emote leaves an empty list, not a null one. Removal does not touch m_Setup, so an equipped id
 * can outlive its emote and then resolves to an empty slot.
 */
#include "model/player/player_emotes.h"

#include <algorithm>

#include "sim/json/json_fields.h"
#include "sim/records/owned_items_json.h"

namespace Model {

void Emotes::AddEmote(const Raid::EmoteInstanceData& emote) {
  if (!m_Collection) m_Collection.emplace();
  m_Collection->push_back(emote);
}

void Emotes::RemoveEmote(const Raid::EmoteInstanceData& emote) {
  if (!m_Collection) return;
  const auto found = std::find_if(m_Collection->begin(), m_Collection->end(),
                                  [&emote](const Raid::EmoteInstanceData& owned) { return owned == emote; });
  if (found != m_Collection->end()) m_Collection->erase(found);
}

void Emotes::RemoveEmote(const Raid::AssetId& assetId) {
  if (!m_Collection) return;
  const auto found = std::find_if(m_Collection->begin(), m_Collection->end(),
                                  [&assetId](const Raid::EmoteInstanceData& owned) { return assetId.Matches(owned); });
  if (found != m_Collection->end()) m_Collection->erase(found);
}

bool Emotes::HasEmote(const std::string& emoteDefId) const {
  if (!m_Collection) return false;
  return std::any_of(m_Collection->begin(), m_Collection->end(), [&emoteDefId](const Raid::EmoteInstanceData& owned) {
    // An emote held just as a collectible gives false here, even when its definition id is the one
    // asked for.
    return !owned.IsCollectible() && owned.m_DefId == emoteDefId;
  });
}

std::vector<std::optional<Raid::EmoteInstanceData>> Emotes::GetSetupEmotes() const {
  std::vector<std::optional<Raid::EmoteInstanceData>> setup;
  if (!m_Setup) return setup;
  for (const Raid::AssetId& entry : *m_Setup) {
    std::optional<Raid::EmoteInstanceData> match;
    if (m_Collection) {
      for (const Raid::EmoteInstanceData& owned : *m_Collection) {
        if (entry.Matches(owned)) {
          match = owned;
          break;
        }
      }
    }
    // Pushed even without a match, so that an index in the result is the same slot as in m_Setup.
    setup.push_back(match);
  }
  return setup;
}

namespace {

template <class V, class R>
void EmotesFields(V& visit, R& r) {
  visit("m_Setup", r.m_Setup);
  visit("m_Collection", r.m_Collection);
}

}  // namespace

RAID_JSON_RECORD(Emotes, EmotesFields)

}  // namespace Model

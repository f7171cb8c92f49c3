/*
 * Keeps pending mints by collectible kind and then by asset id, each with one text value. Adding
 * never overwrites, and removing something that is not there does nothing.
 */
#include "model/player/pending_mints.h"

namespace Model {

bool PendingMints::AddMint(Raid::CollectibleKind kind, const std::string& assetId, const std::string& value) {
  Mints& mints = m_Mints[kind];
  if (mints.Find(assetId) != nullptr) return false;
  mints.Add(assetId, value);
  return true;
}

bool PendingMints::TryGetMint(Raid::CollectibleKind kind, const std::string& assetId,
                              std::optional<std::string>& value) const {
  // Cleared first, so a failed look-up never leaves the caller's earlier value in place.
  value.reset();
  const Mints* mints = m_Mints.Find(kind);
  if (mints == nullptr) return false;
  const std::string* found = mints->Find(assetId);
  if (found == nullptr) return false;
  value = *found;
  return true;
}

void PendingMints::RemoveMint(Raid::CollectibleKind kind, const std::string& assetId) {
  if (Mints* mints = m_Mints.Find(kind)) mints->Remove(assetId);
}

void PendingMints::RemoveMintByValue(const std::string& value) {
  for (auto& [kind, mints] : m_Mints) {
    for (const auto& [assetId, pending] : mints) {
      if (pending == value) {
        // The key is copied because assetId refers into the entry being removed. Returning at once
        // keeps the loops from walking on over a changed map, so one call removes at most one
        // mint.
        const std::string key = assetId;
        mints.Remove(key);
        return;
      }
    }
  }
}

}  // namespace Model

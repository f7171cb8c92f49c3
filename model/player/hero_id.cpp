/*
 * Builds hero ids from owned skins, compares and hashes them, and lists their JSON fields.
 * AreEqual carries the null rules that the operators and Equals in the header rely on.
 */
#include "model/player/hero_id.h"

#include <string_view>

#include "sim/json/json_fields.h"

namespace Model {

HeroId HeroId::FromSkinInstance(const Raid::SkinInstanceData& instance) {
  return HeroId(instance.m_DefId, instance.m_Id, instance.IsCollectible());
}

bool HeroId::AreEqual(const HeroId* a, const HeroId* b) {
  const std::optional<std::string> noText;
  if ((a != nullptr ? a->m_Id : noText) != (b != nullptr ? b->m_Id : noText)) return false;
  // The flag is what tells null from an empty id: both have no m_Id, but null gives no flag and an
  // empty id gives false, so they differ.
  const std::optional<bool> flagA = a != nullptr ? std::optional<bool>(a->m_Collectible) : std::nullopt;
  const std::optional<bool> flagB = b != nullptr ? std::optional<bool>(b->m_Collectible) : std::nullopt;
  if (flagA != flagB) return false;
  return (a != nullptr ? a->m_DefId : noText) == (b != nullptr ? b->m_DefId : noText);
}

std::size_t HeroId::GetHashCode() const {
  // An id without m_Id is never a hash key; it hashes as the empty text.
  return std::hash<std::string_view>()(m_Id ? std::string_view(*m_Id) : std::string_view());
}

// Compares the same three values that FromSkinInstance copies, so an id matches its instance until
// one of them changes, such as the collectible state.
bool HeroId::MatchesSkinInstance(const Raid::SkinInstanceData& instance) const {
  return instance.m_Id == m_Id && instance.m_DefId == m_DefId && instance.IsCollectible() == m_Collectible;
}

namespace {

template <class V, class R>
void HeroIdFields(V& visit, R& r) {
  visit("m_DefId", r.m_DefId);
  visit("m_Id", r.m_Id);
  visit("m_Collectible", r.m_Collectible);
}

}  // namespace

RAID_JSON_RECORD(HeroId, HeroIdFields)

}  // namespace Model

// `HeroId`: one owned hero variant (a skin) of the player: the variant
// definition, the owned instance and whether that instance is a collectible.
// An absent id is a null pointer; equality tells null apart from an id whose
// fields are all empty.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "sim/json/json_declare.h"
#include "sim/records/owned_items.h"

namespace Model {

class HeroId {
 public:
  HeroId() = default;
  HeroId(std::optional<std::string> defId, std::optional<std::string> id, bool collectible)
      : m_DefId(std::move(defId)), m_Id(std::move(id)), m_Collectible(collectible) {}

  static HeroId FromSkinInstance(const Raid::SkinInstanceData& instance);

  // Same m_Id, then the same collectible flag (an absent id has none), then
  // the same m_DefId. Two absent ids are equal; an absent and a present one
  // never are.
  static bool AreEqual(const HeroId* a, const HeroId* b);
  static bool AreDifferent(const HeroId* a, const HeroId* b) { return !AreEqual(a, b); }
  friend bool operator==(const HeroId& a, const HeroId& b) { return AreEqual(&a, &b); }

  // Equality with any value: one of another type counts as an absent id.
  template <class T>
  bool Equals(const T& other) const {
    if constexpr (std::is_same_v<T, HeroId>) {
      return AreEqual(this, &other);
    } else {
      return AreEqual(this, nullptr);
    }
  }

  // The hash of m_Id alone, consistent with the equality.
  std::size_t GetHashCode() const;

  bool MatchesSkinInstance(const Raid::SkinInstanceData& instance) const;

  std::optional<std::string> m_DefId;
  std::optional<std::string> m_Id;
  bool m_Collectible = false;
};

RAID_JSON_DECLARE(HeroId)

}  // namespace Model

template <>
struct std::hash<Model::HeroId> {
  std::size_t operator()(const Model::HeroId& id) const { return id.GetHashCode(); }
};

// Collectibles whose minting the backend has not finished: per kind, asset
// id to the id under which the backend reports the mint's end or
// cancellation. The JSON form is the outer map itself, keyed by kind name.
#pragma once

#include <optional>
#include <string>

#include "model/json/enum_keyed_map.h"
#include "sim/records/enums.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

class PendingMints {
 public:
  using Mints = Raid::OrderedDictionary<std::string, std::string>;

  // False, with the entry kept, when the asset id is already pending.
  bool AddMint(Raid::CollectibleKind kind, const std::string& assetId, const std::string& value);
  // Creates nothing when the kind was never added.
  bool TryGetMint(Raid::CollectibleKind kind, const std::string& assetId, std::optional<std::string>& value) const;
  void RemoveMint(Raid::CollectibleKind kind, const std::string& assetId);
  // Removes the first entry holding the value, kinds in map order.
  void RemoveMintByValue(const std::string& value);

  EnumKeyedMap<Raid::CollectibleKind, Mints> m_Mints;

  friend void FromJson(const Raid::Json::Value& json, PendingMints& out) { Raid::Json::Read(json, out.m_Mints); }
  friend void ToJson(Raid::Json::Writer& writer, const PendingMints& in) { Raid::Json::Write(writer, in.m_Mints); }
};

}  // namespace Model

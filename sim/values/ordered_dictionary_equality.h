// Value equality of two ordered dictionaries: the same entries in the same
// order. Records holding dictionaries compare with it.
#pragma once

#include "sim/values/ordered_dictionary.h"

namespace Raid {

template <class Key, class Value, class Hash, class Equal>
bool operator==(const OrderedDictionary<Key, Value, Hash, Equal>& a,
                const OrderedDictionary<Key, Value, Hash, Equal>& b) {
  if (a.Count() != b.Count()) return false;
  auto other = b.begin();
  for (const auto& entry : a) {
    if (!(entry.first == other->first) || !(entry.second == other->second)) return false;
    ++other;
  }
  return true;
}

}  // namespace Raid

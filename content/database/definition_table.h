// `DefinitionTable<T>`: the loaded definitions of one kind, keyed by their
// `m_Id` (exact, case-sensitive) and kept in the order they were delivered.
// Each entry also keeps the definition as its `Def` base, taken when it was
// added, so that the common fields (id, name, rarity, element) can be read
// where the kind's own class is only declared.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/values/ordered_dictionary.h"

class Def;

template <class T>
class DefinitionTable {
 public:
  using value_type = T;
  struct Entry {
    std::shared_ptr<const T> def;
    const Def* base = nullptr;
  };

  // Adds the definition under the base's id unless the id is taken: then
  // nothing changes and the entry that holds the id is returned (null when
  // the definition was added).
  const Entry* Add(std::shared_ptr<const T> def, const Def& base, const std::string& id) {
    if (const Entry* kept = entries_.Find(id)) return kept;
    entries_.Add(id, Entry{std::move(def), &base});
    return nullptr;
  }

  // Throws Raid::KeyNotFoundError for an unknown id.
  const T& Get(const std::string& id) const { return *entries_.At(id).def; }
  // Null for an unknown id.
  const T* Find(const std::string& id) const {
    const Entry* entry = entries_.Find(id);
    return entry != nullptr ? entry->def.get() : nullptr;
  }
  // A new list of every definition, in delivery order.
  std::vector<const T*> All() const {
    std::vector<const T*> all;
    all.reserve(entries_.Count());
    for (const auto& [id, entry] : entries_) all.push_back(entry.def.get());
    return all;
  }

  // A new list of every definition, ordered by id (ordinal).
  std::vector<const T*> AllOrderedById() const {
    std::vector<const std::pair<const std::string, Entry>*> items;
    items.reserve(entries_.Count());
    for (const auto& item : entries_) items.push_back(&item);
    std::sort(items.begin(), items.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    std::vector<const T*> all;
    all.reserve(items.size());
    for (const auto* item : items) all.push_back(item->second.def.get());
    return all;
  }

  std::size_t Count() const { return entries_.Count(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  Raid::OrderedDictionary<std::string, Entry> entries_;
};

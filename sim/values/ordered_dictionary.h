// Raid::OrderedDictionary: a key-value table enumerated in insertion order,
// for the game database tables and the pools whose order reaches a match.
// A missing key is an error (KeyNotFoundError), and so is adding a key twice
// (DuplicateKeyError).
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Raid {

class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class DuplicateKeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

namespace ordered_dictionary_detail {

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
    return std::string(std::string_view(key));
  } else if constexpr (std::is_enum_v<Key>) {
    return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
  } else if constexpr (std::is_arithmetic_v<Key>) {
    return std::to_string(key);
  } else {
    return "(key)";
  }
}

}  // namespace ordered_dictionary_detail

// Small tables (a character's tracked stats, its perk quests) are searched
// in order and get a hash index only once they grow past kIndexedFrom
// entries: most never do, and an index costs an allocation per entry.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedDictionary {
 public:
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  static constexpr std::size_t kIndexedFrom = 8;

  OrderedDictionary() = default;
  OrderedDictionary(const OrderedDictionary& other) { CopyFrom(other); }
  OrderedDictionary& operator=(const OrderedDictionary& other) {
    if (this != &other) {
      Clear();
      CopyFrom(other);
    }
    return *this;
  }
  OrderedDictionary(OrderedDictionary&&) noexcept = default;
  OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;
  ~OrderedDictionary() = default;

  // Appends; throws DuplicateKeyError when the key is present.
  Value& Add(const Key& key, Value value) {
    if (Locate(key) != entries_.end()) {
      throw DuplicateKeyError("an item with the same key has already been added: " +
                              ordered_dictionary_detail::KeyText(key));
    }
    return Append(key, std::move(value))->second;
  }

  // The value of a key, inserted (default-constructed, at the end) when
  // missing: assigning through it replaces or adds, as the runtime's indexer.
  Value& operator[](const Key& key) {
    const iterator found = Locate(key);
    if (found != entries_.end()) return found->second;
    return Append(key, Value())->second;
  }

  // Throws KeyNotFoundError naming the key when it is missing.
  Value& At(const Key& key) { return FindOrThrow(key)->second; }
  const Value& At(const Key& key) const { return FindOrThrow(key)->second; }

  bool TryGetValue(const Key& key, Value& out) const {
    const const_iterator found = Locate(key);
    if (found == entries_.end()) return false;
    out = found->second;
    return true;
  }
  // Null when missing.
  const Value* Find(const Key& key) const {
    const const_iterator found = Locate(key);
    return found == entries_.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) {
    const iterator found = Locate(key);
    return found == entries_.end() ? nullptr : &found->second;
  }

  bool ContainsKey(const Key& key) const { return Locate(key) != entries_.end(); }

  // False when the key is missing. The others keep their order.
  bool Remove(const Key& key) {
    const iterator found = Locate(key);
    if (found == entries_.end()) return false;
    if (!index_.empty()) index_.erase(key);
    entries_.erase(found);
    return true;
  }

  void Clear() {
    index_.clear();
    entries_.clear();
  }

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  // The entry of a key, or end(). The index, once made, holds every entry.
  iterator Locate(const Key& key) {
    if (!index_.empty()) {
      const auto found = index_.find(key);
      return found == index_.end() ? entries_.end() : found->second;
    }
    const Equal equal;
    for (iterator it = entries_.begin(); it != entries_.end(); ++it) {
      if (equal(it->first, key)) return it;
    }
    return entries_.end();
  }
  const_iterator Locate(const Key& key) const { return const_cast<OrderedDictionary*>(this)->Locate(key); }

  iterator Append(const Key& key, Value value) {
    entries_.emplace_back(key, std::move(value));
    const iterator it = std::prev(entries_.end());
    if (!index_.empty()) {
      index_.emplace(key, it);
    } else if (entries_.size() > kIndexedFrom) {
      index_.reserve(entries_.size());
      for (iterator entry = entries_.begin(); entry != entries_.end(); ++entry) index_.emplace(entry->first, entry);
    }
    return it;
  }

  const_iterator FindOrThrow(const Key& key) const {
    const const_iterator found = Locate(key);
    if (found == entries_.end()) {
      throw KeyNotFoundError("the given key was not present in the dictionary: " +
                             ordered_dictionary_detail::KeyText(key));
    }
    return found;
  }
  iterator FindOrThrow(const Key& key) {
    const iterator found = Locate(key);
    if (found == entries_.end()) {
      throw KeyNotFoundError("the given key was not present in the dictionary: " +
                             ordered_dictionary_detail::KeyText(key));
    }
    return found;
  }

  void CopyFrom(const OrderedDictionary& other) {
    for (const value_type& entry : other.entries_) Append(entry.first, entry.second);
  }

  std::list<value_type> entries_;
  std::unordered_map<Key, iterator, Hash, Equal> index_;
};

}  // namespace Raid

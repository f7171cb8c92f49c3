// `SerializedDictionary<K, V>`: a dictionary that assets store as two parallel
// lists, "keyData" and "valueData". After a load it rebuilds itself from the
// lists (entry i of one with entry i of the other; a repeated key takes its
// last value; entries past the shorter list are ignored); before a save it
// writes the lists back from its entries in insertion order. Definitions
// derive their tables from it with the key and value types fixed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/values/ordered_dictionary.h"

template <class K, class V>
class SerializedDictionary : public Raid::OrderedDictionary<K, V> {
 public:
  std::vector<K> keyData;
  std::vector<V> valueData;

  // Rebuilds the entries from the two lists; the lists stay as they are.
  void OnAfterLoad() {
    this->Clear();
    const std::size_t count = keyData.size() < valueData.size() ? keyData.size() : valueData.size();
    for (std::size_t i = 0; i < count; ++i) (*this)[keyData[i]] = valueData[i];
  }

  // Rewrites the two lists from the entries.
  void OnBeforeSave() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : *this) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }

  // Reads the lists from an asset's record (its "keyData" and "valueData"
  // members; a missing one is an empty list) and rebuilds. False, with the
  // dictionary and its lists empty and `error` saying why, when a list is
  // not an array or an element is not of its type.
  bool ReadJson(const nlohmann::json& record, std::string& error) {
    keyData.clear();
    valueData.clear();
    this->Clear();
    if (!ReadList(record, "keyData", keyData, error) || !ReadList(record, "valueData", valueData, error)) {
      keyData.clear();
      valueData.clear();
      return false;
    }
    OnAfterLoad();
    return true;
  }

  // Writes the entries back into the record's two lists.
  void WriteJson(nlohmann::json& record) {
    OnBeforeSave();
    record["keyData"] = keyData;
    record["valueData"] = valueData;
  }

 private:
  template <class T>
  static bool ReadList(const nlohmann::json& record, const char* name, std::vector<T>& out, std::string& error) {
    if (!record.is_object() || !record.contains(name)) return true;
    const nlohmann::json& list = record[name];
    if (!list.is_array()) {
      error = std::string(name) + " is not a list";
      return false;
    }
    try {
      for (const nlohmann::json& item : list) out.push_back(item.get<T>());
    } catch (const nlohmann::json::exception& e) {
      error = std::string(name) + " entry " + std::to_string(out.size()) + ": " + e.what();
      return false;
    }
    return true;
  }
};

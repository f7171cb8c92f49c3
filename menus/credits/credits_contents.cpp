/*
 * Turns the credits record's JSON into a `CreditsContents`, all or nothing: the first value of the
 * wrong shape ends the read with none and a reason in `error`. `LoadCreditsContents` finds the
 * record in the asset catalogue and hands its data to `ReadCreditsContents`, which walks the
 * categories and their entries in stored order. On success `error` is left untouched, so the
 * returned optional tells the outcome, not the text.
 */
#include "menus/credits/credits_contents.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"

namespace menus {

namespace {

// The text under `key`, or none (with the reason) when it is missing or not
// a text.
std::optional<std::string> Text(const nlohmann::json& object, const char* key, std::string& error) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) {
    error = std::string("\"") + key + "\" is missing or not a text";
    return std::nullopt;
  }
  return it->get<std::string>();
}

// The list under `key`, or null with the reason. The pointer leads into `object` itself, so it
// holds only while that JSON value lives unchanged.
const nlohmann::json* List(const nlohmann::json& object, const char* key, std::string& error) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array()) {
    error = std::string("\"") + key + "\" is missing or not a list";
    return nullptr;
  }
  return &*it;
}

}  // namespace

std::optional<CreditsContents> ReadCreditsContents(const nlohmann::json& data, std::string& error) {
  if (!data.is_object()) {
    error = "the record is not an object";
    return std::nullopt;
  }
  const nlohmann::json* categories = List(data, "m_Credits", error);
  if (categories == nullptr) return std::nullopt;
  CreditsContents contents;
  for (const nlohmann::json& category : *categories) {
    if (!category.is_object()) {
      error = "a category is not an object";
      return std::nullopt;
    }
    CreditsContents::CreditsCategory read;
    std::optional<std::string> title = Text(category, "m_Category", error);
    // The list is read only after the title succeeded, so `error` keeps the first reason and one
    // null check covers both. An empty list is not null: it gives a category without entries.
    const nlohmann::json* entries = title ? List(category, "m_Entries", error) : nullptr;
    if (entries == nullptr) return std::nullopt;
    read.m_Category = std::move(*title);
    for (const nlohmann::json& entry : *entries) {
      if (!entry.is_object()) {
        error = "an entry is not an object";
        return std::nullopt;
      }
      std::optional<std::string> role = Text(entry, "m_Role", error);
      std::optional<std::string> name = role ? Text(entry, "m_Name", error) : std::nullopt;
      if (!name) return std::nullopt;
      read.m_Entries.push_back({std::move(*role), std::move(*name)});
    }
    contents.m_Credits.push_back(std::move(read));
  }
  return contents;
}

std::optional<CreditsContents> LoadCreditsContents(engine::Engine& engine, std::string& error) {
  const engine::CatalogueEntry* entry = engine.Facility<engine::Assets>().GetCatalogue().Find(kCreditsContentsAddress);
  // An entry may be there without data, so both pointers are checked before the dereference below.
  if (entry == nullptr || entry->data == nullptr) {
    error = std::string("no \"") + kCreditsContentsAddress + "\" record in the assets";
    return std::nullopt;
  }
  return ReadCreditsContents(*entry->data, error);
}

}  // namespace menus

/*
 * Turns the nickname record into two checked word tables. LoadNicknameWords finds the record in
 * the engine's catalogue and passes its data to ReadNicknameWords, which reads the two lists in
 * turn. The first problem found ends the reading with a reason, so a caller gets both tables or
 * none.
 */
#include "account/nickname/nickname_words.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"

namespace account {

namespace {

// Written as plain ranges, so the result does not depend on the locale and a byte of a multi-byte
// character is simply refused.
bool IsAsciiAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The entries of one list; none when it is not a non-empty list of words
// of ASCII letters and digits (a nickname must pass the username rules).
std::optional<std::vector<std::string>> ReadList(const nlohmann::json& data, const char* name, std::string& error) {
  const auto list = data.find(name);
  if (list == data.end() || !list->is_array()) {
    error = std::string("\"") + name + "\" is not a list";
    return std::nullopt;
  }
  std::vector<std::string> words;
  for (const nlohmann::json& item : *list) {
    // An entry that is not a text becomes an empty word, so the check below refuses it with the
    // same message, for example for the number 3.
    const std::string word = item.is_string() ? item.get<std::string>() : std::string();
    bool letters = !word.empty();
    for (char c : word) letters = letters && IsAsciiAlphanumeric(c);
    if (!letters) {
      error = std::string("\"") + name + "\" holds " + item.dump() + ", which is not a word of letters and digits";
      return std::nullopt;
    }
    words.push_back(word);
  }
  if (words.empty()) {
    error = std::string("\"") + name + "\" is empty";
    return std::nullopt;
  }
  return words;
}

}  // namespace

std::optional<NicknameWords> ReadNicknameWords(const nlohmann::json& data, std::string& error) {
  if (!data.is_object()) {
    error = "the record is not an object";
    return std::nullopt;
  }
  auto adjectives = ReadList(data, "adjectives", error);
  if (!adjectives) return std::nullopt;
  auto names = ReadList(data, "names", error);
  if (!names) return std::nullopt;
  return NicknameWords{std::move(*adjectives), std::move(*names)};
}

// The tables are copies, so they remain valid whatever later happens to the catalogue entry.
std::optional<NicknameWords> LoadNicknameWords(engine::Engine& engine, std::string& error) {
  const engine::CatalogueEntry* entry = engine.Facility<engine::Assets>().GetCatalogue().Find(kNicknameWordsAddress);
  if (entry == nullptr || entry->data == nullptr) {
    error = std::string("no \"") + kNicknameWordsAddress + "\" record in the assets";
    return std::nullopt;
  }
  return ReadNicknameWords(*entry->data, error);
}

}  // namespace account

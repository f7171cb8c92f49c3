// The asset catalogue: the entries of the JSON catalogue files under the
// assets folder, plus templates and scenes registered by builders.
//
// A catalogue file is a *.json file under the folder (sub-folders too) whose
// top level is an object with an "assets" member:
//
//   {"assets": [
//     {"address": "hero_0001", "type": "HeroDef", "labels": ["heroes"], "data": {...}},
//     {"address": "currency_soft", "type": "Sprite", "data": {"width": 64, "height": 64}},
//     {"address": "Localization", "type": "Localization", "data": {"languages": [...], "terms": {...}}}
//   ]}
//
// "address" and "type" are required strings, "labels" an optional list of
// strings, "data" the record itself (any JSON). The catalogue's order is the
// files' paths (relative, '/'-separated, in byte order), then the entries'
// places in their file. Other JSON documents live in the folder too (match
// data, replays, the game database): a well-formed document without an
// "assets" member at its top level is not a catalogue file and is skipped
// quietly. A file that does not parse, an "assets" member that is not a list,
// or an entry that is not such an object, is reported with its file (and
// index) and left out; a repeated address keeps the first. The record types the engine reads
// itself are "Sprite" (width, height, pixelsPerUnit, border [l, b, r, t],
// texture) and "Localization" (a localisation table document). Each entry
// also keeps its data's source text, so that a reader can parse decimals
// from the digits written rather than from the double a JSON value holds.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct CatalogueEntry {
  std::string address;
  std::string type;
  std::vector<std::string> labels;
  std::shared_ptr<const nlohmann::json> data;  // null for templates and scenes
  std::string source;                          // the file, relative to the folder
  std::size_t index = 0;                       // the place in the file
  // The data member's text exactly as the file writes it ("null" when the
  // entry has none), for readers that take numbers from their digits; empty
  // for entries made in code.
  std::string sourceText = {};

  bool HasLabel(std::string_view label) const;
};

struct CatalogueProblem {
  std::string source;
  std::string message;
};

class Catalogue {
 public:
  // Reads every catalogue file of the folder; a missing folder is one
  // problem (and an empty catalogue).
  void ReadFolder(const std::filesystem::path& folder);
  // Reads one document's text as if it were the file `source`.
  void ReadText(std::string_view text, const std::string& source);
  // Appends an entry made in code (a template or a scene).
  bool Add(CatalogueEntry entry);

  const CatalogueEntry* Find(std::string_view address) const;
  const std::vector<CatalogueEntry>& Entries() const { return entries_; }
  const std::vector<CatalogueProblem>& Problems() const { return problems_; }
  // The documents read that are not catalogue files, by file.
  const std::vector<std::string>& Skipped() const { return skipped_; }
  void Clear();

 private:
  void Report(const std::string& source, std::string message);

  // Looks addresses up by string_view without making a string.
  struct AddressHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view address) const { return std::hash<std::string_view>()(address); }
  };

  std::vector<CatalogueEntry> entries_;
  // Address -> index into entries_, so that adding and finding stay constant
  // time however large the catalogue grows.
  std::unordered_map<std::string, std::size_t, AddressHash, std::equal_to<>> index_;
  std::vector<CatalogueProblem> problems_;
  std::vector<std::string> skipped_;
};

}  // namespace engine

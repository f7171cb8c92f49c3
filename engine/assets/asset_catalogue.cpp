/*
 * Turns JSON documents into one ordered list of entries with an index from address to place.
 * Reading a folder sorts its files and passes their text to the document reader, which checks
 * entries one by one and sends the good ones through the same adding step that code-made entries
 * use. Bad entries and unreadable files become stored problems, and reading goes on with the next.
 */
#include "engine/assets/asset_catalogue.h"

#include "engine/assets/json_spans.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

bool CatalogueEntry::HasLabel(std::string_view label) const {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

void Catalogue::Report(const std::string& source, std::string message) {
  problems_.push_back(CatalogueProblem{source, std::move(message)});
}

void Catalogue::Clear() {
  entries_.clear();
  index_.clear();
  problems_.clear();
  skipped_.clear();
}

// The pointer aims into the entry vector, so a later Add or Clear can leave it dangling; keep the
// address and look it up again instead.
const CatalogueEntry* Catalogue::Find(std::string_view address) const {
  const auto found = index_.find(address);
  return found == index_.end() ? nullptr : &entries_[found->second];
}

bool Catalogue::Add(CatalogueEntry entry) {
  // The size before the push is the place the entry will land in: the third entry gets 2. A
  // refused address leaves both containers unchanged.
  if (!index_.emplace(entry.address, entries_.size()).second) {
    Report(entry.source, "the address '" + entry.address + "' is already in the catalogue; this one is left out");
    return false;
  }
  entries_.push_back(std::move(entry));
  return true;
}

void Catalogue::ReadFolder(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Report(folder.string(), "no assets folder here");
    return;
  }
  std::vector<std::pair<std::string, fs::path>> files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") {
      files.emplace_back(fs::relative(it->path(), folder, ec).generic_string(), it->path());
    }
  }
  // A directory walk has no fixed order; sorting settles the catalogue's order, and with it which
  // of two repeated addresses is kept.
  std::sort(files.begin(), files.end());
  for (const auto& [relative, path] : files) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      Report(relative, "cannot be read");
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ReadText(text.str(), relative);
  }
}

void Catalogue::ReadText(std::string_view text, const std::string& source) {
  // With exceptions turned off, broken text comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Report(source, "is not valid JSON");
    return;
  }
  if (!doc.is_object() || !doc.contains("assets")) {
    skipped_.push_back(source);
    return;
  }
  if (!doc["assets"].is_array()) {
    Report(source, "has an \"assets\" member that is not a list");
    return;
  }
  const nlohmann::json& list = doc["assets"];
  const std::vector<std::optional<std::string_view>> dataTexts = CatalogueDataTexts(text);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& item = list[i];
    const std::string where = "entry " + std::to_string(i);
    if (!item.is_object() || !item.contains("address") || !item["address"].is_string() || !item.contains("type") ||
        !item["type"].is_string()) {
      Report(source, where + " needs a string \"address\" and \"type\"");
      continue;
    }
    CatalogueEntry entry;
    entry.address = item["address"].get<std::string>();
    entry.type = item["type"].get<std::string>();
    entry.source = source;
    entry.index = i;
    if (entry.address.empty()) {
      Report(source, where + " has an empty address");
      continue;
    }
    if (item.contains("labels")) {
      const nlohmann::json& labels = item["labels"];
      bool ok = labels.is_array();
      for (std::size_t k = 0; ok && k < labels.size(); ++k) ok = labels[k].is_string();
      if (!ok) {
        Report(source, where + " ('" + entry.address + "') has labels that are not a list of strings");
        continue;
      }
      for (const auto& label : labels) entry.labels.push_back(label.get<std::string>());
    }
    // An entry without "data" holds a JSON null here, not a null pointer.
    entry.data = std::make_shared<const nlohmann::json>(item.contains("data") ? item["data"] : nlohmann::json());
    // Texts pair with items by position, so they are used only when both counts agree; otherwise
    // sourceText stays empty.
    if (dataTexts.size() == list.size()) entry.sourceText = dataTexts[i] ? std::string(*dataTexts[i]) : "null";
    Add(std::move(entry));
  }
}

}  // namespace engine

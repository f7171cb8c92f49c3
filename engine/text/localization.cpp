/*
 * Merges JSON tables into one list of languages and one map from term to language code to text,
 * and answers look-ups from them. A folder load passes each file on to the file load, which hands
 * its contents to the JSON load; faults are recorded on the way and the remaining entries still
 * load. Whatever is loaded first wins, for languages and translations alike, so load order
 * matters. A look-up resolves the language first, then uses its code to pick the text.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/journal.h"
#include "engine/text/localization_rtl.h"

namespace engine {

namespace {

using nlohmann::json;

// Returns nothing and fills fault when the entry is unusable, leaving the report to the caller,
// who knows the source. A missing rightToLeft means false, but one of the wrong type rejects the
// whole entry.
std::optional<Language> ReadLanguage(const json& entry, std::string& fault) {
  if (!entry.is_object()) {
    fault = "a language entry is not an object";
    return std::nullopt;
  }
  const auto name = entry.find("name");
  const auto code = entry.find("code");
  // The order of the tests matters: get_ref throws on a value that is not a string, so the type is
  // checked before the text is read.
  if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
    fault = "a language entry has no name";
    return std::nullopt;
  }
  Language language;
  language.name = name->get<std::string>();
  if (code == entry.end() || !code->is_string() || code->get_ref<const std::string&>().empty()) {
    fault = "language \"" + language.name + "\" has no code";
    return std::nullopt;
  }
  language.code = code->get<std::string>();
  if (const auto rtl = entry.find("rightToLeft"); rtl != entry.end()) {
    if (!rtl->is_boolean()) {
      fault = "language \"" + language.name + "\" has a rightToLeft that is not true or false";
      return std::nullopt;
    }
    language.rightToLeft = rtl->get<bool>();
  }
  return language;
}

}  // namespace

// The journal line is built from the stored problem because message has been moved from by then.
void Localization::Report(std::string_view source, std::string message) {
  problems_.push_back(LocalizationProblem{std::string(source), std::move(message)});
  if (journal_) {
    const LocalizationProblem& problem = problems_.back();
    journal_->Error("localization", "Localisation table " + problem.source + ": " + problem.message,
                    {{"file", problem.source}});
  }
}

// Keeps both names and codes unique. An identical declaration is passed over silently, so several
// tables may list the same language. A second language with a known code is refused, since
// translations are stored by code and the two would share their texts.
void Localization::AddLanguage(const Language& language, std::string_view source) {
  for (const Language& known : languages_) {
    if (known.name == language.name) {
      if (known.code != language.code || known.rightToLeft != language.rightToLeft) {
        Report(source,
               "language \"" + language.name + "\" is declared again differently; the first declaration is kept");
      }
      return;
    }
    if (known.code == language.code) {
      Report(source, "languages \"" + known.name + "\" and \"" + language.name + "\" share the code \"" +
                         language.code + "\"; the second is ignored");
      return;
    }
  }
  // Appending leaves the index in current_ valid but may move the entries, so a pointer from
  // FindLanguage must not be kept across a load.
  languages_.push_back(language);
}

bool Localization::LoadJson(std::string_view text, std::string_view source) {
  // A key repeated inside one object would silently replace the first; keep
  // the first, as across files, and say so.
  std::vector<std::vector<std::string>> openObjects;
  // Collected during parsing and reported only once the document is accepted, so a rejected
  // document yields a single problem.
  std::vector<std::string> repeatedKeys;
  // Returning false for a key makes the parser drop it together with its value: {"a": 1, "a": 2}
  // keeps 1.
  const json::parser_callback_t firstKeyWins = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) {
      openObjects.emplace_back();
    } else if (event == json::parse_event_t::object_end) {
      if (!openObjects.empty()) openObjects.pop_back();
    } else if (event == json::parse_event_t::key && !openObjects.empty()) {
      auto& keys = openObjects.back();
      const std::string& key = parsed.get_ref<const std::string&>();
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
        repeatedKeys.push_back(key);
        return false;
      }
      keys.push_back(key);
    }
    return true;
  };
  json document;
  try {
    document = json::parse(text.begin(), text.end(), firstKeyWins);
  } catch (const json::exception& error) {
    // Not only parse_error: a number too large for a double is out_of_range.
    Report(source, std::string("not valid JSON: ") + error.what());
    return false;
  }
  if (!document.is_object()) {
    Report(source, "a localisation table must be a JSON object");
    return false;
  }
  for (const std::string& key : repeatedKeys) Report(source, "key \"" + key + "\" is repeated; the first is kept");

  // Both sections are optional, and a section of the wrong type is reported without touching the
  // other or the result: even {} counts as accepted.
  if (const auto languages = document.find("languages"); languages != document.end()) {
    if (!languages->is_array()) {
      Report(source, "\"languages\" is not a list");
    } else {
      for (const json& entry : *languages) {
        std::string fault;
        if (const auto language = ReadLanguage(entry, fault)) {
          AddLanguage(*language, source);
        } else {
          Report(source, fault);
        }
      }
    }
  }

  if (const auto terms = document.find("terms"); terms != document.end()) {
    if (!terms->is_object()) {
      Report(source, "\"terms\" is not an object");
    } else {
      for (const auto& [term, translations] : terms->items()) {
        if (term.empty()) {
          Report(source, "a term with an empty name");
          continue;
        }
        if (!translations.is_object()) {
          Report(source, "term \"" + term + "\" does not map language codes to texts");
          continue;
        }
        // Codes are not compared with the known languages, so a translation may be loaded before
        // the table that declares its language.
        for (const auto& [code, translation] : translations.items()) {
          if (!translation.is_string()) {
            Report(source, "term \"" + term + "\" has a \"" + code + "\" translation that is not a text");
            continue;
          }
          // The term exists once it has a translation, not before.
          auto& stored = terms_[term];
          // emplace leaves an existing entry alone and says so in second. If one file gives "en"
          // as "Free" and a later one as "Gratis", "Free" stays and the later text is reported.
          if (!stored.emplace(code, translation.get<std::string>()).second) {
            Report(source, "term \"" + term + "\" has its \"" + code + "\" translation again; the first is kept");
          }
        }
      }
    }
  }
  return true;
}

bool Localization::LoadFile(const std::filesystem::path& path) {
  // Binary mode hands the bytes to the parser without line-ending conversion. An empty file opens
  // normally and is then rejected as invalid JSON.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Report(path.string(), "cannot be read");
    return false;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  return LoadJson(contents.str(), path.string());
}

// Lists the whole folder before loading anything, so a listing that fails midway loads no file and
// returns 0.
int Localization::LoadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // The overloads taking an error code report a missing or unreadable folder through error instead
  // of throwing.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // The comparison is case-sensitive, so a file ending in ".JSON" is passed over.
    if (it->path().extension() == ".json") files.push_back(it->path());
  }
  if (error) {
    Report(folder.string(), "cannot be listed: " + error.message());
    return 0;
  }
  // Directory order is unspecified. Sorting makes the winner among duplicates, and the first
  // language, the same on every machine.
  std::sort(files.begin(), files.end());
  int accepted = 0;
  for (const auto& file : files) accepted += LoadFile(file) ? 1 : 0;
  return accepted;
}

// All names are tried before any code, so a language named "en" would be found ahead of another
// whose code is "en". The result points into languages_, or is null when nothing matches.
const Language* Localization::FindLanguage(std::string_view nameOrCode) const {
  for (const Language& language : languages_) {
    if (language.name == nameOrCode) return &language;
  }
  for (const Language& language : languages_) {
    if (language.code == nameOrCode) return &language;
  }
  return nullptr;
}

// Until a language is set, index 0 stands in. A stored index stays in range because languages are
// only ever added.
const Language* Localization::Current() const {
  if (languages_.empty()) return nullptr;
  return &languages_[current_.value_or(0)];
}

std::string Localization::CurrentLanguage() const {
  const Language* language = Current();
  return language ? language->name : std::string();
}

std::string Localization::CurrentLanguageCode() const {
  const Language* language = Current();
  return language ? language->code : std::string();
}

// Matches names only: "en" is refused where the language is named "English". An index is stored
// rather than a pointer, so the choice survives later loads.
bool Localization::SetCurrentLanguage(std::string_view name) {
  for (std::size_t i = 0; i < languages_.size(); ++i) {
    if (languages_[i].name == name) {
      current_ = i;
      return true;
    }
  }
  return false;
}

// True as soon as the term has a text in some language, so Translate may still return nothing for
// the current one.
bool Localization::HasTerm(std::string_view term) const { return terms_.find(term) != terms_.end(); }

std::optional<std::string> Localization::Translate(std::string_view term, const TranslateOptions& options) const {
  // An unknown override gives no text at all; it does not fall back to the current language.
  const Language* language = options.overrideLanguage ? FindLanguage(*options.overrideLanguage) : Current();
  if (!language) return std::nullopt;
  const auto found = terms_.find(term);
  if (found == terms_.end()) return std::nullopt;
  const auto translation = found->second.find(language->code);
  // No other language is tried either: a term that has only "en" is absent while "es" is current,
  // and the caller decides what to show.
  if (translation == found->second.end()) return std::nullopt;
  // The direction is that of the language looked up, so an override to a right-to-left language is
  // fixed even while the current one runs left to right.
  if (options.fixRightToLeft && language->rightToLeft) {
    return FixRightToLeft(translation->second, options.maxLineLength, options.keepDigitRuns);
  }
  return translation->second;
}

}  // namespace engine

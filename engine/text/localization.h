// The localisation table: languages and the translations of text ids
// ("CATEGORY/TID_NAME"), loaded from JSON table files, with language
// switching. Nothing is cached: after a switch the next look-up reads the new
// language.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Journal;

struct Language {
  std::string name;  // "Portuguese (Brazil)"
  std::string code;  // "pt"
  bool rightToLeft = false;
};

struct TranslateOptions {
  // Reverse lines for display; acts only when the language looked up is
  // written right to left.
  bool fixRightToLeft = true;
  // Line length the right-to-left fix breaks lines at; 0 for none.
  int maxLineLength = 0;
  // Keep digit runs in reading order in the right-to-left fix.
  bool keepDigitRuns = true;
  // Parameter substitution. The table has no parameter source, so
  // placeholders always stay in the text for the caller to fill.
  bool applyParameters = false;
  // A language name or code to look up instead of the current language.
  std::optional<std::string> overrideLanguage;
};

// A fault found while loading a table file; the rest of the tables still load.
struct LocalizationProblem {
  std::string source;  // the file (or name) the text came from
  std::string message;
};

class Localization {
 public:
  // Problems are also written to the journal as errors (channel
  // "localization") when one is given.
  explicit Localization(Journal* journal = nullptr) : journal_(journal) {}

  // Adds the languages and translations of one table document:
  //   {"languages": [{"name": "English", "code": "en", "rightToLeft": false}],
  //    "terms": {"MISC/TID_FREE": {"en": "Free", "es": "Gratis"}}}
  // Returns false when the document is rejected whole (not JSON, not an
  // object); a bad entry is reported and skipped, the others are kept.
  bool LoadJson(std::string_view text, std::string_view source);
  // Reads and loads one file; an unreadable file is a problem, like bad JSON.
  bool LoadFile(const std::filesystem::path& path);
  // Loads every *.json file of a folder, in name order; returns how many
  // were accepted.
  int LoadFolder(const std::filesystem::path& folder);

  // The term's translation in the current (or override) language; absent
  // when the term, the language or that language's translation is missing.
  std::optional<std::string> Translate(std::string_view term, const TranslateOptions& options = {}) const;
  bool HasTerm(std::string_view term) const;

  // The current language's name; the first language loaded until one is set,
  // empty while the table has no language.
  std::string CurrentLanguage() const;
  // The current language's short code ("en"), empty without a language.
  std::string CurrentLanguageCode() const;
  // Switches by language name; false (and no change) for an unknown name.
  bool SetCurrentLanguage(std::string_view name);
  const std::vector<Language>& Languages() const { return languages_; }
  // A language by name or code.
  const Language* FindLanguage(std::string_view nameOrCode) const;

  // Every problem so far, in the order found.
  const std::vector<LocalizationProblem>& Problems() const { return problems_; }

 private:
  void Report(std::string_view source, std::string message);
  void AddLanguage(const Language& language, std::string_view source);
  const Language* Current() const;

  std::vector<Language> languages_;
  std::optional<std::size_t> current_;
  // term -> language code -> text
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
  std::vector<LocalizationProblem> problems_;
  Journal* journal_;
};

}  // namespace engine

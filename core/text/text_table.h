// The localisation table of one engine: an engine::Localization filled from
// the asset catalogue's "Localization" records on first use. Every text the
// game shows goes through it: the text id accessors and GameUtils'
// translation look-ups. Reached through the engine (a facility), so each
// engine of a test has its own table and its own current language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/localization.h"

namespace engine {
class Engine;
}

namespace core {

class TextTable {
 public:
  // Whose texts show where the current language has none of its own.
  static constexpr std::string_view kFallbackLanguage = "English";

  explicit TextTable(engine::Engine& engine);

  // The table, filled from the catalogue the first time it is asked for. A
  // malformed table file is reported (journal, with its file) and skipped;
  // the others load.
  engine::Localization& Table();
  // Drops the table and fills a new one from the catalogue: for tools and
  // tests that change the assets root.
  void Reload();

  // In the current (or the named) language; a term the current language
  // lacks gives its English text.
  std::optional<std::string> Translate(std::string_view term, const engine::TranslateOptions& options);

 private:
  void Fill();

  engine::Engine& engine_;
  engine::Localization table_;
  bool filled_ = false;
};

// The table of the newest live engine; null while none lives (a text read
// then gives the empty text).
TextTable* CurrentTextTable();

// The options of every text id read: right-to-left fix on (it acts only for
// a right-to-left language), no line length, digit runs kept, placeholders
// left for the caller, in the current language unless one is named.
engine::TranslateOptions TextIdOptions(std::optional<std::string> overrideLanguage = std::nullopt);

// The text of `term` in the engine's table as the table holds it (no
// no-break replacement), read with the text id options; the empty text
// when the table has none.
std::string TableText(engine::Engine& engine, std::string_view term);

}  // namespace core

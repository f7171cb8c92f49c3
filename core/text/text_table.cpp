/*
 * Answers term look-ups from a localisation table that each engine fills from its assets on the
 * first request. Translate and outside callers reach the table through Table(), which does the
 * filling. A term with no text in the current language gets a second look-up in English.
 */
#include "core/text/text_table.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"

namespace core {

TextTable::TextTable(engine::Engine& engine) : engine_(engine), table_(&engine.GetJournal()) {}

engine::Localization& TextTable::Table() {
  if (!filled_) Fill();
  return table_;
}

void TextTable::Reload() {
  // Assigned in place, so a reference handed out earlier by Table() stays valid and sees the new
  // contents.
  table_ = engine::Localization(&engine_.GetJournal());
  Fill();
}

std::optional<std::string> TextTable::Translate(std::string_view term, const engine::TranslateOptions& options) {
  engine::Localization& table = Table();
  std::optional<std::string> text = table.Translate(term, options);
  // A language named by the caller gets no second try, and with English current a second look-up
  // would only repeat the first.
  if (text.has_value() || options.overrideLanguage.has_value() || table.CurrentLanguage() == kFallbackLanguage) {
    return text;
  }
  // A language whose own texts are not in yet shows the English ones
  // rather than empty captions.
  engine::TranslateOptions fallback = options;
  // Naming English for this one look-up leaves the table's current language as it is.
  fallback.overrideLanguage = std::string(kFallbackLanguage);
  return table.Translate(term, fallback);
}

void TextTable::Fill() {
  // Set before the load, so the assets are read once whatever the load finds; only Reload reads
  // them again.
  filled_ = true;
  engine_.Facility<engine::Assets>().LoadLocalization(table_);
}

TextTable* CurrentTextTable() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Facility<TextTable>() : nullptr;
}

engine::TranslateOptions TextIdOptions(std::optional<std::string> overrideLanguage) {
  engine::TranslateOptions options;
  options.fixRightToLeft = true;
  options.maxLineLength = 0;
  options.keepDigitRuns = true;
  options.applyParameters = false;
  options.overrideLanguage = std::move(overrideLanguage);
  return options;
}

std::string TableText(engine::Engine& engine, std::string_view term) {
  return engine.Facility<TextTable>().Translate(term, TextIdOptions()).value_or(std::string());
}

}  // namespace core

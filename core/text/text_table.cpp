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
  table_ = engine::Localization(&engine_.GetJournal());
  Fill();
}

std::optional<std::string> TextTable::Translate(std::string_view term, const engine::TranslateOptions& options) {
  return Table().Translate(term, options);
}

void TextTable::Fill() {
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

}  // namespace core

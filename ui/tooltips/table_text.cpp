/*
 * Looks a term up with default options and turns a lookup without result into an empty string.
 */
#include "ui/tooltips/table_text.h"

#include "core/text/text_table.h"
#include "engine/core/engine.h"

namespace ui {

std::string TableText(engine::Engine& engine, std::string_view term) {
  return engine.Facility<core::TextTable>().Translate(term, core::TextIdOptions()).value_or(std::string());
}

}  // namespace ui

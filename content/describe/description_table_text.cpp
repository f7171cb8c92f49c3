/*
 * A missing text table and an id without text give the same empty string, so callers cannot tell
 * them apart.
 */
#include "content/describe/description_table_text.h"

#include <optional>

#include "core/text/text_table.h"

std::string DescriptionTableText(std::string_view textId) {
  core::TextTable* table = core::CurrentTextTable();
  if (table == nullptr) return {};
  std::optional<std::string> text = table->Translate(textId, core::TextIdOptions());
  return text ? *text : std::string();
}

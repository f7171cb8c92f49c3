/*
 * Reads the term afresh on each call; a missing engine and a missing text both give the empty
 * string.
 */
#include "core/text_ids/text_id_lookup.h"

#include "core/text/text_table.h"

namespace core {

std::string ReadTextId(std::string_view term) {
  TextTable* table = CurrentTextTable();
  if (table == nullptr) return {};
  return table->Translate(term, TextIdOptions()).value_or(std::string());
}

}  // namespace core

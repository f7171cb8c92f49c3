/*
 * Recognises text holding no document: empty, or nothing but JSON whitespace.
 */
#include "model/json/backend_json.h"

namespace Model::Json {

bool IsBlank(std::string_view text) {
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

}  // namespace Model::Json

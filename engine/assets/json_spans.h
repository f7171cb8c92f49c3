// Finding where values sit in a JSON text, so that a record can be handed on
// as the very characters it was written with (numbers keep their digits; a
// reader that must not pass decimals through double parses them itself).
// The text must already be known to be valid JSON: these only walk it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// For a catalogue document: one slot per element of its top-level "assets"
// list (the last such member, as a JSON reader takes it), holding the text
// of that element's "data" member (again the last one), or nothing for an
// element that is not an object or has no data. Empty when the document's
// top level is not an object with an "assets" list.
std::vector<std::optional<std::string_view>> CatalogueDataTexts(std::string_view document);

}  // namespace engine

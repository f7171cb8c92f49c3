// Parses JSON text into the number-preserving document model.
#pragma once

#include <cstddef>
#include <string_view>

#include "sim/json/json_error.h"
#include "sim/json/json_value.h"

namespace Raid::Json {

// Deeper documents are refused: no record nests anywhere near this, and the
// limit keeps hostile input from exhausting the stack.
inline constexpr std::size_t kMaxDepth = 256;

// Throws JsonError for text that is not one JSON value (with the byte
// position and the parser's reason) or that nests deeper than kMaxDepth.
Value ParseDocument(std::string_view text);

}  // namespace Raid::Json

// JSON from outside the program (files, settings, cloud documents, HTTP
// answers and request bodies) is checked for its nesting before anything
// builds, copies or writes it: nlohmann-json parses iteratively, but copying,
// comparing and writing a document recurse once per level, so a document
// nested a hundred thousand deep overflows the stack of whoever touches it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Containers inside containers a document may hold; no document of the
// game nests anywhere near it, and every reader of the program shares it.
inline constexpr std::size_t kJsonMaxDepth = 256;

enum class JsonTextFault { None, NotJson, TooDeep };

// One pass over the text that builds nothing.
JsonTextFault CheckJsonText(std::string_view text, std::size_t maxDepth = kJsonMaxDepth);

struct JsonRead {
  // Set exactly when `fault` is None.
  std::optional<nlohmann::json> document;
  JsonTextFault fault = JsonTextFault::None;
};

// The document of a text that passes the check.
JsonRead ReadJsonText(std::string_view text, std::size_t maxDepth = kJsonMaxDepth);

// Whether a document already built nests no deeper than `maxDepth`;
// measured without recursion.
bool JsonWithinDepth(const nlohmann::json& document, std::size_t maxDepth = kJsonMaxDepth);

// "not JSON" or "nested deeper than 256 levels", for messages.
std::string JsonTextFaultText(JsonTextFault fault, std::size_t maxDepth = kJsonMaxDepth);

}  // namespace engine

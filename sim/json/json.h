// Entry points of the JSON layer: parse a document into a record, write a
// record as a document. Include the record's *_json.h beside this header.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sim/json/json_error.h"
#include "sim/json/json_fields.h"
#include "sim/json/json_parse.h"
#include "sim/json/json_writer.h"

namespace Raid::Json {

// Throws JsonError for malformed text or a document that does not fit T.
template <class T>
T Parse(std::string_view text) {
  const Value document = ParseDocument(text);
  T out{};
  Read(document, out);
  return out;
}

template <class T>
std::string Serialize(const T& value) {
  Writer writer;
  Write(writer, value);
  return writer.Take();
}

// The non-throwing form for callers that report failures as values.
template <class T>
struct ParseResult {
  std::optional<T> value;
  std::string error;
  bool Ok() const { return value.has_value(); }
};

template <class T>
ParseResult<T> TryParse(std::string_view text) {
  ParseResult<T> result;
  try {
    result.value = Parse<T>(text);
  } catch (const JsonError& error) {
    result.error = error.what();
  }
  return result;
}

}  // namespace Raid::Json

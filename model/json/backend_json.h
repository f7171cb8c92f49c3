// Reading and writing the backend's documents. Reading uses the backend's
// rules (names without regard to case, enumerations as numbers or names,
// also in the simulator records a document nests) and reports a document
// that does not parse or does not fit as an error value naming the member
// path; an empty text is no document. Writing is the simulator's writer:
// names as declared, declaration order, nulls written, enumerations as
// numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/json/enum_names.h"
#include "sim/json/json.h"

namespace Model::Json {

template <class T>
struct ReadResult {
  // Empty for an empty text or a failure.
  std::optional<T> value;
  // Empty on success; "path: reason" otherwise.
  std::string error;
  std::string path;
  bool Ok() const { return error.empty(); }
};

bool IsBlank(std::string_view text);

// Reads an already parsed document (a cloud snapshot converted to JSON).
template <class T>
ReadResult<T> ReadValue(const Raid::Json::Value& document) {
  RegisterModelEnumNames();
  const Raid::Json::BackendReading backend;
  ReadResult<T> result;
  try {
    T out{};
    Raid::Json::Read(document, out);
    result.value = std::move(out);
  } catch (const Raid::Json::JsonError& error) {
    result.error = error.what();
    result.path = error.Path();
  }
  return result;
}

template <class T>
ReadResult<T> Read(std::string_view text) {
  if (IsBlank(text)) return {};
  Raid::Json::Value document;
  try {
    document = Raid::Json::ParseDocument(text);
  } catch (const Raid::Json::JsonError& error) {
    ReadResult<T> result;
    result.error = error.what();
    return result;
  }
  return ReadValue<T>(document);
}

// Replaces `target` by the document only when it reads; on an error or an
// empty text the target stays as it was. Returns the error ("" on success).
template <class T>
std::string ReadInto(std::string_view text, T& target) {
  ReadResult<T> result = Read<T>(text);
  if (result.value) target = std::move(*result.value);
  return result.error;
}

template <class T>
std::string Write(const T& value) {
  return Raid::Json::Serialize(value);
}

}  // namespace Model::Json

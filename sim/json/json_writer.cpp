#include "sim/json/json_writer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "sim/json/json_error.h"
#include "sim/json/json_value.h"
#include "sim/values/decimal.h"

namespace Raid::Json {

void Writer::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (depth_ == 0) return;
  if (depth_ > kInlineDepth) {
    if (deeperHasValue_.back()) out_ += ',';
    deeperHasValue_.back() = true;
    return;
  }
  const uint64_t bit = uint64_t{1} << (depth_ - 1);
  if ((hasValue_ & bit) != 0) out_ += ',';
  hasValue_ |= bit;
}

void Writer::Open() {
  ++depth_;
  if (depth_ > kInlineDepth) {
    deeperHasValue_.push_back(false);
  } else {
    hasValue_ &= ~(uint64_t{1} << (depth_ - 1));
  }
}

void Writer::Close() {
  if (depth_ > kInlineDepth) deeperHasValue_.pop_back();
  --depth_;
}

void Writer::Raw(std::string_view text) {
  BeforeValue();
  out_ += text;
}

void Writer::BeginObject() {
  Raw("{");
  Open();
}

void Writer::EndObject() {
  Close();
  out_ += '}';
}

void Writer::BeginArray() {
  Raw("[");
  Open();
}

void Writer::EndArray() {
  Close();
  out_ += ']';
}

void Writer::Key(std::string_view name) {
  String(name);
  out_ += ':';
  afterKey_ = true;
}

void Writer::Null() { Raw("null"); }

void Writer::Boolean(bool value) { Raw(value ? "true" : "false"); }

namespace {

// The decimal digits of an integer, in the caller's buffer rather than a
// string of their own.
template <class T>
std::string_view ToDigits(char (&buffer)[24], T value) {
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace

void Writer::Integer(int64_t value) {
  char buffer[24];
  Raw(ToDigits(buffer, value));
}

void Writer::Unsigned(uint64_t value) {
  char buffer[24];
  Raw(ToDigits(buffer, value));
}

void Writer::Float(float value) {
  if (!std::isfinite(value)) throw JsonError("cannot write a non-finite number");
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  Raw(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void Writer::Number(const Decimal& value) { Raw(value.ToString()); }

namespace {

// Printable ASCII without a quote or a backslash: written as it is, exactly
// as the escaping below would write it.
bool NeedsNoEscaping(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

void Writer::String(std::string_view text) {
  if (NeedsNoEscaping(text)) {
    BeforeValue();
    out_ += '"';
    out_ += text;
    out_ += '"';
    return;
  }
  Raw(nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Writer::Document(const Value& value) {
  switch (value.GetType()) {
    case Value::Type::Null:
      Null();
      return;
    case Value::Type::Boolean:
      Boolean(value.AsBoolean());
      return;
    case Value::Type::Number:
      Raw(value.Text());
      return;
    case Value::Type::String:
      String(value.Text());
      return;
    case Value::Type::Array:
      BeginArray();
      for (const Value& item : value.Items()) Document(item);
      EndArray();
      return;
    case Value::Type::Object:
      BeginObject();
      for (const Member& member : value.Members()) {
        Key(member.key);
        Document(member.value);
      }
      EndObject();
      return;
  }
}

}  // namespace Raid::Json

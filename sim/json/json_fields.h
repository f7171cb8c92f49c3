// Reading and writing record fields: one overload set that every record's
// JSON code uses, so the rules are the same everywhere. Missing members keep
// their defaults, unknown members are ignored, JSON null makes a nullable
// field null (and leaves any other record field at its default), a value of
// the wrong type or out of range throws JsonError naming the member's path.
// Enumerations are their numbers; any int32 is kept, defined or not. In the
// backend's reading mode (json_read_mode.h) names match without regard to
// case and an enumeration may also be its member's name.
//
// A record type takes part by declaring, beside it in namespace Raid,
//   void FromJson(const Json::Value&, T&);
//   void ToJson(Json::Writer&, const T&);
// usually defined with ReadObject/WriteObject and one field visitor.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "sim/json/json_error.h"
#include "sim/json/json_read_mode.h"
#include "sim/json/json_value.h"
#include "sim/json/json_writer.h"
#include "sim/values/decimal.h"
#include "sim/values/ordered_dictionary.h"
#include "sim/values/shared_value.h"

namespace Raid::Json {

[[noreturn]] void ThrowWrongType(std::string_view expected, const Value& found);

int64_t ReadInteger(const Value& value, int64_t min, int64_t max);
uint64_t ReadUnsigned(const Value& value);
float ReadFloat(const Value& value);
Decimal ReadDecimal(const Value& value);

template <class T>
concept JsonRecord = std::is_class_v<T> && requires(const Value& json, T& out, Writer& writer, const T& in) {
  FromJson(json, out);
  ToJson(writer, in);
};

// ---- reading -------------------------------------------------------------

inline void Read(const Value& json, bool& out) {
  if (json.GetType() != Value::Type::Boolean) ThrowWrongType("a boolean", json);
  out = json.AsBoolean();
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>) void Read(const Value& json,
                                                                                             T& out) {
  out = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>) void Read(const Value& json,
                                                                                               T& out) {
  const uint64_t value = ReadUnsigned(json);
  if (value > std::numeric_limits<T>::max()) throw JsonError("number " + json.Text() + " is out of range");
  out = static_cast<T>(value);
}

template <class E>
requires std::is_enum_v<E>
void Read(const Value& json, E& out) {
  using Underlying = std::underlying_type_t<E>;
  if (json.GetType() == Value::Type::String && CurrentReadMode() == ReadMode::Backend) {
    const std::optional<int64_t> named = FindEnumValue(std::type_index(typeid(E)), json.Text());
    if (!named) throw JsonError("\"" + json.Text() + "\" names no member of the enumeration");
    if (*named < std::numeric_limits<Underlying>::min() || *named > std::numeric_limits<Underlying>::max()) {
      throw JsonError("\"" + json.Text() + "\" is out of range");
    }
    out = static_cast<E>(*named);
    return;
  }
  Underlying number{};
  Read(json, number);
  out = static_cast<E>(number);
}

inline void Read(const Value& json, float& out) { out = ReadFloat(json); }
inline void Read(const Value& json, Decimal& out) { out = ReadDecimal(json); }

// A non-nullable string reads null as empty.
inline void Read(const Value& json, std::string& out) {
  if (json.IsNull()) {
    out.clear();
    return;
  }
  if (json.GetType() != Value::Type::String) ThrowWrongType("a string", json);
  out = json.Text();
}

template <JsonRecord T>
void Read(const Value& json, T& out) {
  FromJson(json, out);
}

template <class T>
void Read(const Value& json, std::optional<T>& out);
template <class T>
void Read(const Value& json, SharedValue<T>& out);
template <class T>
void Read(const Value& json, std::vector<T>& out);
template <class T>
void Read(const Value& json, std::shared_ptr<const T>& out);
template <class T>
void Read(const Value& json, std::shared_ptr<T>& out);
template <class T>
void Read(const Value& json, OrderedDictionary<std::string, T>& out);

template <class T>
void Read(const Value& json, std::optional<T>& out) {
  if (json.IsNull()) {
    out.reset();
    return;
  }
  T value{};
  Read(json, value);
  out = std::move(value);
}

template <class T>
void Read(const Value& json, SharedValue<T>& out) {
  if (json.IsNull()) {
    out.reset();
    return;
  }
  T value{};
  Read(json, value);
  out = std::move(value);
}

// A non-nullable array reads null as empty.
template <class T>
void Read(const Value& json, std::vector<T>& out) {
  out.clear();
  if (json.IsNull()) return;
  if (json.GetType() != Value::Type::Array) ThrowWrongType("an array", json);
  out.reserve(json.Items().size());
  std::size_t index = 0;
  for (const Value& item : json.Items()) {
    try {
      T value{};
      Read(item, value);
      out.push_back(std::move(value));
    } catch (JsonError& error) {
      error.PrependIndex(index);
      throw;
    }
    ++index;
  }
}

template <class T>
void Read(const Value& json, std::shared_ptr<const T>& out) {
  if (json.IsNull()) {
    out.reset();
    return;
  }
  auto value = std::make_shared<T>();
  Read(json, *value);
  out = std::move(value);
}

// A shared record that its holders change; null reads as no record.
template <class T>
void Read(const Value& json, std::shared_ptr<T>& out) {
  if (json.IsNull()) {
    out.reset();
    return;
  }
  auto value = std::make_shared<T>();
  Read(json, *value);
  out = std::move(value);
}

// A JSON object in document order; a repeated key keeps its first place and
// its last value. Null reads as empty.
template <class T>
void Read(const Value& json, OrderedDictionary<std::string, T>& out) {
  out.Clear();
  if (json.IsNull()) return;
  if (json.GetType() != Value::Type::Object) ThrowWrongType("an object", json);
  for (const Member& member : json.Members()) {
    try {
      T value{};
      Read(member.value, value);
      out[member.key] = std::move(value);
    } catch (JsonError& error) {
      error.PrependMember(member.key);
      throw;
    }
  }
}

// Reads one member of an object when present; errors get the member's name.
template <class T>
void ReadMember(const Value& object, std::string_view name, T& field) {
  const Value* member = FindMember(object, name);
  if (member == nullptr) return;
  try {
    Read(*member, field);
  } catch (JsonError& error) {
    error.PrependMember(name);
    throw;
  }
}

// ---- writing -------------------------------------------------------------

inline void Write(Writer& writer, bool value) { writer.Boolean(value); }

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>) void Write(Writer& writer, T value) {
  writer.Integer(value);
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>) void Write(Writer& writer,
                                                                                                T value) {
  writer.Unsigned(value);
}

template <class E>
requires std::is_enum_v<E>
void Write(Writer& writer, E value) { writer.Integer(static_cast<std::underlying_type_t<E>>(value)); }

inline void Write(Writer& writer, float value) { writer.Float(value); }
inline void Write(Writer& writer, const Decimal& value) { writer.Number(value); }
inline void Write(Writer& writer, const std::string& value) { writer.String(value); }

template <JsonRecord T>
void Write(Writer& writer, const T& value) {
  ToJson(writer, value);
}

template <class T>
void Write(Writer& writer, const std::optional<T>& value);
template <class T>
void Write(Writer& writer, const SharedValue<T>& value);
template <class T>
void Write(Writer& writer, const std::vector<T>& value);
template <class T>
void Write(Writer& writer, const std::shared_ptr<const T>& value);
template <class T>
void Write(Writer& writer, const std::shared_ptr<T>& value);
template <class T>
void Write(Writer& writer, const OrderedDictionary<std::string, T>& value);

template <class T>
void Write(Writer& writer, const std::optional<T>& value) {
  if (value) {
    Write(writer, *value);
  } else {
    writer.Null();
  }
}

template <class T>
void Write(Writer& writer, const SharedValue<T>& value) {
  if (value) {
    Write(writer, *value);
  } else {
    writer.Null();
  }
}

template <class T>
void Write(Writer& writer, const std::vector<T>& value) {
  writer.BeginArray();
  for (const T& item : value) Write(writer, item);
  writer.EndArray();
}

template <class T>
void Write(Writer& writer, const std::shared_ptr<const T>& value) {
  if (value) {
    Write(writer, *value);
  } else {
    writer.Null();
  }
}

template <class T>
void Write(Writer& writer, const std::shared_ptr<T>& value) {
  if (value) {
    Write(writer, *value);
  } else {
    writer.Null();
  }
}

template <class T>
void Write(Writer& writer, const OrderedDictionary<std::string, T>& value) {
  writer.BeginObject();
  for (const auto& [key, item] : value) {
    writer.Key(key);
    Write(writer, item);
  }
  writer.EndObject();
}

// ---- records ---------------------------------------------------------------

// Field visitors: a record lists its fields once, in declaration order, as
//   template <class V, class R> void Fields(V& visit, R& r) { visit("m_X", r.m_X); ... }
// and the same list serves reading (R non-const) and writing (R const).
class FieldReader {
 public:
  explicit FieldReader(const Value& object) : object_(object) {}
  template <class T>
  void operator()(std::string_view name, T& field) {
    ReadMember(object_, name, field);
  }

 private:
  const Value& object_;
};

class FieldWriter {
 public:
  explicit FieldWriter(Writer& writer) : writer_(writer) {}
  template <class T>
  void operator()(std::string_view name, const T& field) {
    writer_.Key(name);
    Write(writer_, field);
  }

 private:
  Writer& writer_;
};

// A record read from null keeps its defaults; anything but an object throws.
template <class T, class Fields>
void ReadObject(const Value& json, T& out, Fields fields) {
  if (json.IsNull()) return;
  if (json.GetType() != Value::Type::Object) ThrowWrongType("an object", json);
  FieldReader visit(json);
  fields(visit, out);
}

template <class T, class Fields>
void WriteObject(Writer& writer, const T& in, Fields fields) {
  writer.BeginObject();
  FieldWriter visit(writer);
  fields(visit, in);
  writer.EndObject();
}

}  // namespace Raid::Json

// Defines FromJson and ToJson of `Type` from a field visitor template
// `Fields(visit, record)`; use inside namespace Raid.
#define RAID_JSON_RECORD(Type, Fields)                                                               \
  void FromJson(const ::Raid::Json::Value& json, Type& out) {                                        \
    ::Raid::Json::ReadObject(json, out, [](auto& visit, auto& record) { Fields(visit, record); });   \
  }                                                                                                  \
  void ToJson(::Raid::Json::Writer& writer, const Type& in) {                                        \
    ::Raid::Json::WriteObject(writer, in, [](auto& visit, auto& record) { Fields(visit, record); }); \
  }

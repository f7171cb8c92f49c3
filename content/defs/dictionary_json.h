// The JSON form of a `SerializedDictionary` inside a content record: an
// object of its two parallel lists, {"keyData": [...], "valueData": [...]},
// each element in its type's own form (enumerations by their numbers). A
// missing list is empty and null is the empty dictionary; after reading the
// dictionary rebuilds itself from the lists (a repeated key takes its last
// value, entries past the shorter list are ignored). Writing puts the
// entries back as the two lists, in insertion order.
#pragma once

#include "core/base/serialized_dictionary.h"
#include "sim/json/json.h"

template <class K, class V>
void Read(const Raid::Json::Value& json, SerializedDictionary<K, V>& out) {
  out.keyData.clear();
  out.valueData.clear();
  if (!json.IsNull()) {
    if (json.GetType() != Raid::Json::Value::Type::Object) Raid::Json::ThrowWrongType("an object", json);
    Raid::Json::FieldReader read(json);
    read("keyData", out.keyData);
    read("valueData", out.valueData);
  }
  out.OnAfterLoad();
}

template <class K, class V>
void Write(Raid::Json::Writer& writer, const SerializedDictionary<K, V>& in) {
  writer.BeginObject();
  writer.Key("keyData");
  writer.BeginArray();
  for (const auto& entry : in) Write(writer, entry.first);
  writer.EndArray();
  writer.Key("valueData");
  writer.BeginArray();
  for (const auto& entry : in) Write(writer, entry.second);
  writer.EndArray();
  writer.EndObject();
}

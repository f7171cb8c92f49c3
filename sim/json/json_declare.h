// Declares the JSON form of a record beside it without pulling in the JSON
// layer: RAID_JSON_DECLARE(Type) inside namespace Raid declares FromJson and
// ToJson, which the record's *_json.cpp defines with RAID_JSON_RECORD.
#pragma once

namespace Raid::Json {
class Value;
class Writer;
}  // namespace Raid::Json

#define RAID_JSON_DECLARE(Type)                              \
  void FromJson(const ::Raid::Json::Value& json, Type& out); \
  void ToJson(::Raid::Json::Writer& writer, const Type& in);

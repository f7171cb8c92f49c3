// The rules every definition is read by. A definition is one catalogue
// entry: its address is the definition's `Name`, its type the class name
// ("HeroDef"), its labels the kind's label, its data the fields by member
// name. The data is parsed again from its source text with the simulator's
// JSON reader, so numbers are read from their digits: floats are 32-bit,
// decimals never pass through double, enumerations are the simulator's with
// their stored numbers, and embedded simulator records use the simulator's
// own readers. A field naming another definition holds that definition's
// `m_Id`; one naming a picture, clip, effect or scene object its address.
//
// A kind takes part by declaring, beside its class,
//   void ReadFields(Raid::Json::FieldReader& read, XDef& def);
// which reads the kind's own fields (`read("m_Gold", def.m_Gold)`), and by
// being registered with RegisterDefReader<XDef>(assets, "XDef"). Records
// held inside definitions declare CONTENT_JSON_DECLARE(Type) and define
// CONTENT_JSON_RECORD(Type, Fields) like the simulator's records.
//
// Bad input is reported, never let through: an entry whose data is not an
// object, lacks `m_Id`, or has a member of the wrong type is refused with
// an error naming the file, the entry's index and the member's path.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "content/defs/def.h"
#include "core/base/asset_handler.h"
#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/core/vector_math.h"
#include "sim/json/json.h"

namespace DefReading {

// "<file> entry <index> (<address>)": where an entry comes from.
std::string DescribeEntry(const engine::CatalogueEntry& entry);

// The entry's data as the simulator's document model, parsed from its
// source text (from the parsed data when the entry was made in code).
// Throws Raid::Json::JsonError.
Raid::Json::Value ParseData(const engine::CatalogueEntry& entry);

// The fields of the base: `Name` from the address, the rest from the data;
// throws Raid::Json::JsonError for a missing or empty `m_Id`.
void ReadBaseFields(const engine::CatalogueEntry& entry, const Raid::Json::Value& data, Def& def);

// The error line of a refused entry: where it is, the member's path and why.
std::string Describe(const engine::CatalogueEntry& entry, const Raid::Json::JsonError& error);

// Parses an entry's data and fills a new T from it with `fill`; a failure
// is described in `error` by entry and member path, and gives null.
template <class T, class Fill>
std::shared_ptr<const T> ReadEntry(const engine::CatalogueEntry& entry, std::string& error, Fill&& fill) {
  try {
    const Raid::Json::Value data = ParseData(entry);
    auto value = std::make_shared<T>();
    fill(data, *value);
    return value;
  } catch (const Raid::Json::JsonError& failure) {
    error = Describe(entry, failure);
    return nullptr;
  } catch (const std::exception& failure) {
    error = DescribeEntry(entry) + ": " + failure.what();
    return nullptr;
  }
}

// Reads a definition of kind T from its entry; null and `error` set when
// the entry is refused.
template <class T>
std::shared_ptr<const T> ReadDef(const engine::CatalogueEntry& entry, std::string& error) {
  return ReadEntry<T>(entry, error, [&entry](const Raid::Json::Value& data, T& def) {
    ReadBaseFields(entry, data, def);
    Raid::Json::FieldReader read(data);
    ReadFields(read, def);
  });
}

// Reads a record of type T from a whole entry's data (placeholder records,
// data assets that are not definitions).
template <class T>
std::shared_ptr<const T> ReadRecord(const engine::CatalogueEntry& entry, std::string& error) {
  return ReadEntry<T>(entry, error, [](const Raid::Json::Value& data, T& record) { Raid::Json::Read(data, record); });
}

template <class T>
void RegisterDefReader(engine::Assets& assets, std::string type) {
  assets.RegisterReader<T>(std::move(type), &ReadDef<T>);
}

}  // namespace DefReading

// An asset handler is written as the address it loads.
template <class T>
void Read(const Raid::Json::Value& json, AssetHandler<T>& out) {
  Raid::Json::Read(json, out.m_AssetRef);
}
template <class T>
void Write(Raid::Json::Writer& writer, const AssetHandler<T>& in) {
  writer.String(in.m_AssetRef);
}

// Declares the JSON form of a content record (any namespace).
#define CONTENT_JSON_DECLARE(Type)                           \
  void FromJson(const ::Raid::Json::Value& json, Type& out); \
  void ToJson(::Raid::Json::Writer& writer, const Type& in);

// Defines it from a field visitor template `Fields(visit, record)`.
#define CONTENT_JSON_RECORD(Type, Fields) RAID_JSON_RECORD(Type, Fields)

// Colours, gradients, vectors and curve keys are objects of their float
// channels ("r", "g", "b", "a"; "topLeft" ... "bottomRight"; "x", "y",
// "z"; "time", "value", "inTangent", "outTangent"); a missing channel keeps
// its default. A curve is the list of its keys; null is the empty curve.
namespace engine {
struct VertexGradient;
struct CurveKey;
class Curve;
CONTENT_JSON_DECLARE(Color)
CONTENT_JSON_DECLARE(VertexGradient)
CONTENT_JSON_DECLARE(Vec2)
CONTENT_JSON_DECLARE(Vec3)
CONTENT_JSON_DECLARE(CurveKey)
void Read(const Raid::Json::Value& json, Curve& out);
void Write(Raid::Json::Writer& writer, const Curve& in);
}  // namespace engine

#include "content/defs/def_reader.h"

#include <nlohmann/json.hpp>

#include "engine/anim/curve.h"
#include "engine/ui/label.h"

namespace DefReading {

std::string DescribeEntry(const engine::CatalogueEntry& entry) {
  return entry.source + " entry " + std::to_string(entry.index) + " (" + entry.address + ")";
}

Raid::Json::Value ParseData(const engine::CatalogueEntry& entry) {
  if (!entry.sourceText.empty()) return Raid::Json::ParseDocument(entry.sourceText);
  // Entries made in code have no text of their own; their parsed data is
  // written out again (numbers then come from the double it holds).
  if (entry.data != nullptr) return Raid::Json::ParseDocument(entry.data->dump());
  return Raid::Json::Value();
}

void ReadBaseFields(const engine::CatalogueEntry& entry, const Raid::Json::Value& data, Def& def) {
  if (data.GetType() != Raid::Json::Value::Type::Object) Raid::Json::ThrowWrongType("an object", data);
  Raid::Json::FieldReader read(data);
  read("m_ImageRef", def.m_ImageRef);
  read("m_Id", def.m_Id);
  if (def.m_Id.empty()) {
    Raid::Json::JsonError missing("a definition needs a non-empty m_Id");
    missing.PrependMember("m_Id");
    throw missing;
  }
  def.Name = entry.address;
  read("m_NameTID", def.m_NameTID);
  read("m_DescriptionTID", def.m_DescriptionTID);
  read("m_Description", def.m_Description);
  read("m_Element", def.m_Element);
  read("m_PrefabReference", def.m_PrefabReference);
  read("m_Rarity", def.m_Rarity);
}

std::string Describe(const engine::CatalogueEntry& entry, const Raid::Json::JsonError& error) {
  std::string line = DescribeEntry(entry);
  if (!error.Path().empty()) line += ", member " + error.Path();
  if (error.Position()) line += ", at byte " + std::to_string(*error.Position()) + " of its data";
  return line + ": " + error.Reason();
}

}  // namespace DefReading

namespace engine {

namespace {

template <class T, class Fields>
void ReadChannels(const Raid::Json::Value& json, T& out, Fields fields) {
  if (json.GetType() != Raid::Json::Value::Type::Object) Raid::Json::ThrowWrongType("an object", json);
  Raid::Json::FieldReader read(json);
  fields(read, out);
}

template <class T, class Fields>
void WriteChannels(Raid::Json::Writer& writer, const T& in, Fields fields) {
  writer.BeginObject();
  Raid::Json::FieldWriter write(writer);
  fields(write, in);
  writer.EndObject();
}

auto kColorChannels = [](auto& visit, auto& c) {
  visit("r", c.r);
  visit("g", c.g);
  visit("b", c.b);
  visit("a", c.a);
};
auto kVec2Channels = [](auto& visit, auto& v) {
  visit("x", v.x);
  visit("y", v.y);
};
auto kVec3Channels = [](auto& visit, auto& v) {
  visit("x", v.x);
  visit("y", v.y);
  visit("z", v.z);
};

auto kGradientCorners = [](auto& visit, auto& g) {
  visit("topLeft", g.topLeft);
  visit("topRight", g.topRight);
  visit("bottomLeft", g.bottomLeft);
  visit("bottomRight", g.bottomRight);
};

auto kCurveKeyFields = [](auto& visit, auto& k) {
  visit("time", k.time);
  visit("value", k.value);
  visit("inTangent", k.inTangent);
  visit("outTangent", k.outTangent);
};

}  // namespace

void Read(const Raid::Json::Value& json, Curve& out) {
  out = Curve();
  if (json.IsNull()) return;
  if (json.GetType() != Raid::Json::Value::Type::Array) Raid::Json::ThrowWrongType("an array", json);
  std::vector<CurveKey> keys;
  std::size_t index = 0;
  for (const Raid::Json::Value& item : json.Items()) {
    try {
      CurveKey key;
      ReadChannels(item, key, kCurveKeyFields);
      keys.push_back(key);
    } catch (Raid::Json::JsonError& error) {
      error.PrependIndex(index);
      throw;
    }
    ++index;
  }
  out = Curve(std::move(keys));
}

void Write(Raid::Json::Writer& writer, const Curve& in) {
  writer.BeginArray();
  for (const CurveKey& key : in.Keys()) WriteChannels(writer, key, kCurveKeyFields);
  writer.EndArray();
}

void Read(const Raid::Json::Value& json, VertexGradient& out) { ReadChannels(json, out, kGradientCorners); }
void Write(Raid::Json::Writer& writer, const VertexGradient& in) { WriteChannels(writer, in, kGradientCorners); }
void Read(const Raid::Json::Value& json, Color& out) { ReadChannels(json, out, kColorChannels); }
void Write(Raid::Json::Writer& writer, const Color& in) { WriteChannels(writer, in, kColorChannels); }
void Read(const Raid::Json::Value& json, Vec2& out) { ReadChannels(json, out, kVec2Channels); }
void Write(Raid::Json::Writer& writer, const Vec2& in) { WriteChannels(writer, in, kVec2Channels); }
void Read(const Raid::Json::Value& json, Vec3& out) { ReadChannels(json, out, kVec3Channels); }
void Write(Raid::Json::Writer& writer, const Vec3& in) { WriteChannels(writer, in, kVec3Channels); }

}  // namespace engine

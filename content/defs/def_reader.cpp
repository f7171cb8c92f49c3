/*
 * Turns a catalogue entry into a parsed document, fills the base part of a definition from it, and
 * words the error line for an entry that is refused. The header's templates call ParseData first,
 * then ReadBaseFields for definitions, and pass a thrown JsonError to Describe, so nothing here
 * catches. The second half gives the engine's colours, gradients, vectors and curves their JSON
 * form.
 */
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
  // Checked before any member is read, so a list or a null is refused as a whole, with no member
  // path in its error.
  if (data.GetType() != Raid::Json::Value::Type::Object) Raid::Json::ThrowWrongType("an object", data);
  Raid::Json::FieldReader read(data);
  read("m_ImageRef", def.m_ImageRef);
  read("m_Id", def.m_Id);
  // Catches a missing member as well as an empty string, since a missing one leaves the new
  // definition's id empty. An id of the wrong type has already thrown in the read above.
  if (def.m_Id.empty()) {
    Raid::Json::JsonError missing("a definition needs a non-empty m_Id");
    // This error is not thrown from inside a field read, so its path has to be added by hand.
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

// An empty path or an absent position is left out together with its comma. A bad second skill
// gives "samples.json entry 1 (Ember Wolf), member m_Skills[1]: " and then the reason.
std::string Describe(const engine::CatalogueEntry& entry, const Raid::Json::JsonError& error) {
  std::string line = DescribeEntry(entry);
  if (!error.Path().empty()) line += ", member " + error.Path();
  if (error.Position()) line += ", at byte " + std::to_string(*error.Position()) + " of its data";
  return line + ": " + error.Reason();
}

}  // namespace DefReading

namespace engine {

namespace {

template <class V, class R>
void ColorFields(V& visit, R& c) {
  visit("r", c.r);
  visit("g", c.g);
  visit("b", c.b);
  visit("a", c.a);
}

template <class V, class R>
void VertexGradientFields(V& visit, R& g) {
  visit("topLeft", g.topLeft);
  visit("topRight", g.topRight);
  visit("bottomLeft", g.bottomLeft);
  visit("bottomRight", g.bottomRight);
}

template <class V, class R>
void Vec2Fields(V& visit, R& v) {
  visit("x", v.x);
  visit("y", v.y);
}

template <class V, class R>
void Vec3Fields(V& visit, R& v) {
  visit("x", v.x);
  visit("y", v.y);
  visit("z", v.z);
}

template <class V, class R>
void CurveKeyFields(V& visit, R& k) {
  visit("time", k.time);
  visit("value", k.value);
  visit("inTangent", k.inTangent);
  visit("outTangent", k.outTangent);
}

}  // namespace

CONTENT_JSON_RECORD(Color, ColorFields)
CONTENT_JSON_RECORD(VertexGradient, VertexGradientFields)
CONTENT_JSON_RECORD(Vec2, Vec2Fields)
CONTENT_JSON_RECORD(Vec3, Vec3Fields)
CONTENT_JSON_RECORD(CurveKey, CurveKeyFields)

void Read(const Raid::Json::Value& json, Curve& out) {
  // Read into a local list first, so a bad key throws before the curve is touched.
  std::vector<CurveKey> keys;
  Raid::Json::Read(json, keys);
  out = Curve(std::move(keys));
}

void Write(Raid::Json::Writer& writer, const Curve& in) { Raid::Json::Write(writer, in.Keys()); }

}  // namespace engine
